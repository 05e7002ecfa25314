"""The hand-held guns. The origin is in the right fist, and the bore runs along +z at the height BORE.

Each gun comes in the finishes of FINISHES: the first is its standard look, the others are the skins that the
shop sells, the same shape in other metal, wood and paint.
"""

from dataclasses import dataclass

from kit import palette
from kit.mesh import join
from kit.model import Node
from kit.shapes import box, cylinder, extrude, lathe, star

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


def ak47(finish=FINISHES[0]):
    """A lean carbine: a long magazine curved hard forward, a slanted muzzle brake and a gas tube over the barrel."""
    banana = [(0.15, 0.07), (0.26, 0.07), (0.3, -0.07), (0.38, -0.2), (0.47, -0.3), (0.35, -0.36),
              (0.26, -0.24), (0.19, -0.1)]
    lean_stock = [(-0.02, 0.19), (-0.4, 0.14), (-0.42, -0.06), (-0.34, -0.06), (-0.22, 0.05), (-0.02, 0.07)]
    brake = plate([(0.86, 0.1), (0.96, 0.1), (1.0, 0.18), (0.9, 0.18)], 0.07, finish.dark)
    return gun("AK47", [
        plate(lean_stock, 0.08, finish.wood),
        box((0.09, 0.24, 0.04), finish.dark).move(0, 0.05, -0.42),
        grip(finish.grip, finish.dark),
        box((0.11, 0.14, 0.42), finish.dark, bevel=0.015).move(0, BORE, 0.12),
        box((0.1, 0.03, 0.36), finish.metal).move(0, BORE + 0.08, 0.11),
        plate(banana, 0.07, finish.metal),
        *(box((0.075, 0.012, 0.05), finish.dark).rotate(x=-28 - 10 * i).move(0, -0.02 - 0.07 * i, 0.25 + 0.04 * i)
          for i in range(4)),
        box((0.12, 0.1, 0.26), finish.wood, bevel=0.03).move(0, BORE - 0.025, 0.46),
        pipe(0.33, 0.92, 0.026, finish.dark),
        pipe(0.35, 0.7, 0.024, finish.metal, y=BORE + 0.06),
        brake,
        plate([(0.8, 0.15), (0.84, 0.15), (0.835, 0.24), (0.81, 0.24)], 0.025, finish.trim),
        pipe(0.91, 0.925, 0.02, HOLLOW),
    ], length=0.95)


def minigun(finish=FINISHES[0]):
    """A rotary gun: six barrels round a spindle, a motor housing at the back, a carry handle and a belt drum."""
    ring = [pipe(0.28, 0.98, 0.022, finish.metal, y=0).move(y=0.058).rotate(z=60 * i).move(y=BORE)
            for i in range(6)]
    handle = [(-0.08, 0.26), (0.22, 0.26), (0.22, 0.36), (0.18, 0.36), (0.18, 0.3), (-0.04, 0.3), (-0.04, 0.36),
              (-0.08, 0.36)]
    return gun("Minigun", [
        box((0.2, 0.22, 0.34), finish.dark, bevel=0.04).move(0, BORE, -0.06),
        cylinder(0.06, 0.08, finish.trim, sides=12).rotate(x=90).move(0, BORE, -0.25),
        grip(finish.grip, finish.dark),
        plate(handle, 0.05, finish.metal),
        *ring,
        pipe(0.1, 0.3, 0.1, finish.metal, sides=12),
        *(pipe(z, z + 0.03, 0.095, finish.trim, sides=12) for z in (0.55, 0.92)),
        pipe(0.9, 0.96, 0.025, finish.dark),
        cylinder(0.13, 0.1, finish.wood, sides=12).rotate(z=90).move(0.15, BORE - 0.15, 0.05),
        box((0.05, 0.05, 0.14), finish.dark).move(0.13, BORE - 0.05, 0.05),
    ], length=0.98)


def buttercup(finish=FINISHES[0]):
    """A little scatter gun with a bell mouth, engraved all over with flowers; one blooms round the muzzle."""
    bell = lathe([(0.05, 0.28), (0.045, 0.52), (0.06, 0.62), (0.11, 0.72)], finish.trim, sides=12)
    bloom = extrude(star(6, 0.15, 0.09), 0.02, finish.metal).move(0, BORE, 0.72)
    rosette = (extrude(star(5, 0.035, 0.02), 0.01, finish.metal).rotate(y=90)
               + cylinder(0.012, 0.012, finish.trim).rotate(z=90))
    return gun("Buttercup", [
        stock(finish.stock, finish.trim),
        grip(finish.grip, finish.dark),
        box((0.13, 0.16, 0.3), finish.wood, bevel=0.04).move(0, BORE - 0.01, 0.1),
        bell.rotate(x=90).move(y=BORE),
        bloom,
        pipe(0.71, 0.725, 0.085, HOLLOW, sides=12),
        *(rosette.move(0.07, BORE + dy, z).mirror() for z, dy in ((0.0, 0.02), (0.12, -0.03), (0.2, 0.03))),
        *(rosette.rotate(x=90).move(0, BORE + 0.058, z) for z in (0.34, 0.46)),
        box((0.12, 0.08, 0.22), finish.dark, bevel=0.03).move(0, BORE - 0.07, 0.4),
    ], length=0.72)


def bulldog(finish=FINISHES[0]):
    """A squat, heavy blaster: one fat, short barrel with cooling rings, a boxy frame and a front grip."""
    fore_grip = plate([(0.3, 0.02), (0.38, 0.02), (0.36, -0.16), (0.3, -0.16)], 0.07, finish.grip)
    return gun("Bulldog", [
        box((0.22, 0.26, 0.36), finish.dark, bevel=0.05).move(0, BORE + 0.01, 0.05),
        box((0.2, 0.05, 0.3), finish.trim).move(0, BORE + 0.16, 0.04),
        plate([(-0.12, 0.2), (-0.3, 0.14), (-0.3, 0.0), (-0.12, 0.02)], 0.14, finish.wood),
        grip(finish.grip, finish.dark),
        fore_grip,
        pipe(0.2, 0.68, 0.1, finish.metal, sides=10),
        *(pipe(z, z + 0.035, 0.12, finish.dark, sides=10) for z in (0.3, 0.39, 0.48)),
        pipe(0.64, 0.72, 0.125, finish.trim, sides=10),
        pipe(0.71, 0.722, 0.075, HOLLOW, sides=10),
        cylinder(0.07, 0.18, finish.dark, sides=10).rotate(z=90).move(0, BORE - 0.12, 0.1),
    ], length=0.72)


GUNS = [assault_rifle, shotgun, ak47, minigun, buttercup, bulldog]
