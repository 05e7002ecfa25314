"""The diggings."""

from kit.mesh import join
from kit.palette import BRASS, IRON, ROCK, ROCK_DARK, TIMBER, TIMBER_DARK, WHITEWASH, mix, shade
from kit.shapes import beam, box, cylinder, lathe, sphere

from .catalog import Prop, block, pillar, prop
from .colors import BARN_RED, BLEACHED, CRYSTAL, MUSTARD, PINE, SLATE, SOOT, STONE, TIN, WATER
from .nature import overgrowth, stone, strata
from .parts import (case, corners, deck, keg, ladder, lantern, lettering, rail_wheel, rectangle, signboard,
                    slab, trestle, walls, wheel)


def _nugget(size, seed):
    return sphere(size, BRASS, 5, 3).jitter(size * 0.2, seed).speckle(0.08, seed)


def _ore(radius, height):
    """A heap of grey rock with gold showing."""
    heap = lathe([(radius, 0), (radius * 0.62, height * 0.62), (0, height)], shade(STONE, 0.85), 8)
    nuggets = join(
        _nugget(0.17 + i % 3 * 0.04, i).move(0, height * (1 - out * 0.95), radius * out).rotate(y=i * 137)
        for i, out in enumerate((0.1, 0.35, 0.45, 0.55, 0.65, 0.72, 0.8))
    )
    return heap.jitter(radius * 0.07).speckle(0.1) + nuggets


def powder_case(size):
    label = rectangle(0.84, 0.42, WHITEWASH) + lettering("TNT", 0.3, SOOT).move(z=0.015)
    labels = label.move(0, 0.5, 0.51).around(2) + label.rotate(x=-90).move(y=1.01)
    return (case(1, shade(BARN_RED, 1.1), shade(BARN_RED, 0.85)) + labels).scale(size)


@prop
def mine_mouth():
    hill = strata(3, 3.2, 8).move(-3.9, 0, -1.3) + strata(3, 2.5, 9).move(3.9, 0, -1.3)
    hill += strata(4, 4.2, 10, 11).move(z=-3.2) + walls(3.6, 3.1, 2, TIMBER).move(z=0.3)
    hill += rectangle(3.5, 3.1, SOOT).move(0, 1.55, 1.33)
    hill += overgrowth(2.6, 2).move(0, 4.22, -3.2) + overgrowth(1.5, 5).move(-4.4, 3.22, -1)
    hill += overgrowth(1.5, 7).move(4.4, 2.52, -1)
    frame = beam((1.85, 0, 0), (1.65, 3.1, 0), 0.5, TIMBER) + beam((1.7, 2.2, 0), (0.9, 3.1, 0), 0.28, PINE)
    portal = (frame + lantern().move(2.2, 3, 0.3)).mirror() + slab((4.9, 0.5, 0.7), TIMBER, y=3, bevel=0.06)
    sign = signboard("MINE", 0.9, MUSTARD, TIMBER_DARK).rotate(x=-15).move(0, 3.95, 1.6)
    timbers = portal.move(z=1.5) + deck(4.2, 2.2, PINE).move(0, 3.35, 0.3) + sign
    flanks = [pillar(2.95, 3.2, -3.9, -1.3), pillar(2.95, 2.5, 3.9, -1.3)]
    return Prop(hill + timbers, [*flanks, block(5, 4, 8, z=-2.2)])


@prop
def headframe():
    sheave = wheel(1.05, BARN_RED, IRON).scale(1.6, 1, 1).move(y=5.5)
    sheave += slab((0.2, 1, 0.5), IRON, 0.4, 4.6).mirror()
    stays = beam((0.7, 4.4, -0.7), (1.1, 0, -3.2), 0.28, TIMBER).mirror()
    cable = beam((0, 5.5, 1), (0, 2.2, 1), 0.07, SOOT) + keg(IRON).scale(0.7).move(0, 1.3, 1)
    shaft = walls(3, 0.5, 3, TIMBER_DARK, board=0.25) + slab((2.9, 0.4, 2.9), SOOT)
    tower = trestle(1.5, 0.8, 4.5) + deck(2.3, 2.1, PINE).move(y=4.6)
    tower += ladder(4.7).rotate(x=-8, y=90).move(1.8)
    return Prop(tower + sheave + stays + cable + shaft, [block(3.3, 4.5, 5, z=-0.85)])


@prop
def ore_hopper():
    hopper = walls(3, 1.7, 3, mix(BARN_RED, TIMBER, 0.4), upright=True)
    hopper += slab((3.3, 0.2, 0.25), TIMBER_DARK, 0, 1.6, 1.5).around(4)
    load = slab((2.9, 0.1, 2.9), shade(STONE, 0.6), y=1.35) + _ore(1.45, 0.95).move(y=1.4)
    chute = (deck(1, 1.5, TIN) + slab((0.1, 0.3, 1.5), IRON, 0.5).mirror()).rotate(x=32).move(0, 0, 2)
    legs = trestle(1.45, 1.35, 2.1, levels=1)
    return Prop(legs + (hopper + load + chute).move(y=2.1), [block(3.2, 3.8, 3.2)])


@prop
def ore_tub():
    tub = box((1.25, 0.85, 1.9), SLATE, 0.06).taper(1.2).move(y=0.85)
    tub += slab((1.64, 0.14, 2.4), IRON, y=1.2, bevel=0.04)
    load = _ore(0.75, 0.5).scale(1, 1, 1.45).move(y=1.32)
    wheels = corners(rail_wheel(0.3, hub=BARN_RED).move(y=0.34), 0.66, 0.58)
    return Prop(tub + load + wheels, [block(1.6, 1.6, 2.4)])


@prop
def ore_heap():
    handle = beam((0.5, 0.9, 0.2), (1, 2, 0.4), 0.1, PINE) + box((0.36, 0.1, 0.1), TIMBER).move(1, 2, 0.4)
    return Prop(_ore(1.5, 1.6) + handle, [pillar(1.2, 1.5)])


@prop
def powder_store():
    cases = powder_case(1.4).move(-0.68) + keg(IRON).move(0.72)
    cases += powder_case(0.8).rotate(y=-20).move(-0.65, 1.42)
    return Prop(cases, [block(2.75, 1.45, 1.4)])


@prop
def crystal_rock():
    shard = lathe([(0.2, 0), (0.3, 0.9), (0, 1.3)], CRYSTAL, 5)
    shard = shard.gradient(shade(CRYSTAL, 0.7), shade(CRYSTAL, 1.2))
    shards = shard.move(y=0.8) + join(
        shard.scale(0.6 + i % 3 * 0.14).rotate(x=28 + i % 2 * 18).move(0, 0.7, 0.3).rotate(y=i * 62)
        for i in range(6)
    )
    rock = stone(1.15, 1.1, ROCK_DARK, 13, 7) + stone(0.45, 0.5, ROCK, 14).move(0.85, 0, 0.55)
    return Prop(rock + shards.speckle(0.06), [pillar(1.1, 1.7)])


@prop
def sluice():
    channel = slab((0.8, 0.1, 3.4), WATER) + slab((0.12, 0.36, 3.5), PINE, 0.45, -0.1).mirror()
    riffles = join(slab((0.8, 0.08, 0.1), TIMBER, 0, 0.08, z) + _nugget(0.1, 1).move(z / 6, 0.14, z - 0.15)
                   for z in (-1, -0.2, 0.6, 1.4))
    legs = slab((0.18, 1.5, 0.18), TIMBER_DARK, 0.55, 0, -1.3)
    legs += slab((0.18, 1.05, 0.18), TIMBER_DARK, 0.55, 0, 1.3)
    return Prop((channel + riffles).rotate(x=10).move(y=1.15) + legs.mirror(), [block(1.3, 1.45, 3.5)])


@prop
def palisade():
    stakes = join(
        lathe([(0.25, 0), (0.25, height), (0, height + 0.35)], shade(TIMBER, 1 + i % 2 * 0.15), 6)
        .paint(BLEACHED, lambda _, facing: facing[:, 1] > 0.3).move((i - 3) * 0.44)
        for i, height in enumerate((1.3, 1.6, 1.5, 1.4, 1.3, 1.6, 1.5))
    )
    return Prop(stakes + slab((3.1, 0.18, 0.6), TIMBER_DARK, y=0.75), [block(3.1, 1.6, 0.6)])


@prop
def bridge():
    edge = cylinder(0.13, 7, TIMBER_DARK, 5).rotate(x=90).move(2.5, 0.06)
    return Prop(deck(7, 5, mix(PINE, BLEACHED, 0.3), 0.1).rotate(y=90).move(y=0.075) + edge.mirror())
