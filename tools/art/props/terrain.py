"""A map's ground and all that lies on it without being in anyone's way: ruts, water, track and plants."""

import numpy as np

from kit.mesh import Mesh, join
from kit.model import Node
from kit.palette import WHITE, mix, rgba, shade
from kit.shapes import face

from .catalog import PROPS
from .colors import STONE, WATER
from .layout import Placed
from .railway import track

# How far past the playing field the ground is detailed, how far it goes on plain, and where shadows end.
_MARGIN = np.array([30, 21])
_HORIZON = 80
_SHADOW_MARGIN = 15
_CELL = 2.2
_TRAIL_FADE = 3
_CREEK_HALF_WIDTH = 1.35
# A camera that looks down never sees faces that are turned further toward the ground than this.
_STEEPEST_SEEN = -0.6

# Flat things are stacked this high, so that none flickers through another.
_PATCH, _TRAIL, _RUT, _BALLAST, _BANK, _SHALLOWS, _STREAM, _RIPPLE = 0.008 * np.arange(1, 9)


def noise(points, wavelength, seed):
    """Smooth hills between 0 and 1."""
    random = np.random.default_rng(seed)
    angles, phases = random.uniform(0, 2 * np.pi, (2, 7))
    waves = np.stack([np.sin(angles), np.zeros(7), np.cos(angles)]) * random.uniform(0.6, 1.6, 7)
    return np.clip(0.5 + np.sin(points @ waves * 2 * np.pi / wavelength + phases).sum(axis=-1) / 7, 0, 1)


def sheet_over(grid):
    """Triangles over a grid of points whose rows run toward +z and whose columns run toward +x."""
    near, far = grid[:-1], grid[1:]
    corners = [near[:, :-1], far[:, :-1], far[:, 1:], near[:, :-1], far[:, 1:], near[:, 1:]]
    return Mesh(np.stack(corners, axis=2))


class _Terrain:
    def __init__(self, layout):
        self.layout = layout
        self.light, self.dark = map(rgba, layout.terrain["colors"])
        self.reach = layout.half_size + _MARGIN
        self.random = np.random.default_rng(7)

    def soil(self, mesh, darker=0.0):
        """Paints a mesh like the ground beneath it, darker by one amount or by one per corner."""
        amount = 0.5 * noise(mesh.triangles, 19, 1) + darker
        return Mesh(mesh.triangles, np.clip(mix(self.light, self.dark, amount[..., None]), 0, 1))

    def ground(self):
        xs, zs = ([-_HORIZON, *np.arange(-reach, reach, _CELL), _HORIZON] for reach in self.reach)
        grid = np.array([[(x, 0, z) for x in xs] for z in zs], dtype=float)
        return self.soil(sheet_over(grid).jitter((0.55, 0, 0.55))).speckle(0.008)

    def patches(self):
        """Blots of paler and darker earth that keep clear of one another."""
        angles = np.linspace(0, 2 * np.pi, 11, endpoint=False)
        placed, blots = np.array([[_HORIZON, 0, 0, 0]]), []
        for point in self.anywhere(1500):
            radius = self.random.choice([0.3, 0.5, 0.9, 1.5, 2.2])
            if (np.linalg.norm(placed[:, :3] - point, axis=1) < 1.25 * (placed[:, 3] + radius)).any():
                continue
            placed = np.vstack([placed, [*point, radius]])
            radii = radius * self.random.uniform(0.82, 1.15, len(angles))
            blot = face(zip(radii * np.cos(angles), 0.68 * radii * np.sin(angles)), WHITE)
            blot = blot.rotate(x=-90, y=self.random.uniform(-30, 30)).move(*point).move(y=_PATCH)
            blots.append(self.soil(blot, self.random.choice([-0.24, 0.2, 0.32])))
        return join(blots)

    def ribbon(self, curve, half_width, height, offset=0.0, wobble=0.2):
        """A strip along a curve, with uneven edges."""
        points, sideways = curve.every(0.7)
        edges = []
        for side in (-1, 1):
            uneven = 1 + 2 * wobble * (noise(points + side * sideways * half_width, 3.5, 2) - 0.5)
            edges.append(points + sideways * (offset + side * half_width * uneven)[:, None])
        return sheet_over(np.stack(edges, axis=1)).move(y=height)

    def trail(self, curve):
        def fading(mesh, darker):
            to_end = np.linalg.norm(mesh.triangles[:, :, None] - curve.points[[0, -1]], axis=3).min(axis=2)
            return self.soil(mesh, darker * np.minimum(to_end / _TRAIL_FADE, 1))

        ruts = join(self.ribbon(curve, 0.13, _RUT, side, 0.6) for side in (-0.62, 0.62))
        return fading(self.ribbon(curve, 1.35, _TRAIL), -0.26) + fading(ruts, 0.6)

    def railway(self, curve):
        ballast = self.ribbon(curve, 1.5, _BALLAST).paint(mix(self.dark, STONE, 0.3)).speckle(0.02)
        return ballast + track(curve)

    def creek(self, curve):
        water = self.ribbon(curve, _CREEK_HALF_WIDTH + 0.5, _BANK).paint(shade(self.dark, 0.86))
        water += self.ribbon(curve, _CREEK_HALF_WIDTH, _SHALLOWS).paint(mix(WATER, "#E4F2D8", 0.42))
        water += self.ribbon(curve, _CREEK_HALF_WIDTH - 0.32, _STREAM, wobble=0.3).paint(WATER).speckle(0.025)
        for offset in (-0.5, 0.05, 0.55):
            ripples = self.ribbon(curve, 0.05, _RIPPLE, offset).paint(mix(WATER, WHITE, 0.55))
            water += ripples.select(np.repeat(self.random.random(len(ripples) // 2) < 0.22, 2))
        return water

    def anywhere(self, count):
        return np.insert(self.random.uniform(-self.reach, self.reach, (count, 2)), 1, 0, axis=1)

    def scatter(self):
        """Strews each entry of the terrain's "scatter" over the places of its kind."""
        points = self.anywhere(20000)
        clearance = self.layout.clearance(points)
        to_track, to_trail, to_creek = (
            np.min([np.full(len(points), np.inf), *(curve.distance_to(points) for curve in curves)], axis=0)
            for curves in (self.layout.tracks(), self.layout.curves("trails"), self.layout.curves("creeks")))
        free = (clearance > 0.1) & (to_track > 1.5) & (to_trail > 1) & (to_creek > _CREEK_HALF_WIDTH)
        free &= ~self.layout.under_props(points)
        for marker in self.layout.markers:
            free &= np.linalg.norm((points - marker.position)[:, ::2], axis=1) > 1.5
        outside = (abs(points[:, ::2]) > self.layout.half_size + 1).any(axis=1)
        places = {
            "open": noise(points, 9, 3) > 0.5,
            "besideProps": clearance < 0.6,
            "banks": to_creek < _CREEK_HALF_WIDTH + 0.9,
            "outside": outside & (clearance > 1.2) & (to_track > 2.8) & (to_creek > 2.8),
        }
        for entry in self.layout.terrain["scatter"]:
            low, high = PROPS[entry["model"]]().mesh.bounds()
            for _ in range(entry["count"]):
                candidates = np.flatnonzero(free & places[entry["where"]])
                if len(candidates) == 0:
                    break
                point = points[self.random.choice(candidates)]
                free &= ((points - point) ** 2).sum(axis=1) > ((high[0] - low[0]) * 0.6) ** 2
                yaw, scale = self.random.uniform(0, 360), self.random.uniform(0.7, 1.15)
                yield Placed(entry["model"], point, yaw, scale)


def terrain(layout):
    """The terrain of a `layout.Layout`. What casts no shadow, being flat or far away, is in "Backdrop"."""
    land = _Terrain(layout)
    whole = join([
        land.ground(),
        land.patches(),
        *map(land.trail, layout.curves("trails")),
        *map(land.railway, layout.tracks()),
        *map(land.creek, layout.curves("creeks")),
        *(placed.mesh() for placed in land.scatter()),
    ])
    whole = whole.select(whole.normals()[:, 1] > _STEEPEST_SEEN)
    near = (abs(whole.centers()[:, ::2]) < layout.half_size + _SHADOW_MARGIN).all(axis=1)
    casts = near & (whole.triangles[..., 1].max(axis=1) > _RIPPLE + 0.01)
    return Node(layout.name, whole.select(casts), children=[Node("Backdrop", whole.select(~casts))])
