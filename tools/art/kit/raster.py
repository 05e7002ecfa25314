"""Renders pictures of meshes in the game's light, without a graphics card."""

from dataclasses import dataclass

import numpy as np

from . import palette, space
from .mesh import GLOW

TO_SUN = (-0.55, 0.78, -0.3)
_NEAR = 0.1


@dataclass
class Camera:
    """Looks along its yaw and pitch, with a vertical field of view in degrees."""

    position: tuple
    yaw: float = 0.0
    pitch: float = 0.0
    fov: float = 30.0

    def axes(self):
        """Right, up and forward, as columns."""
        return space.matrix(rotation=(self.pitch, self.yaw, 0))[:3, :3]

    def project(self, points, width, height):
        """Pixel x, pixel y (downward) and 1 / depth, which is 0 behind the camera."""
        x, y, depth = np.moveaxis((points - self.position) @ self.axes(), -1, 0)
        nearness = np.where(depth > _NEAR, 1 / np.maximum(depth, _NEAR), 0)
        zoom = height / 2 / np.tan(np.radians(self.fov) / 2) * nearness
        return np.stack([width / 2 + x * zoom, height / 2 - y * zoom, nearness], axis=-1)


def framing(mesh, yaw=200.0, pitch=15.0, aspect=1.0, margin=0.06, fov=20.0):
    """The camera that shows all of a mesh from a direction. Yaw 180 looks a model in the face."""
    axes = Camera((0, 0, 0), yaw, pitch).axes()
    points = mesh.triangles.reshape(-1, 3) @ axes
    center = (points.min(axis=0) + points.max(axis=0)) / 2
    points = points - center
    slope = np.tan(np.radians(fov) / 2) * (1 - margin)
    distance = (np.maximum(abs(points[:, 0]) / aspect, abs(points[:, 1])) / slope - points[:, 2]).max()
    return Camera(axes @ (center - (0, 0, distance)), yaw, pitch, fov)


def render(mesh, size, camera=None, background=(0, 0, 0, 0), samples=2, shadows=True, to_sun=TO_SUN):
    """A (height, width, 4) picture for `write_png`. The sun turns with the camera's yaw."""
    width, height = size[0] * samples, size[1] * samples
    camera = camera or framing(mesh, aspect=width / height)
    sun = space.matrix(rotation=(0, camera.yaw, 0))[:3, :3] @ space.normalized(to_sun)

    front = ((camera.position - mesh.centers()) * mesh.normals()).sum(axis=1) > 0
    seen = mesh.select(front & (camera.project(mesh.triangles, width, height)[..., 2] > 0).all(axis=1))
    projected = camera.project(seen.triangles, width, height)
    owners, _ = _rasterize(projected, width, height)
    rows, columns = np.nonzero(owners >= 0)
    owner = owners[rows, columns]

    weights = _weights(projected, owner, columns + 0.5, rows + 0.5)
    colors = np.einsum("pc,pck->pk", weights, seen.colors[owner])[:, :3]
    normals = seen.normals()[owner]
    sunlight = np.clip(normals @ sun, 0, 1)
    if shadows and len(owner):
        points = np.einsum("pc,pck->pk", weights, seen.triangles[owner])
        sunlight *= _unshadowed(mesh, points, normals, sun, max(width, height))
    lit = np.where((seen.materials == GLOW)[owner, None], colors, colors * _light(sunlight, normals))

    backdrop = palette.rgba(background)
    picture = np.tile(np.append(backdrop[:3] * backdrop[3], backdrop[3]), (height, width, 1))
    picture[rows, columns, :3] = np.clip(lit, 0, 1)
    picture[rows, columns, 3] = 1
    picture = picture.reshape(size[1], samples, size[0], samples, 4).mean(axis=(1, 3))
    picture[..., :3] /= np.maximum(picture[..., 3:], 1e-6)
    return picture


def _light(sunlight, normals):
    ambient = palette.mix(palette.SHADE, palette.WHITE, 0.3)[:3] * (0.95 + 0.12 * normals[:, 1:2])
    sun = palette.rgba(palette.SUN)[:3] * 1.14
    return ambient + (sun - ambient) * sunlight[:, None] ** 0.8


def _planes(triangles):
    """Per triangle, the matrix that turns (x, y, 1) into the weights of its corners."""
    x, y = triangles[..., 0], triangles[..., 1]
    x1, y1, x2, y2 = np.roll(x, -1, 1), np.roll(y, -1, 1), np.roll(x, -2, 1), np.roll(y, -2, 1)
    edges = np.stack([y1 - y2, x2 - x1, x1 * y2 - x2 * y1], axis=-1)
    area = edges[..., 2].sum(axis=1)
    return edges / np.where(abs(area) < 1e-9, 1e-9, area)[:, None, None]


def _weights(triangles, owner, x, y):
    planes = (_planes(triangles) * triangles[..., 2:])[owner]
    weights = planes[..., 0] * x[:, None] + planes[..., 1] * y[:, None] + planes[..., 2]
    return weights / weights.sum(axis=1, keepdims=True)


def _spread(starts, ends, limit):
    """Every pixel whose centre lies in one of the ranges, and the range it lies in."""
    starts, ends = (np.ceil(np.clip(edge - 0.5, 0, limit)).astype(int) for edge in (starts, ends))
    counts = np.maximum(ends - starts, 0)
    source = np.repeat(np.arange(len(counts)), counts)
    return np.arange(counts.sum()) - (np.cumsum(counts) - counts - starts)[source], source


def _rasterize(triangles, width, height):
    """Per pixel, the triangle with the greatest third coordinate (or -1), and that coordinate."""
    rows, owner = _spread(triangles[..., 1].min(axis=1), triangles[..., 1].max(axis=1), height)
    start, end = triangles[owner], np.roll(triangles, -1, axis=1)[owner]
    above_start, above_end = (rows[:, None] + 0.5 - corner[..., 1] for corner in (start, end))
    crosses = (above_start < 0) != (above_end < 0)
    along = above_start / np.where(crosses, above_start - above_end, 1)
    crossing = start[..., 0] + along * (end[..., 0] - start[..., 0])
    left = np.where(crosses, crossing, np.inf).min(axis=1)
    right = np.where(crosses, crossing, -np.inf).max(axis=1)
    columns, span = _spread(left, right, width)

    slope = np.einsum("tc,tck->tk", triangles[..., 2], _planes(triangles))[owner]
    nearness = slope[span, 0] * (columns + 0.5) + (slope[:, 1] * (rows + 0.5) + slope[:, 2])[span]
    pixel = rows[span] * width + columns
    owners, depths = np.full(width * height, -1), np.full(width * height, -np.inf)
    # Each pass lets one contender per pixel win; those in front of it try again.
    while len(pixel):
        depths[pixel], owners[pixel] = nearness, owner[span]
        nearer = nearness > depths[pixel]
        pixel, nearness, span = pixel[nearer], nearness[nearer], span[nearer]
    return owners.reshape(height, width), depths.reshape(height, width)


def _unshadowed(mesh, points, normals, sun, resolution):
    """How much of the sun each point sees, by a shadow map fitted around the points."""
    across = space.normalized(np.cross((0, 1, 0), sun))
    axes = np.stack([across, np.cross(sun, across), sun], axis=1)
    flat = points @ axes
    texel = np.ptp(flat[:, :2], axis=0).max() / (resolution - 8)
    origin = flat.min(axis=0) - 4 * texel
    casters = mesh.select(mesh.normals() @ sun > 0)
    _, heights = _rasterize((casters.triangles @ axes - origin) / texel, resolution, resolution)
    x, y, height = ((flat - origin) / texel + 2 * normals @ axes).T
    taps = [(-0.6, -0.6), (0.6, -0.6), (-0.6, 0.6), (0.6, 0.6)]
    return np.mean([heights[(y + v).astype(int), (x + u).astype(int)] < height + 1 for u, v in taps], axis=0)
