"""Writes the props, the objects of a match, and each map's terrain and picture."""

import sys
from pathlib import Path

import numpy as np

from kit import raster
from kit.gltf import write_glb
from kit.model import Node
from kit.png import write_png

from . import buildings, clutter, mine, nature, railway  # noqa: F401 (importing them fills the catalog)
from .catalog import PROPS
from .layout import all_layouts
from .flags import flag, flag_stand
from .match_objects import MATCH_OBJECTS, cart
from .menu_set import station
from .terrain import terrain

PICTURE_SIZE = (640, 360)
SKY = "#BFE0EE"
# Lower than in a match, to light the fronts that a low camera sees.
TO_SUN = (-0.5, 0.7, -0.55)


def picture(layout, ground):
    """The view that the map's "picture" asks for, with the cart halfway along its path, or the flags on their
    stands where the map has flags instead."""
    scene = ground + layout.prop_mesh()
    flags = [placed for placed in layout.markers if placed.model.startswith("Flag")]
    for placed in flags:
        x, _, z = placed.position
        scene += flag_stand().flatten().move(x, 0, z) + flag().flatten().move(x, 1.1, z)
    if layout.path and not flags:
        points, sideways = layout.path.every(0.1)
        x, _, z = sideways[len(points) // 2]
        scene += cart().flatten().rotate(y=np.degrees(np.arctan2(-z, x))).move(*points[len(points) // 2])
    camera = raster.Camera(**layout.terrain["picture"])
    return raster.render(scene, PICTURE_SIZE, camera, SKY, to_sun=TO_SUN)


def main(output):
    for name, make in PROPS.items():
        extras = {"colliders": list(make().colliders)}
        write_glb(output / f"models/props/{name}.glb", Node(name, make().mesh), extras=extras)
    for make in MATCH_OBJECTS:
        write_glb(output / f"models/match/{make.__name__}.glb", make())
    write_glb(output / "models/menu/station.glb", station())
    for layout in all_layouts():
        ground = terrain(layout)
        write_glb(output / f"models/terrain/{layout.name}.glb", ground)
        write_png(output / f"pictures/maps/{layout.name}.png", picture(layout, ground.flatten()))


main(Path(sys.argv[1]))
