"""The solids that models are put together from. Each is centred on the origin unless it says otherwise."""

import numpy as np

from . import space
from .mesh import Mesh


def polygon(points, color):
    """One flat, convex face, seen from the side to which cross(b - a, c - a) points."""
    return Mesh([(points[0], points[i], points[i + 1]) for i in range(1, len(points) - 1)], color)


def loft(rings, color, caps=True):
    """A skin over rings of equally many points, closed at both ends; it faces outward either way round."""
    rings = np.asarray(rings, dtype=float)
    lower, upper = rings[:-1], rings[1:]
    lower_next, upper_next = np.roll(lower, -1, axis=1), np.roll(upper, -1, axis=1)
    quads = np.stack([lower, lower_next, upper_next, lower, upper_next, upper], axis=2)
    skin = Mesh(quads, color)
    solid = skin + polygon(rings[0][::-1], color) + polygon(rings[-1], color)
    inside_out = np.linalg.det(solid.triangles).sum() < 0
    result = (solid if caps else skin).cleaned()
    return result.flipped() if inside_out else result


def box(size, color, bevel=0.0):
    """A box of 12 triangles, or of 44 with its edges cut back by `bevel`."""
    x, y, z = np.asarray(size, dtype=float) / 2
    bevel = min(bevel, x, y, z)

    def ring(height, out):
        a, b = x - bevel, z - bevel
        corners = [(a + out, b), (a, b + out), (-a, b + out), (-a - out, b)]
        return [(side * u, height, side * v) for side in (1, -1) for u, v in corners]

    return loft([ring(-y, 0), ring(bevel - y, bevel), ring(y - bevel, bevel), ring(y, 0)], color)


def wedge(size, color, ridge=-1.0):
    """A box whose top is one edge along x: at the back (ridge -1), in the middle (0) or in front (1)."""
    x, y, z = np.asarray(size, dtype=float) / 2
    return loft([[(side, -y, -z), (side, -y, z), (side, y, ridge * z)] for side in (-x, x)], color)


def lathe(profile, color, sides=8, caps=True):
    """Spins (radius, y) points about the y axis. With 4, 8 or 12 sides, flat faces look along the axes."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    circle = np.stack([np.sin(angles), np.zeros(sides), np.cos(angles)], axis=1)
    return loft([circle * radius + (0, y, 0) for radius, y in profile], color, caps)


def cylinder(radius, height, color, sides=8, top=None):
    """An upright cylinder; `top` gives its upper end another radius (0 for a cone)."""
    return lathe([(radius, -height / 2), (radius if top is None else top, height / 2)], color, sides)


def sphere(radius, color, sides=8, rings=5):
    angles = np.linspace(0, np.pi, rings + 1)
    return lathe(list(zip(radius * np.sin(angles), -radius * np.cos(angles))), color, sides)


def torus(radius, thickness, color, sides=12, segments=4):
    """A ring lying flat; `thickness` is the radius of its cross-section."""
    angles = (np.arange(segments + 1) + 0.5) * 2 * np.pi / segments
    profile = zip(radius + thickness * np.cos(angles), thickness * np.sin(angles))
    return lathe(list(profile), color, sides, caps=False)


def tube(points, radius, color, sides=6):
    """A pipe through the points, where they are; `radius` is one number or one per point."""
    points = np.asarray(points, dtype=float)
    tangents = space.normalized(np.gradient(points, axis=0))
    angles = (np.arange(sides)[:, None] + 0.5) * 2 * np.pi / sides
    across = np.cross((0, 1, 0) if abs(tangents[0][1]) < 0.9 else (0, 0, 1), tangents[0])
    rings = []
    for point, tangent, size in zip(points, tangents, np.broadcast_to(radius, len(points))):
        across = space.normalized(across - tangent * (across @ tangent))
        rings.append(point + size * (np.cos(angles) * across + np.sin(angles) * np.cross(tangent, across)))
    return loft(rings, color)


def beam(start, end, width, color):
    """A square bar from one point to another."""
    return tube([start, end], width / np.sqrt(2), color, sides=4)


def face(outline, color):
    """A flat (x, y) outline, which may be concave, seen from +z."""
    points = [(x, y, 0) for x, y in _counterclockwise(outline)]
    return Mesh(_clip_ears(np.array(points, dtype=float)), color)


def extrude(outline, depth, color, axis="z"):
    """A flat outline, which may be concave, made `depth` thick.

    The outline is (x, y) for axis "z", the side view (z, y) for "x" and the plan (x, z) for "y".
    """
    walls = loft([[(u, v, side * depth / 2) for u, v in outline] for side in (-1, 1)], color, caps=False)
    solid = walls + face(outline, color).move(z=depth / 2).mirror("z")
    return solid.rotate(**{"z": {}, "x": {"y": -90}, "y": {"x": 90}}[axis])


def star(points, outer, inner):
    """The outline of a star with one tip straight up."""
    angles = np.arange(2 * points) * np.pi / points
    radii = np.where(np.arange(2 * points) % 2, inner, outer)
    return list(zip(radii * np.sin(angles), radii * np.cos(angles)))


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _counterclockwise(outline):
    outline = list(outline)
    area = sum(_turn((0, 0), a, b) for a, b in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def _clip_ears(points):
    points = list(points)
    triangles = []
    while len(points) > 2:
        ear = next((index for index in range(len(points)) if _is_ear(points, index)), None)
        if ear is None:
            raise ValueError("an outline must not cross itself")
        triangles.append((points[ear - 1], points[ear], points[(ear + 1) % len(points)]))
        del points[ear]
    return triangles


def _is_ear(points, index):
    a, b, c = points[index - 1], points[index], points[(index + 1) % len(points)]
    covered = (min(_turn(a, b, p), _turn(b, c, p)) > 1e-12 and _turn(c, a, p) > -1e-12 for p in points)
    return _turn(a, b, c) > -1e-12 and not any(covered)
