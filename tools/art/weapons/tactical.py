"""What every character carries besides its gun: the hand-held shield, the raised shield and the pick.

The hand-held pieces have their origin in the right fist, like the guns. The raised shield stands in the
bearer's own space, whose origin is between the feet.
"""

import numpy as np

from kit import palette
from kit.mesh import join
from kit.model import Node
from kit.shapes import box, cylinder, loft, torus

from .guns import BLUED, STEEL, WALNUT

#: The raised shield's curve about the bearer, and how far it reaches to each side.
WALL_RADIUS = 1.25
WALL_SPREAD = 62
WALL_HEIGHT = 2.3


def team_pane(mesh):
    """Marks the part that glows in its bearer's colour."""
    return mesh.paint(palette.WHITE).material("team")


def quantum_shield():
    """A brass buckler on the forearm, whose face is a pane of light round an emitter."""
    face = cylinder(0.3, 0.035, palette.WHITE, sides=12).rotate(x=90)
    rim = torus(0.31, 0.04, palette.BRASS, sides=12).rotate(x=90)
    studs = join(box((0.05, 0.05, 0.05), palette.IRON).move(0, 0.31, 0).rotate(z=a) for a in range(0, 360, 60))
    emitter = cylinder(0.08, 0.08, STEEL, sides=8).rotate(x=90) + cylinder(0.04, 0.1, palette.BRASS).rotate(x=90)
    strap = box((0.09, 0.3, 0.05), palette.TIMBER_DARK, bevel=0.015).move(z=-0.05)
    disc = team_pane(face) + rim + studs.move(z=0.02) + emitter.move(z=0.03) + strap
    return Node("QuantumShield", disc.move(0.06, 0.16, 0.2))


def shield_wall():
    """The raised shield: a curved, faceted pane before its bearer, as tall as a hat."""
    angles = np.radians(np.linspace(-WALL_SPREAD, WALL_SPREAD, 9))

    def ring(y, radius):
        return [(radius * np.sin(a), y, radius * np.cos(a)) for a in angles]

    heights = np.linspace(0.0, WALL_HEIGHT, 6)
    bulge = WALL_RADIUS + 0.12 * np.sin(np.pi * heights / WALL_HEIGHT)
    pane = loft([ring(y, r) for y, r in zip(heights, bulge)], palette.WHITE, caps=False).two_sided()
    return Node("ShieldWall", team_pane(pane))


def shield_gauge():
    """A brass rod up the middle of the raised shield, whose height shows what the shield has left. Its origin
    is at its foot, so that it shrinks downward."""
    rod = cylinder(0.035, WALL_HEIGHT - 0.2, palette.BRASS, sides=6).move(y=(WALL_HEIGHT - 0.2) / 2)
    return Node("ShieldGauge", rod)


def melee():
    """A miner's pick with a hickory haft, its point forward."""
    haft = cylinder(0.04, 0.78, WALNUT, sides=6).move(y=0.22)
    wrap = cylinder(0.05, 0.16, palette.TIMBER_DARK, sides=6)
    eye = box((0.1, 0.12, 0.12), BLUED, bevel=0.02).move(y=0.58)
    point = cylinder(0.05, 0.36, STEEL, sides=4, top=0.008).rotate(x=90, z=45).move(0, 0.58, 0.23)
    chisel = cylinder(0.045, 0.2, STEEL, sides=4, top=0.02).rotate(x=-90, z=45).scale(1.4, 0.5, 1)
    adze = chisel.move(0, 0.58, -0.15)
    band = box((0.11, 0.03, 0.13), palette.BRASS).move(y=0.5)
    return Node("Melee", join([haft, wrap, eye, point, adze, band]))


TACTICAL = [quantum_shield, shield_wall, shield_gauge, melee]
