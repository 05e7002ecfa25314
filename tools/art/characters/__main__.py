"""Makes the characters, the items they wear, the clips they share, and the wardrobe's pictures of them."""

import sys
from pathlib import Path

from kit.gltf import write_glb
from kit.model import Node
from kit.png import write_png

from .cast import CHARACTERS
from .clips import all_clips
from .dummies import DUMMIES
from .items import ITEMS
from .pictures import pictures
from .rig import skeleton


def main(output):
    models = Path(output) / "models"
    write_glb(models / "characters/clips.glb", skeleton("Rig"), all_clips())
    for character in CHARACTERS + DUMMIES:
        write_glb(models / f"characters/{character.__name__}.glb", character())
    for item in ITEMS:
        write_glb(models / f"items/{item.__name__}.glb", Node(item.__name__, item()))
    for value, picture in pictures():
        write_png(Path(output) / f"pictures/skins/{value}.png", picture)


if __name__ == "__main__":
    main(sys.argv[1])
