"""The two bows, the flamethrower and the arrows. Like the guns, each has its origin in the right fist, shoots
along +z at the height BORE, and comes in every finish of FINISHES.

The bow is a tall curved stave strung across the fist; the automatic bow lies flat on a stock, a crossbow
with a drum of bolts; the flamethrower is a long nozzle fed by a tank slung under it.
"""

import math

from kit import palette
from kit.model import Node
from kit.shapes import box, cylinder, lathe, sphere, torus, tube

from .guns import BORE, FINISHES, HOLLOW, grip, gun, pipe, stock
from .launchers import ULTIMATE_DARK, ULTIMATE_GLOW

STRING = "#EDE6D3"
FLETCH = "#D8452B"
FUEL_RED = "#B8321F"


def stave(half_span, bend, thickness, color, upright=True, points=9):
    """A bent limb through the fist, with its tips drawn back by `bend`."""
    path = []
    for index in range(points):
        t = index / (points - 1) * 2 - 1
        along = half_span * t
        back = -bend * t * t
        path.append((0, BORE + along, back) if upright else (along, BORE, back))
    radii = [thickness * (1 - 0.45 * abs(index / (points - 1) * 2 - 1)) for index in range(points)]
    return tube(path, radii, color, sides=6), path[0], path[-1]


def bow(finish=FINISHES[0]):
    """A recurved stave as tall as a forearm and a half, wrapped at the grip, its string drawn at the fist."""
    limb, low, high = stave(0.55, 0.22, 0.035, finish.wood)
    nock = (0, BORE, -0.12)
    return gun("Bow", [
        limb,
        tube([low, nock, high], 0.006, STRING, sides=4),
        cylinder(0.045, 0.16, finish.grip, sides=6).move(0, BORE - 0.08, 0.0),
        torus(0.045, 0.012, finish.trim, sides=8).move(0, BORE + 0.02, 0.0),
        *(sphere(0.03, finish.trim, sides=6, rings=4).move(0, y, z) for _, y, z in (low, high)),
        # The arrow on the string, point forward.
        cylinder(0.008, 0.7, palette.TIMBER, sides=4).rotate(x=90).move(0, BORE, 0.23),
        lathe([(0.02, 0.58), (0.0, 0.66)], finish.metal, sides=4).rotate(x=90).move(y=BORE),
        box((0.004, 0.05, 0.1), FLETCH).move(0, BORE + 0.02, -0.06),
    ], length=0.66)


def autobow(finish=FINISHES[0]):
    """A crossbow: a flat bow across a stock, and a drum of bolts over the rail that feeds it."""
    limb, left, right = stave(0.38, 0.14, 0.03, finish.dark, upright=False)
    nock = (0, BORE, 0.1)
    drum = cylinder(0.1, 0.14, finish.trim, sides=8).rotate(z=90).move(0, BORE + 0.13, 0.22)
    bolts = [cylinder(0.012, 0.16, FLETCH, sides=4).rotate(z=90).move(0, BORE + 0.13 + 0.07 * math.sin(a),
                                                                       0.22 + 0.07 * math.cos(a))
             for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)]
    return gun("Autobow", [
        stock(finish.wood, finish.trim),
        grip(finish.grip, finish.dark),
        box((0.07, 0.07, 0.62), finish.wood, bevel=0.015).move(0, BORE - 0.03, 0.26),
        box((0.03, 0.02, 0.6), finish.metal).move(0, BORE + 0.015, 0.27),
        limb.move(z=0.55),
        tube([(left[0], left[1], left[2] + 0.55), nock, (right[0], right[1], right[2] + 0.55)], 0.006, STRING,
             sides=4),
        drum,
        *bolts,
        box((0.05, 0.05, 0.06), finish.dark).move(0, BORE + 0.02, 0.56),
    ], length=0.58)


def flamethrower(finish=FINISHES[0]):
    """A long nozzle with a pilot light, fed by a red tank slung under it, and a cooling jacket of rings."""
    tank = lathe([(0.0, -0.2), (0.09, -0.17), (0.1, 0.1), (0.09, 0.2), (0.0, 0.23)], FUEL_RED, sides=10)
    rings = [pipe(z, z + 0.025, 0.07, finish.dark) for z in (0.32, 0.4, 0.48, 0.56)]
    return gun("Flamethrower", [
        grip(finish.grip, finish.dark),
        box((0.12, 0.14, 0.3), finish.trim, bevel=0.03).move(0, BORE, 0.08),
        tank.rotate(x=90).move(0, BORE - 0.2, 0.12),
        tube([(0, BORE - 0.12, 0.28), (0, BORE - 0.05, 0.34), (0, BORE - 0.02, 0.36)], 0.018, finish.dark),
        pipe(0.2, 0.78, 0.045, finish.metal),
        *rings,
        lathe([(0.045, 0.76), (0.075, 0.86), (0.08, 0.9)], finish.trim, sides=10).rotate(x=90).move(y=BORE),
        pipe(0.89, 0.9, 0.06, HOLLOW, sides=10),
        pipe(0.7, 0.86, 0.012, finish.dark, y=BORE - 0.07),
        sphere(0.018, palette.BRASS, sides=6, rings=4).move(0, BORE - 0.07, 0.87),
        box((0.08, 0.1, 0.16), finish.wood, bevel=0.02).move(0, BORE - 0.06, 0.62),
    ], length=0.9)


BOWS = [flamethrower, bow, autobow]


def arrow(shaft=palette.TIMBER, head=palette.IRON, fletch=FLETCH, name="Arrow"):
    """Along +z, 0.8 long: a shaft, a broad head and three vanes."""
    mesh = cylinder(0.014, 0.7, shaft, sides=4).rotate(x=90).move(z=-0.05)
    mesh = mesh + lathe([(0.0, 0.28), (0.045, 0.3), (0.0, 0.4)], head, sides=4).rotate(x=90)
    for angle in (0, 120, 240):
        mesh = mesh + box((0.004, 0.05, 0.14), fletch).move(0, 0.03, -0.33).rotate(z=angle)
    return Node(name, mesh)


ARROWS = {
    "arrow": lambda: arrow(),
    "ultimate_arrow": lambda: arrow(ULTIMATE_DARK, ULTIMATE_GLOW, ULTIMATE_GLOW, "UltimateArrow"),
}
