"""Flat figures as signed distances, on a 24-unit square with y down. They combine with |, & and -."""

import numpy as np

GRID = 24
STROKE = 2.8


class Figure:
    """A region of the plane; `distance(x, y)` is negative inside."""

    def __init__(self, distance):
        self.distance = distance

    def __or__(self, other):
        return Figure(lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)))

    def __and__(self, other):
        return Figure(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)))

    def __sub__(self, other):
        return Figure(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)))

    def grow(self, amount):
        return Figure(lambda x, y: self.distance(x, y) - amount)

    def outline(self, width=STROKE):
        return Figure(lambda x, y: np.abs(self.distance(x, y)) - width / 2)

    def move(self, right, down):
        return Figure(lambda x, y: self.distance(x - right, y - down))

    def scale(self, factor):
        """Scaled about the centre of the square."""
        return Figure(lambda x, y: self.distance(12 + (x - 12) / factor, 12 + (y - 12) / factor) * factor)

    def turn(self, degrees):
        """Turned clockwise about the centre of the square."""
        cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
        return Figure(lambda x, y: self.distance(12 + (x - 12) * cos + (y - 12) * sin,
                                                 12 - (x - 12) * sin + (y - 12) * cos))

    def flip(self):
        return Figure(lambda x, y: self.distance(GRID - x, y))

    def mirrored(self):
        return self | self.flip()

    def around(self, count):
        return union(self.turn(360 * index / count) for index in range(count))

    def over(self, other, gap=1.3):
        """This figure in front of another, with a gap between them."""
        return self | (other - self.grow(gap))

    def coverage(self, size, blur=0.0):
        """How much of each pixel of a size x size picture is covered; `blur` widens the edge, in units."""
        x, y = pixel_centres(size)
        amount = np.clip(0.5 - self.distance(x, y) / (GRID / size + blur), 0, 1)
        return amount * amount * (3 - 2 * amount) if blur else amount


def pixel_centres(size):
    """The x and y of every pixel of a size x size picture."""
    steps = (np.arange(size, dtype=np.float32) + 0.5) * GRID / size
    return np.meshgrid(steps, steps)


def union(figures):
    first, *rest = figures
    for figure in rest:
        first = first | figure
    return first


def circle(centre_x, centre_y, radius):
    return Figure(lambda x, y: np.hypot(x - centre_x, y - centre_y) - radius)


def ellipse(centre_x, centre_y, radius_x, radius_y):
    def distance(x, y):
        u, v = (x - centre_x) / radius_x, (y - centre_y) / radius_y
        reach = np.hypot(u, v)
        return reach * (reach - 1) / (np.hypot(u / radius_x, v / radius_y) + 1e-6)
    return Figure(distance)


def box(left, top, right, bottom, radius=1.0):
    def distance(x, y):
        beyond_x = np.abs(x - (left + right) / 2) - (right - left) / 2 + radius
        beyond_y = np.abs(y - (top + bottom) / 2) - (bottom - top) / 2 + radius
        outside = np.hypot(np.maximum(beyond_x, 0), np.maximum(beyond_y, 0))
        return outside + np.minimum(np.maximum(beyond_x, beyond_y), 0) - radius
    return Figure(distance)


def _edge_distance(x, y, points):
    nearest = np.full_like(x, np.inf)
    for (from_x, from_y), (to_x, to_y) in zip(points, points[1:]):
        run, rise = to_x - from_x, to_y - from_y
        along = np.clip(((x - from_x) * run + (y - from_y) * rise) / (run * run + rise * rise), 0, 1)
        nearest = np.minimum(nearest, np.hypot(x - from_x - along * run, y - from_y - along * rise))
    return nearest


def line(*points, width=STROKE):
    """A stroke with round ends through the points."""
    return Figure(lambda x, y: _edge_distance(x, y, points) - width / 2)


def polygon(*points, rounding=0.6):
    closed = [*points, points[0]]

    def distance(x, y):
        inside = np.zeros(x.shape, dtype=bool)
        for (from_x, from_y), (to_x, to_y) in zip(closed, closed[1:]):
            if from_y != to_y:
                crossing = from_x + (y - from_y) * (to_x - from_x) / (to_y - from_y)
                inside ^= ((from_y > y) != (to_y > y)) & (x < crossing)
        return np.where(inside, -1, 1) * _edge_distance(x, y, closed) - rounding
    return Figure(distance)


def on_circle(centre_x, centre_y, radius, degrees):
    """The point of a circle at an angle, clockwise from the top."""
    return centre_x + radius * np.sin(np.radians(degrees)), centre_y - radius * np.cos(np.radians(degrees))


def arc(centre_x, centre_y, radius, start, end, width=STROKE):
    """A stroke along a circle, clockwise from one angle to another."""
    angles = np.linspace(start, end, max(8, int(end - start) // 10))
    return line(*(on_circle(centre_x, centre_y, radius, angle) for angle in angles), width=width)


def star(tips, outer, inner, rounding=0.6):
    corners = (on_circle(12, 12, inner if index % 2 else outer, 180 * index / tips) for index in range(2 * tips))
    return polygon(*corners, rounding=rounding)
