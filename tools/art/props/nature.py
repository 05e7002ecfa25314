"""Rocks, cliffs and desert plants."""

import numpy as np

from kit.mesh import join
from kit.palette import CACTUS, DUST, ROCK, ROCK_DARK, SAND, TIMBER, TIMBER_DARK, WHITEWASH, mix, shade
from kit.shapes import box, cylinder, lathe, loft, sphere, tube

from .catalog import Prop, pillar, prop
from .colors import BLEACHED, BLOSSOM, MUSTARD, ROCK_LIGHT, SAGE, SOOT, STONE, STRAW


def stone(radius, height, color, seed, sides=6):
    """A rough lump with a flattish, sun-bleached top."""
    lump = lathe([(0.88, -0.15), (1, 0.35), (0.82, 0.8), (0.42, 1)], color, sides)
    lump = lump.jitter((0.12, 0.07, 0.12), seed).rotate(y=seed * 47).scale(radius, height, radius)
    return lump.paint(shade(color, 1.14), lambda _, facing: facing[:, 1] > 0.7).speckle(0.035, seed)


def strata(radius, height, seed, sides=9):
    """A flat-topped rock whose layers step inward as they rise."""
    random = np.random.default_rng(seed)
    angles = (np.arange(sides) + random.uniform(-0.3, 0.3, sides)) * 2 * np.pi / sides
    outline = np.stack([np.sin(angles), 0 * angles, np.cos(angles)], axis=1)
    outline *= random.uniform(0.9, 1.1, (sides, 1))
    levels = [(1.04, -0.03), (0.95, 0.26), (0.97, 0.4), (0.88, 0.45), (0.86, 0.7), (0.9, 0.76), (0.89, 0.93),
              (0.8, 1)]
    bands = [ROCK_DARK, ROCK, ROCK_LIGHT, ROCK, mix(ROCK, ROCK_DARK, 0.6), ROCK_LIGHT,
             shade(ROCK_LIGHT, 1.05)]
    rings = [outline * radius * width + (0, height * y, 0) for width, y in levels]
    rock = join(loft(rings[index:index + 2], band, caps=False) for index, band in enumerate(bands))
    rim = rings[-1]
    top = [rim, np.roll(rim, 1, axis=0) * 0.3 + rim * (0.45, 0.72, 0.45), rim * (0, 1.03, 0)]
    rock += loft(top[:2], ROCK_LIGHT, caps=False) + loft(top[1:], mix(DUST, SAND, 0.55), caps=False)
    return rock.jitter((0.035 * radius, 0.018 * height, 0.035 * radius), seed).speckle(0.03, seed)


def blades(count, height, spread, width, color, seed=0):
    """Pointed leaves fanning out of the ground."""
    random = np.random.default_rng(seed)
    blade = lathe([(width, 0), (0, height)], color, 3, caps=False)
    blade = blade.gradient(shade(color, 0.8), shade(color, 1.15))
    return join(
        blade.scale(random.uniform(0.7, 1.1)).rotate(x=spread * random.uniform(0.35, 1)).move(z=width)
        .rotate(y=index * 137.5)
        for index in range(count)
    )


def overgrowth(radius, seed):
    """Bushes, grass and stones for the top of a rock."""
    random = np.random.default_rng(seed)
    kinds = [sagebrush, green_grass, rubble, dry_grass, agave, dry_grass, pebbles, sagebrush]
    return join(
        kinds[(index + seed) % len(kinds)]().mesh.scale(random.uniform(0.7, 1))
        .move(z=radius * random.uniform(0.55, 1)).rotate(y=(index + seed) * 137.5)
        for index in range(round(radius * 3))
    )


def _limb(points, radius):
    """A ribbed cactus limb that ends in a dome."""
    x, y, z = points[-1]
    points = [*points, (x, y + radius * 0.6, z), (x, y + radius * 0.9, z)]
    limb = tube(points, [radius] * (len(points) - 2) + [radius * 0.72, radius * 0.25], CACTUS, 8)
    return limb.paint(shade(CACTUS, 1.18), lambda at, _: np.arange(len(at)) // 2 % 2 == 0)


def _bloom(color=BLOSSOM):
    return cylinder(0.05, 0.14, color, 5, top=0.15)


@prop
def boulder():
    rocks = stone(1.2, 1.75, ROCK, 1, 7) + stone(0.62, 0.8, ROCK_LIGHT, 2).move(0.75, 0, -0.6)
    return Prop(rocks + stone(0.4, 0.42, ROCK_DARK, 3).move(-0.95, 0, 0.6), [pillar(1.15, 1.75)])


@prop
def rock_ridge():
    rocks = stone(1.0, 1.8, ROCK, 4, 7) + stone(0.85, 1.45, ROCK_LIGHT, 5).move(1.15, 0, 0.1)
    rocks += stone(0.85, 1.35, shade(ROCK, 0.9), 6).move(-1.15, 0, -0.05)
    rocks += stone(0.35, 0.4, ROCK, 7).move(0.6, 0, 0.8)
    return Prop(rocks, [pillar(0.9, 1.6, x) for x in (-1.05, 0, 1.05)])


@prop
def mesa():
    rock = strata(4.2, 4.0, 1, 11) + strata(2.2, 2.2, 2).move(0.6, 3.9, -0.6)
    rock += stone(0.9, 0.9, ROCK, 8).move(2.4, 0, 3.1) + overgrowth(3.1, 1).move(y=4)
    rock += overgrowth(1.2, 4).move(0.6, 6.1, -0.6)
    return Prop(rock, [pillar(4.1, 6)])


@prop
def cliff():
    rock = strata(2.9, 3.4, 3).move(-1.5) + strata(2.6, 2.4, 4).move(1.9, 0, 0.3)
    rock += overgrowth(1.9, 0).move(-1.5, 3.42) + overgrowth(1.4, 3).move(2.3, 2.42, 0.3)
    return Prop(rock, [pillar(2.85, 3.4, -1.5), pillar(2.55, 2.4, 1.9, 0.3), pillar(2.4, 2.4, 0.3, 0.15)])


@prop
def ledge():
    return Prop(strata(1.9, 1.7, 5, 8) + overgrowth(1, 7).move(y=1.72), [pillar(1.85, 1.7)])


@prop
def hoodoo():
    spire = strata(1.25, 2.0, 6, 7) + strata(0.8, 1.7, 7, 7).move(y=1.9)
    return Prop(spire + stone(1.2, 0.8, ROCK_DARK, 9, 7).move(0.1, 3.6), [pillar(1.2, 4.3)])


@prop
def saguaro():
    plant = _limb([(0, 0, 0), (0, 2.7, 0)], 0.38) + _bloom().move(0.05, 3.08)
    plant += _limb([(0.2, 1.1, 0), (0.7, 1.12, 0), (0.95, 1.4, 0), (0.97, 2.1, 0)], 0.25)
    plant += _limb([(-0.2, 1.55, 0), (-0.62, 1.57, 0), (-0.85, 1.82, 0), (-0.86, 2.35, 0)], 0.23)
    return Prop(plant + stone(0.3, 0.25, ROCK_LIGHT, 3).move(0.45, 0, 0.3), [pillar(0.45, 3)])


@prop
def prickly_pear():
    pad = sphere(0.36, CACTUS, 6, 4).scale(1, 1.25, 0.4).move(y=0.38)
    tipped = pad.paint(shade(CACTUS, 1.2)).scale(0.8) + _bloom().move(y=0.7)
    branch = pad + tipped.rotate(z=32, y=25).move(-0.12, 0.68)
    branch += tipped.rotate(z=-38).scale(0.85).move(0.14, 0.66)
    return Prop(branch + pad.rotate(z=-42, y=50).move(0.15) + tipped.rotate(z=48, y=-40).move(-0.2))


@prop
def barrel_cactus():
    ball = _limb([(0, 0, 0), (0, 0.25, 0)], 0.3) + _bloom(MUSTARD).move(y=0.56)
    return Prop(ball + ball.scale(0.65).move(0.45, 0, 0.15))


@prop
def agave():
    return Prop(blades(11, 0.95, 72, 0.14, mix(CACTUS, "#8FB8A0", 0.5)))


@prop
def sagebrush():
    puff = sphere(0.42, SAGE, 6, 3).jitter(0.07).scale(1, 0.85, 1).move(y=0.24)
    small = puff.paint(mix(SAGE, CACTUS, 0.5)).scale(0.72)
    return Prop((puff + small.move(0.46, 0, 0.1) + small.rotate(y=70).move(-0.3, 0, 0.32)).speckle(0.06))


@prop
def dry_grass():
    return Prop(blades(5, 0.55, 42, 0.07, mix(STRAW, SAGE, 0.45), 1))


@prop
def green_grass():
    return Prop(blades(5, 0.6, 40, 0.075, mix(SAGE, CACTUS, 0.4), 2))


@prop
def wildflowers():
    heads = join(_bloom(WHITEWASH).scale(0.8).move(0.2, 0.3 + 0.06 * i).rotate(y=125 * i) for i in range(3))
    return Prop(blades(5, 0.45, 45, 0.07, CACTUS, 3) + heads)


@prop
def pebbles():
    pebble = lathe([(0.22, 0), (0.13, 0.15)], mix(STONE, ROCK_LIGHT, 0.5), 5).jitter(0.03)
    return Prop(pebble + pebble.scale(0.6).rotate(y=30).move(0.36, 0, 0.14))


@prop
def rubble():
    rocks = stone(0.5, 0.42, ROCK, 11, 5) + stone(0.3, 0.26, ROCK_LIGHT, 12, 5).move(0.62, 0, 0.25)
    return Prop(rocks)


@prop
def dead_tree():
    bark = mix(TIMBER, STONE, 0.35)
    trunk = tube([(0, 0, 0), (0.05, 0.5, 0), (0.25, 1.6, 0), (0, 2.6, 0.1), (0.2, 3.5, 0)],
                 [0.48, 0.3, 0.25, 0.17, 0.04], bark)
    bough = tube([(0, 0, 0), (0.8, 0.35, 0), (1.15, 1.2, 0.1)], [0.17, 0.12, 0.03], bark, 5)
    bough += tube([(0.75, 0.33, 0), (1.45, 0.45, -0.3)], [0.08, 0.03], bark, 4)
    boughs = bough.move(0.2, 1.4) + bough.rotate(y=160).move(0.1, 1.9)
    boughs += bough.scale(0.7).rotate(y=260).move(y=2.4)
    return Prop((trunk + boughs).speckle(), [pillar(0.4, 3)])


@prop
def juniper():
    trunk = tube([(0, 0, 0), (0.1, 0.6, 0), (-0.1, 1.7, 0)], [0.36, 0.22, 0.18], TIMBER_DARK)
    crown = sphere(1.1, CACTUS, 7, 4).jitter(0.14, 2).scale(1, 0.7, 1)
    crown = crown.paint(mix(CACTUS, SAGE, 0.6), lambda _, facing: facing[:, 1] > 0.6)
    crowns = crown.move(y=2.3) + crown.scale(0.7).move(0.85, 1.7, 0.3)
    crowns += crown.scale(0.62).move(-0.75, 1.65, -0.4)
    return Prop(trunk + crowns.speckle(), [pillar(0.4, 2.5)])


@prop
def skull():
    head = box((0.46, 0.62, 0.26), WHITEWASH, 0.08).taper(0.55).rotate(x=96).move(y=0.16)
    curve = [(0.18, 0.2, -0.2), (0.5, 0.24, -0.24), (0.66, 0.42, -0.05)]
    horn = tube(curve, [0.08, 0.065, 0.01], BLEACHED, 4)
    return Prop(head + (horn + box((0.1, 0.06, 0.12), SOOT).move(0.11, 0.27, -0.06)).mirror())
