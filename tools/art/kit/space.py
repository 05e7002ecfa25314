"""Rotations in the game's space: y is up, yaw 0 faces +z, yaw 90 faces +x, positive pitch looks down."""

import numpy as np


def quaternion(x=0.0, y=0.0, z=0.0):
    """The rotation (x, y, z, w) that rolls about z, then pitches about x, then yaws about y, in degrees."""
    half = np.radians([x, y, z]) / 2
    (sx, sy, sz), (cx, cy, cz) = np.sin(half), np.cos(half)
    return np.array([
        cy * sx * cz + sy * cx * sz,
        sy * cx * cz - cy * sx * sz,
        cy * cx * sz - sy * sx * cz,
        cy * cx * cz + sy * sx * sz,
    ])


def as_quaternion(rotation):
    """Accepts three Euler angles or a quaternion."""
    return quaternion(*rotation) if len(rotation) == 3 else np.asarray(rotation, dtype=float)


def matrix(position=(0, 0, 0), rotation=(0, 0, 0), scale=1.0):
    """The 4x4 matrix that scales, then rotates, then moves."""
    x, y, z, w = as_quaternion(rotation)
    result = np.eye(4)
    result[:3, :3] = np.array([
        [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
        [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
        [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
    ]) * np.broadcast_to(scale, 3)
    result[:3, 3] = position
    return result


def normalized(vectors):
    """Unit vectors along the last axis; zero stays zero."""
    vectors = np.asarray(vectors, dtype=float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)
