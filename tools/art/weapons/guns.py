"""The hand-held guns. The origin is in the right fist, and the bore runs along +z at the height BORE."""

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


def stock(color):
    outline = [(-0.02, 0.2), (-0.14, 0.16), (-0.4, 0.17), (-0.4, -0.05), (-0.16, 0.05), (-0.02, 0.06)]
    butt_plate = box((0.115, 0.25, 0.045), palette.BRASS, bevel=0.015).move(0, 0.06, -0.41)
    return plate(outline, 0.1, color) + butt_plate


def grip(color):
    handle = plate([(-0.03, 0.08), (0.07, 0.08), (0.02, -0.12), (-0.09, -0.1)], 0.085, color)
    guard = [(0.05, -0.02), (0.16, -0.02), (0.18, 0.07), (0.155, 0.07), (0.14, 0.005), (0.05, 0.005)]
    return handle + plate(guard, 0.04, BLUED)


def assault_rifle():
    """A brass-framed repeater with a curved magazine and a cooling jacket."""
    magazine = [(0.17, 0.07), (0.3, 0.07), (0.32, -0.08), (0.39, -0.2), (0.28, -0.26), (0.2, -0.12)]
    return gun("AssaultRifle", [
        stock(WALNUT),
        grip(palette.TIMBER_DARK),
        box((0.14, 0.19, 0.37), palette.BRASS, bevel=0.03).move(0, BORE - 0.005, 0.135),
        box((0.15, 0.06, 0.15), BLUED).move(0, BORE + 0.015, 0.17),
        box((0.06, 0.05, 0.24), BLUED).move(0, BORE + 0.1, 0.1),
        plate(magazine, 0.08, BLUED),
        box((0.135, 0.13, 0.3), WALNUT, bevel=0.035).move(0, BORE - 0.04, 0.46),
        pipe(0.3, 0.76, 0.058, STEEL, y=BORE + 0.01),
        *(pipe(z, z + 0.035, 0.072, BLUED, y=BORE + 0.01) for z in (0.6, 0.67, 0.74)),
        pipe(0.76, 0.9, 0.036, BLUED),
        pipe(0.87, 0.97, 0.058, palette.BRASS),
        pipe(0.96, 0.973, 0.036, HOLLOW),
        plate([(0.88, 0.18), (0.95, 0.18), (0.94, 0.26), (0.92, 0.26)], 0.03, BLUED),
    ], length=0.97)


def shotgun():
    """A stubby coach gun: two fat, flared barrels side by side."""
    flared = lathe([(0.066, 0.2), (0.062, 0.64), (0.09, 0.8)], STEEL).rotate(x=90).move(y=BORE)
    barrel = flared + pipe(0.78, 0.82, 0.096, palette.BRASS) + pipe(0.81, 0.823, 0.068, HOLLOW)
    hammer = plate([(0.0, 0.2), (0.07, 0.2), (0.02, 0.29), (-0.05, 0.31)], 0.04, STEEL)
    shell = cylinder(0.027, 0.11, palette.ROCK, 6) + cylinder(0.031, 0.035, palette.BRASS, 6).move(y=0.06)
    return gun("Shotgun", [
        stock(palette.TIMBER),
        grip(palette.TIMBER_DARK),
        box((0.24, 0.19, 0.27), BLUED, bevel=0.04).move(0, BORE - 0.01, 0.09),
        cylinder(0.05, 0.255, palette.BRASS).rotate(z=90).move(0, BORE - 0.01, 0.1),
        barrel.move(x=0.075).mirror(),
        hammer.move(x=0.06).mirror(),
        box((0.23, 0.12, 0.34), WALNUT, bevel=0.04).move(0, BORE - 0.08, 0.39),
        box((0.295, 0.15, 0.045), palette.BRASS, bevel=0.02).move(0, BORE, 0.5),
        *(shell.move(0.06, 0.07, z).mirror() for z in (-0.2, -0.265, -0.33)),
    ], length=0.82)


GUNS = [assault_rifle, shotgun]
