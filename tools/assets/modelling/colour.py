"""Colours are RGBA arrays from 0 to 1. On a mesh, alpha is how much camouflage may cover the colour."""

import numpy as np


def rgb(code, camouflage=0.0):
    return np.array([*(int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)), camouflage])


def shade(colour, factor):
    return np.clip(colour * [factor, factor, factor, min(factor, 1)], 0, 1)


def mix(a, b, amount):
    return a + (b - a) * amount


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


WHITE = rgb("#F2F5F7")
BLACK = rgb("#1B2027")
GUNMETAL = rgb("#3A434F")
STEEL = rgb("#8794A3")
LIGHT_STEEL = rgb("#C3CDD7")
GLASS = rgb("#17405F")
WOOD = rgb("#C9A26B")
AMBER = rgb("#FFB938")
ORANGE = rgb("#F2762E")
RED = rgb("#E2483C")
GREEN = rgb("#5BD67A")
CYAN = rgb("#3CC8E8")
VIOLET = rgb("#A470F5")
