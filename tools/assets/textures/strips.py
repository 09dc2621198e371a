"""Textures for trails, beams, shields and the border band. u runs along a strip and v across it."""

import numpy as np

from modelling.colour import smoothstep
from modelling.noise import clouds, grid

from .particles import tintable
from .water import lace

SIZE = 256


def _strip(height=SIZE):
    """u, and the distance from the centre line up to 1."""
    u, v = grid(SIZE, height)
    return u, abs(v * 2 - 1)


def tracer():
    u, across = _strip(32)
    width = 0.15 + 0.85 * u * np.sqrt(smoothstep(1, 0.88, u))
    return tintable(smoothstep(1, 0.2, across / width) * u ** 1.2 * smoothstep(1, 0.97, u))


def beam():
    u, across = _strip(64)
    core = smoothstep(0.3, 0.12, across * (1 + 0.15 * np.sin(u * 4 * np.pi)))
    return tintable(np.maximum(core, 0.6 * (1 - across) ** 2))


def smoke_trail():
    _, across = _strip()
    billows = clouds(21, SIZE, 3, 16)
    return tintable(smoothstep(0.85, 0.25, across + 0.1 * billows) * smoothstep(1, 0.85, across), 0.9 + 0.04 * billows)


def wake():
    """Churned water between two bright edges."""
    _, across = _strip()
    ragged = across + 0.04 * clouds(22, SIZE, 3, 20)
    cover = 0.6 * lace(22, SIZE, 80) + 0.5 * np.exp(-((ragged - 0.7) / 0.14) ** 2) + 0.4 * np.exp(-(ragged / 0.3) ** 2)
    return tintable((0.15 + 0.85 * smoothstep(0.3, 0.75, cover)) * smoothstep(0.96, 0.76, np.maximum(ragged, across)))


def hexagons():
    u, v = grid(SIZE)
    pitch = np.array([1, np.sqrt(3)])
    points = np.dstack([u * 7, v * 4 * pitch[1]])
    offsets = [abs((points + shift * pitch) % pitch - pitch / 2) for shift in (0, 0.5)]
    reach = np.min([np.maximum(offset[..., 0], offset @ (pitch / 2)) for offset in offsets], axis=0)
    return tintable(0.1 + 0.25 * smoothstep(0.2, 0.5, reach) + 0.65 * smoothstep(0.43, 0.47, reach))


def border():
    u, v = grid(SIZE // 2)
    return tintable(0.15 + 0.85 * smoothstep(0.47, 0.53, abs((u + v) * 2 % 1 * 2 - 1)))


STRIPS = [tracer, beam, smoke_trail, wake, hexagons, border]
