"""Faceted solids and a small studio that photographs them. Right-handed, +y up; objects face +z."""
import numpy as np
from scipy import ndimage
from scipy.spatial import ConvexHull
from scipy.spatial.transform import Rotation

from .finish import to_image
from .palette import rgb


class Solid:
    """Coloured triangles. Solids are joined with + and never change: every operation makes a new one."""

    def __init__(self, triangles=(), paints=()):
        self.triangles = np.asarray(triangles, float).reshape(-1, 3, 3)
        self.paints = np.asarray(paints, float).reshape(-1, 4)  # Red, green, blue and glow.

    def __add__(self, other):
        return Solid(np.concatenate([self.triangles, other.triangles]), np.concatenate([self.paints, other.paints]))

    def at(self, x=0, y=0, z=0):
        return Solid(self.triangles + (x, y, z), self.paints)

    def scaled(self, *factors):
        return Solid(self.triangles * factors, self.paints)

    def turned(self, x=0, y=0, z=0):
        """Turned by degrees about z, then x, then y."""
        return Solid(self.triangles @ Rotation.from_euler("zxy", (z, x, y), degrees=True).as_matrix().T, self.paints)

    def mirrored(self):
        return self + self.scaled(-1, 1, 1)

    def glowing(self):
        return Solid(self.triangles, np.maximum(self.paints, (0, 0, 0, 1)))


def join(solids):
    return sum(solids, Solid())


def painted(triangles, colour):
    return Solid(triangles, np.tile([*rgb(colour), 0], (len(triangles), 1)))


def hull(points, colour):
    points = np.asarray(points, float)
    return painted(points[ConvexHull(points).simplices], colour)


def box(width, height, length, colour, taper=1, chamfer=0.1):
    """A block standing on the origin, its top `taper` times the size of its base."""
    half = np.array([width, height, length]) / 2
    inset = chamfer * min(width, height, length) * (1 - np.eye(3))
    points = np.array([(half - cut) * (x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1) for cut in inset])
    points[:, 1] += half[1]
    points[:, ::2] *= 1 + (taper - 1) * points[:, 1:2] / height
    return hull(points, colour)


def lathe(profile, colour, sides=18):
    """A closed body turned about the y axis from (radius, height) pairs."""
    profile = [(0, profile[0][1]), *profile, (0, profile[-1][1])]
    angles = (np.arange(sides + 1) + 0.5) * 2 * np.pi / sides
    rings = [
        np.column_stack([radius * np.cos(angles), np.full(sides + 1, y), radius * np.sin(angles)])
        for radius, y in profile
    ]
    triangles = []
    for low, high in zip(rings, rings[1:]):
        triangles += [np.stack([low[:-1], low[1:], high[1:]], 1), np.stack([low[:-1], high[1:], high[:-1]], 1)]
    return painted(np.concatenate(triangles), colour)


def drum(radius, height, colour, sides=18):
    edge = 0.15 * min(radius, height)
    return lathe([(radius, 0), (radius, height - edge), (radius - edge, height)], colour, sides)


def tube(radius, length, colour, sides=12):
    """A cylinder from the origin along +z."""
    return drum(radius, length, colour, sides).turned(x=90)


def ball(radius, colour, sides=16, start=-90):
    """A sphere about the origin, or with `start` 0 a dome."""
    angles = np.radians(np.arange(start, 91, 22.5))
    return lathe(list(zip(radius * np.cos(angles), radius * np.sin(angles))), colour, sides)


def hoop(radius, thickness, colour):
    section = np.linspace(0, 2 * np.pi, 7)
    closed = lathe(list(zip(radius + thickness * np.cos(section), thickness * np.sin(section))), colour)
    is_rim = np.hypot(closed.triangles[..., 0], closed.triangles[..., 2]).min(axis=1) > 1e-9
    return Solid(closed.triangles[is_rim], closed.paints[is_rim])


def slab(outline, thickness, colour, bevel=0.86):
    """A convex (x, y) outline made into a plate that faces +z."""
    outline = np.asarray(outline, float)
    face = outline.mean(axis=0) + (outline - outline.mean(axis=0)) * bevel
    layers = ((outline, 0), (outline, thickness * 0.6), (face, thickness))
    return hull([(x, y, z) for points, z in layers for x, y in points], colour)


def _rasterise(triangles, width, height):
    """The nearest triangle and its depth at each pixel, for triangles given in pixels; greater z is nearer."""
    nearest = np.full((height, width), -1)
    depth = np.full((height, width), -1e6)
    lows = np.maximum(np.floor(triangles.min(axis=1)[:, :2]), 0).astype(int)
    highs = np.minimum(np.ceil(triangles.max(axis=1)[:, :2]) + 1, (width, height)).astype(int)
    for index, ((a, b, c), (left, top), (right, bottom)) in enumerate(
        zip(triangles.tolist(), lows.tolist(), highs.tolist())
    ):
        area = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])
        if abs(area) < 1e-6 or right <= left or bottom <= top:
            continue
        x, y = np.arange(left, right) - a[0], np.arange(top, bottom)[:, None] - a[1]
        u = (x * (c[1] - a[1]) - y * (c[0] - a[0])) / area
        v = (y * (b[0] - a[0]) - x * (b[1] - a[1])) / area
        z = a[2] + u * (b[2] - a[2]) + v * (c[2] - a[2])
        window = np.s_[top:bottom, left:right]
        covered = (u >= -1e-6) & (v >= -1e-6) & (u + v <= 1 + 1e-6) & (z > depth[window])
        depth[window][covered] = z[covered]
        nearest[window][covered] = index
    return nearest, depth


def _fitted(triangles, size, fill):
    """The scale and the offset that centre triangles in a square picture."""
    low, high = triangles.min(axis=(0, 1)), triangles.max(axis=(0, 1))
    scale = fill * size / (high - low)[:2].max()
    return scale, size / 2 - scale * (low + high) / 2


def _sunlit(triangles, points, sun, size):
    """Whether the sun reaches each point."""
    across = np.cross(sun, (0, 1, 0)) / np.hypot(sun[0], sun[2])
    basis = np.column_stack([across, np.cross(sun, across), sun])
    scale, offset = _fitted(triangles @ basis, size, 0.98)
    _, depth = _rasterise(triangles @ basis * scale + offset, size, size)
    seen = points @ basis * scale + offset
    columns, rows = np.clip(np.rint(seen[..., :2]), 0, size - 1).astype(int).transpose(2, 0, 1)
    return seen[..., 2] > depth[rows, columns] - 4


def shade(triangles, paints, size, sun=(-0.5, -0.68, 0.54), warm=(0.66, 0.58, 0.5), cool=(0.61, 0.61, 0.7)):
    """Renders triangles given in pixels (y down, z towards the viewer) under a warm sun and a cool sky."""
    width, height = size
    sun = np.array(sun) / np.linalg.norm(sun)
    nearest, depth = _rasterise(triangles, width, height)
    covered = nearest >= 0
    normals = np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0])
    normals *= np.where(normals[:, 2:] < 0, -1, 1) / (np.linalg.norm(normals, axis=1, keepdims=True) + 1e-12)
    normal, paint = normals[nearest], paints[nearest]

    depth = np.where(covered, depth, depth[covered].min())
    points = np.dstack([*np.meshgrid(np.arange(width), np.arange(height)), depth])
    lit = ndimage.gaussian_filter(_sunlit(triangles, points + 2 * normal, sun, width).astype(float), 1.2)
    reach = height / 60
    crevice = np.clip((ndimage.gaussian_filter(depth, reach) - depth) / (5 * reach), 0, 0.4)
    contour = np.clip((ndimage.grey_dilation(depth, 4) - depth) / reach - 1.6, 0, 0.5)

    halfway = (sun + (0, 0, 1)) / np.linalg.norm(sun + (0, 0, 1))
    direct = (np.clip(normal @ sun, 0, 1) * (0.2 + 0.8 * lit))[..., None]
    gleam = (np.clip(normal @ halfway, 0, 1) ** 30 * lit)[..., None]
    rim = np.clip(normal @ (0.9, -0.1, -0.2), 0, 1)[..., None] ** 2
    colour = (
        paint[..., :3] * (np.array(cool) * (1 - 0.15 * normal[..., 1:2]) + direct * warm)
        + 0.22 * gleam
        + rim * (0.08, 0.2, 0.28)
    )
    colour *= ((1 - crevice) * (1 - contour))[..., None]
    glow = paint[..., 3:]
    return to_image(
        colour * (1 - glow) + glow * (paint[..., :3] * (0.92 + 0.25 * direct) + 0.3 * gleam), covered.astype(float)
    )


def photograph(solid, size, yaw=35, pitch=24, fill=0.88):
    """A square picture of a solid, turned by `yaw` and seen from `pitch` degrees above."""
    triangles = solid.turned(y=yaw).turned(x=pitch).triangles * (1, -1, 1)
    scale, offset = _fitted(triangles, size, fill)
    return shade(triangles * scale + offset, solid.paints, (size, size))
