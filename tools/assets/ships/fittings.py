"""Deckhouses, funnels, masts and the small things that make a hull a ship. All stand on the origin."""

import numpy as np

from modelling.colour import AMBER, BLACK, CYAN, GUNMETAL, LIGHT_STEEL, ORANGE, RED, STEEL, WHITE, mix, rgb, shade
from modelling.mesh import Mesh, unit
from modelling.shapes import FOOT_SHADE, ball, block, drum, lathe, loft, plan, prism, rod, slab, tube
from weapons.guns import gunhouse


def deckhouse(livery, width, height, length, windows=None, nose=0.16, taper=0.04):
    """One storey. `windows` is "bridge" for a band of panes, "ports" for scuttles, or None."""
    low = plan(width, length, 0, 0, nose, 0.06)
    high = plan(width - 2 * taper, length - 2 * taper, height, 0, nose, 0.06)
    house = loft([low, high], livery.walls, top=livery.roof, foot=FOOT_SHADE)
    for i in range(len(low)):
        wall = np.array([low[i - 1], low[i], high[i], high[i - 1]])
        if windows == "bridge":
            house.add(_panes(wall, 0.17, 0.4, (0.45, 0.8), livery.glass))
        elif windows == "ports":
            house.add(_panes(wall, 0.27, 0.13, (1 - 0.17 / height, 1 - 0.1 / height), livery.glass), detail=True)
    if windows == "bridge":
        house.add(slab(width + 0.03, 0.04, length + 0.03, livery.accent, livery.roof, cut=nose * 0.6), (0, height, 0))
    return house


def _panes(wall, pitch, half_width, heights, colour):
    outward = unit(wall.mean(axis=0) * (1, 0, 1))
    count = int(np.linalg.norm(wall[1] - wall[0]) / pitch)
    panes = Mesh()
    for index in range(count):
        left, right = (index + 0.5 - half_width) / count, (index + 0.5 + half_width) / count
        corners = ((left, heights[0]), (right, heights[0]), (right, heights[1]), (left, heights[1]))
        points = [mix(mix(wall[0], wall[1], u), mix(wall[3], wall[2], u), v) + outward * 0.012 for u, v in corners]
        glint = mix(colour, WHITE, 0.22)
        panes.polygon(points, [colour, colour, glint, glint], outward)
    return panes


def funnel(livery, width, height, length, rake):
    def ring(share, swell=0.0):
        size, cut = 1 - 0.18 * share, width * 0.25
        return plan(width * size + swell, length * size + swell, height * share, -rake * share, cut, cut)
    rings = [ring(0), ring(0.56), ring(0.62), ring(0.76), ring(0.88), ring(0.88, 0.05), ring(1, 0.03),
             ring(1, -0.06), ring(0.93, -0.06)]
    colours = [livery.funnel, livery.boot, livery.accent, livery.funnel, BLACK, GUNMETAL, BLACK, BLACK]
    stack = loft(rings, colours, top=BLACK, foot=FOOT_SHADE)
    pipe = rod((width / 2, 0, 0), (width * 0.44, height * 0.8, -rake * 0.8), 0.02, STEEL)
    return stack.add_pair(pipe, detail=True)


def pole_mast(colour, height, yards=2):
    mast = rod((0, 0, 0), (0, height, 0), 0.04, colour, tip=0.014)
    for index in range(yards):
        y, span = height * (0.6 + 0.2 * index), 0.42 - 0.15 * index
        mast.add(rod((-span, y, 0), (span, y, 0), 0.016, colour), detail=True)
    return mast.add(rod((0, height * 0.62, 0), (0, height * 0.78, -0.3), 0.014, colour), detail=True)


def tripod_mast(livery, height):
    top = height * 0.55
    mast = Mesh().add_pair(rod((0.22, -0.3, -0.32), (0, top, 0), 0.03, livery.mast))
    mast.add(pole_mast(livery.mast, height))
    return mast.add(lathe([(0.05, 0), (0.16, 0.07), (0.16, 0.13), (0.16, 0.18), (0.18, 0.21)],
                          [livery.walls, livery.walls, livery.glass, livery.walls], top=livery.roof), (0, top - 0.1, 0))


def lattice_mast(colour, height):
    levels = [plan(size, size, y * height * 0.6) for size, y in ((0.36, 0), (0.28, 0.36), (0.21, 0.7), (0.15, 1))]
    mast = Mesh(*(rod(foot, head, 0.02, colour, 3) for foot, head in zip(levels[0], levels[-1])))
    for low, high in zip(levels, levels[1:]):
        for i in range(4):
            mast.add(rod(low[i - 1], high[i], 0.012, colour, 3), detail=True)
    mast.add(slab(0.34, 0.03, 0.4, colour), (0, height * 0.6, 0.04))
    mast.add(radar_array(0.5), (0, height * 0.61, 0.12), yaw=50)
    return mast.add(pole_mast(colour, height * 0.4, 1), (0, height * 0.6, -0.1))


def sensor_mast(livery, height):
    """A faceted pyramid with flat radar faces."""
    body = height * 0.55
    mast = block(0.56, body, 0.62, livery.walls, livery.roof, cut=0.08, taper=0.16)
    lean = np.degrees(np.arctan(0.16 / body))
    panel = Mesh().add(slab(0.2, 0.24, 0.09, livery.glass), (0, body * 0.45, 0.2), pitch=-lean)
    for yaw in (0, 90, 180, 270):
        mast.add(panel, yaw=yaw, detail=True)
    return mast.add(radome(0.15), (0, body, 0)).add(pole_mast(livery.mast, height * 0.45, 1), (0, body, -0.13))


def radar_array(width):
    array = rod((0, 0, 0), (0, 0.12, 0), 0.025, STEEL)
    return array.add(slab(width, width * 0.3, 0.03, GUNMETAL), (0, 0.1 + width * 0.14, 0), pitch=-15)


def radome(radius):
    return drum(radius * 0.55, radius * 0.7, STEEL, sides=6).add(ball(radius, WHITE), (0, radius * 1.4, 0))


def dish(radius, colour):
    bowl = tube([(0, -0.3 * radius), (0.6 * radius, -0.2 * radius), (radius, 0.1 * radius), (0, -0.15 * radius)],
                [STEEL, STEEL, colour]).add(rod((0, 0, 0), (0, 0, radius * 0.7), 0.015, BLACK))
    return rod((0, 0, 0), (0, radius, 0), 0.04, STEEL).add(bowl, (0, radius * 1.1, 0.05), pitch=-25)


def director(livery):
    """A gunnery rangefinder."""
    hood = block(0.26, 0.17, 0.26, livery.walls, livery.roof, cut=0.05, taper=0.02)
    return hood.add(tube([(0.035, -0.3), (0.035, 0.3)], STEEL, 6, livery.glass, livery.glass), (0, 0.1, 0), yaw=90)


def fixed_turret(livery, barrels, reach=0.85):
    """A gun that is only for show."""
    turret = drum(0.3, 0.07, GUNMETAL).add(gunhouse(livery.walls, livery.roof, livery.accent))
    barrel = tube([(0.055, 0), (0.032, reach)], GUNMETAL, 5, front=BLACK)
    for x in (np.arange(barrels) - (barrels - 1) / 2) * 0.15:
        turret.add(barrel, (x, 0.22, 0.15), pitch=-12)
    return turret


def flak_gun(livery):
    profile = [(0.14, 0), (0.17, 0.11), (0.14, 0.11), (0.14, 0.05)]
    tub = lathe(profile, [livery.walls, livery.accent, STEEL], 6, GUNMETAL)
    tub.add(block(0.12, 0.17, 0.12, STEEL))
    return tub.add_pair(rod((0.03, 0.14, -0.05), (0.03, 0.32, 0.26), 0.013, BLACK, 3))


def mount_pad(livery, radius, height):
    """The barbette under a weapon, with a hatch that shows while it is empty. Only its core is kept at a distance."""
    pad = lathe([(radius, -height), (radius, -0.035), (radius * 1.05, -0.03), (radius * 1.05, 0), (radius * 0.86, 0)],
                [livery.walls, livery.accent, livery.accent, LIGHT_STEEL], 12, top=GUNMETAL)
    pad.add(drum(radius * 0.45, 0.014, STEEL, sides=6))
    core = drum(radius * 0.85, height - 0.02, livery.walls, GUNMETAL, sides=5)
    return Mesh().add(pad, detail=True).add(core, (0, -height, 0))


def boat(colour):
    rings = [[(0, y, -0.3), (x * 0.8, y, -0.28), (x, y, 0.05), (0, y, bow), (-x, y, 0.05), (-x * 0.8, y, -0.28)]
             for x, y, bow in ((0.04, 0.03, 0.24), (0.11, 0.13, 0.35), (0.115, 0.155, 0.36))]
    hull = loft(rings, [WHITE, colour], top=shade(colour, 0.85)).add(block(0.13, 0.06, 0.24, WHITE), (0, 0.155, -0.06))
    for z in (-0.2, 0.17):
        hull.add(rod((-0.14, 0, z), (-0.12, 0.3, z), 0.013, STEEL, 3))
        hull.add(rod((-0.12, 0.3, z), (0.03, 0.34, z), 0.013, STEEL, 3))
    return hull


def life_ring():
    ring = Mesh()
    for quarter, colour in enumerate((ORANGE, WHITE) * 2):
        angles = np.radians(quarter * 90 + np.array([0, 45, 90]))
        section = ((0.035, 0), (0.05, 0.022), (0.066, 0))
        ring.add(loft([[(x, r * np.sin(a), r * np.cos(a)) for r, x in section] for a in angles], colour))
    return ring


def ventilator(colour):
    cowl = tube([(0.02, -0.05), (0.065, 0.06)], colour, 6, front=RED, back=colour)
    return rod((0, 0, 0), (0, 0.2, 0), 0.035, colour, 5).add(cowl, (0, 0.21, 0))


def hatch(width, length, colour):
    return block(width, 0.035, length, GUNMETAL, colour)


def ammunition_box():
    olive = rgb("#6B8866")
    box = block(0.24, 0.085, 0.13, olive).add(block(0.255, 0.025, 0.145, shade(olive, 1.15)), (0, 0.085, 0))
    box.add_pair(block(0.02, 0.114, 0.152, GUNMETAL), (0.07, 0, 0))
    return box.add(block(0.06, 0.03, 0.136, AMBER), (0, 0.035, 0))


def bollards():
    return Mesh(*(Mesh().add(drum(0.028, 0.07, BLACK, STEEL, 5), (0, 0, z)) for z in (-0.05, 0.05)))


def anchor(colour):
    """Hangs from the origin, flat against the starboard side."""
    shank = rod((0, 0, 0), (0, -0.2, 0), 0.018, colour, 3)
    return Mesh(shank, *(rod((0, -0.2, 0), (0, -0.11, z), 0.022, colour, 3, tip=0.006) for z in (-0.09, 0.09)))


def flag(colours, length=0.42, height=0.24):
    """Streams astern from the origin, one stripe a colour."""
    cloth = Mesh()
    ripple = [(0, 0, 0), (0.04, -0.01, -length * 0.35), (-0.03, -0.02, -length * 0.7), (0.02, -0.05, -length)]
    for stripe, colour in enumerate(colours):
        head, foot = (np.add(ripple, (0, -height * edge / len(colours), 0)) for edge in (stripe, stripe + 1))
        for i in range(3):
            cloth.sheet([head[i], head[i + 1], foot[i + 1], foot[i]], colour)
    return cloth


def bunting(start, end, count):
    """A line dressed with signal flags."""
    start, end = np.array(start), np.array(end)
    line = rod(start, end, 0.005, GUNMETAL, 3)
    for index in range(count):
        a, b = (mix(start, end, (index + share) / count) for share in (0.2, 0.85))
        line.sheet([a, b, (a + b) / 2 - (0, 0.17, 0)], (RED, WHITE, AMBER, CYAN)[index % 4])
    return line


def crane(colour, height, reach):
    tip = (0, height + reach * 0.4, reach)
    derrick = drum(0.11, height, colour, sides=6).add(block(0.3, 0.24, 0.36, colour, GUNMETAL), (0, height * 0.5, 0))
    derrick.add_pair(rod((0.1, height * 0.6, 0.1), tip, 0.04, colour, tip=0.025))
    derrick.add(rod((0, height, 0), (0, height + 0.45, -0.1), 0.035, colour))
    derrick.add(rod((0, height + 0.45, -0.1), tip, 0.012, BLACK, 3))
    hook = np.subtract(tip, (0, 0.5, 0))
    return derrick.add(rod(tip, hook, 0.012, BLACK, 3)).add(ball(0.07, GUNMETAL, 5, 2), hook)


def container(colour):
    box = block(0.42, 0.38, 0.95, colour, shade(colour, 1.1))
    for z in (-0.3, 0, 0.3):
        box.add(block(0.445, 0.392, 0.04, shade(colour, 0.75)), (0, 0, z), detail=True)
    return box


def missile_battery(livery):
    battery = block(0.4, 0.16, 0.4, GUNMETAL)
    cell = tube([(0.1, -0.42), (0.1, 0.36), (0.075, 0.37), (0, 0.6)], [livery.walls, BLACK, RED], 6, back=BLACK)
    return battery.add_pair(cell, (0.12, 0.3, 0), pitch=-28)


def depth_charges():
    rack = prism([(-0.3, 0), (0.3, 0), (0.3, 0.1), (-0.3, 0.03)], 0.16, GUNMETAL)
    barrel = tube([(0.075, -0.1), (0.075, 0.1)], rgb("#C8862D"), 6, BLACK, BLACK)
    for index in range(3):
        rack.add(barrel, (0, 0.11 + index * 0.02, -0.18 + index * 0.17), yaw=90)
    return rack
