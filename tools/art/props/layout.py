"""Reads a map file (see docs/maps.md) for what the generators need. Heights here are above the floor."""

import json
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from kit import space
from kit.mesh import join

from .catalog import PROPS

FOLDER = Path(__file__).resolve().parents[3] / "assets" / "maps"


class Curve:
    """A chain of cubic Bézier segments on the ground, from (x, z) control points."""

    def __init__(self, controls):
        self.controls = np.array(controls, dtype=float)
        t = np.linspace(0, 1, 48)[:, None]
        basis = np.hstack([(1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t ** 2, t ** 3])
        flat = np.vstack([basis @ self.controls[first:first + 4] for first in range(0, len(controls) - 1, 3)])
        self.points = np.insert(flat, 1, 0, axis=1)
        self.distances = np.append(0, np.cumsum(np.linalg.norm(np.diff(flat, axis=0), axis=1)))

    def every(self, spacing):
        """Evenly spaced points from end to end, and the unit vector to the right of each."""
        along = np.linspace(0, self.distances[-1], round(self.distances[-1] / spacing) + 1)
        points = np.stack([np.interp(along, self.distances, column) for column in self.points.T], axis=1)
        return points, space.normalized(np.cross((0, 1, 0), np.gradient(points, axis=0, edge_order=2)))

    def distance_to(self, points):
        samples = self.every(0.7)[0]
        squared = (points ** 2).sum(axis=1)[:, None] - 2 * points @ samples.T + (samples ** 2).sum(axis=1)
        return np.sqrt(np.maximum(squared.min(axis=1), 0))


@dataclass
class Placed:
    model: str
    position: np.ndarray
    yaw: float
    scale: float

    def matrix(self):
        return space.matrix(self.position, (0, self.yaw, 0), self.scale)

    def mesh(self):
        return PROPS[self.model]().mesh.transformed(self.matrix())

    def to_local(self, points):
        return (points - self.position) @ self.matrix()[:3, :3] / self.scale ** 2

    def covers(self, points):
        prop = PROPS[self.model]()
        low, high = prop.mesh.bounds()
        local = self.to_local(points)
        return ((local > low - 0.4) & (local < high + 0.4))[:, ::2].all(axis=1) & (not prop.colliders)

    def distance_to(self, points):
        """How far each point is from the nearest collider's footprint; negative inside."""
        local = self.to_local(points)
        nearest = np.full(len(points), np.inf)
        for collider in PROPS[self.model]().colliders:
            offset, half = (local - collider["center"])[:, ::2], np.array(collider["size"][::2]) / 2
            if collider["shape"] == "pillar":
                distance = np.linalg.norm(offset, axis=1) - half[0]
            else:
                beyond = abs(offset) - half
                distance = np.linalg.norm(np.maximum(beyond, 0), axis=1) + np.minimum(beyond.max(axis=1), 0)
            nearest = np.minimum(nearest, distance * self.scale)
        return nearest


class Layout:
    def __init__(self, file):
        document = json.loads(file.read_text())
        self.name = file.stem
        self.terrain = document["terrain"]
        self.path = Curve(document["path"]) if "path" in document else None
        self.props = self._place(document, "props", "model")
        self.markers = self._place(document, "markers", "name")
        self.half_size = np.array(document["size"]) / 2
        for placed in self.props:
            if placed.model not in PROPS:
                raise SystemExit(f'{file}: there is no prop called "{placed.model}"')

    def curves(self, kind):
        """The terrain's "sidings", "trails" or "creeks", each with its half-turned copy."""
        written = self.terrain.get(kind, [])
        return [Curve(np.multiply(controls, side)) for controls in written for side in (1, -1)]

    def tracks(self):
        return ([self.path] if self.path else []) + self.curves("sidings")

    def clearance(self, points):
        """How far each point is from the nearest prop."""
        return np.min([placed.distance_to(points) for placed in self.props], axis=0)

    def under_props(self, points):
        """Which points lie under a prop that is walked over, like a bridge."""
        return np.any([placed.covers(points) for placed in self.props], axis=0)

    def prop_mesh(self):
        return join(placed.mesh() for placed in self.props)

    @staticmethod
    def _place(document, kind, key):
        result = []
        for group, sides in ((document, (1,)), (document.get("mirrored", {}), (1, -1))):
            for entry in group.get(kind, []):
                for x, z in np.linspace(entry["at"], entry.get("to", entry["at"]), entry.get("count", 1)):
                    for side in sides:
                        name = entry.get("twin", entry[key]) if side < 0 else entry[key]
                        position = np.array([x * side, entry.get("lift", 0), z * side])
                        result.append(Placed(name, position, entry.get("yaw", 0) + 90 - 90 * side,
                                             entry.get("scale", 1)))
        return result


def all_layouts():
    return [Layout(file) for file in sorted(FOLDER.glob("*.json"))]
