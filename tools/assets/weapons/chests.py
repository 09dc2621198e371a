"""The floating reward chests, each lashed to a pair of floats."""

import numpy as np

from modelling.colour import AMBER, BLACK, CYAN, GUNMETAL, LIGHT_STEEL, ORANGE, WHITE, rgb, shade
from modelling.mesh import Node
from modelling.shapes import ball, prism, slab, tube


def _side_view(swell):
    lid = [(np.cos(angle) * (0.36 + swell), 0.5 + np.sin(angle) * (0.27 + swell)) for angle in np.linspace(0, np.pi, 6)]
    return [(-0.32 - swell, 0.02), (0.32 + swell, 0.02)] + lid


def _chest(colour, metal, jewel):
    chest = prism(_side_view(0), 1.04, colour, shade(colour, 0.85))
    chest.add_pair(prism(_side_view(0.025), 0.11, metal), (0.33, 0, 0))
    for y, height, trim in ((0.5, 0.09, metal), (0.5, 0.014, BLACK), (0.1, 0.08, metal)):
        swell = 0.01 if trim is BLACK else 0
        chest.add(slab(1.1 + swell, height, 0.79 + swell, trim), (0, y, 0))
    lock = slab(0.22, 0.25, 0.06, metal).add(ball(0.075, jewel, 4, 2), (0, 0, 0.03), scale=(1.2, 1.3, 0.8))
    chest.add(lock, (0, 0.46, 0.4)).add(lock, (0, 0.46, -0.4), yaw=180)
    chest.add_pair(slab(0.05, 0.05, 0.26, GUNMETAL), (0.55, 0.34, 0))
    profile = [(0.08, -0.74), (0.17, -0.62), (0.17, -0.4), (0.17, -0.24), (0.17, 0.24), (0.17, 0.4), (0.17, 0.62),
               (0.08, 0.74)]
    buoy = tube(profile, [ORANGE, ORANGE, WHITE, ORANGE, WHITE, ORANGE, ORANGE], 8, GUNMETAL, GUNMETAL)
    for z in (-0.46, 0.46):
        chest.add(buoy, (0, -0.04, z), yaw=90)
    return [Node("Upright", pitch=90, children=[Node("Body", mesh=chest)])]


def chest_grey():
    return _chest(rgb("#6E7A88"), LIGHT_STEEL, AMBER)


def chest_blue():
    return _chest(rgb("#2673DB"), AMBER, CYAN)


CHESTS = [chest_grey, chest_blue]
