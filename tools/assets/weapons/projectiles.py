"""What the weapons fire, drawn larger than life so that it can be followed at battle distance."""

from modelling.colour import AMBER, BLACK, GUNMETAL, LIGHT_STEEL, ORANGE, RED, WHITE, rgb
from modelling.mesh import Mesh, Node
from modelling.shapes import prism, tube

HOT = rgb("#FFF1B8")


def _projectile(body):
    return [Node("Body", mesh=body), Node("Trail", (0, 0, body.points()[:, 2].min()))]


def _fins(tail, length, span, colour):
    fin = prism([(tail, 0), (tail + length, 0), (tail + length * 0.4, span), (tail, span)], span * 0.1, colour)
    fins = Mesh()
    for roll in (45, 135, 225, 315):
        fins.add(fin, roll=roll)
    return fins


def shell():
    profile = [(0.05, -0.2), (0.07, -0.14), (0.07, 0.04), (0.05, 0.14), (0, 0.24)]
    return _projectile(tube(profile, [ORANGE, AMBER, HOT, HOT], 6, back=HOT))


def bullet():
    return _projectile(tube([(0, -0.3), (0.035, 0.08), (0, 0.16)], [AMBER, HOT], 4))


def rocket():
    profile = [(0.04, -0.36), (0.07, -0.3), (0.07, 0.16), (0.05, 0.28), (0, 0.4)]
    return _projectile(tube(profile, [GUNMETAL, WHITE, RED, RED], 6, back=HOT).add(_fins(-0.34, 0.24, 0.19, RED)))


def torpedo():
    profile = [(0.03, -0.6), (0.11, -0.35), (0.11, 0.25), (0.11, 0.34), (0.11, 0.45), (0.08, 0.56), (0, 0.62)]
    body = tube(profile, [GUNMETAL, LIGHT_STEEL, AMBER, LIGHT_STEEL, RED, RED], back=BLACK)
    return _projectile(body.add(_fins(-0.6, 0.26, 0.18, GUNMETAL)))


def enemy_torpedo():
    """The player must spot and shoot this one, so it is large and striped and shows a fin above the water."""
    profile = [(0.1, -1.3), (0.34, -0.75), (0.34, 0.1), (0.34, 0.3), (0.34, 0.5), (0.34, 0.7), (0.26, 1.05), (0, 1.3)]
    body = tube(profile, [BLACK, GUNMETAL, AMBER, BLACK, AMBER, RED, RED], back=BLACK)
    body.add(_fins(-1.3, 0.55, 0.55, RED))
    body.add(prism([(-0.65, 0.3), (0.1, 0.3), (-0.45, 0.85), (-0.75, 0.9)], 0.06, RED))
    return _projectile(body)


PROJECTILES = [shell, bullet, rocket, torpedo, enemy_torpedo]
