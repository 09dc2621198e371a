"""Colour-grading tables: sixteen tiles of 16 x 16 in a row."""

import numpy as np

from modelling.colour import mix, smoothstep

STEPS = 16


def neutral():
    rows, columns = np.mgrid[STEPS - 1:-1:-1, :STEPS * STEPS]
    return np.dstack([columns % STEPS, rows, columns // STEPS]) / (STEPS - 1)


def _grade(contrast, saturation, shadows, highlights):
    colours = mix(neutral(), smoothstep(0, 1, neutral()), contrast)
    brightness = (colours @ (0.3, 0.59, 0.11))[..., None]
    return mix(brightness, colours, saturation) + mix(np.array(shadows), np.array(highlights), brightness)


def japan():
    return _grade(0.16, 1.08, shadows=(-0.005, 0.005, 0.025), highlights=(0.02, 0.008, -0.015))


def artic():
    return _grade(0.2, 0.98, shadows=(-0.005, 0.005, 0.04), highlights=(0.012, 0, 0))


GRADES = [neutral, japan, artic]
