"""Drones. Each kind has its own outline and one signal colour; the player's are white, the enemy's dark."""

from modelling.colour import AMBER, BLACK, CYAN, GLASS, GREEN, GUNMETAL, ORANGE, RED, STEEL, VIOLET, WHITE, rgb
from modelling.mesh import Mesh, Node, circle_positions, numbered
from modelling.shapes import ball, drum, lathe, loft, prism, rod, slab, tube

RUST = rgb("#B4532F")
CHARCOAL = rgb("#3B3E45")


def _drone(body, fire_pivots):
    turn = Node("Turn", children=numbered("FirePivot", fire_pivots), mesh=body)
    return [Node("Tilt", children=[turn]), Node("MarkerAnchor", (0, 0.9, 0))]


def _fan(radius, colour):
    duct = [(radius * 0.8, -0.05), (radius, -0.04), (radius, 0.04), (radius * 0.8, 0.06), (radius * 0.8, -0.05)]
    fan = lathe(duct, [GUNMETAL, colour, colour, GUNMETAL], 10).add(ball(radius * 0.25, STEEL, 6, 2))
    for yaw in (20, 80, 140):
        fan.add(slab(radius * 1.6, 0.012, radius * 0.22, BLACK), yaw=yaw)
    return fan


def _with_fans(body, positions, radius, colour):
    for x, y, z in positions:
        body.add(rod((0, 0, z * 0.3), (x * 0.8, y - 0.03, z * 0.8), 0.035, GUNMETAL))
        body.add(_fan(radius, colour), (x, y, z))
    return body


def _wing(root, tip, span, colour, rise=0.0):
    """A starboard wing; `root` and `tip` are the z of its trailing and leading edges."""
    def section(x, y, edges, thickness):
        middle = (edges[0] + edges[1]) / 2
        return [(x, y, edges[0]), (x, y + thickness, middle), (x, y, edges[1]), (x, y - thickness, middle)]
    return loft([section(0, 0, root, 0.05), section(span, rise, tip, 0.015)], colour, top=colour)


def drone_heal():
    body = ball(0.3, [GUNMETAL, WHITE, WHITE, WHITE, GREEN], 8, 5)
    cross = Mesh(slab(0.26, 0.085, 0.05, GREEN), slab(0.085, 0.26, 0.052, GREEN))
    for yaw, position in zip((0, 90, 180, 270), circle_positions(0.265, 4)):
        body.add(cross, position, yaw=yaw)
    body.add(lathe([(0, -0.44), (0.1, -0.33), (0.06, -0.25)], [GREEN, STEEL], 6))
    corners = [(x, 0.17, z) for x in (-0.42, 0.42) for z in (-0.42, 0.42)]
    return _drone(_with_fans(body, corners, 0.21, GREEN), [(0, -0.42, 0)])


def drone_repair():
    body = slab(0.42, 0.3, 0.6, WHITE, CYAN, cut=0.09).add(slab(0.22, 0.1, 0.04, GLASS), (0, 0.03, 0.3))
    body.add_pair(tube([(0.04, -0.42), (0.08, -0.37), (0.08, 0)], CYAN, 6, CYAN, STEEL), (0.11, 0.2, 0))
    arm = Mesh(rod((0.14, -0.12, 0.05), (0.22, -0.4, 0.1), 0.035, STEEL))
    arm.add(ball(0.06, CYAN, 6, 3), (0.22, -0.4, 0.1)).add(rod((0.22, -0.4, 0.1), (0.14, -0.38, 0.42), 0.03, STEEL))
    for y in (-0.46, -0.3):
        arm.add(rod((0.14, -0.38, 0.4), (0.11, y, 0.58), 0.035, AMBER, tip=0.005))
    body.add_pair(arm)
    return _drone(_with_fans(body, [(-0.53, 0.1, 0), (0.53, 0.1, 0)], 0.3, CYAN), [(0, -0.36, 0.55)])


def drone_laser():
    hull = [(0.08, -0.55), (0.17, -0.35), (0.18, 0), (0.1, 0.4), (0.1, 0.46), (0, 0.62)]
    body = tube(hull, [GUNMETAL, WHITE, WHITE, GUNMETAL, VIOLET], 6, back=VIOLET)
    body.add(tube([(0.22, 0.26), (0.26, 0.3), (0.22, 0.36), (0.22, 0.26)], VIOLET, 10))
    body.add(ball(0.1, GLASS, 6, 3), (0, 0.13, 0), scale=(1, 0.8, 2))
    body.add_pair(_wing((-0.45, 0.1), (-0.05, 0.18), 0.62, WHITE, -0.1))
    body.add_pair(tube([(0, -0.25), (0.055, -0.05), (0, 0.55)], VIOLET, 4), (0.62, -0.1, 0))
    body.add_pair(_wing((-0.5, -0.15), (-0.62, -0.48), 0.45, VIOLET), roll=60)
    return _drone(body, [(0, 0, 0.62)])


def drone_machinegun():
    body = prism([(-0.3, -0.12), (0.3, -0.16), (0.46, -0.04), (0.2, 0.17), (-0.3, 0.14)], 0.3, ORANGE, WHITE)
    body.add(slab(0.22, 0.03, 0.2, GLASS), (0, 0.075, 0.325), pitch=39)
    body.add(rod((0, 0.04, -0.3), (0, 0.1, -0.72), 0.07, WHITE, tip=0.03))
    body.add(_fan(0.14, ORANGE), (0, 0.12, -0.72), roll=90).add(drum(0.05, 0.16, GUNMETAL), (0, 0.14, 0))
    body.add(_fan(0.45, ORANGE), (0, 0.32, 0)).add(slab(0.6, 0.04, 0.16, STEEL), (0, -0.12, 0))
    gun = tube([(0.075, -0.16), (0.075, 0.16), (0.03, 0.2), (0.03, 0.52), (0.045, 0.6)],
               [GUNMETAL, ORANGE, BLACK, BLACK], 6, BLACK, STEEL)
    return _drone(body.add_pair(gun, (0.3, -0.17, 0)), [(-0.3, -0.17, 0.6), (0.3, -0.17, 0.6)])


def drone_mining():
    hopper = [(0.14, -0.24), (0.3, -0.1), (0.3, -0.02), (0.3, 0.06), (0.33, 0.22), (0.27, 0.22), (0.25, 0.17)]
    body = lathe(hopper, [GUNMETAL, AMBER, BLACK, AMBER, WHITE, GUNMETAL], top=BLACK, bottom=GUNMETAL)
    for position in circle_positions(0.12, 4, 0.22) + [(0, 0.31, 0)]:
        body.add(ball(0.11, rgb("#FFDD66"), 5, 3), position)
    bit = [(0, -0.78), (0.08, -0.6), (0.05, -0.59), (0.13, -0.45), (0.09, -0.44), (0.18, -0.3), (0.08, -0.24)]
    body.add(lathe(bit, [WHITE, GUNMETAL, STEEL, GUNMETAL, STEEL, GUNMETAL], 6))
    return _drone(_with_fans(body, circle_positions(0.56, 3, 0.12), 0.22, AMBER), [(0, -0.78, 0)])


def enemy_drone_scout():
    hull = [(0, -0.6), (0.24, -0.2), (0.28, 0.1), (0.2, 0.32), (0.15, 0.33), (0, 0.42)]
    body = tube(hull, [RUST, CHARCOAL, RUST, BLACK, RED], 6)
    body.add(prism([(-0.4, 0.1), (0.05, 0.2), (-0.55, 0.5)], 0.04, RED))
    body.add_pair(tube([(0.05, -0.1), (0.05, 0.2), (0.025, 0.22), (0.025, 0.55)], BLACK, 6, RED, BLACK),
                  (0.18, -0.24, 0))
    _with_fans(body, [(-0.55, 0.12, -0.05), (0.55, 0.12, -0.05)], 0.28, RUST)
    return _drone(body, [(-0.18, -0.24, 0.55), (0.18, -0.24, 0.55)])


def enemy_drone_striker():
    hull = [(0.12, -0.62), (0.19, -0.4), (0.22, 0.1), (0.22, 0.19), (0.22, 0.28), (0.15, 0.52), (0, 0.8)]
    body = tube(hull, [BLACK, CHARCOAL, AMBER, BLACK, RED, RED], 6, back=AMBER)
    body.add_pair(_wing((-0.45, 0.25), (-0.56, -0.38), 0.68, RUST))
    body.add_pair(prism([(-0.6, -0.16), (-0.25, 0), (-0.62, 0.28)], 0.03, RED), (0.68, 0, 0))
    body.add(prism([(-0.55, 0.1), (-0.05, 0.18), (-0.66, 0.5)], 0.04, RUST))
    return _drone(body, [(0, 0, 0.8)])


DRONES = [drone_heal, drone_repair, drone_laser, drone_machinegun, drone_mining, enemy_drone_scout,
          enemy_drone_striker]
