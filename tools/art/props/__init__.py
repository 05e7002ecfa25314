"""The world: props, the objects of a match, and each map's terrain and picture."""
