"""Flat-shaded, vertex-coloured triangle meshes. Every operation returns a new mesh."""

import numpy as np

from . import palette, space

LIT = "default"
GLOW = "glow"


class Mesh:
    """Triangles (n, 3, 3) whose cross(b - a, c - a) points outward, with sRGB colours (n, 3, 4).

    Each triangle names a material: LIT, the unlit GLOW, or any name by which the game tints it.
    """

    def __init__(self, triangles=(), colors=palette.WHITE, materials=LIT):
        self.triangles = np.asarray(triangles, dtype=float).reshape(-1, 3, 3)
        count = len(self.triangles)
        if np.ndim(colors) < 2:
            colors = palette.rgba(colors)
        self.colors = np.broadcast_to(colors, (count, 3, 4))
        self.materials = np.broadcast_to(np.asarray(materials, dtype=object), (count,))

    def __len__(self):
        return len(self.triangles)

    def __add__(self, other):
        return join([self, other])

    def normals(self):
        """One unit normal per triangle."""
        return space.normalized(self._crosses())

    def centers(self):
        return self.triangles.mean(axis=1)

    def bounds(self):
        """The lowest and the highest corner."""
        return self.triangles.min(axis=(0, 1)), self.triangles.max(axis=(0, 1))

    def transformed(self, matrix):
        moved = self._reshaped(self.triangles @ matrix[:3, :3].T + matrix[:3, 3])
        return moved.flipped() if np.linalg.det(matrix[:3, :3]) < 0 else moved

    def move(self, x=0.0, y=0.0, z=0.0):
        return self._reshaped(self.triangles + (x, y, z))

    def rotate(self, x=0.0, y=0.0, z=0.0):
        """Turns about the origin, in degrees: first about z, then x, then y."""
        return self.transformed(space.matrix(rotation=(x, y, z)))

    def scale(self, x, y=None, z=None):
        """Scales about the origin, evenly when one factor is given."""
        return self.transformed(space.matrix(scale=x if y is None else (x, y, z)))

    def grounded(self):
        """Moved up or down until it stands on y = 0."""
        return self.move(y=-self.bounds()[0][1])

    def reflected(self, axis="x"):
        """The mirror image alone."""
        return self.scale(*(-1 if name == axis else 1 for name in "xyz"))

    def mirror(self, axis="x"):
        """The mesh together with its mirror image."""
        return self + self.reflected(axis)

    def around(self, count, axis="y"):
        """`count` copies spread evenly about an axis."""
        return join(self.rotate(**{axis: 360 * index / count}) for index in range(count))

    def warp(self, function):
        """Moves the corners by `function(x, y, z) -> (x, y, z)`, which works on arrays."""
        return self._reshaped(np.stack(np.broadcast_arrays(*function(*self.triangles.T))).T)

    def taper(self, top):
        """Narrows (or widens) evenly with height, to the factor `top` at the highest point."""
        low, high = self.bounds()

        def narrow(x, y, z):
            factor = 1 + (top - 1) * (y - low[1]) / (high[1] - low[1])
            return x * factor, y, z * factor

        return self.warp(narrow)

    def jitter(self, amount, seed=0):
        """Shakes the corners by up to `amount` (a number or one per axis) without opening seams."""
        corners = np.round(self.triangles.reshape(-1, 3), 5) + 0.0
        unique, index = np.unique(corners, axis=0, return_inverse=True)
        offsets = np.random.default_rng(seed).uniform(-1, 1, unique.shape) * amount
        return self._reshaped(self.triangles + offsets[index.ravel()].reshape(-1, 3, 3))

    def flipped(self):
        """Turned inside out."""
        return Mesh(self.triangles[:, ::-1], self.colors[:, ::-1], self.materials)

    def two_sided(self):
        return self + self.flipped()

    def select(self, mask):
        """The triangles picked by a mask or a list of indices."""
        return Mesh(self.triangles[mask], self.colors[mask], self.materials[mask])

    def cleaned(self):
        """Without triangles that have no area."""
        return self.select(np.linalg.norm(self._crosses(), axis=1) > 1e-9)

    def paint(self, color, where=None):
        """Recolours everything, or the triangles for which `where(centers, normals)` is true."""
        colors = self.colors.copy()
        colors[slice(None) if where is None else where(self.centers(), self.normals())] = palette.rgba(color)
        return Mesh(self.triangles, colors, self.materials)

    def gradient(self, low, high, axis="y"):
        """Blends from one colour to another along an axis."""
        along = self.triangles[..., "xyz".index(axis), None]
        colors = palette.mix(low, high, (along - along.min()) / np.ptp(along))
        return Mesh(self.triangles, colors, self.materials)

    def speckle(self, amount=0.05, seed=0):
        """Makes each triangle a little lighter or darker."""
        colors = self.colors.copy()
        colors[..., :3] *= 1 + np.random.default_rng(seed).uniform(-amount, amount, (len(self), 1, 1))
        return Mesh(self.triangles, np.clip(colors, 0, 1), self.materials)

    def material(self, name):
        return Mesh(self.triangles, self.colors, name)

    def glow(self):
        """Shown in its own colours whatever the light."""
        return self.material(GLOW)

    def _crosses(self):
        first, second, third = self.triangles.transpose(1, 0, 2)
        return np.cross(second - first, third - first)

    def _reshaped(self, triangles):
        return Mesh(triangles, self.colors, self.materials)


def join(meshes):
    """One mesh from many."""
    meshes = [Mesh(), *meshes]
    return Mesh(
        np.concatenate([mesh.triangles for mesh in meshes]),
        np.concatenate([mesh.colors for mesh in meshes]),
        np.concatenate([mesh.materials for mesh in meshes]),
    )
