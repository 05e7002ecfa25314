"""The hand-held guns. The origin is in the right fist, and the bore runs along +z at the height BORE.

Each gun comes in the finishes of FINISHES: the first is its standard look, the others are the skins that the
shop sells, the same shape in other metal, wood and paint.
"""

from dataclasses import dataclass

from kit import palette
from kit.mesh import join
from kit.model import Node
from kit.shapes import box, cylinder, extrude, lathe

BORE = 0.14
#: Larger than life, to show from under a hat.
OVERSIZE = 1.16
STEEL = "#97A0AE"
BLUED = "#505664"
WALNUT = "#9A5530"
HOLLOW = "#17151A"


@dataclass(frozen=True)
class Finish:
    """The colours of one skin: bright and dark metal, wood, the shotgun's paler stock, the grip and the trim."""

    metal: str = STEEL
    dark: str = BLUED
    wood: str = WALNUT
    stock: str = palette.TIMBER
    grip: str = palette.TIMBER_DARK
    trim: str = palette.BRASS


FINISHES = [
    Finish(),
    # Nickel plate with ivory furniture.
    Finish(metal="#E4E8EE", dark="#A9B1BD", wood="#EFE3C8", stock="#E8D9B8", grip="#CDB892", trim="#C4C8CF"),
    # Green enamel, gilt and ebony.
    Finish(metal=palette.BRASS, dark="#3E6A47", wood="#3B2620", stock="#3B2620", grip="#24170F",
           trim="#FFD262"),
]


def gun(name, parts, length):
    """A weapon's model, whose barrel ends at z = `length`.

    "Muzzle" is the same point on every gun, so that none has an edge in reach. Rays start further back at
    "ShotOrigin", inside the bearer's own collider: a barrel pushed into a wall does not shoot through it.
    """
    muzzle = Node("Muzzle", position=(0, BORE, 0.6), children=[Node("ShotOrigin", position=(0, 0, -0.45))])
    mesh = join(parts).move(y=-BORE).scale(OVERSIZE).move(y=BORE)
    return Node(name, mesh, children=[muzzle, Node("BarrelTip", position=(0, BORE, length * OVERSIZE))])


def pipe(start, end, radius, color, y=BORE, sides=8):
    """A round piece along the gun."""
    return cylinder(radius, end - start, color, sides).rotate(x=90).move(0, y, (start + end) / 2)


def plate(outline, width, color):
    """A piece given by its side view, as (z, y) points."""
    return extrude(outline, width, color, axis="x")


def stock(color, trim=palette.BRASS):
    outline = [(-0.02, 0.2), (-0.14, 0.16), (-0.4, 0.17), (-0.4, -0.05), (-0.16, 0.05), (-0.02, 0.06)]
    butt_plate = box((0.115, 0.25, 0.045), trim, bevel=0.015).move(0, 0.06, -0.41)
    return plate(outline, 0.1, color) + butt_plate


def grip(color, guard_color=BLUED):
    handle = plate([(-0.03, 0.08), (0.07, 0.08), (0.02, -0.12), (-0.09, -0.1)], 0.085, color)
    guard = [(0.05, -0.02), (0.16, -0.02), (0.18, 0.07), (0.155, 0.07), (0.14, 0.005), (0.05, 0.005)]
    return handle + plate(guard, 0.04, guard_color)


def assault_rifle(finish=FINISHES[0]):
    """A brass-framed repeater with a curved magazine and a cooling jacket."""
    magazine = [(0.17, 0.07), (0.3, 0.07), (0.32, -0.08), (0.39, -0.2), (0.28, -0.26), (0.2, -0.12)]
    return gun("AssaultRifle", [
        stock(finish.wood, finish.trim),
        grip(finish.grip, finish.dark),
        box((0.14, 0.19, 0.37), finish.trim, bevel=0.03).move(0, BORE - 0.005, 0.135),
        box((0.15, 0.06, 0.15), finish.dark).move(0, BORE + 0.015, 0.17),
        box((0.06, 0.05, 0.24), finish.dark).move(0, BORE + 0.1, 0.1),
        plate(magazine, 0.08, finish.dark),
        box((0.135, 0.13, 0.3), finish.wood, bevel=0.035).move(0, BORE - 0.04, 0.46),
        pipe(0.3, 0.76, 0.058, finish.metal, y=BORE + 0.01),
        *(pipe(z, z + 0.035, 0.072, finish.dark, y=BORE + 0.01) for z in (0.6, 0.67, 0.74)),
        pipe(0.76, 0.9, 0.036, finish.dark),
        pipe(0.87, 0.97, 0.058, finish.trim),
        pipe(0.96, 0.973, 0.036, HOLLOW),
        plate([(0.88, 0.18), (0.95, 0.18), (0.94, 0.26), (0.92, 0.26)], 0.03, finish.dark),
    ], length=0.97)


def shotgun(finish=FINISHES[0]):
    """A stubby coach gun: two fat, flared barrels side by side."""
    flared = lathe([(0.066, 0.2), (0.062, 0.64), (0.09, 0.8)], finish.metal).rotate(x=90).move(y=BORE)
    barrel = flared + pipe(0.78, 0.82, 0.096, finish.trim) + pipe(0.81, 0.823, 0.068, HOLLOW)
    hammer = plate([(0.0, 0.2), (0.07, 0.2), (0.02, 0.29), (-0.05, 0.31)], 0.04, finish.metal)
    shell = cylinder(0.027, 0.11, palette.ROCK, 6) + cylinder(0.031, 0.035, palette.BRASS, 6).move(y=0.06)
    return gun("Shotgun", [
        stock(finish.stock, finish.trim),
        grip(finish.grip, finish.dark),
        box((0.24, 0.19, 0.27), finish.dark, bevel=0.04).move(0, BORE - 0.01, 0.09),
        cylinder(0.05, 0.255, finish.trim).rotate(z=90).move(0, BORE - 0.01, 0.1),
        barrel.move(x=0.075).mirror(),
        hammer.move(x=0.06).mirror(),
        box((0.23, 0.12, 0.34), finish.wood, bevel=0.04).move(0, BORE - 0.08, 0.39),
        box((0.295, 0.15, 0.045), finish.trim, bevel=0.02).move(0, BORE, 0.5),
        *(shell.move(0.06, 0.07, z).mirror() for z in (-0.2, -0.265, -0.33)),
    ], length=0.82)


GUNS = [assault_rifle, shotgun]
