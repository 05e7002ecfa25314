"""The town. All shop fronts share one footprint, so any of them can be another's twin on a mirrored map."""

import numpy as np

from kit.mesh import join
from kit.palette import BRASS, IRON, ROCK, TIMBER, TIMBER_DARK, WHITEWASH, mix, shade
from kit.shapes import beam, box, cylinder, extrude, lathe, sphere, star, wedge

from .catalog import Prop, block, pillar, prop
from .colors import (ADOBE, BARN_RED, BLEACHED, GLASS, LAMPLIGHT, MUSTARD, PINE, SAGE, SLATE, SOOT, STONE,
                     TEAL, TIN, WATER)
from .parts import (boards, case, deck, gable_roof, keg, ladder, lantern, rectangle, signboard, slab, trestle,
                    walls)

WIDTH, DEPTH, PORCH = 6.4, 5.0, 1.7
FRONT = DEPTH / 2
SHOP_COLLIDERS = [block(WIDTH + 0.2, 4, DEPTH + PORCH, z=PORCH / 2)]

# The right half of a false front's top edge, from the corner to the middle.
STEPPED = [(3.3, 0.5), (2.4, 0.5), (2.4, 1), (1.3, 1), (1.3, 1.45), (0, 1.45)]
ARCHED = [(3.3, 0.7), (2.3, 0.7), (2, 1.15), (1.4, 1.5), (0.7, 1.7), (0, 1.76)]
PEAKED = [(3.3, 0.7), (2, 0.7), (0, 1.6)]


def window(trim, glass=GLASS):
    bars = rectangle(0.09, 1, trim) + rectangle(0.76, 0.09, trim)
    frame = box((1, 1.24, 0.12), trim) + slab((1.16, 0.1, 0.3), trim, y=-0.68)
    return frame + rectangle(0.76, 1, glass).move(z=0.075) + bars.move(z=0.09)


def _door(trim, color):
    leaf = slab((0.52, 1.1, 0.06), color, 0.29, 0.45, 0.12).mirror()
    return slab((1.5, 2.1, 0.12), trim) + rectangle(1.16, 1.9, SOOT).move(0, 0.95, 0.075) + leaf


def _house(width, height, depth, wall, trim, roof, rise=1.3):
    """Boarded walls under a gable roof, with windows in the sides and the back."""
    posts = slab((0.26, height, 0.26), trim, width / 2 - 0.06, 0, depth / 2 - 0.06).mirror().mirror("z")
    gables = wedge((depth, rise, width), shade(wall, 0.92), 0).rotate(y=90).move(y=height + rise / 2)
    house = walls(width, height, depth, wall) + posts + gables
    for y in np.arange(1.6, height - 0.8, 2.1):
        house += window(trim).move(depth / 4.5, y, width / 2).mirror().rotate(y=90).around(2)
        house += window(trim).move(width / 4, y, depth / 2).mirror().rotate(y=180)
    return house + gable_roof(width + 0.8, rise + 0.15, depth + 0.3, roof).move(0, height - 0.13, -0.2)


def _false_front(height, crown, wall, trim):
    edge = crown + [(-x, y) for x, y in crown[-2::-1]]
    top = extrude([(-3.3, 0), (3.3, 0), *edge], 0.3, wall)
    cornice = join(
        beam((*start, 0), (*end, 0), 0.2, trim).scale(1, 1, 2.6) for start, end in zip(edge, edge[1:])
    )
    front = walls(6.6, height, 0.3, wall) + (top + cornice).move(y=height)
    return (front + slab((0.3, height + crown[0][1], 0.42), trim, 3.22).mirror()).move(z=FRONT)


def _porch(trim, cover):
    floor = deck(WIDTH + 0.2, PORCH, PINE, 0.24).move(0, 0.24, FRONT + PORCH / 2)
    edge = FRONT + PORCH - 0.15
    posts = join(slab((0.2, 2.3, 0.2), trim, x, 0, edge) for x in (1.1, 3.1))
    rail = slab((2, 0.12, 0.14), trim, 2.1, 0.95, edge) + join(
        slab((0.1, 0.75, 0.1), trim, x, 0.2, edge) for x in (1.6, 2.1, 2.6))
    lamp = lantern().move(1.1, 2.1, edge + 0.28)
    return floor + (posts + rail + lamp).mirror() + cover.move(0, 2.3, FRONT + PORCH / 2)


def _awning(color):
    """Striped canvas with a scalloped edge."""
    stripe = box((0.6, 0.07, PORCH + 0.2), color).rotate(x=14).move(y=0.25)
    scallop = [(-0.3, 0), (-0.3, -0.2), (0, -0.34), (0.3, -0.2), (0.3, 0)]
    stripe += extrude(scallop, 0.05, color).move(0, 0.05, 0.92)
    return join((stripe.paint(WHITEWASH) if i % 2 else stripe).move((i - 5) * 0.6) for i in range(11))


def _lean_to(color):
    return deck(WIDTH + 0.4, PORCH + 0.2, color, 0.12, 0.4).rotate(x=14).move(y=0.3)


def _balcony(trim):
    edge = PORCH / 2 - 0.1
    balusters = join(slab((0.11, 0.7, 0.11), trim, x, 0, edge) for x in np.linspace(-3.15, 3.15, 13))
    rails = slab((6.5, 0.13, 0.2), trim, 0, 0.7, edge)
    rails += slab((0.2, 0.13, PORCH - 0.2), trim, 3.15, 0.7, -0.1).mirror()
    return (deck(WIDTH + 0.3, PORCH + 0.1, PINE, 0.2) + balusters + rails).move(y=0.2)


def _shop(name, height, wall, trim, roof, crown, cover, board=WHITEWASH, ink=TIMBER_DARK):
    face = _door(trim, roof).move(y=0.2) + window(trim, LAMPLIGHT).move(2, 1.5).mirror()
    if height > 4:
        face += join(window(trim).move(x, 3.5) for x in (-2, 0, 2))
    face += signboard(name, 1.05, board, ink).move(0, height + 0.3, 0.15)
    chimney = slab((0.7, 1.6, 0.7), ROCK) + slab((0.9, 0.2, 0.9), STONE, y=1.6)
    chimney += slab((0.45, 0.04, 0.45), SOOT, y=1.8)
    house = _house(WIDTH, height, DEPTH, wall, trim, roof, 1.1) + chimney.move(-1.7, height + 0.2, -1.2)
    return house + _false_front(height, crown, wall, trim) + face.move(z=FRONT + 0.16) + _porch(trim, cover)


@prop
def saloon():
    house = _shop("SALOON", 4.5, BARN_RED, WHITEWASH, SLATE, ARCHED, _balcony(WHITEWASH), MUSTARD)
    return Prop(house + keg().scale(0.7).move(2.4, 0.24, 3.3), SHOP_COLLIDERS)


@prop
def hotel():
    return Prop(_shop("HOTEL", 4.5, TEAL, WHITEWASH, BARN_RED, STEPPED, _balcony(WHITEWASH)), SHOP_COLLIDERS)


@prop
def store():
    house = _shop("STORE", 3.3, MUSTARD, TIMBER_DARK, TEAL, STEPPED, _awning(BARN_RED))
    return Prop(house + case(0.8).move(-2.3, 0.24, 3.3), SHOP_COLLIDERS)


@prop
def bank():
    house = _shop("BANK", 3.3, WHITEWASH, TIMBER, SLATE, PEAKED, _awning(TEAL), TIMBER_DARK, BRASS)
    return Prop(house, SHOP_COLLIDERS)


@prop
def jail():
    house = _shop("JAIL", 3.3, SLATE, BLEACHED, mix(TIMBER, PINE, 0.4), ARCHED, _lean_to(TIN))
    return Prop(house + extrude(star(5, 0.42, 0.2), 0.1, BRASS).move(0, 4.6, FRONT + 0.3), SHOP_COLLIDERS)


@prop
def smithy():
    return Prop(_shop("SMITH", 3.3, SAGE, WHITEWASH, ROCK, PEAKED, _lean_to(BARN_RED)), SHOP_COLLIDERS)


@prop
def depot():
    house = _house(4, 2.9, 7.4, MUSTARD, TIMBER_DARK, BARN_RED, 1.2).rotate(y=90).move(y=0.3)
    platform = deck(8.6, 6, PINE, 0.4).move(0, 0.4, 0.9)
    sign = signboard("DEPOT", 0.95, WHITEWASH, TIMBER_DARK).rotate(x=-15).move(0, 4.1, 2)
    luggage = case(0.9).move(3.3, 0, 3) + keg().scale(0.7).move(2.3, 0, 3.2)
    luggage += case(0.7, TEAL).move(-3.4, 0, 3.1)
    door = _door(TIMBER_DARK, TEAL).move(0, 0.4, 2.04)
    return Prop(house + platform + sign + door + luggage.move(y=0.4), [block(8.6, 3.5, 6, z=0.9)])


@prop
def shack():
    house = _house(3.8, 2.4, 3.8, mix(TIMBER, BLEACHED, 0.3), TIMBER_DARK, TIN, 1)
    pipe = cylinder(0.17, 1.4, IRON, 6).move(y=0.7) + cylinder(0.34, 0.25, IRON, 6, top=0).move(y=1.55)
    front = _door(TIMBER_DARK, TEAL).move(z=1.92) + lantern().move(1.2, 2.1, 2.15)
    return Prop(house + pipe.move(1, 2.7, -0.8) + front, [block(4, 3, 4)])


@prop
def adobe_house():
    parapet = slab((4.8, 0.4, 0.4), shade(ADOBE, 1.05), 0, 2.6, 2.2, 0.1).around(4)
    roof = boards(4.2, 4.2, mix(ADOBE, ROCK, 0.35), 5).rotate(x=-90).move(y=2.72)
    beams = join(cylinder(0.12, 5.6, TIMBER, 5).rotate(x=90).move(x, 2.35) for x in (-1.6, -0.55, 0.55, 1.6))
    openings = _door(TIMBER, TEAL).move(z=2.4) + join(
        window(TEAL).move(0, 1.4, 2.4).rotate(y=yaw) for yaw in (90, 180, 270))
    pots = lathe([(0.2, 0), (0.38, 0.35), (0.18, 0.7), (0.25, 0.8)], ROCK, 7).move(1.2, 2.7, -1.1)
    house = slab((4.8, 2.7, 4.8), ADOBE, bevel=0.12) + parapet + roof + beams + openings + pots
    return Prop(house + ladder(3.3).rotate(x=-8).move(1.6, 0, 2.85), [block(4.9, 3, 4.9)])


@prop
def outhouse():
    hut = walls(1.4, 2.3, 1.4, TIMBER, upright=True, board=0.28) + slab((0.9, 1.8, 0.08), BLEACHED, z=0.72)
    return Prop(hut + deck(1.8, 1.9, TIN).rotate(x=-8).move(y=2.45), [block(1.5, 2.3, 1.5)])


@prop
def water_tower():
    tank = lathe([(1.75, 0), (1.65, 2.1)], PINE, 14)
    tank = tank.paint(shade(PINE, 0.86), lambda at, _: np.arange(len(at)) // 2 % 2 == 0)
    hoops = cylinder(1.78, 0.14, IRON, 14).move(y=0.4) + cylinder(1.72, 0.14, IRON, 14).move(y=1.6)
    roof = lathe([(1.95, 2.05), (1.95, 2.17), (1, 2.62), (1.06, 2.68), (0, 3.15)], BARN_RED, 14).speckle()
    spout = beam((0, 0.4, 1.6), (0, -0.2, 2.9), 0.28, TIN) + sphere(0.2, BRASS, 6, 4).move(y=3.2)
    top = deck(4, 4, TIMBER, 0.2) + tank + hoops + roof + spout
    tower = trestle(1.6, 1.3, 3.1, TIMBER, 1) + top.move(y=3.2) + ladder(3.4).move(z=1.95).rotate(y=90)
    return Prop(tower, [block(3.5, 5, 3.5)])


@prop
def windmill():
    vane = extrude([(-0.08, 0.4), (0.08, 0.4), (0.3, 1.5), (-0.3, 1.5)], 0.05, WHITEWASH).rotate(y=20)
    rotor = (vane + vane.paint(BARN_RED).rotate(z=30)).around(6, "z") + cylinder(0.42, 0.2, IRON).rotate(x=90)
    tail = extrude([(-0.9, 0), (-2, 0.55), (-1.8, 0), (-2, -0.55)], 0.06, BARN_RED, "x")
    head = rotor.move(z=0.75) + tail + beam((0, 0, 0.7), (0, 0, -1.2), 0.18, IRON)
    tower = trestle(1, 0.3, 4.6, BLEACHED, 3) + deck(1.2, 1.2, TIMBER).move(y=4.6)
    tower += head.rotate(x=-12).move(y=5)
    tub = lathe([(0.85, 0), (0.85, 0.6), (0.74, 0.6)], TIN, 10) + cylinder(0.75, 0.04, WATER, 10).move(y=0.6)
    return Prop(tower + tub, [pillar(1.4, 4.6)])
