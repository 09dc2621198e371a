"""Tiling ripples and foam."""

import numpy as np

from modelling.colour import smoothstep
from modelling.noise import cells, clouds, filtered, frequencies, grid

SIZE = 512
TYPICAL_SLOPE = 0.3


def _waves(seed, longest, shortest, wind):
    """A wind sea between these numbers of waves a tile: normals, with the height in alpha."""
    along, down = frequencies(SIZE)
    cycles = np.maximum(np.hypot(along, down), 1e-6)
    alignment = 0.3 + 0.7 * ((along * np.cos(wind) + down * np.sin(wind)) / cycles) ** 2
    height = filtered(seed, np.exp(-(longest / cycles) ** 2 - (cycles / shortest) ** 2) / cycles ** 2 * alignment)
    height += 0.12 * height ** 2  # Crests are sharper than troughs.
    slope_x = np.roll(height, -1, 1) - np.roll(height, 1, 1)
    slope_z = np.roll(height, 1, 0) - np.roll(height, -1, 0)
    scale = TYPICAL_SLOPE / np.hypot(slope_x, slope_z).mean()
    normals = np.dstack([-slope_x * scale, -slope_z * scale, np.ones_like(height)])
    normals /= np.linalg.norm(normals, axis=2, keepdims=True)
    return np.dstack([normals * 0.5 + 0.5, 0.5 + (height - height.mean()) / 7])


def normal_main():
    return _waves(1, 4, 30, wind=0.4)


def normal_detail():
    """Blue holds the foam's pattern instead, and alpha that of the sun's sparks, which saves the sea texture reads."""
    ripples = _waves(2, 9, 60, wind=-0.7)
    ripples[..., 2] = foam()
    ripples[..., 3] = 0.4 + 0.16 * clouds(9, SIZE, 60, 130)
    return ripples


def lace(seed, size, count):
    """The net that bursting bubbles leave: 1 along its threads, 0 in its holes."""
    x, y = grid(size)
    warp = 0.11 / np.sqrt(count)
    x, y = x + warp * clouds(seed, size, 3, 14), y + warp * clouds(seed + 1, size, 3, 14)
    nearest, second, _ = cells(seed, x, y, count)
    return smoothstep(0.35, 1, nearest / second)


def foam():
    return 0.45 * lace(3, SIZE, 170) + 0.3 * lace(5, SIZE, 800) + 0.14 + 0.11 * clouds(7, SIZE, 4, 90, 1.2)


WATER = [normal_main, normal_detail]
