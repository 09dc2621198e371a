"""Trees and buildings for the shores, larger than life so that they read across the water."""

import numpy as np

from modelling.colour import AMBER, BLACK, GLASS, GUNMETAL, RED, WHITE, mix, rgb, shade
from modelling.mesh import Mesh
from modelling.shapes import ball, block, drum, lathe, loft, plan, prism, rod, slab

BARK = rgb("#5C4033")
VERMILION = rgb("#E5452B")
SLATE = rgb("#3D5163")
PLASTER = rgb("#F5EEDC")
STONE = rgb("#9A978C")
SNOW = rgb("#F7FAFF")
NEEDLES = rgb("#2C6A55")


def _crown(radius, dark, light):
    return lathe([(0, -0.55 * radius), (radius, -0.15 * radius), (0.7 * radius, 0.5 * radius), (0, 0.72 * radius)],
                 [dark, mix(dark, light, 0.6), light], 5)


def broadleaf(dark, light):
    return rod((0, -1, 0), (0.2, 2, 0), 0.25, BARK, 3).add(_crown(2.2, dark, light), (0.2, 2.6, 0))


def cherry():
    return broadleaf(rgb("#EE8FB4"), rgb("#FFD3E2"))


def great_cherry():
    """A tree with boughs, for billboards and for the islets that ships pass close by."""
    tree = rod((0, -0.6, 0), (0.1, 1.3, 0), 0.26, BARK, 5, tip=0.18)
    for index, (x, y, z, radius) in enumerate(((-1.2, 2.3, 0.3, 1.2), (1.25, 2.5, -0.2, 1.2), (0, 3.3, 0, 1.4),
                                               (0.3, 2.2, 1.1, 1.0), (-0.2, 2.4, -1.1, 1.1))):
        tree.add(rod((0.1, 1.2, 0), (x, y, z), 0.14, BARK, 3, tip=0.06))
        tree.add(_crown(radius, rgb("#EE8FB4"), rgb("#FFD9E6")), (x, y, z), yaw=index * 50)
    return tree


def pine(needles=NEEDLES, tips=rgb("#3F8A55")):
    tree = Mesh()
    for radius, foot, head in ((1.6, -0.3, 3.2), (1.15, 2.0, 5.0)):
        tree.add(lathe([(radius, foot), (radius * 0.62, mix(foot, head, 0.38)), (0, head)], [needles, tips], 4),
                 yaw=foot * 20)
    return tree


def snow_pine():
    return pine(rgb("#2E5B57"), SNOW)


def _swept_roof(width, height):
    rings = [plan(size, size, y) for size, y in ((width * 0.6, -0.1), (width, 0.16 * height),
                                                 (width * 0.62, 0.42 * height), (width * 0.3, height))]
    return loft(rings, [VERMILION, SLATE, SLATE], top=SLATE)


def pagoda(storeys=5):
    tower = Mesh().add(block(8, 4.6, 8, STONE, taper=0.8), (0, -4, 0))
    for storey in range(storeys):
        width, y = 4.6 - storey * 0.5, 0.6 + storey * 2.7
        tower.add(block(width, 2.2, width, PLASTER), (0, y, 0))
        for yaw in (0, 90):
            tower.add(block(width * 0.4, 1.6, width + 0.2, VERMILION), (0, y, 0), yaw=yaw)
        tower.add(_swept_roof(width + 4, 1.5), (0, y + 1.8, 0))
    top = 1.1 + storeys * 2.7
    return tower.add(rod((0, top, 0), (0, top + 4.5, 0), 0.35, AMBER, tip=0.05))


def torii():
    gate = Mesh().add_pair(rod((3.1, -2, 0), (2.7, 7.2, 0), 0.5, VERMILION, 6, tip=0.4))
    gate.add_pair(drum(0.7, 2, BLACK, sides=6), (3.05, -1, 0))
    gate.add(slab(8, 0.55, 0.4, VERMILION), (0, 5.5, 0)).add(slab(0.6, 1.4, 0.5, AMBER), (0, 6.4, 0))
    for y, colour, span in ((7.1, VERMILION, 4.4), (7.65, BLACK, 4.9)):
        gate.add_pair(slab(span * 0.55, 0.55, 0.9, colour), (span * 0.275, y, 0))
        gate.add_pair(slab(span * 0.5, 0.55, 0.9, colour), (span * 0.77, y + 0.2, 0), roll=10)
    return gate


def house(walls, roof):
    body = Mesh().add(block(3.4, 4.2, 5, walls), (0, -2, 0))
    body.add(prism([(-2.4, 2.1), (2.4, 2.1), (0, 4.0)], 5.8, roof, shade(walls, 0.85)), yaw=90)
    for z in (-1.2, 1.2):
        body.add(slab(3.55, 0.9, 1.0, GLASS), (0, 1.1, z))
    return body


def lighthouse():
    profile = [(2.1, -3), (1.7, 3), (1.5, 6), (1.3, 9), (1.15, 11.5), (1.9, 12), (1.9, 12.4), (0.95, 12.4),
               (0.95, 14), (1.4, 14), (0, 15.6)]
    colours = [WHITE, RED, WHITE, RED, GUNMETAL, GUNMETAL, GUNMETAL, rgb("#FFE9A0"), RED, RED]
    return lathe(profile, colours)


def radar_station():
    station = Mesh().add(drum(3.4, 8, RED, GUNMETAL), (0, -4, 0)).add(ball(4.4, SNOW, 10, 6), (0, 7, 0))
    for index in range(6):
        foot, head = (9, index * 4 - 4, 0), (9, index * 4, 0)
        station.add(rod(foot, head, 0.8 - index * 0.12, WHITE if index % 2 else RED, tip=0.68 - index * 0.12))
    return station


def junk():
    """A fishing boat at anchor."""
    boat = prism([(-2.6, -0.5), (2.2, -0.5), (3.6, 1.2), (-3.2, 1.3)], 1.8, rgb("#A8794A"), BARK)
    for z, height in ((1.2, 6), (-1.8, 4.4)):
        boat.add(rod((0, 1, z), (0, height + 1, z), 0.1, BARK, 3))
        sail = np.array([(0, 0, 0.15), (0, 0.8, 0.1), (0.05, 1, -0.2), (0.1, 0.6, -0.42), (0.05, 0, -0.4)])
        boat.sheet(sail * (height - 0.6) + (0, 1.7, z), PLASTER)
    return boat
