"""The props that maps can place. A prop stands on y = 0, faces +z and brings its own colliders."""

from dataclasses import dataclass
from functools import cache

from kit.mesh import Mesh

PROPS = {}


@dataclass
class Prop:
    mesh: Mesh
    colliders: list = ()


def prop(function):
    """Lists a function as the prop of its name."""
    PROPS[function.__name__] = cache(function)
    return PROPS[function.__name__]


def block(width, height, depth, x=0.0, z=0.0):
    """A box collider standing on the ground."""
    return {"shape": "box", "center": [x, height / 2, z], "size": [width, height, depth]}


def pillar(radius, height, x=0.0, z=0.0):
    """A round, upright collider standing on the ground."""
    return {"shape": "pillar", "center": [x, height / 2, z], "size": [2 * radius, height, 2 * radius]}
