"""Pieces that several props are made of."""

import numpy as np

from kit.mesh import Mesh, join
from kit.palette import IRON, TIMBER, TIMBER_DARK, shade
from kit.shapes import beam, box, cylinder, lathe, polygon, torus

from .colors import LAMPLIGHT, PINE

# Each letter is strokes through a grid of 3 by 5 points, written as column and row digits.
_LETTERS = {
    "A": "00 03 14 23 20|02 22", "B": "00 04 14 23 12 21 10 00|02 12", "D": "00 04 14 23 21 10 00",
    "E": "20 00 04 24|02 12", "H": "00 04|20 24|02 22", "I": "10 14|00 20|04 24", "J": "01 00 20 24 14",
    "K": "00 04|24 02 20", "L": "04 00 20", "M": "00 04 12 24 20", "N": "00 04 20 24", "O": "00 04 24 20 00",
    "P": "00 04 24 22 02", "R": "00 04 24 22 02|12 20", "S": "00 20 22 02 04 24", "T": "10 14|04 24",
    "Y": "04 12 24|12 10",
}


def slab(size, color, x=0.0, y=0.0, z=0.0, bevel=0.0):
    """A box whose underside is centred on (x, y, z)."""
    return box(size, color, bevel).move(x, y + size[1] / 2, z)


def rectangle(width, height, color):
    """A flat upright rectangle that faces +z."""
    x, y = width / 2, height / 2
    return polygon([(-x, -y, 0), (x, -y, 0), (x, y, 0), (-x, y, 0)], color)


def boards(width, height, color, columns=1, rows=1, seed=0):
    """A rectangle of boards or tiles, each a little lighter or darker than its neighbours."""
    random = np.random.default_rng(seed)
    board = rectangle(width / columns, height / rows, color)
    return join(
        board.paint(shade(color, random.uniform(0.98, 1.06) - (u + v) % 2 * 0.09))
        .move(width * ((u + 0.5) / columns - 0.5), height * ((v + 0.5) / rows - 0.5))
        for u in range(columns) for v in range(rows)
    )


def walls(width, height, depth, color, upright=False, board=0.42):
    """Four boarded walls standing on the ground."""

    def wall(length, distance, seed):
        count = {"columns": round(length / board)} if upright else {"rows": round(height / board)}
        return boards(length, height, color, seed=seed, **count).move(0, height / 2, distance / 2)

    return (wall(width, depth, 1) + wall(depth, width, 2).rotate(y=90)).around(2)


def deck(width, depth, color, thickness=0.16, board=0.5):
    """A floor of boards that run along z, its top at y = 0."""
    top = boards(width, depth, color, columns=round(width / board), seed=3).rotate(x=-90)
    return top + walls(width, thickness, depth, shade(color, 0.75), board=thickness).move(y=-thickness)


def gable_roof(span, rise, length, color):
    """Overlapping rows of shingles on both sides of a ridge along z; the eaves are at y = 0."""
    slope = np.hypot(span / 2, rise)
    rows = round(slope / 0.85)
    side = join(
        deck(length, slope / rows + 0.1, shade(color, 1 - row % 2 * 0.05), 0.12, board=0.8 + row % 2 * 0.25)
        .rotate(x=-6).move(0, 0.12, slope * (row + 0.5) / rows)
        for row in range(rows)
    )
    side = side.rotate(x=np.degrees(np.arctan2(rise, span / 2)), y=90).move(y=rise)
    return side.around(2) + slab((0.36, 0.22, length + 0.1), shade(color, 0.72), y=rise)


def corners(mesh, x, z):
    """Four copies, at (±x, ±z)."""
    return mesh.move(x, 0, z).mirror("x").mirror("z")


def wheel(radius, color=PINE, rim=TIMBER_DARK):
    """A spoked wheel on an axle along x."""
    spokes = join(box((2 * radius, 0.08, 0.1), color).rotate(y=angle) for angle in (0, 60, 120))
    return (torus(radius - 0.06, 0.11, rim, sides=10) + spokes + cylinder(0.15, 0.28, IRON, 6)).rotate(z=90)


def rail_wheel(radius, color=IRON, hub=TIMBER):
    """A flanged wheel on an axle along x, showing its face toward +x."""
    tyre = lathe([(radius + 0.07, -0.12), (radius + 0.07, -0.05), (radius, -0.05), (radius, 0.1)], color, 10)
    return (tyre + cylinder(radius * 0.62, 0.3, hub, 6, top=radius * 0.4)).rotate(z=-90)


def keg(color=TIMBER):
    """A barrel 1.4 high."""
    belly = [(0.47, 0), (0.58, 0.3), (0.61, 0.46), (0.61, 0.94), (0.58, 1.1), (0.48, 1.4)]
    staves = lathe([*belly, (0.4, 1.4), (0.4, 1.32)], color).speckle(0.04)
    staves = staves.paint(IRON, lambda at, _: abs(abs(at[:, 1] - 0.7) - 0.32) < 0.08)
    return staves.paint(PINE, lambda at, facing: (facing[:, 1] > 0.9) & (at[:, 1] < 1.35))


def case(size, color=shade(PINE, 1.12), frame=shade(TIMBER, 1.12)):
    """A framed wooden crate standing on the ground."""
    brace = box((0.17, 1.2, 0.05), frame).rotate(z=45)
    side = (boards(0.9, 0.9, color, columns=4) + brace).move(z=0.45)
    edge = box((0.14, 0.14, 0.72), frame).move(0.43, 0.43).mirror("y")
    upright = box((0.14, 1, 0.14), shade(frame, 0.92)).move(0.43, 0, 0.43)
    return ((side + edge + upright).around(4) + side.rotate(x=-90)).move(y=0.5).scale(size)


def lantern():
    """An oil lamp hanging from the origin."""
    cap = lathe([(0.24, -0.22), (0.06, -0.06), (0.04, 0)], IRON, 6)
    glass = lathe([(0.13, -0.56), (0.19, -0.22)], LAMPLIGHT, 6).glow()
    return cap + glass + cylinder(0.17, 0.08, IRON, 6).move(y=-0.58)


def ladder(height):
    rungs = join(box((0.6, 0.09, 0.09), PINE).move(y=y) for y in np.arange(0.4, height, 0.5))
    return beam((0.3, 0, 0), (0.3, height, 0), 0.11, TIMBER).mirror() + rungs


def trestle(foot, top, height, color=TIMBER, levels=2):
    """Four leaning, cross-braced legs; `foot` and `top` are their distances from the middle."""
    steps = [(foot + (top - foot) * t, height * t) for t in np.linspace(0.06, 0.97, levels + 1)]
    side = beam((foot, 0, foot), (top, height, top), 0.32, color)
    for (low, y0), (high, y1) in zip(steps, steps[1:]):
        side += beam((-low, y0, low), (high, y1, high), 0.15, shade(color, 1.2)).mirror()
        side += beam((-high, y1, high), (high, y1, high), 0.2, shade(color, 0.8))
    return side.around(4)


def lettering(text, height, color):
    """Painted capitals, centred and read from +z."""
    unit = height / 4.9
    advance, half = 3.7 * unit, 0.45 * unit
    result = Mesh()
    for place, letter in enumerate(text):
        left = (place - (len(text) - 1) / 2) * advance - unit
        for stroke in _LETTERS[letter].split("|"):
            points = [np.array([-left - int(u) * unit, (int(v) - 2) * unit]) for u, v in stroke.split()]
            for start, end in zip(points, points[1:]):
                x, y = end - start
                bar = rectangle(np.hypot(x, y) + (half if x and y else 2 * half), 2 * half, color)
                result += bar.rotate(z=np.degrees(np.arctan2(y, x))).move(*(start + end) / 2)
    return result


def signboard(text, height, color, ink):
    """A framed board just wide enough for its text."""
    width = height * (0.55 * len(text) + 0.5)
    board = box((width + 0.2, height + 0.2, 0.14), TIMBER_DARK) + rectangle(width, height, color).move(z=0.09)
    return board + lettering(text, height * 0.7, ink).move(z=0.11)
