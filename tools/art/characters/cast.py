"""The characters, and the items they wear on their attach points."""

import numpy as np

from kit import palette
from kit.mesh import join
from kit.shapes import box, cylinder, lathe, tube

from .figure import Colors, badge, coat_tails, dress, holster, neckerchief, shoulder_cape, team


def marshal():
    colors = Colors(
        skin="#F0B68A", hair="#5A3522", coat="#6B4B3A", shirt=palette.WHITEWASH, trousers="#46526B",
        leather="#B9783F",
    )
    star = badge().rotate(x=-28, y=-18).move(-0.27, 0.47, 0.275)
    return dress(
        "Marshal", colors,
        Chest=shoulder_cape() + neckerchief(palette.WHITEWASH) + star,
        Hips=holster(colors.leather),
        CoatTails=coat_tails(colors.coat),
    )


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


def handlebar_moustache(color="#5A3522"):
    points = [(0, 0, 0.025), (0.08, -0.01, 0.025), (0.16, -0.04, 0.01), (0.225, -0.025, 0), (0.255, 0.04, 0)]
    return tube(points, (0.035, 0.056, 0.048, 0.028, 0.006), color, sides=5).mirror()


def bedroll():
    blanket = cylinder(0.13, 0.66, palette.CACTUS) + cylinder(0.075, 0.7, palette.WHITEWASH, sides=6)
    straps = join(cylinder(0.14, 0.06, palette.TIMBER_DARK).move(y=y) for y in (-0.19, 0.19))
    buckles = box((0.06, 0.08, 0.03), palette.BRASS).move(0, 0.19, -0.135).mirror("y")
    return (blanket + straps + buckles).rotate(z=90).move(0, -0.17, -0.1)


CHARACTERS = [marshal]
ITEMS = [cattleman_hat, handlebar_moustache, bedroll]
