"""A model: a tree of named nodes with rigid meshes, and clips that move those nodes."""

from dataclasses import dataclass, field

import numpy as np

from . import space
from .mesh import Mesh, join


@dataclass
class Node:
    """A named place in a model. `rotation` is three Euler angles in degrees or a quaternion."""

    name: str
    mesh: Mesh = None
    position: tuple = (0, 0, 0)
    rotation: tuple = (0, 0, 0)
    scale: tuple = (1, 1, 1)
    children: list = field(default_factory=list)
    extras: dict = None

    def add(self, child):
        """Hangs a node on this one and returns it."""
        self.children.append(child)
        return child

    def walk(self):
        """This node and everything below it, parents first."""
        yield self
        for child in self.children:
            yield from child.walk()

    def find(self, name):
        for node in self.walk():
            if node.name == name:
                return node
        raise KeyError(f"{self.name} has no node {name}")

    def flatten(self, clip=None, time=0.0):
        """Everything as one mesh, at rest or in the pose of a clip."""
        pose = {"position": self.position, "rotation": self.rotation, "scale": self.scale}
        if clip:
            pose.update(clip.sample(self.name, time))
        parts = [child.flatten(clip, time) for child in self.children]
        return join([self.mesh or Mesh(), *parts]).transformed(space.matrix(**pose))


@dataclass
class Clip:
    """An animation: local positions, rotations and scales of nodes, blended linearly between keys."""

    name: str
    extras: dict = None
    tracks: dict = field(default_factory=dict)

    def track(self, node, channel, times, values):
        """Sets the keys of a node's "position", "rotation" (Euler angles or quaternions) or "scale"."""
        if channel == "rotation":
            values = [space.as_quaternion(value) for value in values]
            for index in range(1, len(values)):
                if values[index] @ values[index - 1] < 0:
                    values[index] = -values[index]
        self.tracks[node, channel] = (np.asarray(times, dtype=float), np.asarray(values, dtype=float))
        return self

    def sample(self, node, time):
        """The values of a node's animated channels at a time."""
        pose = {}
        for (name, channel), (times, values) in self.tracks.items():
            if name == node:
                value = np.array([np.interp(time, times, column) for column in values.T])
                pose[channel] = space.normalized(value) if channel == "rotation" else value
        return pose
