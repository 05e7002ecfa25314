"""The set behind the menus: a station platform at the end of the line, seen from -z at eye level."""

import numpy as np

from kit.mesh import Mesh, join
from kit.model import Node
from kit.palette import mix, rgba
from kit.shapes import box

from .catalog import PROPS
from .layout import Curve, Placed
from .railway import track
from .terrain import noise, sheet_over

SAND, DUST, HAZE = "#E3B778", "#C9955A", "#E9CDB4"
PLANKS = ("#B07C4C", "#A06E42", "#BC8A58")
# The platform's top is the floor; the ground lies just under it, so that both take shadows.
GROUND = -0.12

# Model, x, z, yaw and scale.
NEAR = [
    ("locomotive", 4.6, 11.4, -108, 1.15), ("boxcar", 11.2, 13.4, -108, 1.15),
    ("buffer_stop", -1.8, 9.3, 72, 0.8), ("water_tower", 10.5, 21, 20, 1.1),
    ("saloon", -10.6, 24, 152, 1), ("store", -17, 19, 132, 1), ("windmill", -4.4, 36, -15, 1.2),
    ("lamp_post", -4.9, 3.4, 110, 1), ("barrel", 2.3, 2.7, 20, 0.62), ("powder_store", 3.7, 2.5, 25, 0.62),
    ("crate", -2.05, 2.4, 18, 0.52), ("supplies", -3.6, 2.8, -15, 0.66), ("covered_wagon", -9.4, 10.5, 55, 1),
    ("saguaro", -3.9, 15, 10, 1), ("prickly_pear", 7.4, 6, 0, 1), ("agave", 2.2, 6.4, 0, 0.6),
    ("sagebrush", -3.6, 6.8, 0, 0.8), ("barrel_cactus", -1.5, 5.6, 0, 0.8), ("signpost", 6.6, 4.4, 195, 0.9),
    ("telegraph_pole", 2.8, 27, 10, 1), ("saguaro", 17, 24, -20, 1.2),
]
FAR = [
    ("mesa", -42, 130, 0, 3), ("mesa", 9, 150, 70, 2.6), ("mesa", 56, 120, 140, 3.2),
    ("cliff", -14, 140, 10, 2.6), ("cliff", 32, 135, 190, 3), ("hoodoo", -2, 105, 0, 2.4),
    ("cliff", -75, 120, 20, 3.6), ("cliff", 86, 125, 0, 3.6), ("saguaro", 1.5, 50, 0, 1.1),
    ("rock_ridge", 8, 62, 10, 1.6), ("juniper", -1.5, 70, 0, 1.2), ("boulder", 24, 52, 0, 1.5),
]


def _placed(entries):
    return join(Placed(model, np.array([x, GROUND, z]), yaw, scale).mesh() for model, x, z, yaw, scale in entries)


def _ground():
    xs = [-160, -60, *np.arange(-30, 31, 2.5), 60, 160]
    zs = [*np.arange(-4, 45, 2.5), 60, 90, 170]
    sheet = sheet_over(np.array([[(x, GROUND, z) for x in xs] for z in zs], dtype=float))
    sheet = sheet.jitter((0.5, 0, 0.5))
    return Mesh(sheet.triangles, mix(SAND, DUST, 0.6 * noise(sheet.triangles, 13, 1)[..., None]))


def _platform(random):
    boards = []
    for x in np.arange(-8, 8, 0.52):
        joint, end = random.uniform(-1, 2.2), 3.7 + random.uniform(-0.08, 0.08)
        for near, far in ((-3, joint), (joint + 0.03, end)):
            board = box((0.49, 0.1, far - near), PLANKS[random.integers(len(PLANKS))], 0.015)
            boards.append(board.move(x, -0.05, (near + far) / 2))
    return join(boards) + box((16, 0.02, 6.5), "#5E3B25").move(0, -0.07, 0.3)


def _tufts(random):
    kinds = ("dry_grass", "dry_grass", "green_grass", "pebbles", "wildflowers")
    return _placed((kinds[random.integers(len(kinds))], random.uniform(-14, 14), random.uniform(4.4, 24),
                    random.uniform(0, 360), random.uniform(0.6, 1)) for _ in range(110))


def _hazy(mesh, amount):
    return Mesh(mesh.triangles, mesh.colors + amount * (rgba(HAZE) - mesh.colors))


def station():
    """What casts no shadow, being flat or far away, is in "Backdrop"."""
    random = np.random.default_rng(3)
    rails = track(Curve([(-1.8, 9.3), (8, 12.5), (18, 15.7), (30, 19.6)])).move(y=GROUND)
    backdrop = _ground() + _platform(random) + _hazy(_placed(FAR), 0.35)
    return Node("Station", _placed(NEAR) + rails + _tufts(random), children=[Node("Backdrop", backdrop)])
