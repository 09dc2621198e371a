"""Money, chests, buildings and the objects on the menu buttons, modelled for their icons."""
import numpy as np

from .palette import (
    AMBER,
    CYAN,
    GRASS,
    GREEN,
    GUNMETAL,
    INK,
    ORANGE,
    PAPER,
    RED,
    ROCK,
    RUST,
    SAND,
    SLATE,
    STEEL,
    VIOLET,
    WOOD,
    mix,
)
from .armoury import turret
from .solids import ball, box, drum, hoop, hull, join, lathe, slab, tube


def raised_star(radius, colour):
    """A five-pointed star in relief, facing +z."""
    tip = hull(
        [
            (0, radius, 0),
            (0.27 * radius, 0.37 * radius, 0),
            (-0.27 * radius, 0.37 * radius, 0),
            (0, 0, 0),
            (0, 0, 0.25 * radius),
        ],
        colour,
    )
    return join(tip.turned(z=72 * i) for i in range(5))


def coin():
    """A coin on its edge, facing +z."""
    blank = lathe([(0.94, -0.14), (1, -0.08), (1, 0.08), (0.94, 0.15), (0.8, 0.15), (0.75, 0.06)], AMBER, 28).turned(
        x=90
    )
    return blank + tube(0.76, 0.07, "#E8961E", 28) + raised_star(0.66, "#FFD566").at(z=0.07)


def coin_stacks(heights):
    spots = ((0, 0), (1.05, 0.25), (-1, 0.35), (0.5, -0.85), (-0.6, -0.8), (1.6, -0.7), (-1.65, -0.6))
    random = np.random.default_rng(3)
    chip = drum(0.52, 0.17, AMBER, 14) + drum(0.36, 0.175, "#E8961E", 14)
    piles = join(
        chip.at(x + random.normal(0, 0.03), 0.19 * i, z + random.normal(0, 0.03))
        for (x, z), height in zip(spots, heights)
        for i in range(height)
    )
    return piles + coin().scaled(0.6).turned(x=-15, y=-10).at(0.3, 0.55, 1)


def gem():
    """A cut stone. Its facets are painted in turns of light and dark, as if the light were caught inside."""

    def facet(index):
        tone = (0.35, 0, 0.55, 0.15)[index % 4]
        edges = np.radians((45 * index - 22.5, 45 * index + 22.5))
        girdle, table = (
            [(radius * np.cos(a), y, radius * np.sin(a)) for a in edges] for radius, y in ((1, 0), (0.6, 0.52))
        )
        crown = hull([*girdle, *table, (0, 0.52, 0), (0, 0, 0)], mix(VIOLET, PAPER, tone))
        return crown + hull([*girdle, (0, 0, 0), (0, -1.1, 0)], mix(VIOLET, PAPER, 0.55 - tone))

    return join(facet(index) for index in range(8))


def gem_heap(count):
    spots = (
        (0, 1.1, 0, 0, 1),
        (-1.15, 0.55, 0.5, 25, 0.66),
        (1.15, 0.55, 0.5, -25, 0.66),
        (-1.05, 1.6, -0.7, 20, 0.7),
        (1.05, 1.6, -0.7, -20, 0.7),
        (0, 2.3, -1, 0, 0.7),
        (0, 0.3, 1.2, 10, 0.5),
    )
    return join(gem().scaled(size).turned(z=lean).at(x, y, z) for x, y, z, lean, size in spots[:count])


def ingots(layers=2):
    bar = box(0.8, 0.45, 1.7, "#E08A58", 0.78)
    return join(
        bar.at((i - (layers - level - 1) / 2) * 0.85, 0.46 * level)
        for level in range(layers)
        for i in range(layers - level)
    )


def flask(colour=CYAN):
    liquid = lathe([(0.75, 0), (0.92, 0.12), (0.92, 0.3), (0.52, 1.05)], colour).glowing()
    glass = lathe([(0.52, 1.05), (0.27, 1.5), (0.27, 1.95), (0.37, 2), (0.37, 2.12)], PAPER) + drum(0.23, 0.3, WOOD).at(
        y=2.1
    )
    return (
        liquid
        + glass
        + join(
            ball(size, PAPER).glowing().at(x, y, z)
            for x, y, z, size in ((-0.25, 0.42, 0.76, 0.13), (0.15, 0.72, 0.65, 0.09))
        )
    )


def _heap(piece, count, seed):
    random = np.random.default_rng(seed)
    spots = random.uniform((-0.8, -0.45), (0.8, 0.5), (count, 2))
    return join(piece.turned(*random.uniform(-35, 35, 3)).at(x, 1.45 - 0.4 * x * x - 0.45 * z, z) for x, z in spots)


def chest(paint=WOOD, bands=AMBER, contents=None):
    """A sea chest: shut, or open and brimming with "coins" or "gems"."""

    def vault(width, radius, colour):
        angles = np.linspace(0, np.pi, 7)
        return hull(
            [(x, 0.85 * radius * np.sin(a), radius * np.cos(a)) for x in (-width / 2, width / 2) for a in angles],
            colour,
        )

    body = box(2.1, 1, 1.4, paint, chamfer=0.04) + box(0.26, 1, 1.5, bands).at(0.75).mirrored()
    body += box(2.2, 0.16, 1.5, bands) + box(2.2, 0.14, 1.5, bands).at(y=0.88)
    body += box(0.46, 0.55, 0.16, bands).at(0, 0.55, 0.76) + tube(0.09, 0.03, INK).at(0, 0.82, 0.84)
    lid = vault(2.1, 0.72, paint) + vault(0.26, 0.79, bands).at(0.75, -0.01).mirrored()
    if not contents:
        return body + lid.at(y=1.05)
    filling, piece = (AMBER, drum(0.26, 0.08, "#FFCB50", 10)) if contents == "coins" else (VIOLET, gem().scaled(0.34))
    mound = ball(1, filling, start=0).scaled(1, 0.4, 0.65).at(y=1)
    return (
        body
        + lid.at(z=0.72).turned(x=-75).at(0, 1.05, -0.72)
        + mound
        + _heap(piece, 34 if contents == "coins" else 13, 5)
    )


def crate(paint=WOOD, frame=SAND):
    posts = join(box(0.22, 1.5, 0.22, frame).at(x, 0, z) for x in (-0.7, 0.7) for z in (-0.7, 0.7))
    side = (
        box(1.5, 0.22, 0.14, frame).at(z=0.73)
        + box(1.5, 0.22, 0.14, frame).at(0, 1.28, 0.73)
        + box(0.2, 1.8, 0.08, frame).at(y=-0.9).turned(z=45).at(0, 0.75, 0.72)
    )
    return (
        box(1.42, 1.42, 1.42, paint, chamfer=0.02) + posts + join(side.turned(y=angle) for angle in range(0, 360, 90))
    )


def trophy():
    cup = lathe(
        [(0.5, 0.35), (0.16, 0.55), (0.14, 0.95), (0.55, 1.2), (0.78, 1.7), (0.82, 2.3), (0.72, 2.3), (0.6, 1.8)], AMBER
    )
    return (
        box(1.25, 0.38, 1.25, WOOD)
        + cup
        + hoop(0.38, 0.09, AMBER).turned(x=90).at(0.88, 1.8).mirrored()
        + raised_star(0.36, PAPER).at(0, 1.75, 0.8)
    )


def folded_chart():
    def leaf(left, colour, fold):
        return hull(
            [
                (x, y, z + thick)
                for x, z in ((left, fold), (left + 0.9, 0.3 - fold))
                for y in (-1, 1)
                for thick in (0, 0.05)
            ],
            colour,
        )

    land = slab([(-1.1, 0.2), (-0.7, 0.75), (-0.2, 0.6), (-0.15, 0.15), (-0.7, -0.1)], 0.05, GRASS) + slab(
        [(0.5, -0.7), (0.6, -0.3), (1.1, -0.25), (1.15, -0.7)], 0.05, GRASS
    )
    route = join(
        ball(0.075, RED, 8).at(x, y, 0.4)
        for x, y in ((-0.95, -0.6), (-0.65, -0.62), (-0.35, -0.5), (-0.08, -0.3), (0.2, -0.12))
    )
    pin = lathe([(0.01, 0), (0.33, 0.65)], RED) + ball(0.37, RED).at(y=0.8) + ball(0.15, PAPER).at(0, 0.8, 0.28)
    return (
        leaf(-1.35, SAND, 0)
        + leaf(-0.45, SAND, 0.3)
        + leaf(0.45, SAND, 0)
        + land.at(z=0.36)
        + route
        + pin.at(0.6, 0, 0.6)
    )


def warship(paint=STEEL, trim=RED):
    """A stubby ship, in the proportions of a toy so that it fills a square."""

    def shell(low, high, colour):
        def plan(y):
            return [
                (side * x * (0.8 + 0.25 * y), y, z + max(z, 0) * 0.22 * y)
                for side in (-1, 1)
                for x, z in ((0.55, -2), (0.75, -1), (0.72, 0.7), (0, 2))
            ]

        return hull(plan(low) + plan(high), colour)

    bridge = (
        box(0.95, 0.55, 1.5, PAPER, 0.92).at(0, 0.8, -0.45)
        + box(0.75, 0.55, 0.7, PAPER).at(0, 1.3, -0.15)
        + box(0.79, 0.16, 0.6, INK).at(0, 1.55, -0.07)
    )
    mast = drum(0.05, 0.95, SLATE).at(0, 1.8, -0.25) + box(0.7, 0.07, 0.07, SLATE).at(0, 2.35, -0.25)
    funnel = drum(0.25, 0.65, SLATE).at(0, 1.3, -0.9) + drum(0.27, 0.15, AMBER).at(0, 1.7, -0.9)
    return (
        shell(0, 0.22, trim)
        + shell(0.22, 0.8, paint)
        + bridge
        + mast
        + funnel
        + turret(2, paint=paint).scaled(0.4).at(0, 0.75, 0.95)
    )


def _islet(building, top=GRASS):
    return (
        drum(1.75, 0.1, CYAN, 12)
        + lathe([(1.55, 0.1), (1.4, 0.28)], SAND, 9)
        + lathe([(1.3, 0.28), (1.25, 0.38)], top, 9)
        + building.at(y=0.38)
    )


def _house(width, height, length, walls, roof):
    gable = hull(
        [
            (x, y, z)
            for z in (-length * 0.56, length * 0.56)
            for x, y in ((-width * 0.6, height), (width * 0.6, height), (0, height + width * 0.45))
        ],
        roof,
    )
    return (
        box(width, height, length, walls, chamfer=0.02)
        + gable
        + box(width * 0.32, height * 0.7, 0.06, GUNMETAL).at(z=length / 2)
    )


def _crag(radius, height, seed):
    random = np.random.default_rng(seed)
    rings = ((1, 0), (0.7, 0.55), (0.25, 0.95))
    return hull(
        [
            (radius * r * np.cos(a), height * y * random.uniform(0.85, 1.1), radius * r * np.sin(a))
            for r, y in rings
            for a in np.arange(7) * 0.9 + random.uniform(0, 0.5, 7)
        ],
        ROCK,
    )


def _palm():
    frond = hull([(0, 0, 0), (0.2, 0.14, 0.45), (-0.2, 0.14, 0.45), (0, 0.24, 0.45), (0, -0.2, 1)], GREEN)
    return (
        lathe([(0.14, 0), (0.08, 1.5)], WOOD, 7) + join(frond.turned(y=angle) for angle in range(0, 360, 60)).at(y=1.5)
    ).turned(z=-8)


def _radio_dish():
    dish = (
        lathe([(0.1, 0), (0.6, 0.14), (1, 0.5), (0.92, 0.5), (0.5, 0.22)], PAPER)
        + drum(0.05, 0.95, SLATE)
        + ball(0.15, CYAN).glowing().at(y=1)
    )
    return (
        box(1.3, 0.6, 1.2, STEEL)
        + box(1.34, 0.14, 1.24, CYAN).at(y=0.3)
        + drum(0.22, 1.3, SLATE)
        + dish.turned(x=42, y=-65).at(y=1.3)
    )


def _market():
    awning = join(
        box(0.3, 0.08, 0.75, PAPER if i % 2 else RED).turned(x=22).at(-0.6 + 0.3 * i, 0.85, 0.65) for i in range(5)
    )
    return (
        _house(1.5, 1.15, 1.2, SAND, RUST).at(z=-0.25)
        + awning
        + crate().scaled(0.33).at(-0.75, 0, 0.85)
        + coin().scaled(0.5).turned(y=-30).at(0, 2.15, 0)
    )


def _laboratory():
    dome = (
        drum(0.9, 0.8, PAPER)
        + drum(0.94, 0.14, SLATE).at(y=0.75)
        + ball(0.85, CYAN, start=0).at(y=0.88)
        + box(0.4, 0.55, 0.1, GUNMETAL).at(z=0.87)
    )
    return (
        dome.at(-0.15)
        + flask(GREEN).scaled(0.6).at(0.75, 0, 0.7)
        + drum(0.04, 0.6, SLATE).at(-0.15, 1.7)
        + ball(0.11, RED).at(-0.15, 2.3)
    )


def _mine():
    portal = (
        box(0.75, 0.85, 0.5, INK)
        + box(0.16, 0.9, 0.6, WOOD).at(0.42).mirrored()
        + box(1.15, 0.18, 0.66, WOOD).at(y=0.86)
    )
    return (
        _crag(1.15, 2, 2).at(z=-0.25)
        + _crag(0.6, 1, 4).at(-0.8, 0, 0.1)
        + portal.at(z=0.62)
        + ingots().scaled(0.42).at(0.55, 0, 1.15)
    )


def _derrick():
    legs = join(box(0.12, 2.1, 0.12, ORANGE).turned(z=12).at(0.55).turned(y=angle) for angle in range(45, 360, 90))
    decks = (
        box(0.75, 0.1, 0.75, GUNMETAL).at(y=0.7)
        + box(0.55, 0.1, 0.55, GUNMETAL).at(y=1.35)
        + box(0.42, 0.25, 0.42, RED).at(y=2)
    )
    return (
        (legs + decks + drum(0.08, 2, SLATE)).at(0.25, 0, -0.1)
        + drum(0.42, 0.8, PAPER).at(-0.7, 0, 0.3)
        + drum(0.44, 0.15, CYAN).at(-0.7, 0.45, 0.3)
        + ingots().scaled(0.36).at(0.4, 0, 0.9)
    )


def _port():
    tower = join(
        lathe([(0.5 - 0.05 * i, 0.42 * i), (0.45 - 0.05 * i, 0.42 * i + 0.42)], RED if i % 2 else PAPER)
        for i in range(4)
    )
    lantern = drum(0.45, 0.1, GUNMETAL) + drum(0.25, 0.42, AMBER).glowing() + lathe([(0.38, 0.42), (0.02, 0.75)], RED)
    return (
        (tower + lantern.at(y=1.68)).at(0.45, 0, -0.1)
        + _house(0.75, 0.55, 0.9, PAPER, RUST).at(-0.6, 0, 0.1)
        + box(0.55, 0.1, 1.3, WOOD).at(0.1, -0.05, 1.25)
    )


def _fort():
    merlons = join(box(0.4, 0.25, 0.2, ROCK).at(0, 0.9, 0.92).turned(y=angle) for angle in range(0, 360, 45))
    return lathe([(1.2, 0), (1.02, 0.92)], ROCK, 8) + merlons + turret(2, RED).scaled(0.62).turned(y=25).at(y=0.95)


def buildings():
    """An islet for each kind of map point and building, under the name of that kind."""
    return {
        "Empty": _islet(_palm().at(-0.2) + _crag(0.45, 0.55, 1).at(0.6, 0, 0.4)),
        "TechNode": _islet(_radio_dish()),
        "TradePost": _islet(_market()),
        "ResGenerator": _islet(_derrick()),
        "Treasure": _islet(chest(contents="gems").scaled(0.85), SAND),
        "Laboratory": _islet(_laboratory()),
        "Mine": _islet(_mine()),
        "Port": _islet(_port()),
        "Defence": _islet(_fort()),
    }
