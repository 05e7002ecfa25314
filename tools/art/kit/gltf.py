"""Writes models as binary glTF 2.0.

The game's space is left-handed and glTF's is right-handed, so x is negated and triangles are wound the
other way; the game's loader undoes both. Extras are written as they are, in the game's space.
"""

import json
import struct
from pathlib import Path

import numpy as np

from . import space
from .mesh import GLOW

_UNLIT = "KHR_materials_unlit"
_VERTICES, _INDICES = 34962, 34963
_COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}
_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4"}
_CHANNELS = {
    "position": ("translation", (-1, 1, 1)),
    "rotation": ("rotation", (1, -1, -1, 1)),
    "scale": ("scale", (1, 1, 1)),
}


def write_glb(path, root, clips=(), extras=None):
    """Writes the tree under the node `root`, its clips, and `extras` for the scene as a whole."""
    writer = _Writer()
    writer.add("scenes", _with_extras({"nodes": [writer.node(root)]}, extras))
    for clip in clips:
        writer.clip(clip)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(writer.finish())


def _with_extras(entry, extras):
    return {**entry, "extras": extras} if extras else entry


def _linear(colors):
    """glTF stores vertex colours in linear light."""
    rgb = colors[..., :3]
    rgb = np.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4)
    return np.concatenate([rgb, colors[..., 3:]], axis=-1)


def _chunk(kind, data, padding):
    data += padding * (-len(data) % 4)
    return struct.pack("<I4s", len(data), kind) + data


class _Writer:
    def __init__(self):
        self.document = {"asset": {"version": "2.0", "generator": "Railhead art kit"}, "scene": 0}
        self.buffer = bytearray()
        self.node_indices = {}
        self.material_indices = {}

    def add(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def accessor(self, values, target=None, **options):
        values = values.reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        self.buffer += values.tobytes() + bytes(-values.nbytes % 4)
        return self.add("accessors", {
            "bufferView": self.add("bufferViews", view),
            "componentType": _COMPONENT_TYPES[values.dtype.name],
            "type": _TYPES[values.shape[1]],
            "count": len(values),
            "min": values.min(axis=0).tolist(),
            "max": values.max(axis=0).tolist(),
            **options,
        })

    def material(self, name, blended):
        if (name, blended) not in self.material_indices:
            entry = {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0}}
            if blended:
                entry["alphaMode"] = "BLEND"
            if name == GLOW:
                entry["extensions"] = {_UNLIT: {}}
                self.document["extensionsUsed"] = [_UNLIT]
            self.material_indices[name, blended] = self.add("materials", entry)
        return self.material_indices[name, blended]

    def primitive(self, mesh, material):
        normals = np.repeat(mesh.normals()[:, None], 3, axis=1)
        corners = np.concatenate([mesh.triangles, normals, _linear(mesh.colors)], axis=2).reshape(-1, 10)
        vertices, indices = np.unique(np.round(corners, 5) + 0.0, axis=0, return_inverse=True)
        colors = np.round(np.clip(vertices[:, 6:], 0, 1) * 65535).astype("uint16")
        indices = indices.astype("uint16" if len(vertices) < 65535 else "uint32")
        return {
            "attributes": {
                "POSITION": self.accessor(vertices[:, :3].astype("float32"), _VERTICES),
                "NORMAL": self.accessor(vertices[:, 3:6].astype("float32"), _VERTICES),
                "COLOR_0": self.accessor(colors, _VERTICES, normalized=True),
            },
            "indices": self.accessor(indices, _INDICES),
            "material": material,
        }

    def mesh(self, name, mesh):
        mesh = mesh.cleaned().reflected("x")
        blended = mesh.colors[..., 3].min(axis=1) < 0.999
        primitives = []
        for material, blend in dict.fromkeys(zip(mesh.materials, blended.tolist())):
            part = mesh.select((mesh.materials == material) & (blended == blend))
            primitives.append(self.primitive(part, self.material(material, blend)))
        return self.add("meshes", {"name": name, "primitives": primitives})

    def node(self, node):
        entry = _with_extras({"name": node.name}, node.extras)
        index = self.node_indices[node.name] = self.add("nodes", entry)
        rotation = space.as_quaternion(node.rotation)
        pose = {"position": node.position, "rotation": rotation, "scale": node.scale}
        for channel, (key, signs) in _CHANNELS.items():
            entry[key] = (np.round(np.multiply(pose[channel], signs), 7) + 0.0).tolist()
        if node.mesh:
            entry["mesh"] = self.mesh(node.name, node.mesh)
        if node.children:
            entry["children"] = [self.node(child) for child in node.children]
        return index

    def clip(self, clip):
        samplers, channels = [], []
        for (node, channel), (times, values) in clip.tracks.items():
            key, signs = _CHANNELS[channel]
            target = {"node": self.node_indices[node], "path": key}
            channels.append({"sampler": len(samplers), "target": target})
            samplers.append({
                "input": self.accessor(times.astype("float32")),
                "output": self.accessor((values * signs).astype("float32")),
            })
        entry = {"name": clip.name, "samplers": samplers, "channels": channels}
        self.add("animations", _with_extras(entry, clip.extras))

    def finish(self):
        binary = b""
        if self.buffer:
            self.add("buffers", {"byteLength": len(self.buffer)})
            binary = _chunk(b"BIN\0", bytes(self.buffer), b"\0")
        body = _chunk(b"JSON", json.dumps(self.document, separators=(",", ":")).encode(), b" ") + binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body
