"""The items worn on a character's attach points, each modelled in the space of its point.

"HairSlot" is on the crown (the head is 0.66 wide over its hair and its top is 0.16 above the point);
"FacialHairSlot" is on the upper lip, with the face in the plane z = -0.01 and the chin 0.17 below;
"BackSlot" is on the surface of the middle of the back, where each body puts it: items hang toward -z.
"""

import numpy as np

from kit import palette
from kit.mesh import join
from kit.shapes import box, cylinder, extrude, lathe, torus, tube

from .figure import INK, badge, team


def _curled(brim, lift):
    """A brim whose sides turn up."""
    return brim.warp(lambda x, y, z: (x, y + lift * np.maximum(np.abs(x) - 0.3, 0) ** 2 * 8, z))


def cattleman_hat(felt="#F3E8D0"):
    profile = [(0.33, -0.03), (0.46, -0.015), (0.52, -0.01), (0.52, 0.035), (0.47, 0.03), (0.3, 0.03)]
    brim = lathe(profile, felt, 12)
    bound = brim.paint(palette.TIMBER_DARK, lambda at, _: np.hypot(at[:, 0], at[:, 2]) > 0.46)
    curled = bound.warp(lambda x, y, z: (0.98 * x, y + 9 * x**6 - 0.1 * z * z, z))
    crown = lathe([(0.345, 0.0), (0.31, 0.24), (0.25, 0.34), (0.15, 0.33), (0.0, 0.27)], felt, 12)
    pinched = crown.warp(lambda x, y, z: (x * (1 - 1.3 * y * np.maximum(z + 0.2, 0)), y, z))
    band = team(lathe([(0.375, 0.025), (0.34, 0.16)], felt, 12))
    pin = badge(0.075).rotate(x=-12).move(0, 0.09, 0.36)
    return (curled + pinched + band + pin).rotate(x=-11).move(0, 0.02, -0.015)


def bowler_hat(felt="#2F2925"):
    crown = lathe([(0.35, 0.0), (0.355, 0.12), (0.32, 0.25), (0.22, 0.34), (0.0, 0.37)], felt, 12)
    brim = lathe([(0.33, -0.01), (0.45, 0.0), (0.48, 0.045), (0.45, 0.035), (0.33, 0.025)], felt, 12)
    band = team(lathe([(0.365, 0.02), (0.362, 0.1)], palette.WHITE, 12))
    bow = box((0.05, 0.06, 0.1), palette.shade(felt, 0.6)).move(0.355, 0.06, 0.05)
    return (crown + _curled(brim, 0.6) + band + bow).rotate(x=-6).move(0, -0.015, -0.01)


def ponytail(hair="#7A4A2C"):
    tail = tube([(0, 0.0, -0.3), (0, -0.1, -0.39), (0, -0.32, -0.42), (0, -0.52, -0.38), (0, -0.62, -0.34)],
                (0.1, 0.115, 0.1, 0.06, 0.015), hair, sides=6)
    knot = lathe([(0.08, -0.04), (0.09, 0.04)], palette.WHITE, 8).rotate(x=72).move(0, -0.06, -0.35)
    return tail + team(knot)


def coonskin_cap(fur="#7A5A3C"):
    cap = lathe([(0.35, -0.03), (0.365, 0.1), (0.34, 0.22), (0.22, 0.3), (0.0, 0.32)], fur, 12)
    rings = tube([(0, 0.05, -0.33), (0.03, -0.15, -0.43), (0.08, -0.38, -0.42), (0.1, -0.55, -0.36)],
                 (0.08, 0.085, 0.07, 0.04), "#B8956A", sides=6)
    banded = rings.paint("#3A2A1E", lambda at, _: (np.floor(at[:, 1] * 9) % 2 == 0) | (at[:, 1] < -0.5))
    return (cap.jitter(0.012, seed=3).speckle(0.08) + banded).move(z=-0.01)


def sombrero(straw="#E2C07A"):
    crown = lathe([(0.35, 0.0), (0.31, 0.28), (0.22, 0.45), (0.1, 0.5), (0.0, 0.5)], straw, 12)
    brim = lathe([(0.33, -0.02), (0.6, -0.02), (0.78, 0.02), (0.86, 0.12), (0.82, 0.13), (0.6, 0.03),
                  (0.33, 0.03)], straw, 16)
    trim = lathe([(0.865, 0.09), (0.87, 0.13)], palette.ROCK, 16, caps=False)
    band = team(lathe([(0.36, 0.03), (0.33, 0.17)], palette.WHITE, 12))
    bobbles = cylinder(0.025, 0.04, palette.BRASS, sides=4).move(0.85, 0.07, 0).around(16)
    return (crown.speckle(0.05) + brim.speckle(0.05, seed=1) + trim + band + bobbles).rotate(x=-5)


def top_hat(silk="#1E1B1E"):
    crown = lathe([(0.34, 0.0), (0.34, 0.3), (0.36, 0.56), (0.0, 0.56)], silk, 12)
    brim = lathe([(0.33, -0.01), (0.45, 0.0), (0.48, 0.05), (0.45, 0.035), (0.33, 0.025)], silk, 12)
    band = team(lathe([(0.35, 0.03), (0.352, 0.13)], palette.WHITE, 12))
    return (crown + _curled(brim, 0.7) + band).rotate(x=-7).move(0, -0.025, -0.02)


def handlebar_moustache(color="#5A3522"):
    points = [(0, 0, 0.025), (0.08, -0.01, 0.025), (0.16, -0.04, 0.01), (0.225, -0.025, 0), (0.255, 0.04, 0)]
    return tube(points, (0.035, 0.056, 0.048, 0.028, 0.006), color, sides=5).mirror()


def goatee(color="#4A2E1E"):
    tuft = tube([(0, -0.07, 0.02), (0, -0.14, -0.02), (0, -0.21, -0.05), (0, -0.29, -0.04)],
                (0.06, 0.065, 0.05, 0.012), color, sides=6).scale(1.1, 1, 0.8)
    lip = tube([(-0.11, -0.0, 0.015), (0, 0.01, 0.03), (0.11, -0.0, 0.015)], 0.025, color, sides=5)
    return tuft + lip


def mutton_chops(color="#7A4426"):
    side = [(-0.23, 0.15), (-0.15, 0.15), (-0.06, 0.0), (-0.02, -0.1), (-0.1, -0.17), (-0.23, -0.08)]
    chop = extrude(side, 0.07, color, axis="x").jitter(0.01, seed=2).move(x=0.3)
    lip = tube([(0.3, -0.06, -0.05), (0.16, -0.01, 0.01), (0.0, 0.0, 0.03)], (0.05, 0.04, 0.035), color)
    return (chop + lip).mirror()


def full_beard(color="#5A3A26"):
    bush = box((0.42, 0.3, 0.2), color, bevel=0.08).taper(1.5).move(0, -0.25, -0.04)
    cheeks = box((0.08, 0.3, 0.26), color, bevel=0.03).move(0.3, -0.06, -0.14).mirror()
    jaw = box((0.6, 0.12, 0.26), color, bevel=0.05).move(0, -0.14, -0.1)
    lip = tube([(-0.2, -0.04, 0.0), (0, 0.0, 0.04), (0.2, -0.04, 0.0)], 0.045, palette.shade(color, 0.85))
    return (bush + cheeks + jaw).jitter(0.015, seed=4) + lip


def bedroll():
    blanket = cylinder(0.13, 0.66, palette.CACTUS) + cylinder(0.075, 0.7, palette.WHITEWASH, sides=6)
    straps = join(cylinder(0.14, 0.06, palette.TIMBER_DARK).move(y=y) for y in (-0.19, 0.19))
    buckles = box((0.06, 0.08, 0.03), palette.BRASS).move(0, 0.19, -0.135).mirror("y")
    return (blanket + straps + buckles).rotate(z=90).move(0, -0.17, -0.1)


def lasso(rope="#C9A66B"):
    coils = join(torus(0.2 + 0.012 * i, 0.026, rope, sides=12).move(y=0.025 * i) for i in range(3))
    upright = coils.rotate(x=90).move(0, -0.08, -0.05)
    tail = tube([(0.14, -0.2, -0.1), (0.2, -0.36, -0.08), (0.16, -0.5, -0.06)], 0.022, rope, sides=4)
    tie = box((0.1, 0.12, 0.12), palette.TIMBER_DARK, bevel=0.02).move(0, 0.12, -0.05)
    return upright + tail + tie


def saddlebag(leather="#8A5A36"):
    pouch = box((0.24, 0.3, 0.14), leather, bevel=0.045).move(0.16, -0.14, -0.08)
    flap = box((0.25, 0.13, 0.155), palette.shade(leather, 0.75), bevel=0.03).move(0.16, -0.03, -0.08)
    buckle = box((0.06, 0.07, 0.02), palette.BRASS).move(0.16, -0.1, -0.16)
    strap = box((0.64, 0.06, 0.05), palette.TIMBER_DARK).move(0, 0.06, -0.03)
    return ((pouch + flap + buckle).mirror() + strap).move(z=0.015)


def guitar(wood="#C8843E"):
    outline = [(0.0, -0.34), (0.16, -0.31), (0.23, -0.2), (0.22, -0.06), (0.15, 0.04), (0.17, 0.14),
               (0.14, 0.23), (0.0, 0.26)]
    body = lathe(outline, wood, 12).scale(1, 1, 0.28)
    sides = body.paint(palette.TIMBER_DARK, lambda _, normals: np.abs(normals[:, 2]) < 0.5)
    hole = cylinder(0.065, 0.02, INK, sides=10).rotate(x=90).move(0, 0.06, -0.065)
    neck = box((0.08, 0.5, 0.05), palette.TIMBER_DARK).move(0, 0.5, -0.02)
    head = box((0.11, 0.14, 0.05), wood).move(0, 0.81, -0.02)
    pegs = box((0.03, 0.025, 0.03), palette.BRASS).move(0.07, 0.79, -0.02).mirror().mirror("z")
    strings = box((0.04, 0.86, 0.01), palette.WHITEWASH).move(0, 0.34, -0.06)
    strap = team(tube([(0.0, -0.34, 0.07), (-0.3, 0.1, 0.09), (0.0, 0.74, 0.03)], 0.025, palette.WHITE, sides=4))
    whole = sides + hole + neck + head + pegs + strings + strap
    return whole.rotate(z=-35).move(0.02, -0.08, -0.07)


ITEMS = [cattleman_hat, bowler_hat, ponytail, coonskin_cap, sombrero, top_hat, handlebar_moustache, goatee,
         mutton_chops, full_beard, bedroll, lasso, saddlebag, guitar]
