"""The things that the rules move or switch: the cart, the base station, the pickups and the flags.

Parts in the material "team" are pale, for the game to tint.
"""

from kit.mesh import join
from kit.model import Node
from kit.palette import BRASS, IRON, TIMBER, TIMBER_DARK, WHITE, WHITEWASH, mix, shade
from kit.shapes import beam, box, cylinder, extrude, lathe, sphere, star, torus, tube

from .colors import BARN_RED, LAMPLIGHT, MUSTARD, PINE, SOOT, STONE, TIN
from .flags import flag, flag_stand
from .parts import corners, deck, rail_wheel, slab, walls
from .railway import HALF_GAUGE, RAIL_TOP

TEAM = "team"
HEALING = "#6FDC7A"
ULTIMATE = "#B067F5"
SPARK = "#FF9A3C"
_WHEEL_RADIUS = 0.36


def _cross(size, depth, color):
    return box((size, size * 0.36, depth), color) + box((size * 0.36, size, depth * 1.02), color)


def _ring(radius, width, color):
    """A flat band on the ground."""
    inner = radius - width
    return lathe([(radius, 0.02), (radius, 0.09), (inner, 0.09)], color, 40, caps=False)


def _bomb():
    ball = sphere(0.8, mix(SOOT, IRON, 0.55), 12, 8) + cylinder(0.83, 0.2, BRASS, 12)
    neck = cylinder(0.26, 0.3, BRASS).move(y=0.85)
    fuse = tube([(0, 0.95, 0), (0.04, 1.25, 0), (0.22, 1.42, 0), (0.45, 1.42, 0)], 0.06, WHITEWASH, 5)
    spark = extrude(star(6, 0.26, 0.11), 0.06, SPARK).rotate(x=45).around(2).move(0.5, 1.44).glow()
    sticks = join(cylinder(0.12, 0.95, BARN_RED, 6).rotate(z=90).move(0, y, z)
                  for y, z in ((0, -0.13), (0, 0.13), (0.21, 0)))
    bundle = sticks + box((0.14, 0.5, 0.54), WHITEWASH, 0.1).move(y=0.09)
    return (ball + neck + fuse + spark).rotate(z=-10).move(y=0.5) + bundle.move(0, 0.12, 0.95).mirror("z")


def cart():
    """Stands on the rails along z. The axles turn about x; "Bomb" is the load."""
    tub = walls(1.6, 0.75, 2.4, PINE, board=0.25) + deck(1.54, 2.34, TIMBER_DARK).move(y=0.6)
    tub += corners(slab((0.2, 0.8, 0.2), IRON), 0.76, 1.16)
    rim = slab((0.2, 0.16, 2.64), BRASS, 0.8, 0.75, bevel=0.04).mirror()
    rim += slab((1.5, 0.16, 0.2), BRASS, 0, 0.75, 1.22, 0.04).mirror("z")
    badge = extrude(star(5, 0.3, 0.14), 0.08, BRASS).move(0, 0.38, 0.82).rotate(y=90).around(2)
    stripes = join(
        slab((0.36, 0.26, 0.2), SOOT if i % 2 else MUSTARD, (i - 2) * 0.36, 0.5, 1.38) for i in range(5)
    )
    body = (tub + rim + badge).move(y=0.75) + slab((1.2, 0.25, 2.6), IRON, y=0.5) + stripes.mirror("z")
    axle = rail_wheel(_WHEEL_RADIUS, hub=BARN_RED).move(HALF_GAUGE + 0.1).mirror()
    return Node("Cart", children=[
        Node("Body", body),
        Node("Bomb", _bomb(), position=(0, 1.45, 0)),
        Node("FrontAxle", axle, position=(0, RAIL_TOP + _WHEEL_RADIUS, 0.75)),
        Node("RearAxle", axle, position=(0, RAIL_TOP + _WHEEL_RADIUS, -0.75)),
    ])


def station():
    """A tonic still, 0.9 in radius. "Glow" shows that it works; "Ring" marks its reach of 4."""
    plinth = lathe([(1.05, 0), (1.05, 0.22), (0.9, 0.34)], STONE).speckle()
    boiler = lathe([(0.7, 0.34), (0.84, 0.6), (0.84, 1.05), (0.62, 1.25)], WHITE).material(TEAM)
    bands = cylinder(0.88, 0.12, BRASS).move(y=0.58) + cylinder(0.7, 0.14, BRASS).move(y=1.28)
    cage = beam((0.56, 1.3, 0), (0.56, 2.2, 0), 0.11, BRASS).rotate(y=45).around(4)
    flask = cylinder(0.44, 0.9, shade(TIN, 0.5)).move(y=1.75)
    lid = lathe([(0.72, 2.15), (0.72, 2.27), (0.56, 2.42)], WHITE).material(TEAM)
    pipes = tube([(0.8, 0.85, 0), (1.02, 0.95, 0), (1.02, 1.9, 0), (0.62, 2.15, 0)], 0.08, BRASS, 5).mirror()
    emblems = _cross(0.42, 0.08, BRASS).move(0, 0.86, 0.79).around(2)
    glow = cylinder(0.52, 0.82, HEALING).gradient(HEALING, mix(HEALING, WHITE, 0.6)).move(y=1.75)
    glow += _cross(0.85, 0.12, HEALING).rotate(x=90).move(y=2.48)
    return Node("Station", children=[
        Node("Body", plinth + boiler + bands + cage + flask + lid + pipes + emblems),
        Node("Glow", glow.glow()),
        Node("Ring", _ring(4, 0.18, WHITE).material(TEAM)),
    ])


def end_zone():
    """The mark where the cart's journey ends."""
    tick = extrude([(-0.3, 2.05), (0.3, 2.05), (0, 1.6)], 0.07, WHITE, "y").move(y=0.055)
    ticks = tick.rotate(y=22.5).around(8)
    return Node("EndZone", (_ring(2.4, 0.2, WHITE) + ticks).material(TEAM))


def player_ring():
    """Lies around a player's feet, just above the sleepers."""
    return Node("PlayerRing", _ring(0.92, 0.13, WHITE).move(y=0.06).material(TEAM))


def health_pack():
    bag = box((0.95, 0.6, 0.62), WHITEWASH, 0.1) + box((1, 0.1, 0.67), TIMBER).move(y=-0.22)
    marks = _cross(0.38, 0.66, "#3FAE5A").move(y=0.04)
    marks += _cross(0.44, 0.05, "#3FAE5A").rotate(x=90).move(y=0.3)
    return Node("HealthPack", bag + marks + torus(0.14, 0.05, TIMBER_DARK, 6).move(0.5).mirror())


def ammo_pack():
    shell = lathe([(0.13, 0), (0.13, 0.36)], BRASS, 6)
    shell += lathe([(0.11, 0.36), (0.09, 0.5), (0, 0.62)], "#C9743C", 6)
    shells = join(shell.move(x, 0, 0.14) for x in (-0.28, 0, 0.28)).mirror("z")
    chest = box((1, 0.45, 0.7), "#5F7345", 0.06) + box((1.03, 0.12, 0.73), MUSTARD)
    return Node("AmmoPack", (chest + shells).move(y=-0.15))


def ultimate_orb():
    gem = sphere(0.33, ULTIMATE, 6, 4).gradient(shade(ULTIMATE, 0.75), mix(ULTIMATE, WHITE, 0.4)).speckle(0.1)
    points = cylinder(0.1, 0.22, BRASS, 4, top=0).rotate(x=90).move(z=0.62).around(5)
    return Node("UltimateOrb", gem.glow() + (torus(0.48, 0.06, BRASS, 10) + points).rotate(x=25))


def death_drop():
    """A lawman's star on a token, lying flat so that it reads from above however it turns."""
    badge = extrude(star(5, 0.34, 0.16), 0.22, LAMPLIGHT, "y") + cylinder(0.4, 0.14, ULTIMATE, 10)
    return Node("DeathDrop", badge.glow() + torus(0.42, 0.1, BRASS, 10))


MATCH_OBJECTS = [cart, station, end_zone, player_ring, health_pack, ammo_pack, ultimate_orb, death_drop, flag,
                 flag_stand]
