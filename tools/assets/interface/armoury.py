"""Weapons, armour and drones, modelled for their icons."""
import numpy as np

from .palette import AMBER, BRASS, CYAN, GREEN, GUNMETAL, INK, ORANGE, PAPER, RED, SLATE, STEEL, VIOLET
from .solids import ball, box, drum, hoop, hull, join, lathe, slab, tube


def _spread(count, gap):
    return (np.arange(count) - (count - 1) / 2) * gap


def _barrel(radius, length, colour=STEEL):
    muzzle = tube(radius * 1.3, radius * 2.2, SLATE).at(z=length - radius * 2.2) + tube(radius * .75, .02, INK).at(z=length)
    return tube(radius, length, colour) + tube(radius * 1.45, length * .36, SLATE) + muzzle


def _pedestal(trim, radius=.85):
    return drum(radius, .2, GUNMETAL) + drum(radius * .86, .36, trim)


def turret(barrels, trim=AMBER, paint=STEEL):
    width = .75 + .14 * barrels
    corners = ((width, .4, -1.1), (width + .1, .4, .3), (width - .25, .4, 1.05), (width - .2, 1.35, -1), (width - .15, 1.35, .1), (width - .35, 1.2, .6))
    house = hull([(side * x, y, z) for side in (-1, 1) for x, y, z in corners], paint)
    guns = join(_barrel(.19 - .015 * barrels, 2.1).turned(x=-32).at(x, .75, .55) for x in _spread(barrels, .5 - .025 * barrels))
    rangefinder = tube(.15, 2 * width + .3, SLATE).turned(y=90).at(-width - .15, 1.15, -.65)
    stripe = box(2 * width - .4, .05, .3, trim).at(0, 1.34, -.1)
    return _pedestal(trim, 1.15) + house + guns + rangefinder + stripe + drum(.24, .16, SLATE).at(.2, 1.35, -.62)


def laser(coils, light=CYAN, paint=PAPER):
    length = 1.3 + .3 * coils
    rings = join(hoop(.3, .09, light).glowing().turned(x=90).at(z=.85 + .32 * i) for i in range(coils))
    emitter = lathe([(.2, 0), (.36, .2), (.3, .42)], paint).turned(x=90).at(z=length - .4) + ball(.25, light).glowing().at(z=length + .05)
    body = box(.95, .85, 1.4, paint, .8, .18).at(y=-.42) + tube(.19, length, GUNMETAL) + box(.92, .14, .8, light).glowing().at(y=-.05)
    return _pedestal(light) + drum(.4, .8, SLATE) + (body + rings + emitter).turned(x=-20).at(y=1.1)


def machine_gun(barrels, trim=AMBER, paint=STEEL):
    guns = join(_barrel(.1, 1.9).at(x) for x in _spread(barrels, .36))
    breech = box(.3 + .33 * barrels, .5, 1, paint).at(0, -.25, -.3)
    magazine = tube(.36, .3, trim, 16).turned(y=90).at(.15 + .17 * barrels, 0, -.35).mirrored()
    shield = slab([(.1, -.5), (.85, -.5), (.85, .25), (.6, .55), (.1, .55)], .1, paint).at(z=.3).mirrored()
    return _pedestal(trim, .75) + drum(.25, 1, SLATE) + (guns + breech + magazine + shield).turned(x=-18).at(y=1.15)


def gatling(trim=AMBER, paint=STEEL, elevation=18, radome=False):
    barrels = join(tube(.075, 2, SLATE).at(.19).turned(z=angle) for angle in range(0, 360, 60))
    gun = barrels + tube(.32, .14, trim).at(z=1.7) + tube(.32, .14, GUNMETAL).at(z=1.1) + tube(.46, 1.25, paint, 16).at(z=-.65)
    mount = _pedestal(trim) + box(.2, 1.15, .8, SLATE, .8).at(.55, .3).mirrored() + gun.turned(x=-elevation).at(y=1.15)
    return mount + (drum(.45, .7, PAPER) + ball(.43, PAPER, start=0).at(y=.68)).at(0, 1.4, -.35) if radome else mount


def flak(columns, rows, trim=AMBER, paint=STEEL):
    guns = join(_barrel(.085, 2).at(x, y) for x in _spread(columns, .45) for y in _spread(rows, .4))
    tub = lathe([(.9, .2), (1.05, .75), (.93, .75), (.9, .45)], trim)
    sight = hoop(.2, .04, trim).turned(x=90).at(-.62, .45, .4)
    return _pedestal(trim, 1) + tub + (guns + sight + box(.95, .75, .95, paint).at(y=-.38)).turned(x=-50).at(y=1)


def torpedo(trim=RED, paint=STEEL):
    body = lathe([(.08, -1.7), (.3, -.9), (.3, 1)], paint) + lathe([(.31, 1), (.3, 1.3), (.22, 1.55), (.08, 1.68)], trim)
    fins = join(slab([(0, -1.7), (.5, -1.75), (.5, -1.4), (0, -.9)], .06, trim).turned(y=angle) for angle in range(0, 360, 90))
    return (body + fins + drum(.32, .12, GUNMETAL).at(y=.85) + drum(.32, .08, GUNMETAL).at(y=-.6) + drum(.16, .2, BRASS).at(y=-1.9)).turned(x=90)


def torpedoes(count, trim=RED, paint=STEEL):
    return join(torpedo(trim, paint).at(y=y, z=-abs(y) * .5) for y in _spread(count, .88)).turned(x=-32)


def torpedo_tubes(count, trim=RED, paint=STEEL):
    launcher = (tube(.33, 2.3, paint).at(z=-1.2) + ball(.28, trim).scaled(1, 1, 1.9).at(z=1.15)
                + join(tube(.37, .15, GUNMETAL).at(z=z) for z in (-1.15, -.1, .98)))
    return _pedestal(trim, 1) + join(launcher.at(x) for x in _spread(count, .7)).turned(x=-10).at(y=.8)


def rocket(trim=RED, paint=PAPER):
    fins = join(slab([(0, -1.1), (.7, -1.45), (.7, -.95), (0, -.3)], .07, trim).turned(y=angle) for angle in range(0, 360, 90))
    body = lathe([(.24, -1.2), (.33, -.8), (.33, .7)], paint) + lathe([(.34, .7), (.25, 1.15), (.02, 1.65)], trim)
    flame = lathe([(.01, -2.1), (.24, -1.45), (.18, -1.2)], AMBER).glowing()
    return (body + fins + flame + drum(.345, .12, GUNMETAL).at(y=.4)).turned(x=48)


def rocket_rack(columns, rows, trim=RED, paint=STEEL):
    width, height = .52 * columns + .2, .52 * rows + .2
    nose = tube(.23, .04, INK) + lathe([(.18, 0), (.18, .2), (.02, .62)], trim, 12).turned(x=90)
    noses = join(nose.at(x, y, .85) for x in _spread(columns, .52) for y in _spread(rows, .52))
    pod = box(width, height, 1.7, paint).at(y=-height / 2) + box(width + .08, height + .08, .25, trim).at(0, -height / 2 - .04, -.3)
    return _pedestal(trim) + drum(.4, .9, SLATE) + (pod + noses).turned(x=-24).at(y=.85 + height / 2)


def armour(layers, trim=CYAN, paint=STEEL, core=False):
    outline = np.array([(0, 1.15), (.95, .85), (.95, -.15), (.6, -.8), (0, -1.2), (-.6, -.8), (-.95, -.15), (-.95, .85)])
    plate = slab(outline, .22, paint, .92) + join(ball(.075, GUNMETAL, 8).at(x, y, .22) for x, y in outline * .8)
    backing = join(slab(outline, .18, SLATE).at(.16 * i, 0, -.32 * i) for i in range(1, layers))
    boss = hull([*((x, y, .2) for x, y in outline * .6), (0, .35, .45), (0, -.25, .45)], trim)
    return plate + backing + (boss.glowing() if core else boss)


def shells(count=3, trim=RED):
    shell = (drum(.36, .12, BRASS) + lathe([(.31, 0), (.31, 1.2), (.27, 1.3)], AMBER) + drum(.29, .14, trim).at(y=1.3)
             + lathe([(.27, 1.4), (.22, 1.8), (.03, 2.2)], STEEL))
    return join(shell.at(x, 0, -abs(x) * .6) for x in _spread(count, .7))


def drone(tool, trim, paint=PAPER):
    rotor = hoop(.46, .09, trim) + box(.8, .04, .13, GUNMETAL).turned(y=30) + drum(.11, .2, SLATE).at(y=-.1)
    arm = box(.16, .12, 1, SLATE).at(0, -.08, .6) + rotor.at(0, .1, 1.2)
    body = ball(.62, paint).scaled(1, .72, 1.2) + ball(.22, trim).glowing().at(0, .05, .62)
    return body + join(arm.turned(y=angle) for angle in (60, 130, 230, 300)) + (drum(.18, .5, GUNMETAL) + tool).at(0, -.8, .25)


def drones():
    """The five drones of the player, each with its own colour and tool."""
    cross = box(.95, .3, .3, GREEN).at(y=-.15) + box(.3, .95, .32, GREEN).at(y=-.47)
    claw = slab([(.1, .1), (.5, -.25), (.2, -.75), (.12, -.3)], .25, CYAN).mirrored() + ball(.25, SLATE)
    return {
        "machinegun": drone(_barrel(.1, 1.3).at(.17).mirrored() + box(.65, .36, .6, STEEL).at(y=-.18), ORANGE),
        "laser": drone(tube(.2, .9, STEEL) + hoop(.24, .08, VIOLET).turned(x=90).at(z=.55) + lathe([(.14, 0), (.03, 1)], VIOLET).glowing().turned(x=90).at(z=.85), VIOLET),
        "heal": drone(cross.glowing().at(0, -.15, .3), GREEN),
        "repair": drone(claw.at(0, 0, .2), CYAN),
        "mining": drone(lathe([(.02, -.9), (.24, -.5), (.18, -.48), (.36, -.2), (.3, -.18), (.44, .1)], AMBER, 10).at(z=.2), AMBER),
    }
