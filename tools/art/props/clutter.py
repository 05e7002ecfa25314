"""What people leave standing about: cover, fences, wagons and signs."""

import numpy as np

from kit.mesh import join
from kit.palette import BRASS, DUST, ROCK, TIMBER, TIMBER_DARK, WHITEWASH, mix, shade
from kit.shapes import beam, box, cylinder, extrude, lathe, loft, polygon, tube, wedge

from .catalog import Prop, block, pillar, prop
from .colors import (ADOBE, BARN_RED, BLEACHED, LAMPLIGHT, MUSTARD, PINE, SAGE, SLATE, SOOT, STONE, STRAW,
                     TEAL, WATER)
from .nature import stone
from .parts import case, deck, gable_roof, keg, lantern, slab, walls, wheel


def _sack(color=BLEACHED):
    return box((1.0, 0.42, 0.66), color, 0.15).jitter(0.025).move(y=0.2)


def _bale():
    straw = box((1.5, 0.75, 0.9), STRAW, 0.1).jitter(0.025).speckle(0.04)
    return (straw + box((0.09, 0.79, 0.94), TIMBER).move(0.38).mirror()).move(y=0.37)


def _wagon_bed(color):
    bed = walls(1.7, 0.7, 3.4, color, board=0.24)
    rim = slab((0.14, 0.1, 3.5), TIMBER, 0.82, 0.7).mirror()
    rim += slab((1.5, 0.1, 0.14), TIMBER, 0, 0.7, 1.66).mirror("z")
    wheels = wheel(0.68, MUSTARD).move(1, 0.68, -1) + wheel(0.55, MUSTARD).move(1, 0.55, 1.1)
    return (bed + rim + deck(1.64, 3.34, PINE).move(y=0.5)).move(y=0.65) + wheels.mirror()


@prop
def crate():
    return Prop(case(1.45), [block(1.45, 1.45, 1.45)])


@prop
def crate_stack():
    crates = case(1.5).move(-0.7) + case(1.3, TEAL, shade(TEAL, 0.7)).rotate(y=6).move(0.78)
    return Prop(crates + case(0.8, BLEACHED).rotate(y=25).move(-0.65, 1.5), [block(2.9, 1.5, 1.5)])


@prop
def barrel():
    return Prop(keg(), [pillar(0.6, 1.4)])


@prop
def barrel_group():
    kegs = [keg(), keg(BARN_RED).scale(1.06), keg(shade(TIMBER, 1.15))]
    return Prop(join(one.move(z=0.68).rotate(y=120 * i) for i, one in enumerate(kegs)), [pillar(1.2, 1.45)])


@prop
def supplies():
    sacks = _sack(WHITEWASH).rotate(y=20).move(-0.55, 1.4)
    sacks += _sack().rotate(y=-30).scale(0.85).move(-0.5, 1.76)
    return Prop(case(1.4).move(-0.6) + keg().move(0.75) + sacks, [block(2.65, 1.45, 1.4)])


@prop
def hay_bales():
    lower = _bale().move(0.77, 0, 0.46).mirror().mirror("z")
    upper = _bale().rotate(y=84).move(-0.6, 0.74) + _bale().rotate(y=100).move(0.5, 0.74)
    return Prop(lower + upper, [block(3, 1.5, 1.8)])


@prop
def sandbags():
    rows = join(
        _sack(mix(WHITEWASH, SAGE, 0.15 + (row + place) % 3 * 0.2)).scale(1, 1, 1.4 - 0.12 * row)
        .rotate(y=(place * 5 + row * 7) % 11 - 5).move((place - (count - 1) / 2) * 0.96, row * 0.35)
        for row, count in enumerate((3, 3, 3, 2)) for place in range(count)
    )
    return Prop(rows, [block(2.9, 1.45, 0.95)])


@prop
def log_pile():
    log = cylinder(0.3, 2.9, TIMBER, 7).speckle().paint(BLEACHED, lambda _, facing: abs(facing[:, 1]) > 0.9)
    logs = join(
        log.rotate(z=90).move((row + place) % 3 * 0.1 - 0.1, 0.28 + row * 0.5, (place - (2 - row) / 2) * 0.58)
        for row in range(3) for place in range(3 - row)
    )
    stakes = slab((0.16, 1.2, 0.16), TIMBER_DARK, 0.95, 0, 0.9).mirror().mirror("z")
    return Prop(logs + stakes, [block(3, 1.55, 1.8)])


@prop
def adobe_wall():
    wall = slab((2.3, 1.55, 0.75), ADOBE, -0.45, bevel=0.1) + slab((1.1, 1.25, 0.72), ADOBE, 1.05, bevel=0.1)
    tiles = join(
        wedge((0.5, 0.26, 1), shade(ROCK, 1 + i % 2 * 0.12), 0).move(i * 0.5 - 1.35, 1.66) for i in range(4)
    )
    bricks = join(
        slab((0.42, 0.2, 0.8), ROCK, x, y) for x, y in ((-0.9, 0.3), (-0.65, 0.54), (1, 0.7), (0.95, 1.2))
    )
    return Prop(wall.jitter(0.02) + tiles + bricks, [block(3.2, 1.55, 0.8)])


@prop
def well():
    ring = lathe([(1.1, 0), (1.1, 0.5), (1.05, 0.95), (0.72, 0.95), (0.72, 0.6)], STONE, 10).speckle(0.1)
    ring = ring.paint(WATER, lambda at, facing: (facing[:, 1] > 0.9) & (at[:, 1] < 0.7))
    frame = slab((0.2, 1.3, 0.2), TIMBER, 0.9, 0.9).mirror()
    frame += cylinder(0.14, 1.9, PINE, 6).rotate(z=90).move(y=1.6)
    roof = gable_roof(1.3, 0.45, 2.3, BARN_RED).rotate(y=90).move(y=2.0)
    return Prop(ring + frame + roof + keg().scale(0.3).move(y=1.0), [pillar(1.1, 2.2)])


@prop
def covered_wagon():
    angles = np.radians(np.linspace(-20, 200, 8))
    hoops = [[(np.cos(a) * size, 1.68 + np.sin(a) * size, z) for a in angles]
             for z, size in zip(np.linspace(-1.6, 1.6, 7), (1.02, 0.86, 0.96, 0.85, 0.96, 0.86, 1.02))]
    canvas = loft(hoops, WHITEWASH).paint(BLEACHED, lambda _, facing: abs(facing[:, 2]) > 0.95)
    canvas += cylinder(0.48, 3.26, TIMBER_DARK).rotate(x=90).move(y=1.95)
    return Prop(_wagon_bed(TEAL) + canvas, [block(2.2, 2.5, 3.5)])


@prop
def freight_wagon():
    load = case(0.95).rotate(y=8).move(0.1, 0, -0.95) + keg().scale(0.7).move(-0.3, 0, 0.15)
    load += _sack(WHITEWASH).move(0, 0, 1.1) + _sack().rotate(y=60).move(0.25, 0.3, 0.85)
    return Prop(_wagon_bed(BARN_RED) + load.move(y=1.15), [block(2.2, 1.8, 3.5)])


@prop
def fence():
    post = slab((0.26, 1.45, 0.26), TIMBER, -1.42, bevel=0.05).jitter(0.02)
    post += slab((0.2, 1.3, 0.2), TIMBER, 0.05)
    rails = join(box((3.1, 0.22, 0.12), shade(BLEACHED, tone)).rotate(z=tilt).move(0, y, 0.14)
                 for y, tilt, tone in ((0.5, -2, 0.88), (1.08, 2.5, 1)))
    return Prop(post + rails, [block(3.1, 1.4, 0.4)])


@prop
def trough():
    side = slab((2.2, 0.7, 0.14), TIMBER, z=0.42).mirror("z")
    side += slab((0.14, 0.8, 1.1), TIMBER_DARK, 1).mirror()
    return Prop(side + slab((2, 0.55, 0.8), WATER), [block(2.2, 1, 1.1)])


@prop
def lamp_post():
    post = slab((0.22, 2.8, 0.22), TIMBER_DARK) + slab((0.14, 0.14, 1), TIMBER, 0, 2.55, 0.35)
    post += beam((0, 2, 0), (0, 2.6, 0.5), 0.1, TIMBER) + stone(0.36, 0.3, STONE, 2)
    return Prop(post + lantern().move(0, 2.55, 0.72), [pillar(0.25, 2.8)])


@prop
def telegraph_pole():
    arm = box((1.9, 0.16, 0.16), TIMBER) + cylinder(0.09, 0.22, TEAL, 5).move(0.78, 0.18).mirror()
    pole = cylinder(0.19, 4.8, TIMBER_DARK, 6, top=0.13).grounded()
    return Prop(pole + arm.move(y=4.4) + arm.scale(0.75, 1, 1).move(y=3.8), [pillar(0.25, 4.8)])


@prop
def signpost():
    arrow = [(-0.55, -0.17), (0.5, -0.17), (0.78, 0), (0.5, 0.17), (-0.55, 0.17)]
    boards = extrude(arrow, 0.1, WHITEWASH).rotate(z=6).move(0.1, 1.8, 0.12)
    boards += extrude(arrow, 0.1, BARN_RED).rotate(z=-5, y=165).move(-0.1, 1.32, 0.14)
    return Prop(slab((0.18, 2.1, 0.18), TIMBER) + boards, [pillar(0.2, 2.1)])


@prop
def lost_wheel():
    return Prop(wheel(0.62, BLEACHED, TIMBER).rotate(z=82).move(y=0.14))


@prop
def loose_planks():
    plank = slab((1.5, 0.07, 0.3), mix(BLEACHED, TIMBER, 0.5))
    return Prop(plank + plank.paint(PINE).rotate(y=28).move(0.2, 0.06, 0.25))


@prop
def boardwalk():
    return Prop(deck(4, 2, mix(PINE, TIMBER, 0.3), 0.1).move(y=0.072))


@prop
def paving():
    """A round yard of flagstones, for a station to stand on."""
    random = np.random.default_rng(4)
    stones = [cylinder(3.78, 0.1, mix(DUST, TIMBER, 0.3), 21)]
    for inner, outer, count in ((0.9, 1.75, 9), (1.87, 2.7, 15), (2.82, 3.62, 21)):
        half = np.pi / count - 0.06 / inner
        corners = [(inner, -half), (outer, -half), (outer, 0), (outer, half), (inner, half)]
        outline = [(radius * np.sin(angle), 0.07, radius * np.cos(angle)) for radius, angle in corners]
        for index in range(count):
            flagstone = polygon(outline, mix(STONE, ADOBE, random.uniform(0.35, 0.85)))
            stones.append(flagstone.jitter((0.04, 0, 0.04), index).rotate(y=360 * index / count))
    return Prop(join(stones))


@prop
def campfire():
    ring = join(stone(0.22, 0.24, STONE, i, 5).move(z=0.62).rotate(y=i * 45) for i in range(8))
    logs = tube([(0.45, 0.08, 0), (0, 0.36, 0)], 0.09, TIMBER_DARK, 4).around(5)
    flame = lathe([(0.12, 0.15), (0.26, 0.4), (0, 0.95)], BRASS, 5).jitter(0.04)
    flame = flame.gradient("#E8863A", LAMPLIGHT)
    return Prop(ring + cylinder(0.55, 0.1, SOOT) + logs + flame.glow())


@prop
def tent():
    canvas = join(
        wedge((0.6, 2.1, 3), mix(BLEACHED, WHITEWASH, 0.6 - i % 2 * 0.5), 0).move(i * 0.6 - 1.5)
        for i in range(6)
    )
    door = wedge((3.64, 1.5, 1.2), shade(SLATE, 0.5), 0).move(y=-0.3)
    poles = beam((1.85, 0, 0.01), (1.85, 2.45, 0), 0.12, TIMBER).mirror()
    poles += box((3.9, 0.12, 0.12), TIMBER).move(y=2.12)
    return Prop(((canvas + door).move(y=1.05) + poles).rotate(y=90), [block(2.8, 2.1, 3.7)])
