"""Paint schemes. Alpha is how much a scheme hides of the ship's own livery."""

import numpy as np

from modelling.colour import mix, rgb, smoothstep
from modelling.noise import cells, clouds, grid

SIZE = 256


def _splinters(seed, count, colours):
    """Leaning angular patches, drawn large and averaged down for clean edges."""
    x, y = grid(SIZE * 2)
    patch = cells(seed, x + y, y, count)[2]
    return np.array(colours)[patch % len(colours)].reshape(SIZE, 2, SIZE, 2, 4).mean(axis=(1, 3))


def camo_default():
    return _splinters(1, 18, [rgb("#FFFFFF", 0.2), rgb("#7FA0C4", 0), rgb("#1D3557", 0.22)])


def camo_rust():
    decay = clouds(2, SIZE, 3, 30, 1.5)[..., None]
    paint = mix(rgb("#C9642F", 0.92), rgb("#9A4526", 0.92), smoothstep(0.2, 0.3, decay))
    return mix(paint, rgb("#574540", 0.92), smoothstep(1.15, 1.25, decay))


def camo_charcoal():
    return _splinters(3, 21, [rgb("#383B44", 0.92), rgb("#4F535E", 0.92), rgb("#6C707A", 0.92)])


def camo_crimson():
    return _splinters(4, 20, [rgb("#B82F2B", 0.95), rgb("#8A2125", 0.95), rgb("#B82F2B", 0.95), rgb("#2C2A30", 0.95)])


def camo_frost():
    """Dark shards keep it readable against ice."""
    return _splinters(5, 24, [rgb("#E6EEF3", 0.95), rgb("#3F4855", 0.95), rgb("#9DB4C2", 0.95)])


CAMOUFLAGES = [camo_default, camo_rust, camo_charcoal, camo_crimson, camo_frost]
