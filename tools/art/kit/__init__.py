"""What the asset generators share: modelling, glTF and PNG writing, picture rendering and sound."""
