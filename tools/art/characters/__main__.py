"""Makes the characters, the items they wear and the clips they share."""

import sys
from pathlib import Path

from kit.gltf import write_glb
from kit.model import Node

from .cast import CHARACTERS, ITEMS
from .clips import all_clips
from .rig import skeleton


def main(output):
    models = Path(output) / "models"
    write_glb(models / "characters/clips.glb", skeleton("Rig"), all_clips())
    for character in CHARACTERS:
        write_glb(models / f"characters/{character.__name__}.glb", character())
    for item in ITEMS:
        write_glb(models / f"items/{item.__name__}.glb", Node(item.__name__, item()))


if __name__ == "__main__":
    main(sys.argv[1])
