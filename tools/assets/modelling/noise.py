"""Seeded noise that tiles."""

import numpy as np


def frequencies(size):
    """Cycles across the picture, along its width and down its height, for each term of its spectrum."""
    cycles = np.fft.fftfreq(size, 1 / size)
    return np.meshgrid(cycles, cycles)


def filtered(seed, amplitudes):
    """White noise given a spectrum, with mean 0 and deviation 1."""
    white = np.random.default_rng(seed).normal(size=amplitudes.shape)
    field = np.fft.ifft2(np.fft.fft2(white) * amplitudes).real
    return (field - field.mean()) / field.std()


def clouds(seed, size, lowest=2, highest=32, slope=1.8):
    """Billows of between `lowest` and `highest` cycles; a steeper slope is smoother."""
    cycles = np.maximum(np.hypot(*frequencies(size)), 1e-6)
    return filtered(seed, (cycles >= lowest) * cycles ** -slope * np.exp(-(cycles / highest) ** 2))


def cells(seed, x, y, count):
    """Scatters points over the unit square. Returns the distances to the nearest two, and the nearest's number."""
    sites = np.random.default_rng(seed).random((count, 2))
    dx = (x[..., None] - sites[:, 0] + 0.5) % 1 - 0.5
    dy = (y[..., None] - sites[:, 1] + 0.5) % 1 - 0.5
    distances = np.hypot(dx, dy)
    nearest = np.partition(distances, 1, axis=-1)
    return nearest[..., 0], nearest[..., 1], distances.argmin(axis=-1)


def grid(width, height=None):
    """Pixel centres from 0 to 1, rightwards and downwards."""
    height = height or width
    return np.meshgrid((np.arange(width) + 0.5) / width, (np.arange(height) + 0.5) / height)
