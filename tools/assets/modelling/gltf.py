"""Writes node trees as binary glTF. The format is right-handed and the game is not, so x is mirrored."""

import json
import struct

import numpy as np

MIRROR = np.array([-1, 1, 1])
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


def write_model(path, nodes):
    document = _Document()
    roots = [document.add_node(node) for node in nodes]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.with_suffix(".glb").write_bytes(document.encode(roots))


def _quaternion(pitch, yaw):
    halves = np.radians([pitch, yaw]) / 2
    (sx, sy), (cx, cy) = np.sin(halves), np.cos(halves)
    return [cy * sx, -sy * cx, sy * sx, cy * cx]


def _numbers(values):
    return [round(float(value), 6) + 0.0 for value in values]


class _Document:
    def __init__(self):
        self.tables = {}
        self.binary = bytearray()

    def add_node(self, node):
        entry = {"name": node.name}
        index = self._append("nodes", entry)
        if any(node.at):
            entry["translation"] = _numbers(MIRROR * node.at)
        if node.pitch or node.yaw:
            entry["rotation"] = _numbers(_quaternion(node.pitch, node.yaw))
        if node.scale != 1:
            entry["scale"] = _numbers([node.scale] * 3)
        if node.mesh:
            entry["mesh"] = self._add_mesh(node)
        if node.children:
            entry["children"] = [self.add_node(child) for child in node.children]
        return index

    def encode(self, roots):
        header = {"asset": {"version": "2.0", "generator": "Ironwake"}, "scene": 0, "scenes": [{"nodes": roots}]}
        content = {**header, **self.tables, "buffers": [{"byteLength": len(self.binary)}]}
        text = json.dumps(content, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.binary), b"BIN\0") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _append(self, table, entry):
        entries = self.tables.setdefault(table, [])
        entries.append(entry)
        return len(entries) - 1

    def _add_mesh(self, node):
        positions, colours, normals = node.mesh.triangles()
        # Normals are not stored, but they keep the vertices of different faces apart.
        corners = np.hstack([(positions[:, ::-1] * MIRROR).reshape(-1, 3).round(4),
                             np.repeat(normals, 3, axis=0).round(4),
                             (colours[:, ::-1].reshape(-1, 4) * 255).round()]) + 0.0
        vertices, indices = np.unique(corners, axis=0, return_inverse=True)
        if len(vertices) >= 0xFFFF:
            raise ValueError(f"{node.name} has too many vertices for 16-bit indices")
        points = vertices[:, :3].astype("float32")
        bounds = {"min": points.min(axis=0).tolist(), "max": points.max(axis=0).tolist()}
        primitive = {
            "attributes": {
                "POSITION": self._add_accessor(points, "VEC3", **bounds),
                "COLOR_0": self._add_accessor(vertices[:, 6:].astype("uint8"), "VEC4", normalized=True),
            },
            "indices": self._add_accessor(indices.astype("uint16"), "SCALAR", INDEX_BUFFER),
        }
        if node.material:
            primitive["material"] = self._material(node.material)
        return self._append("meshes", {"name": node.name, "primitives": [primitive]})

    def _material(self, name):
        entry, known = {"name": name}, self.tables.get("materials", [])
        return known.index(entry) if entry in known else self._append("materials", entry)

    def _add_accessor(self, array, kind, target=VERTEX_BUFFER, **extra):
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": array.nbytes, "target": target}
        self.binary += array.tobytes() + bytes(-array.nbytes % 4)
        return self._append("accessors", {"bufferView": self._append("bufferViews", view), "count": len(array),
                                          "componentType": COMPONENT_TYPES[array.dtype.name], "type": kind, **extra})
