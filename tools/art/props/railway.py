"""Track and rolling stock. Vehicles stand along z."""

import numpy as np

from kit import space
from kit.mesh import join
from kit.palette import BRASS, IRON, TIMBER, TIMBER_DARK, WHITEWASH, mix, shade
from kit.shapes import beam, box, cylinder, extrude, lathe, loft

from .buildings import window
from .catalog import Prop, block, prop
from .colors import BARN_RED, LAMPLIGHT, MUSTARD, SLATE, SOOT, TEAL, TIN
from .parts import boards, corners, gable_roof, rail_wheel, slab, walls

HALF_GAUGE = 0.68
RAIL_TOP = 0.2
_SLEEPER_SPACING = 0.8


def track(curve):
    """Sleepers and two rails along a `layout.Curve`."""
    random = np.random.default_rng(1)
    points, sideways = curve.every(_SLEEPER_SPACING)
    sleepers = join(
        slab((2.1 + random.uniform(-0.1, 0.15), 0.11, 0.38), mix(TIMBER, TIMBER_DARK, random.uniform(0, 0.7)))
        .rotate(y=np.degrees(np.arctan2(-side[2], side[0])) + random.uniform(-3, 3)).move(*point)
        for point, side in zip((points[1:] + points[:-1]) / 2, space.normalized(sideways[1:] + sideways[:-1]))
    )
    section = [(-0.1, 0.09), (-0.07, RAIL_TOP), (0.07, RAIL_TOP), (0.1, 0.09)]
    rails = join(
        loft(np.stack([points + sideways * (offset + u) + (0, y, 0) for u, y in section], axis=1), IRON)
        for offset in (-HALF_GAUGE, HALF_GAUGE)
    )
    return sleepers + rails.paint(mix(IRON, TIN, 0.55), lambda _, facing: facing[:, 1] > 0.9)


def _wheels(radius, places, hub=BARN_RED):
    wheel = rail_wheel(radius, hub=hub).move(HALF_GAUGE + 0.12, RAIL_TOP + radius)
    return join(wheel.move(z=z) for z in places).mirror()


@prop
def locomotive():
    def along(mesh, z):
        return mesh.rotate(x=90).move(0, 1.75, z)

    boiler = along(cylinder(0.78, 2.6, TEAL, 10), 0.5)
    boiler += along(lathe([(0.82, 0), (0.82, 0.7), (0.4, 0.9)], IRON, 10), 1.7)
    boiler += join(along(cylinder(0.81, 0.12, BRASS, 10), z) for z in (-0.3, 0.65, 1.6))
    stack = lathe([(0.26, 0), (0.26, 0.45), (0.6, 1), (0.46, 1.25), (0.36, 1.25), (0.3, 1)], IRON)
    domes = lathe([(0.34, 0), (0.3, 0.42), (0.12, 0.58)], BRASS).move(0, 2.42, 0.2) + stack.move(0, 2.4, 1.75)
    lamp = slab((0.46, 0.46, 0.4), BARN_RED, 0, 2.45, 2.45)
    lamp += slab((0.3, 0.3, 0.06), LAMPLIGHT, 0, 2.53, 2.66).glow()
    cab = walls(2, 1.9, 1.8, BARN_RED) + window(MUSTARD).scale(0.75).move(0, 1.25, 1).rotate(y=90).around(2)
    roof = [(-1.2, 0), (1.2, 0), (1.15, 0.14), (0.5, 0.34), (-0.5, 0.34), (-1.15, 0.14)]
    cab += extrude(roof, 2.2, SLATE).move(y=1.9)
    plough = join(
        beam((x * 0.7, 1, 2.55), (x, 0.3, 3.4 - abs(x) * 0.6), 0.15, BARN_RED) for x in np.linspace(-1, 1, 7)
    )
    chassis = slab((2.1, 0.16, 5.3), TIMBER_DARK, y=0.95) + slab((1.2, 0.6, 5), SOOT, y=0.4)
    wheels = _wheels(0.6, (-1.75, -0.35)).scale(1.3, 1, 1) + _wheels(0.34, (1.1, 2))
    rods = slab((0.08, 0.14, 1.7), TIN, 1.25, 0.55, -1.05).mirror()
    engine = boiler + domes + lamp + cab.move(0, 1.1, -1.7) + plough + chassis + wheels + rods
    return Prop(engine, [block(2.3, 3, 5.9, z=0.3)])


@prop
def boxcar():
    door = boards(1.5, 1.7, MUSTARD, 4) + beam((-0.7, -0.8, 0), (0.7, 0.8, 0), 0.12, TIMBER_DARK).mirror()
    body = walls(2.1, 2, 5, BARN_RED, upright=True) + door.move(0, 0.95, 1.09).rotate(y=90).around(2)
    body += corners(slab((0.16, 2, 0.16), IRON), 1.02, 2.46) + slab((2, 0.2, 4.9), BARN_RED, y=1.95)
    car = (body + gable_roof(2.4, 0.3, 5.3, shade(TIN, 0.9)).move(y=1.98)).move(y=1)
    car += slab((2.2, 0.2, 5.6), SOOT, y=0.8) + _wheels(0.36, (-1.9, -1.05, 1.05, 1.9), IRON)
    return Prop(car, [block(2.3, 3.2, 5.6)])


@prop
def buffer_stop():
    frame = slab((0.3, 1.4, 0.3), TIMBER_DARK, HALF_GAUGE)
    frame += beam((HALF_GAUGE, 1.2, 0), (HALF_GAUGE, 0, -1), 0.24, TIMBER)
    bar = join(
        box((0.44, 0.5, 0.3), WHITEWASH if i % 2 else BARN_RED).move((i - 2) * 0.44, 1.1, 0.2)
        for i in range(5)
    )
    return Prop(frame.mirror() + bar, [block(2.2, 1.4, 1.4, z=-0.3)])
