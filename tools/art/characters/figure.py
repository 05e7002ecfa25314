"""The body that every character starts from, and the clothes to put on it.

Each piece is modelled in the space of the bone it is named for; limbs are the right ones, hanging down.
"""

from dataclasses import dataclass

import numpy as np

from kit import palette
from kit.mesh import Mesh, join
from kit.shapes import box, cylinder, extrude, lathe, loft, star, torus

from . import rig

INK = "#2A1C18"
STEEL = "#C4C8CF"


@dataclass(frozen=True)
class Colors:
    skin: str
    hair: str
    coat: str
    shirt: str
    trousers: str
    leather: str


def team(mesh, brightness=1.0):
    """Marks a piece that takes the colour of its wearer's side."""
    return mesh.paint(palette.shade(palette.WHITE, brightness)).material("team")


def dress(name, colors, slots=None, **additions):
    """A whole character: the plain body, with more meshes added to the bones named.

    `slots` moves attach points, as `rig.skeleton` takes them.
    """
    meshes = {"Head": head(colors), "Chest": torso(colors), "Hips": pelvis(colors)}
    limbs = {"Arm": arm(colors), "Forearm": forearm(colors), "Leg": leg(colors), "Boot": boot(colors)}
    for limb, mesh in limbs.items():
        meshes.update({f"Right{limb}": mesh, f"Left{limb}": mesh.reflected()})
    for bone, mesh in additions.items():
        meshes[bone] = meshes.get(bone, Mesh()) + mesh
    return rig.skeleton(name, meshes, slots)


def head(colors):
    skull = box((0.62, 0.54, 0.56), colors.skin, bevel=0.11).move(y=0.26)
    nose = box((0.12, 0.14, 0.13), palette.mix(colors.skin, palette.ROCK, 0.25), bevel=0.035)
    ear = box((0.08, 0.15, 0.11), palette.shade(colors.skin, 0.94), bevel=0.03).move(0.325, 0.26, 0.0)
    eye = join([
        box((0.125, 0.105, 0.02), "#FFFBF2"),
        box((0.066, 0.095, 0.02), INK).move(-0.014, 0.003, 0.006),
        box((0.022, 0.026, 0.02), palette.WHITE).glow().move(0.0, 0.016, 0.01),
    ]).move(0.135, 0.315, 0.278)
    brow = box((0.19, 0.06, 0.05), colors.hair).rotate(z=13).move(0.14, 0.388, 0.29)
    mouth = box((0.13, 0.022, 0.02), palette.shade(palette.ROCK_DARK, 0.8)).move(0, 0.105, 0.274)
    crown = _oval([(0.345, 0.4), (0.325, 0.5), (0.25, 0.6), (0.12, 0.63)], colors.hair, depth=0.94)
    hair = join([
        box((0.66, 0.32, 0.31), colors.hair, bevel=0.09).move(0, 0.27, -0.155),
        crown.move(z=-0.025),
        box((0.04, 0.24, 0.1), colors.hair).move(0.305, 0.33, 0.11).mirror(),
    ])
    return join([skull, nose.move(0, 0.245, 0.31), (ear + eye + brow).mirror(), mouth, hair])


def torso(colors):
    trunk = _oval([(0.3, -0.02), (0.325, 0.2), (0.36, 0.44), (0.26, 0.55), (0.1, 0.58)], colors.coat)
    front = extrude([(-0.1, 0.0), (0.1, 0.0), (0.13, 0.48), (-0.13, 0.48)], 0.04, colors.shirt)
    lining = palette.shade(colors.coat, 1.35)
    lapel = extrude([(0.09, 0.02), (0.14, 0.02), (0.22, 0.4), (0.12, 0.46)], 0.06, lining)
    buttons = join(box((0.04, 0.04, 0.02), palette.BRASS).move(0, y, 0.024) for y in (0.11, 0.2))
    return trunk + (front + lapel.mirror() + buttons).rotate(x=5).move(z=0.215)


def pelvis(colors):
    seat = _oval([(0.22, -0.19), (0.3, -0.1), (0.3, 0.02)], colors.trousers)
    belt = _oval([(0.335, -0.055), (0.335, 0.045)], palette.shade(colors.leather, 0.7))
    buckle = box((0.17, 0.125, 0.05), palette.BRASS, bevel=0.02).move(0, -0.005, 0.25)
    return seat + belt + buckle


def arm(colors):
    return lathe([(0.09, -rig.UPPER_ARM - 0.05), (0.108, -0.22), (0.122, 0.0), (0.06, 0.08)], colors.coat, 6)


def forearm(colors):
    sleeve = lathe([(0.1, -0.14), (0.1, 0.0), (0.06, 0.06)], colors.coat, 6)
    cuff = lathe([(0.095, -0.24), (0.138, -0.12)], palette.shade(colors.leather, 0.85), 6)
    fist = box((0.22, 0.22, 0.23), colors.leather, bevel=0.055).move(y=-rig.FOREARM + 0.01)
    thumb = box((0.08, 0.13, 0.08), colors.leather).rotate(x=-20).move(-0.05, -rig.FOREARM + 0.02, 0.125)
    return sleeve + cuff + fist + thumb


def leg(colors):
    return lathe([(0.105, -rig.LEG - 0.03), (0.135, -0.1), (0.12, 0.04)], colors.trousers, 6)


def boot(colors):
    leather = palette.shade(colors.leather, 0.72)
    shaft = lathe([(0.115, 0.06), (0.118, 0.2), (0.145, 0.3)], leather, 6)
    foot = box((0.23, 0.15, 0.38), leather, bevel=0.05).move(0, 0.095, 0.07)
    sole = box((0.235, 0.045, 0.39), INK).move(0, 0.0225, 0.07)
    spur = cylinder(0.05, 0.02, palette.BRASS, sides=5).rotate(z=90).move(0, 0.11, -0.16)
    return shaft + foot + sole + spur


def coat_tails(color, length=0.42):
    """For "CoatTails": the skirt of a long coat, open in front and split behind."""
    angles = np.radians([42, 75, 110, 145, 177])

    def ring(radius, y, spread=1.0):
        outer = [(radius * np.sin(a * spread), y, 0.8 * radius * np.cos(a * spread)) for a in angles]
        return outer + [(0.9 * x, y, 0.9 * z) for x, _, z in reversed(outer)]

    seam = ring(0.49, 0.07 - length, 0.97)
    skirt = loft([ring(0.35, 0.0), ring(0.43, -0.5 * length), seam], color, caps=False)
    hem = loft([seam, ring(0.51, -length, 0.96)], palette.shade(color, 1.35), caps=False)
    return (skirt + hem).mirror()


def shoulder_cape():
    """For "Chest": the widest piece of team colour, seen from every side."""
    cape = team(_oval([(0.56, 0.33), (0.51, 0.48), (0.24, 0.6)], palette.WHITE, sides=12, depth=0.66))
    trim = _oval([(0.575, 0.285), (0.565, 0.335)], palette.WHITEWASH, sides=12, depth=0.66)
    return (cape + trim).warp(lambda x, y, z: (x, y + 0.36 * z * (y < 0.4), z - 0.05 * (z > 0.2)))


def neckerchief(color):
    """For "Chest"."""
    tip = extrude([(-0.17, 0.0), (0.17, 0.0), (0.0, -0.22)], 0.05, color).rotate(x=-14).move(0, 0.54, 0.305)
    return torus(0.25, 0.07, color, sides=8).rotate(x=8).move(0, 0.56, 0.02) + tip


def badge(radius=0.085):
    return extrude(star(5, radius, radius / 2), 0.03, palette.BRASS)


def holster(color):
    """For "Hips": a revolver on the right thigh."""
    sheath = box((0.09, 0.26, 0.14), color, bevel=0.025).move(y=-0.12)
    butt = box((0.06, 0.08, 0.15), palette.WHITEWASH).rotate(x=-25).move(0, 0.06, -0.04)
    frame = box((0.06, 0.07, 0.08), STEEL).move(0, 0.025, 0.02)
    return (sheath + butt + frame).rotate(z=14).move(0.4, -0.04, 0.06)


def _oval(profile, color, sides=8, depth=0.76):
    return lathe(profile, color, sides).scale(1, 1, depth)
