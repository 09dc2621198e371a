"""Weapons, armour and drones, modelled for their icons."""
import numpy as np

from .palette import AMBER, BRASS, CYAN, GREEN, GUNMETAL, INK, ORANGE, PAPER, RED, SLATE, STEEL, VIOLET
from .solids import ball, box, drum, hoop, hull, join, lathe, slab, tube


def _spread(count, gap):
    return (np.arange(count) - (count - 1) / 2) * gap


def _barrel(radius, length, colour=STEEL):
    muzzle = tube(radius * 1.3, radius * 2.2, SLATE).at(z=length - radius * 2.2) + tube(radius * 0.75, 0.02, INK).at(
        z=length
    )
    return tube(radius, length, colour) + tube(radius * 1.45, length * 0.36, SLATE) + muzzle


def _pedestal(trim, radius=0.85):
    return drum(radius, 0.2, GUNMETAL) + drum(radius * 0.86, 0.36, trim)


def turret(barrels, trim=AMBER, paint=STEEL, elevation=32, reach=2.1):
    width = 0.75 + 0.14 * barrels
    corners = (
        (width, 0.4, -1.1),
        (width + 0.1, 0.4, 0.3),
        (width - 0.25, 0.4, 1.05),
        (width - 0.2, 1.35, -1),
        (width - 0.15, 1.35, 0.1),
        (width - 0.35, 1.2, 0.6),
    )
    house = hull([(side * x, y, z) for side in (-1, 1) for x, y, z in corners], paint)
    guns = join(
        _barrel(0.19 - 0.015 * barrels, reach).turned(x=-elevation).at(x, 0.75, 0.55)
        for x in _spread(barrels, 0.5 - 0.025 * barrels)
    )
    rangefinder = tube(0.15, 2 * width + 0.3, SLATE).turned(y=90).at(-width - 0.15, 1.15, -0.65)
    stripe = box(2 * width - 0.4, 0.05, 0.3, trim).at(0, 1.34, -0.1)
    return _pedestal(trim, 1.15) + house + guns + rangefinder + stripe + drum(0.24, 0.16, SLATE).at(0.2, 1.35, -0.62)


def laser(coils, light=CYAN, paint=PAPER):
    length = 1.3 + 0.3 * coils
    rings = join(hoop(0.3, 0.09, light).glowing().turned(x=90).at(z=0.85 + 0.32 * i) for i in range(coils))
    emitter = lathe([(0.2, 0), (0.36, 0.2), (0.3, 0.42)], paint).turned(x=90).at(z=length - 0.4) + ball(
        0.25, light
    ).glowing().at(z=length + 0.05)
    body = (
        box(0.95, 0.85, 1.4, paint, 0.8, 0.18).at(y=-0.42)
        + tube(0.19, length, GUNMETAL)
        + box(0.92, 0.14, 0.8, light).glowing().at(y=-0.05)
    )
    return _pedestal(light) + drum(0.4, 0.8, SLATE) + (body + rings + emitter).turned(x=-20).at(y=1.1)


def machine_gun(barrels, trim=AMBER, paint=STEEL):
    guns = join(_barrel(0.1, 1.9).at(x) for x in _spread(barrels, 0.36))
    breech = box(0.3 + 0.33 * barrels, 0.5, 1, paint).at(0, -0.25, -0.3)
    magazine = tube(0.36, 0.3, trim, 16).turned(y=90).at(0.15 + 0.17 * barrels, 0, -0.35).mirrored()
    shield = slab([(0.1, -0.5), (0.85, -0.5), (0.85, 0.25), (0.6, 0.55), (0.1, 0.55)], 0.1, paint).at(z=0.3).mirrored()
    return _pedestal(trim, 0.75) + drum(0.25, 1, SLATE) + (guns + breech + magazine + shield).turned(x=-18).at(y=1.15)


def gatling(trim=AMBER, paint=STEEL, elevation=18, radome=False):
    barrels = join(tube(0.075, 2, SLATE).at(0.19).turned(z=angle) for angle in range(0, 360, 60))
    gun = (
        barrels
        + tube(0.32, 0.14, trim).at(z=1.7)
        + tube(0.32, 0.14, GUNMETAL).at(z=1.1)
        + tube(0.46, 1.25, paint, 16).at(z=-0.65)
    )
    mount = (
        _pedestal(trim) + box(0.2, 1.15, 0.8, SLATE, 0.8).at(0.55, 0.3).mirrored() + gun.turned(x=-elevation).at(y=1.15)
    )
    return (
        mount + (drum(0.45, 0.7, PAPER) + ball(0.43, PAPER, start=0).at(y=0.68)).at(0, 1.4, -0.35) if radome else mount
    )


def flak(columns, rows, trim=AMBER, paint=STEEL):
    guns = join(_barrel(0.085, 2).at(x, y) for x in _spread(columns, 0.45) for y in _spread(rows, 0.4))
    tub = lathe([(0.9, 0.2), (1.05, 0.75), (0.93, 0.75), (0.9, 0.45)], trim)
    sight = hoop(0.2, 0.04, trim).turned(x=90).at(-0.62, 0.45, 0.4)
    return _pedestal(trim, 1) + tub + (guns + sight + box(0.95, 0.75, 0.95, paint).at(y=-0.38)).turned(x=-50).at(y=1)


def torpedo(trim=RED, paint=STEEL):
    body = lathe([(0.08, -1.7), (0.3, -0.9), (0.3, 1)], paint) + lathe(
        [(0.31, 1), (0.3, 1.3), (0.22, 1.55), (0.08, 1.68)], trim
    )
    fins = join(
        slab([(0, -1.7), (0.5, -1.75), (0.5, -1.4), (0, -0.9)], 0.06, trim).turned(y=angle)
        for angle in range(0, 360, 90)
    )
    return (
        body
        + fins
        + drum(0.32, 0.12, GUNMETAL).at(y=0.85)
        + drum(0.32, 0.08, GUNMETAL).at(y=-0.6)
        + drum(0.16, 0.2, BRASS).at(y=-1.9)
    ).turned(x=90)


def torpedoes(count, trim=RED, paint=STEEL):
    return join(torpedo(trim, paint).at(y=y, z=-abs(y) * 0.5) for y in _spread(count, 0.88)).turned(x=-32)


def torpedo_tubes(count, trim=RED, paint=STEEL):
    launcher = (
        tube(0.33, 2.3, paint).at(z=-1.2)
        + ball(0.28, trim).scaled(1, 1, 1.9).at(z=1.15)
        + join(tube(0.37, 0.15, GUNMETAL).at(z=z) for z in (-1.15, -0.1, 0.98))
    )
    return _pedestal(trim, 1) + join(launcher.at(x) for x in _spread(count, 0.7)).turned(x=-10).at(y=0.8)


def rocket(trim=RED, paint=PAPER):
    fins = join(
        slab([(0, -1.1), (0.7, -1.45), (0.7, -0.95), (0, -0.3)], 0.07, trim).turned(y=angle)
        for angle in range(0, 360, 90)
    )
    body = lathe([(0.24, -1.2), (0.33, -0.8), (0.33, 0.7)], paint) + lathe(
        [(0.34, 0.7), (0.25, 1.15), (0.02, 1.65)], trim
    )
    flame = lathe([(0.01, -2.1), (0.24, -1.45), (0.18, -1.2)], AMBER).glowing()
    return (body + fins + flame + drum(0.345, 0.12, GUNMETAL).at(y=0.4)).turned(x=48)


def rocket_rack(columns, rows, trim=RED, paint=STEEL):
    width, height = 0.52 * columns + 0.2, 0.52 * rows + 0.2
    nose = tube(0.23, 0.04, INK) + lathe([(0.18, 0), (0.18, 0.2), (0.02, 0.62)], trim, 12).turned(x=90)
    noses = join(nose.at(x, y, 0.85) for x in _spread(columns, 0.52) for y in _spread(rows, 0.52))
    pod = box(width, height, 1.7, paint).at(y=-height / 2) + box(width + 0.08, height + 0.08, 0.25, trim).at(
        0, -height / 2 - 0.04, -0.3
    )
    return _pedestal(trim) + drum(0.4, 0.9, SLATE) + (pod + noses).turned(x=-24).at(y=0.85 + height / 2)


def armour(layers, trim=CYAN, paint=STEEL, core=False):
    outline = np.array(
        [(0, 1.15), (0.95, 0.85), (0.95, -0.15), (0.6, -0.8), (0, -1.2), (-0.6, -0.8), (-0.95, -0.15), (-0.95, 0.85)]
    )
    plate = slab(outline, 0.22, paint, 0.92) + join(ball(0.075, GUNMETAL, 8).at(x, y, 0.22) for x, y in outline * 0.8)
    backing = join(slab(outline, 0.18, SLATE).at(0.16 * i, 0, -0.32 * i) for i in range(1, layers))
    boss = hull([*((x, y, 0.2) for x, y in outline * 0.6), (0, 0.35, 0.45), (0, -0.25, 0.45)], trim)
    return plate + backing + (boss.glowing() if core else boss)


def shells(count=3, trim=RED):
    shell = (
        drum(0.36, 0.12, BRASS)
        + lathe([(0.31, 0), (0.31, 1.2), (0.27, 1.3)], AMBER)
        + drum(0.29, 0.14, trim).at(y=1.3)
        + lathe([(0.27, 1.4), (0.22, 1.8), (0.03, 2.2)], STEEL)
    )
    return join(shell.at(x, 0, -abs(x) * 0.6) for x in _spread(count, 0.7))


def drone(tool, trim, paint=PAPER):
    rotor = hoop(0.46, 0.09, trim) + box(0.8, 0.04, 0.13, GUNMETAL).turned(y=30) + drum(0.11, 0.2, SLATE).at(y=-0.1)
    arm = box(0.16, 0.12, 1, SLATE).at(0, -0.08, 0.6) + rotor.at(0, 0.1, 1.2)
    body = ball(0.62, paint).scaled(1, 0.72, 1.2) + ball(0.22, trim).glowing().at(0, 0.05, 0.62)
    return (
        body
        + join(arm.turned(y=angle) for angle in (60, 130, 230, 300))
        + (drum(0.18, 0.5, GUNMETAL) + tool).at(0, -0.8, 0.25)
    )


def drones():
    """The five drones of the player, each with its own colour and tool."""
    cross = box(0.95, 0.3, 0.3, GREEN).at(y=-0.15) + box(0.3, 0.95, 0.32, GREEN).at(y=-0.47)
    claw = slab([(0.1, 0.1), (0.5, -0.25), (0.2, -0.75), (0.12, -0.3)], 0.25, CYAN).mirrored() + ball(0.25, SLATE)
    return {
        "machinegun": drone(_barrel(0.1, 1.3).at(0.17).mirrored() + box(0.65, 0.36, 0.6, STEEL).at(y=-0.18), ORANGE),
        "laser": drone(
            tube(0.2, 0.9, STEEL)
            + hoop(0.24, 0.08, VIOLET).turned(x=90).at(z=0.55)
            + lathe([(0.14, 0), (0.03, 1)], VIOLET).glowing().turned(x=90).at(z=0.85),
            VIOLET,
        ),
        "heal": drone(cross.glowing().at(0, -0.15, 0.3), GREEN),
        "repair": drone(claw.at(0, 0, 0.2), CYAN),
        "mining": drone(
            lathe([(0.02, -0.9), (0.24, -0.5), (0.18, -0.48), (0.36, -0.2), (0.3, -0.18), (0.44, 0.1)], AMBER, 10).at(
                z=0.2
            ),
            AMBER,
        ),
    }
