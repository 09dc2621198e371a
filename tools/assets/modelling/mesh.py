"""Flat-shaded, vertex-coloured meshes and the node trees that hold them, in the game's own axes."""

from dataclasses import dataclass, field
from typing import NamedTuple, Optional

import numpy as np

ORIGIN = (0, 0, 0)


def unit(vector):
    vector = np.asarray(vector, float)
    return vector / np.maximum(np.linalg.norm(vector, axis=-1, keepdims=True), 1e-12)


def rotation(pitch=0, yaw=0, roll=0):
    """The game's Euler angles in degrees: roll, then pitch (nose down), then yaw (to starboard)."""
    angles = np.radians([pitch, yaw, roll])
    (sx, sy, sz), (cx, cy, cz) = np.sin(angles), np.cos(angles)
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def area_vector(points):
    """Points out of a polygon's front, and is twice as long as its area."""
    spokes = points[1:] - points[0]
    return np.cross(spokes[:-1], spokes[1:]).sum(axis=0)


class Face(NamedTuple):
    points: np.ndarray
    colours: np.ndarray
    is_detail: bool


class Mesh:
    """A list of convex polygons. Those marked as detail are left out of the distant model."""

    def __init__(self, *parts):
        self.faces = [face for part in parts for face in part.faces]

    def polygon(self, points, colour, facing=None, detail=False):
        """Adds a face of one colour or one a corner, turned over if it would look away from `facing`."""
        points = np.asarray(points, float)
        colours = np.broadcast_to(colour, (len(points), 4))
        if facing is not None and area_vector(points) @ facing < 0:
            points, colours = points[::-1], colours[::-1]
        self.faces.append(Face(points, colours, detail))
        return self

    def sheet(self, points, colour):
        """Adds a face that is seen from both sides."""
        return self.polygon(points, colour).polygon(points[::-1], colour)

    def add(self, other, at=ORIGIN, pitch=0, yaw=0, roll=0, scale=1, detail=False):
        matrix = rotation(pitch, yaw, roll) * scale
        order = -1 if np.linalg.det(matrix) < 0 else 1
        for face in other.faces:
            points = face.points @ matrix.T + at
            self.faces.append(Face(points[::order], face.colours[::order], face.is_detail or detail))
        return self

    def add_pair(self, other, at=ORIGIN, **placement):
        """Adds a part and its mirror image across the centre line."""
        placed = Mesh().add(other, at, **placement)
        return self.add(placed).add(placed, scale=(-1, 1, 1))

    def where(self, keep):
        kept = Mesh()
        kept.faces = [face for face in self.faces if keep(face)]
        return kept

    def without_detail(self):
        return self.where(lambda face: not face.is_detail)

    def repainted(self, paint):
        """A copy whose faces have the colours `paint(points, normal)`."""
        copy = Mesh()
        for face in self.faces:
            copy.polygon(face.points, paint(face.points, unit(area_vector(face.points))), detail=face.is_detail)
        return copy

    def points(self):
        return np.concatenate([face.points for face in self.faces])

    def triangles(self):
        """Corner positions (n, 3, 3), corner colours (n, 3, 4) and normals (n, 3), without empty triangles."""
        corners, owners, first = [], [], 0
        for index, face in enumerate(self.faces):
            for i in range(1, len(face.points) - 1):
                corners.append((first, first + i, first + i + 1))
                owners.append(index)
            first += len(face.points)
        corners, owners = np.array(corners), np.array(owners)
        positions = self.points()[corners]
        colours = np.concatenate([face.colours for face in self.faces])[corners]
        areas = np.cross(positions[:, 1] - positions[:, 0], positions[:, 2] - positions[:, 0])
        face_areas = np.zeros((len(self.faces), 3))
        np.add.at(face_areas, owners, areas)
        solid = np.linalg.norm(areas, axis=1) > 1e-8
        return positions[solid], colours[solid], unit(face_areas[owners[solid]])


@dataclass
class Node:
    """One object of a model. A mesh without a material is a collision shape."""

    name: str
    at: tuple = ORIGIN
    children: list = field(default_factory=list)
    mesh: Optional[Mesh] = None
    material: Optional[str] = "ShipBody"
    pitch: float = 0
    yaw: float = 0
    scale: float = 1


def flatten(nodes):
    """Everything that is drawn of these nodes, as one mesh."""
    whole = Mesh()
    for node in nodes:
        content = flatten(node.children)
        if node.mesh and node.material:
            content.add(node.mesh)
        whole.add(content, node.at, node.pitch, node.yaw, scale=node.scale)
    return whole


def numbered(prefix, positions):
    return [Node(f"{prefix}{index}", position) for index, position in enumerate(positions)]


def circle_positions(radius, count, y=0.0):
    """Evenly spaced places around the origin, starting dead ahead."""
    return [(radius * np.sin(angle), y, radius * np.cos(angle)) for angle in np.arange(count) * 2 * np.pi / count]
