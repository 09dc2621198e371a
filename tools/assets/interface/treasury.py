"""Money, chests, buildings and the objects on the menu buttons, modelled for their icons."""
import numpy as np

from .palette import (AMBER, CYAN, GRASS, GREEN, GUNMETAL, INK, ORANGE, PAPER, RED, ROCK, RUST, SAND, SLATE, STEEL, VIOLET,
                      WOOD, mix)
from .armoury import turret
from .solids import ball, box, drum, hoop, hull, join, lathe, slab, tube


def raised_star(radius, colour):
    """A five-pointed star in relief, facing +z."""
    tip = hull([(0, radius, 0), (.27 * radius, .37 * radius, 0), (-.27 * radius, .37 * radius, 0), (0, 0, 0), (0, 0, .25 * radius)], colour)
    return join(tip.turned(z=72 * i) for i in range(5))


def coin():
    """A coin on its edge, facing +z."""
    blank = lathe([(.94, -.14), (1, -.08), (1, .08), (.94, .15), (.8, .15), (.75, .06)], AMBER, 28).turned(x=90)
    return blank + tube(.76, .07, "#E8961E", 28) + raised_star(.66, "#FFD566").at(z=.07)


def coin_stacks(heights):
    spots = ((0, 0), (1.05, .25), (-1, .35), (.5, -.85), (-.6, -.8), (1.6, -.7), (-1.65, -.6))
    random = np.random.default_rng(3)
    chip = drum(.52, .17, AMBER, 14) + drum(.36, .175, "#E8961E", 14)
    piles = join(chip.at(x + random.normal(0, .03), .19 * i, z + random.normal(0, .03)) for (x, z), height in zip(spots, heights) for i in range(height))
    return piles + coin().scaled(.6).turned(x=-15, y=-10).at(.3, .55, 1)


def gem():
    """A cut stone. Its facets are painted in turns of light and dark, as if the light were caught inside."""
    def facet(index):
        tone = (.35, 0, .55, .15)[index % 4]
        edges = np.radians((45 * index - 22.5, 45 * index + 22.5))
        girdle, table = ([(radius * np.cos(a), y, radius * np.sin(a)) for a in edges] for radius, y in ((1, 0), (.6, .52)))
        crown = hull([*girdle, *table, (0, .52, 0), (0, 0, 0)], mix(VIOLET, PAPER, tone))
        return crown + hull([*girdle, (0, 0, 0), (0, -1.1, 0)], mix(VIOLET, PAPER, .55 - tone))

    return join(facet(index) for index in range(8))


def gem_heap(count):
    spots = ((0, 1.1, 0, 0, 1), (-1.15, .55, .5, 25, .66), (1.15, .55, .5, -25, .66), (-1.05, 1.6, -.7, 20, .7), (1.05, 1.6, -.7, -20, .7),
             (0, 2.3, -1, 0, .7), (0, .3, 1.2, 10, .5))
    return join(gem().scaled(size).turned(z=lean).at(x, y, z) for x, y, z, lean, size in spots[:count])


def ingots(layers=2):
    bar = box(.8, .45, 1.7, "#E08A58", .78)
    return join(bar.at((i - (layers - level - 1) / 2) * .85, .46 * level) for level in range(layers) for i in range(layers - level))


def flask(colour=CYAN):
    liquid = lathe([(.75, 0), (.92, .12), (.92, .3), (.52, 1.05)], colour).glowing()
    glass = lathe([(.52, 1.05), (.27, 1.5), (.27, 1.95), (.37, 2), (.37, 2.12)], PAPER) + drum(.23, .3, WOOD).at(y=2.1)
    return liquid + glass + join(ball(size, PAPER).glowing().at(x, y, z) for x, y, z, size in ((-.25, .42, .76, .13), (.15, .72, .65, .09)))


def _heap(piece, count, seed):
    random = np.random.default_rng(seed)
    spots = random.uniform((-.8, -.45), (.8, .5), (count, 2))
    return join(piece.turned(*random.uniform(-35, 35, 3)).at(x, 1.45 - .4 * x * x - .45 * z, z) for x, z in spots)


def chest(paint=WOOD, bands=AMBER, contents=None):
    """A sea chest: shut, or open and brimming with "coins" or "gems"."""
    def vault(width, radius, colour):
        angles = np.linspace(0, np.pi, 7)
        return hull([(x, .85 * radius * np.sin(a), radius * np.cos(a)) for x in (-width / 2, width / 2) for a in angles], colour)

    body = box(2.1, 1, 1.4, paint, chamfer=.04) + box(.26, 1, 1.5, bands).at(.75).mirrored()
    body += box(2.2, .16, 1.5, bands) + box(2.2, .14, 1.5, bands).at(y=.88)
    body += box(.46, .55, .16, bands).at(0, .55, .76) + tube(.09, .03, INK).at(0, .82, .84)
    lid = vault(2.1, .72, paint) + vault(.26, .79, bands).at(.75, -.01).mirrored()
    if not contents:
        return body + lid.at(y=1.05)
    filling, piece = (AMBER, drum(.26, .08, "#FFCB50", 10)) if contents == "coins" else (VIOLET, gem().scaled(.34))
    mound = ball(1, filling, start=0).scaled(1, .4, .65).at(y=1)
    return body + lid.at(z=.72).turned(x=-75).at(0, 1.05, -.72) + mound + _heap(piece, 34 if contents == "coins" else 13, 5)


def crate(paint=WOOD, frame=SAND):
    posts = join(box(.22, 1.5, .22, frame).at(x, 0, z) for x in (-.7, .7) for z in (-.7, .7))
    side = box(1.5, .22, .14, frame).at(z=.73) + box(1.5, .22, .14, frame).at(0, 1.28, .73) + box(.2, 1.8, .08, frame).at(y=-.9).turned(z=45).at(0, .75, .72)
    return box(1.42, 1.42, 1.42, paint, chamfer=.02) + posts + join(side.turned(y=angle) for angle in range(0, 360, 90))


def trophy():
    cup = lathe([(.5, .35), (.16, .55), (.14, .95), (.55, 1.2), (.78, 1.7), (.82, 2.3), (.72, 2.3), (.6, 1.8)], AMBER)
    return box(1.25, .38, 1.25, WOOD) + cup + hoop(.38, .09, AMBER).turned(x=90).at(.88, 1.8).mirrored() + raised_star(.36, PAPER).at(0, 1.75, .8)


def folded_chart():
    def leaf(left, colour, fold):
        return hull([(x, y, z + thick) for x, z in ((left, fold), (left + .9, .3 - fold)) for y in (-1, 1) for thick in (0, .05)], colour)

    land = slab([(-1.1, .2), (-.7, .75), (-.2, .6), (-.15, .15), (-.7, -.1)], .05, GRASS) + slab([(.5, -.7), (.6, -.3), (1.1, -.25), (1.15, -.7)], .05, GRASS)
    route = join(ball(.075, RED, 8).at(x, y, .4) for x, y in ((-.95, -.6), (-.65, -.62), (-.35, -.5), (-.08, -.3), (.2, -.12)))
    pin = lathe([(.01, 0), (.33, .65)], RED) + ball(.37, RED).at(y=.8) + ball(.15, PAPER).at(0, .8, .28)
    return leaf(-1.35, SAND, 0) + leaf(-.45, SAND, .3) + leaf(.45, SAND, 0) + land.at(z=.36) + route + pin.at(.6, 0, .6)


def warship(paint=STEEL, trim=RED):
    """A stubby ship, in the proportions of a toy so that it fills a square."""
    def shell(low, high, colour):
        def plan(y):
            return [(side * x * (.8 + .25 * y), y, z + max(z, 0) * .22 * y) for side in (-1, 1) for x, z in ((.55, -2), (.75, -1), (.72, .7), (0, 2))]
        return hull(plan(low) + plan(high), colour)

    bridge = box(.95, .55, 1.5, PAPER, .92).at(0, .8, -.45) + box(.75, .55, .7, PAPER).at(0, 1.3, -.15) + box(.79, .16, .6, INK).at(0, 1.55, -.07)
    mast = drum(.05, .95, SLATE).at(0, 1.8, -.25) + box(.7, .07, .07, SLATE).at(0, 2.35, -.25)
    funnel = drum(.25, .65, SLATE).at(0, 1.3, -.9) + drum(.27, .15, AMBER).at(0, 1.7, -.9)
    return shell(0, .22, trim) + shell(.22, .8, paint) + bridge + mast + funnel + turret(2, paint=paint).scaled(.4).at(0, .75, .95)


def _islet(building, top=GRASS):
    return drum(1.75, .1, CYAN, 12) + lathe([(1.55, .1), (1.4, .28)], SAND, 9) + lathe([(1.3, .28), (1.25, .38)], top, 9) + building.at(y=.38)


def _house(width, height, length, walls, roof):
    gable = hull([(x, y, z) for z in (-length * .56, length * .56) for x, y in ((-width * .6, height), (width * .6, height), (0, height + width * .45))], roof)
    return box(width, height, length, walls, chamfer=.02) + gable + box(width * .32, height * .7, .06, GUNMETAL).at(z=length / 2)


def _crag(radius, height, seed):
    random = np.random.default_rng(seed)
    rings = ((1, 0), (.7, .55), (.25, .95))
    return hull([(radius * r * np.cos(a), height * y * random.uniform(.85, 1.1), radius * r * np.sin(a))
                 for r, y in rings for a in np.arange(7) * .9 + random.uniform(0, .5, 7)], ROCK)


def _palm():
    frond = hull([(0, 0, 0), (.2, .14, .45), (-.2, .14, .45), (0, .24, .45), (0, -.2, 1)], GREEN)
    return (lathe([(.14, 0), (.08, 1.5)], WOOD, 7) + join(frond.turned(y=angle) for angle in range(0, 360, 60)).at(y=1.5)).turned(z=-8)


def _radio_dish():
    dish = lathe([(.1, 0), (.6, .14), (1, .5), (.92, .5), (.5, .22)], PAPER) + drum(.05, .95, SLATE) + ball(.15, CYAN).glowing().at(y=1)
    return box(1.3, .6, 1.2, STEEL) + box(1.34, .14, 1.24, CYAN).at(y=.3) + drum(.22, 1.3, SLATE) + dish.turned(x=42, y=-65).at(y=1.3)


def _market():
    awning = join(box(.3, .08, .75, PAPER if i % 2 else RED).turned(x=22).at(-.6 + .3 * i, .85, .65) for i in range(5))
    return _house(1.5, 1.15, 1.2, SAND, RUST).at(z=-.25) + awning + crate().scaled(.33).at(-.75, 0, .85) + coin().scaled(.5).turned(y=-30).at(0, 2.15, 0)


def _laboratory():
    dome = drum(.9, .8, PAPER) + drum(.94, .14, SLATE).at(y=.75) + ball(.85, CYAN, start=0).at(y=.88) + box(.4, .55, .1, GUNMETAL).at(z=.87)
    return dome.at(-.15) + flask(GREEN).scaled(.6).at(.75, 0, .7) + drum(.04, .6, SLATE).at(-.15, 1.7) + ball(.11, RED).at(-.15, 2.3)


def _mine():
    portal = box(.75, .85, .5, INK) + box(.16, .9, .6, WOOD).at(.42).mirrored() + box(1.15, .18, .66, WOOD).at(y=.86)
    return _crag(1.15, 2, 2).at(z=-.25) + _crag(.6, 1, 4).at(-.8, 0, .1) + portal.at(z=.62) + ingots().scaled(.42).at(.55, 0, 1.15)


def _derrick():
    legs = join(box(.12, 2.1, .12, ORANGE).turned(z=12).at(.55).turned(y=angle) for angle in range(45, 360, 90))
    decks = box(.75, .1, .75, GUNMETAL).at(y=.7) + box(.55, .1, .55, GUNMETAL).at(y=1.35) + box(.42, .25, .42, RED).at(y=2)
    return (legs + decks + drum(.08, 2, SLATE)).at(.25, 0, -.1) + drum(.42, .8, PAPER).at(-.7, 0, .3) + drum(.44, .15, CYAN).at(-.7, .45, .3) + ingots().scaled(.36).at(.4, 0, .9)


def _port():
    tower = join(lathe([(.5 - .05 * i, .42 * i), (.45 - .05 * i, .42 * i + .42)], RED if i % 2 else PAPER) for i in range(4))
    lantern = drum(.45, .1, GUNMETAL) + drum(.25, .42, AMBER).glowing() + lathe([(.38, .42), (.02, .75)], RED)
    return (tower + lantern.at(y=1.68)).at(.45, 0, -.1) + _house(.75, .55, .9, PAPER, RUST).at(-.6, 0, .1) + box(.55, .1, 1.3, WOOD).at(.1, -.05, 1.25)


def _fort():
    merlons = join(box(.4, .25, .2, ROCK).at(0, .9, .92).turned(y=angle) for angle in range(0, 360, 45))
    return lathe([(1.2, 0), (1.02, .92)], ROCK, 8) + merlons + turret(2, RED).scaled(.62).turned(y=25).at(y=.95)


def buildings():
    """An islet for each kind of map point and building, under the name of that kind."""
    return {
        "Empty": _islet(_palm().at(-.2) + _crag(.45, .55, 1).at(.6, 0, .4)),
        "TechNode": _islet(_radio_dish()),
        "TradePost": _islet(_market()),
        "ResGenerator": _islet(_derrick()),
        "Treasure": _islet(chest(contents="gems").scaled(.85), SAND),
        "Laboratory": _islet(_laboratory()),
        "Mine": _islet(_mine()),
        "Port": _islet(_port()),
        "Defence": _islet(_fort()),
    }
