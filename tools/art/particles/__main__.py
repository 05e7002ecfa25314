"""Makes the white shapes that effects tint: pictures for flashes and streaks, meshes for smoke and debris."""

import sys
from pathlib import Path

import numpy as np

from kit import palette
from kit.gltf import write_glb
from kit.mesh import join
from kit.model import Node
from kit.png import write_png
from kit.shapes import sphere, wedge

SIZE = 64
SAMPLES = 4


def burst(x, y):
    """A star with long and short points in turn."""
    turns = np.arctan2(y, x) / (2 * np.pi) * 10 + 0.5
    lengths = (0.97, 0.6, 0.88, 0.66, 0.95, 0.56, 0.84, 0.68, 0.92, 0.58)
    tips = np.take(lengths, np.floor(turns).astype(int), mode="wrap")
    sharpness = (1 - abs(2 * (turns % 1) - 1)) ** 1.7
    return np.hypot(x, y) < 0.36 + (tips - 0.36) * sharpness


def tongue(x, y):
    """A flame that points right, with a barb on each side."""
    width = np.interp(x, (-0.97, -0.72, -0.3, 0.97), (0.03, 0.2, 0.25, 0))
    barb = (abs(y) < 0.72 * (x + 0.97)) & (abs(y) > 1.35 * (x + 0.57))
    return (abs(y) < width) | barb


def streak(x, y):
    """A drop that flies right."""
    width = np.interp(x, (-0.97, 0.7, 0.88, 0.97), (0.08, 0.8, 0.6, 0))
    return (abs(y) < width) * np.interp(x, (-0.97, 0.1), (0, 1))


def ring(x, y):
    """Sharp outside, fading inward."""
    return np.interp(np.hypot(x, y), (0.66, 0.88, 0.9, 0.96, 0.97), (0, 0.35, 1, 1, 0))


def puff():
    """Shaded in its colours: facets lit by the sun would make it a stone."""
    ball = sphere(1, palette.WHITE, sides=8, rings=4).gradient("#D8A8A0", palette.WHITE)
    lobes = [(0.42, (0, 0.08, 0)), (0.31, (0.29, -0.06, 0.1)), (0.27, (-0.27, -0.1, -0.16))]
    return join(ball.scale(radius).move(*center) for radius, center in lobes)


def splinter():
    return wedge((0.55, 0.45, 1.0), palette.WHITE, ridge=-0.4)


def picture(shape):
    """White, as opaque as `shape(x, y)` says; both run from -1 to 1."""
    steps = (np.arange(SIZE * SAMPLES) + 0.5) / (SIZE * SAMPLES) * 2 - 1
    alpha = shape(*np.meshgrid(steps, steps)).reshape(SIZE, SAMPLES, SIZE, SAMPLES).mean(axis=(1, 3))
    return np.dstack([np.ones((SIZE, SIZE, 3)), alpha])


def main(output):
    for shape in (burst, tongue, streak, ring):
        write_png(Path(output) / f"pictures/particles/{shape.__name__}.png", picture(shape))
    for solid in (puff, splinter):
        write_glb(Path(output) / f"models/particles/{solid.__name__}.glb", Node(solid.__name__, solid()))


if __name__ == "__main__":
    main(sys.argv[1])
