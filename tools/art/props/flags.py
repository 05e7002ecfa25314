"""A team's flag and the stand it is kept on, for the flag mode.

The cloth and the stand's ring are in the material "team", pale, for the game to tint.
"""

import numpy as np

from kit.model import Node
from kit.palette import BRASS, IRON, TIMBER, TIMBER_DARK, WHITE, WHITEWASH
from kit.shapes import box, cylinder, extrude, lathe, sphere, star

from .colors import STONE

TEAM = "team"
# A flag's origin is this far above its foot, which stands on the floor.
LIFT = 1.1
POLE = 3.0


def _cloth():
    """A swallowtailed pennant off the pole, in a breeze."""
    outline = [(0, 0), (1.45, -0.06), (1.05, -0.45), (1.45, -0.86), (0, -0.8)]
    cloth = extrude(outline, 0.05, WHITE)
    star_badge = extrude(star(5, 0.2, 0.09), 0.07, WHITEWASH).move(0.45, -0.4)

    def wave(x, y, z):
        return x, y, z + 0.14 * np.sin(x * 3.4) * np.minimum(x, 0.6)

    top = POLE - LIFT - 0.1
    return cloth.warp(wave).material(TEAM).move(0.07, top), star_badge.warp(wave).move(0.07, top)


def flag():
    """Upright along y; "Cloth" takes the team's colour."""
    pole = cylinder(0.07, POLE, TIMBER_DARK, 6).move(y=POLE / 2 - LIFT)
    knob = sphere(0.13, BRASS, 8, 4).move(y=POLE - LIFT + 0.08)
    bands = cylinder(0.1, 0.1, BRASS, 6).move(y=0.2 - LIFT)
    cloth, badge = _cloth()
    return Node("Flag", children=[
        Node("Pole", pole + knob + bands + badge),
        Node("Cloth", cloth),
    ])


def flag_stand():
    """The stone where a flag is kept, with a ring of 2 round it that marks its zone; it lies on the floor."""
    plinth = lathe([(0.75, 0), (0.75, 0.16), (0.55, 0.3), (0.3, 0.34)], STONE, 10).speckle()
    socket = cylinder(0.16, 0.2, IRON, 8).move(y=0.42)
    posts = box((0.16, 0.5, 0.16), TIMBER, 0.03).move(1.75, 0.25).around(6)
    caps = box((0.22, 0.06, 0.22), BRASS).move(1.75, 0.53).around(6)
    ring = lathe([(2.05, 0.02), (2.05, 0.07), (1.85, 0.07)], WHITE, 36, caps=False).material(TEAM)
    return Node("FlagStand", plinth + socket + posts + caps + ring)
