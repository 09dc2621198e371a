"""A small software renderer with sun shadows, for store pictures, billboards and contact sheets."""

from dataclasses import dataclass

import numpy as np
from PIL import Image

from .colour import mix, rgb
from .mesh import unit

NEAR = 0.1
SHADOW_MAP_SIZE = 1536


@dataclass
class Camera:
    eye: tuple
    target: tuple
    field_of_view: float = 24

    def to_view(self, points):
        forward = unit(np.subtract(self.target, self.eye))
        right = unit(np.cross((0, 1, 0), forward))
        return (points - self.eye) @ np.array([right, np.cross(forward, right), forward]).T

    def to_pixels(self, view, size):
        focal = size[1] / 2 / np.tan(np.radians(self.field_of_view) / 2)
        return view[..., :2] / view[..., 2:] * (focal, -focal) + np.divide(size, 2)


@dataclass
class Light:
    towards_sun: tuple = (0.62, 0.68, 0.4)
    sun: str = "#FFF0D2"
    fill: str = "#8FB0D8"


def framing(mesh, direction, aspect, fill=0.92):
    """The camera that looks at a mesh from a direction, so that it fills that share of the picture."""
    points = mesh.points()
    target = (points.min(axis=0) + points.max(axis=0)) / 2
    distance = 3 * np.linalg.norm(np.ptp(points, axis=0))
    direction = unit(direction)
    right = unit(np.cross(direction, (0, 1, 0)))
    for _ in range(8):
        camera = Camera(target + direction * distance, target)
        view = camera.to_view(points)
        slopes = view[:, :2] / view[:, 2:]
        middle = (slopes.min(axis=0) + slopes.max(axis=0)) / 2 * distance
        target = target + right * middle[0] + np.cross(right, direction) * middle[1]
        extent = (np.ptp(slopes, axis=0) / (aspect, 1)).max() / (2 * np.tan(np.radians(camera.field_of_view) / 2))
        distance *= extent / fill
    return Camera(target + direction * distance, target)


def render(mesh, camera, size, light=Light(), shadows=True, haze=None, oversampling=2):
    """A picture with a transparent background. No `light` means unlit; `haze` is (colour, half-way distance)."""
    positions, colours, normals = mesh.triangles()
    front = ((camera.eye - positions[:, 0]) * _true_normals(positions)).sum(axis=1) > 0
    large = (size[0] * oversampling, size[1] * oversampling)
    owner, weights, _ = _rasterise(positions[front], camera, large)
    covered = owner >= 0
    seen, weights = np.flatnonzero(front)[owner[covered]], weights[covered][:, :, None]
    points = (positions[seen] * weights).sum(axis=1)
    colour = (colours[seen, :, :3] * weights).sum(axis=1)
    if light:
        sunlit = _sunlit(points + normals[seen] * 0.02, positions, light) if shadows else 1
        colour = colour * _illumination(normals[seen], sunlit, light)
    if haze:
        distance = np.linalg.norm(points - camera.eye, axis=1, keepdims=True)
        colour = mix(colour, haze[0][:3], 1 - 0.5 ** ((distance / haze[1]) ** 1.4))
    pixels = np.zeros((large[1], large[0], 4))
    pixels[covered] = np.column_stack([colour, np.ones(len(colour))])
    return to_image(pixels).resize(size, Image.LANCZOS)


def to_image(pixels):
    return Image.fromarray((np.clip(pixels, 0, 1) * 255).round().astype("uint8"))


def spread_colour(image):
    """Gives clear pixels the picture's mean colour, so that filtering leaves no dark fringe."""
    pixels = np.array(image)
    pixels[pixels[..., 3] < 32, :3] = pixels[pixels[..., 3] == 255, :3].mean(axis=0)
    return Image.fromarray(pixels)


def save_image(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path.with_suffix(".png"), optimize=True)


def _true_normals(positions):
    return np.cross(positions[:, 1] - positions[:, 0], positions[:, 2] - positions[:, 0])


def _illumination(normals, sunlit, light):
    direct = np.clip(normals @ unit(light.towards_sun), 0, 1) * sunlit
    ambient = mix(rgb(light.fill)[:3], 1.0, 0.3) * (0.74 + 0.1 * normals[:, 1:2])
    return ambient + rgb(light.sun)[:3] * 0.6 * direct[:, None]


def _sunlit(points, positions, light):
    centre = positions.mean(axis=(0, 1))
    radius = np.linalg.norm(positions - centre, axis=2).max()
    sun = Camera(centre + unit(light.towards_sun) * radius * 20, centre, field_of_view=6)
    size = (SHADOW_MAP_SIZE, SHADOW_MAP_SIZE)
    depths = _rasterise(positions, sun, size)[2]
    view = sun.to_view(points)
    x, y = np.clip(sun.to_pixels(view, size).astype(int), 1, SHADOW_MAP_SIZE - 2).T
    taps = [view[:, 2] < depths[y + dy, x + dx] + 0.02 for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
    return np.mean(taps, axis=0)


def _rasterise(positions, camera, size):
    """For each pixel: the nearest triangle (or -1), the weights of its corners, and the depth."""
    owner = np.full((size[1], size[0]), -1)
    weights = np.zeros((size[1], size[0], 3), "float32")
    depths = np.full((size[1], size[0]), np.inf)
    view = camera.to_view(positions)
    x_slopes, y_slopes = _pixel_slopes(camera, size)
    for index, (left, top, right, bottom) in _pixel_boxes(view, camera, size):
        # A pixel's ray is a weighted sum of the three corners, and it hits when no weight is negative.
        if abs(np.linalg.det(view[index])) < 1e-12:
            continue
        solve = np.linalg.inv(view[index])
        shares = x_slopes[None, left:right, None] * solve[0] + y_slopes[top:bottom, None, None] * solve[1] + solve[2]
        depth = 1 / np.maximum(shares.sum(axis=2), 1e-12)
        box = np.s_[top:bottom, left:right]
        hit = (shares.min(axis=2) >= 0) & (depth < depths[box]) & (depth > NEAR)
        owner[box][hit] = index
        depths[box][hit] = depth[hit]
        weights[box][hit] = shares[hit] * depth[hit][:, None]
    return owner, weights, depths


def _pixel_slopes(camera, size):
    step = 2 * np.tan(np.radians(camera.field_of_view) / 2) / size[1]
    return (np.arange(size[0]) + 0.5 - size[0] / 2) * step, (size[1] / 2 - 0.5 - np.arange(size[1])) * step


def _pixel_boxes(view, camera, size):
    """The triangles that may be on screen, each with its bounds."""
    pixels = camera.to_pixels(np.maximum(view, (-np.inf, -np.inf, 1e-4)), size)
    low = np.clip(np.floor(pixels.min(axis=1)), 0, size).astype(int)
    high = np.clip(np.ceil(pixels.max(axis=1)), 0, size).astype(int)
    crosses_eye = view[:, :, 2].min(axis=1) < NEAR
    low[crosses_eye], high[crosses_eye] = 0, size
    visible = (high > low).all(axis=1) & (view[:, :, 2].max(axis=1) > NEAR)
    half_view = np.tan(np.radians(camera.field_of_view) / 2) * np.array([size[0] / size[1], 1])
    for side in (-1, 1):
        visible &= ~(side * view[..., :2] > view[..., 2:] * half_view).all(axis=1).any(axis=1)
    return [(index, (*low[index], *high[index])) for index in np.flatnonzero(visible)]
