"""Makes the weapons' models and their pictures for the interface."""

import sys
from pathlib import Path

from kit import raster
from kit.gltf import write_glb
from kit.png import write_png

from .guns import GUNS

PICTURE_SIZE = (384, 192)


def picture(model):
    """A side view with the muzzle to the right."""
    mesh = model.flatten().rotate(x=-6)
    camera = raster.framing(mesh, yaw=-104, pitch=16, aspect=PICTURE_SIZE[0] / PICTURE_SIZE[1])
    return raster.render(mesh, PICTURE_SIZE, camera)


def main(output):
    for weapon in GUNS:
        model = weapon()
        write_glb(Path(output) / f"models/weapons/{weapon.__name__}.glb", model)
        write_png(Path(output) / f"pictures/weapons/{weapon.__name__}.png", picture(model))


if __name__ == "__main__":
    main(sys.argv[1])
