"""The training dummies: straw stuffed in sacking, lashed with rope to a timber frame, with a target on the chest.

They share the rig of the characters, so that they fall, stand up again and carry a rifle as players do.
"""

import numpy as np

from kit import palette
from kit.mesh import join
from kit.shapes import box, cylinder, lathe, torus

from . import rig
from .figure import INK, team

SACKING = "#C8A46A"
STRAW = "#E6C65C"
ROPE = "#B08A52"


def _straw_tufts(count, radius, y, length, seed):
    """Stiff ends of straw sticking out of a seam, all the way round."""
    random = np.random.default_rng(seed)
    tufts = []
    for angle in np.linspace(0, 360, count, endpoint=False) + random.uniform(-12, 12, count):
        tuft = box((0.05, length, 0.03), palette.shade(STRAW, random.uniform(0.85, 1.1)))
        tufts.append(tuft.rotate(x=random.uniform(-35, 35), z=random.uniform(-30, 30))
                     .move(0, y, radius).rotate(y=angle))
    return join(tufts)


def _head():
    sack = box((0.6, 0.56, 0.54), SACKING, bevel=0.12).move(y=0.28).speckle(0.05)
    # Two stitched crosses for eyes and a running stitch for a mouth.
    stitch = box((0.13, 0.03, 0.02), INK)
    cross = (stitch.rotate(z=45) + stitch.rotate(z=-45)).move(0.14, 0.33, 0.275).mirror()
    mouth = join(box((0.05, 0.025, 0.02), INK).move(x, 0.15, 0.272) for x in (-0.12, -0.04, 0.04, 0.12))
    tie = torus(0.2, 0.045, ROPE, sides=8).move(y=0.02)
    return sack + cross + mouth + tie + _straw_tufts(9, 0.16, 0.56, 0.14, 1)


def _chest():
    body = lathe([(0.29, -0.02), (0.33, 0.2), (0.36, 0.44), (0.24, 0.56), (0.1, 0.58)], SACKING, 8)
    body = body.scale(1, 1, 0.8).speckle(0.05, seed=2)
    bands = join(torus(0.335, 0.03, ROPE, sides=10).scale(1, 1, 0.8).move(y=y) for y in (0.1, 0.47))
    rings = join([
        cylinder(0.2, 0.02, palette.WHITEWASH, sides=14),
        team(cylinder(0.15, 0.024, palette.WHITE, sides=14)),
        cylinder(0.09, 0.028, palette.WHITEWASH, sides=12),
        team(cylinder(0.04, 0.032, palette.WHITE, sides=10)),
    ]).rotate(x=90).move(0, 0.28, 0.285)
    # The cross-bar of the frame runs through the shoulders.
    bar = box((0.98, 0.09, 0.09), palette.TIMBER, bevel=0.02).move(y=0.4)
    return body + bands + rings + bar


def _pelvis():
    seat = lathe([(0.22, -0.19), (0.3, -0.1), (0.3, 0.02)], SACKING, 8).scale(1, 1, 0.76)
    belt = torus(0.31, 0.035, ROPE, sides=10).scale(1, 1, 0.78).move(y=-0.03)
    return seat + belt + _straw_tufts(8, 0.22, -0.2, 0.12, 3)


def _arm():
    return lathe([(0.09, -rig.UPPER_ARM - 0.05), (0.11, -0.2), (0.12, 0.0), (0.06, 0.08)], SACKING, 6)


def _forearm():
    sleeve = lathe([(0.1, -0.2), (0.1, 0.0), (0.06, 0.06)], SACKING, 6)
    lashing = torus(0.1, 0.025, ROPE, sides=6).move(y=-0.2)
    fist = box((0.2, 0.2, 0.21), palette.shade(SACKING, 0.85), bevel=0.06).move(y=-rig.FOREARM + 0.01)
    return sleeve + lashing + fist + _straw_tufts(5, 0.08, -0.26, 0.1, 4)


def _leg():
    return cylinder(0.07, rig.LEG + 0.05, palette.TIMBER, sides=6).move(y=-rig.LEG - 0.03)


def _boot():
    peg = cylinder(0.075, 0.26, palette.TIMBER_DARK, sides=6)
    foot = box((0.24, 0.1, 0.36), palette.TIMBER_DARK, bevel=0.03).move(0, 0.05, 0.05)
    return peg + foot


def training_dummy():
    meshes = {"Head": _head(), "Chest": _chest(), "Hips": _pelvis()}
    limbs = {"Arm": _arm(), "Forearm": _forearm(), "Leg": _leg(), "Boot": _boot()}
    for limb, mesh in limbs.items():
        meshes.update({f"Right{limb}": mesh, f"Left{limb}": mesh.reflected()})
    return rig.skeleton("TrainingDummy", meshes)


DUMMIES = [training_dummy]
