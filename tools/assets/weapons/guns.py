"""The five weapons. The player sees them from behind at arm's length, so their backs carry the detail."""

from modelling.colour import AMBER, BLACK, CYAN, GLASS, GUNMETAL, LIGHT_STEEL, ORANGE, RED, STEEL, WHITE, rgb, shade
from modelling.mesh import Mesh, Node, numbered
from modelling.shapes import block, drum, lathe, loft, plan, prism, rod, slab, tube

ARMOUR = rgb("#A3B1C0")
OLIVE = rgb("#5E7A5C")
BRASS = rgb("#D9A441")


def _weapon(carriage, trunnion, cradle, muzzles):
    pitch = Node("Pitch", trunnion, numbered("Muzzle", muzzles), cradle)
    return [Node("Yaw", children=[pitch], mesh=carriage)]


def _race(radius):
    return lathe([(radius, 0), (radius, 0.035), (radius - 0.03, 0.06)], [GUNMETAL, STEEL], 12, top=STEEL)


def gun_barrel(length, radius, sides=8):
    profile = [(1.5, 0), (1.5, 0.28), (1.05, 0.32), (0.85, 0.87), (1.25, 0.88), (1.25, 1)]
    colours = [STEEL, STEEL, GUNMETAL, BLACK, BLACK]
    return tube([(radius * r, length * z) for r, z in profile], colours, sides, front=BLACK)


def gunhouse(colour, roof, stripe):
    """The sloped armour of a turret, which enemy ships also carry as fixed decoration."""
    rings = [plan(0.66, 0.8, 0.06, -0.04, 0.14, 0.08), plan(0.68, 0.82, 0.13, -0.05, 0.14, 0.08),
             plan(0.61, 0.71, 0.26, -0.085, 0.13, 0.08), plan(0.59, 0.68, 0.295, -0.095, 0.125, 0.08),
             plan(0.52, 0.58, 0.36, -0.115, 0.11, 0.07)]
    return loft(rings, [shade(colour, 0.8), colour, stripe, colour], top=roof, bottom=GUNMETAL)


def turret():
    house = Mesh(_race(0.32), gunhouse(ARMOUR, LIGHT_STEEL, AMBER))
    house.add(lathe([(0.085, 0), (0.085, 0.035), (0.06, 0.06)], [STEEL, WHITE], top=WHITE), (0.11, 0.36, -0.22))
    house.add(block(0.13, 0.018, 0.17, GUNMETAL, STEEL), (-0.11, 0.36, -0.22))
    house.add_pair(block(0.06, 0.045, 0.1, STEEL, LIGHT_STEEL, taper=0.008), (0.12, 0.36, 0.05))
    house.add(tube([(0.035, -0.39), (0.035, 0.39)], STEEL, 6, GLASS, GLASS), (0, 0.27, -0.27), yaw=90)
    house.add(slab(0.17, 0.17, 0.03, STEEL), (0.1, 0.2, -0.445), pitch=10)
    for height in (0.14, 0.19, 0.24):
        house.add(slab(0.15, 0.022, 0.05, GUNMETAL), (-0.11, height, -0.45 + (height - 0.14) * 0.15))
    house.add(rod((-0.2, 0.36, -0.35), (-0.2, 0.6, -0.38), 0.005, BLACK))
    guns = Mesh().add_pair(gun_barrel(0.88, 0.034), (0.11, 0, 0))
    guns.add_pair(tube([(0.085, -0.06), (0.08, 0.12), (0.05, 0.19)], rgb("#E4DCC8")), (0.11, 0, 0))
    return _weapon(house, (0, 0.23, 0.2), guns, [(-0.11, 0, 0.88), (0.11, 0, 0.88)])


def machinegun():
    stand = _race(0.27).add(lathe([(0.17, 0.06), (0.1, 0.2)], STEEL, top=STEEL))
    stand.add_pair(prism([(-0.13, 0.1), (0.13, 0.1), (0.06, 0.36), (-0.06, 0.36)], 0.035, ARMOUR), (0.17, 0, 0))
    stand.add_pair(slab(0.2, 0.32, 0.02, ARMOUR), (0.25, 0.24, 0.17), pitch=-16, yaw=24)
    stand.add_pair(slab(0.204, 0.04, 0.026, ORANGE), (0.233, 0.385, 0.132), pitch=-16, yaw=24)
    gun = Mesh().add(slab(0.3, 0.13, 0.36, GUNMETAL, STEEL, cut=0.03), (0, 0, -0.03))
    jacket = tube([(0.05, 0.14), (0.05, 0.24), (0.02, 0.24)], STEEL)
    for x, y in ((0, 0.027), (0.024, -0.014), (-0.024, -0.014)):
        jacket.add(rod((x, y, 0.2), (x, y, 0.66), 0.013, BLACK))
    for z in (0.42, 0.62):
        jacket.add(tube([(0.048, z), (0.048, z + 0.03)], LIGHT_STEEL, 6, GUNMETAL, GUNMETAL))
    gun.add_pair(jacket, (0.08, 0, 0))
    magazine = tube([(0.1, -0.05), (0.1, -0.015), (0.1, 0.015), (0.1, 0.05)], [OLIVE, BRASS, OLIVE], 10, OLIVE, OLIVE)
    gun.add_pair(magazine, (0.25, 0, -0.13), yaw=90)
    gun.add_pair(rod((0.07, -0.06, -0.27), (0.07, 0.05, -0.24), 0.015, BLACK))
    gun.add(tube([(0.035, -0.08), (0.04, 0.08)], GUNMETAL, 6, GLASS, ORANGE), (0, 0.1, 0))
    return _weapon(stand, (0, 0.31, 0), gun, [(-0.08, 0, 0.68), (0.08, 0, 0.68)])


def torpedo_tube():
    bank = _race(0.28).add(block(0.46, 0.08, 0.42, STEEL), (0, 0.05, 0))
    profile = [(0.03, -0.5), (0.08, -0.45), (0.08, 0.28), (0.08, 0.35), (0.08, 0.42), (0.06, 0.42), (0.05, 0.5),
               (0, 0.56)]
    pipe = tube(profile, [GUNMETAL, ARMOUR, AMBER, ARMOUR, BLACK, RED, RED], back=BRASS)
    offsets = (-0.17, 0, 0.17)
    for x in offsets:
        bank.add(pipe, (x, 0.19, 0))
    for z in (-0.3, 0.12):
        bank.add(slab(0.52, 0.175, 0.04, GUNMETAL), (0, 0.19, z))
    bank.add(block(0.2, 0.1, 0.22, LIGHT_STEEL, WHITE, cut=0.04, taper=0.02), (0, 0.26, -0.1))
    return _weapon(bank, (0, 0.19, 0), None, [(x, 0, 0.56) for x in offsets])


def rocket_rack():
    stand = _race(0.26).add(prism([(-0.16, 0.06), (0.16, 0.06), (0.07, 0.38), (-0.07, 0.38)], 0.11, STEEL, ARMOUR))
    outlines = [plan(0.24, 0.3, z, 0, 0.035, 0.035) for z in (-0.27, 0.1, 0.17, 0.27)]
    pod = Mesh().add(loft(outlines, [LIGHT_STEEL, RED, LIGHT_STEEL], GUNMETAL, GUNMETAL), pitch=90)
    nose = tube([(0.052, 0.27), (0.052, 0.31), (0, 0.43)], [WHITE, RED], 6)
    nozzle = tube([(0.035, -0.27), (0.055, -0.32), (0.02, -0.28)], [STEEL, BLACK], 6, front=ORANGE)
    for y in (-0.07, 0.07):
        pod.add(nose, (0, y, 0)).add(nozzle, (0, y, 0))
    muzzles = [(x, y, 0.43) for y in (0.07, -0.07) for x in (-0.18, 0.18)]
    return _weapon(stand, (0, 0.33, 0), Mesh().add_pair(pod, (0.18, 0, 0)), muzzles)


def laser():
    stand = _race(0.3).add(lathe([(0.25, 0.06), (0.24, 0.09), (0.16, 0.16)], [CYAN, WHITE], 12, top=STEEL))
    stand.add_pair(prism([(-0.17, 0.08), (0.14, 0.08), (0.06, 0.37), (-0.08, 0.37)], 0.05, WHITE), (0.19, 0, 0))
    stand.add_pair(drum(0.055, 0.02, GUNMETAL, CYAN), (0.215, 0.3, -0.01), roll=-90)
    body = [(0.07, -0.33), (0.13, -0.28), (0.15, -0.16), (0.15, -0.12), (0.15, 0.1), (0.08, 0.24), (0.035, 0.24),
            (0.035, 0.68), (0, 0.76)]
    emitter = tube(body, [GUNMETAL, WHITE, CYAN, WHITE, WHITE, GUNMETAL, GUNMETAL, CYAN], back=CYAN)
    for index in range(4):
        z, radius = 0.29 + index * 0.09, 0.085 - index * 0.008
        emitter.add(tube([(radius, z), (radius, z + 0.035)], CYAN, 8, CYAN, CYAN))
    prong = Mesh().add(prism([(0.1, 0.1), (0.8, 0.07), (0.62, 0.125), (0.1, 0.15)], 0.04, WHITE))
    emitter.add_pair(prong, roll=90)
    for z in (-0.08, -0.02, 0.04):
        emitter.add(slab(0.12, 0.05, 0.022, GUNMETAL), (0, 0.15, z))
    return _weapon(stand, (0, 0.3, 0), emitter, [(0, 0, 0.78)])


GUNS = [turret, machinegun, torpedo_tube, rocket_rack, laser]
