"""Solids. Upright ones stand on the origin; `colours` is one colour, or a list with one for each band."""

import numpy as np

from .colour import shade
from .mesh import Mesh, area_vector, unit

FOOT_SHADE = 0.78


def loft(rings, colours, top=None, bottom=None, foot=1.0):
    """Skins rings of equally many points. `top` and `bottom` colour the end caps, which are otherwise open;
    `foot` darkens the first ring, which stands in for the soft shadow where a wall meets a deck."""
    rings = np.asarray(rings, float)
    if not isinstance(colours, list):
        colours = [colours] * (len(rings) - 1)
    mesh = Mesh()
    for band, colour in enumerate(colours):
        low, high = rings[band], rings[band + 1]
        dim = shade(colour, foot) if band == 0 else colour
        for i in range(len(low)):
            mesh.polygon([low[i - 1], low[i], high[i], high[i - 1]], [dim, dim, colour, colour])
    is_inside_out = _volume([face.points for face in mesh.faces] + [rings[-1], rings[0][::-1]]) < 0
    if top is not None:
        mesh.polygon(rings[-1], top)
    if bottom is not None:
        mesh.polygon(rings[0][::-1], bottom)
    if is_inside_out:
        mesh.faces = [face._replace(points=face.points[::-1], colours=face.colours[::-1]) for face in mesh.faces]
    return mesh


def _volume(polygons):
    return sum(points.mean(axis=0) @ area_vector(points) for points in polygons)


def plan(width, length, y=0.0, z=0.0, bow=0.0, stern=0.0):
    """A level rectangle whose front and back corners are cut off by `bow` and `stern`."""
    x, half = width / 2, length / 2
    front = [(x, half - bow), (x - bow, half)] if bow else [(x, half)]
    back = [(x - stern, -half), (x, stern - half)] if stern else [(x, -half)]
    starboard = back + front
    outline = starboard + [(-px, pz) for px, pz in reversed(starboard)]
    return np.array([(px, y, pz + z) for px, pz in outline])


def circle(radius, y=0.0, sides=8):
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return np.stack([radius * np.sin(angles), np.full(sides, y), radius * np.cos(angles)], axis=1)


def block(width, height, length, colour, top=None, cut=0.0, taper=0.0, rake=0.0):
    """A box with corners cut by `cut`, walls leaning in by `taper` and its top moved ahead by `rake`."""
    rings = [plan(width, length, 0, 0, cut, cut),
             plan(width - 2 * taper, length - 2 * taper, height, rake, cut, cut)]
    return loft(rings, colour, top=colour if top is None else top, foot=FOOT_SHADE)


def slab(width, height, length, colour, top=None, cut=0.0):
    """A closed box around the origin, for things that are also seen from below."""
    rings = [plan(width, length, y, 0, cut, cut) for y in (-height / 2, height / 2)]
    return loft(rings, colour, top=colour if top is None else top, bottom=colour)


def lathe(profile, colours, sides=8, top=None, bottom=None):
    """Turns (radius, height) pairs about the upright axis."""
    return loft([circle(radius, y, sides) for radius, y in profile], colours, top, bottom)


def drum(radius, height, colour, top=None, sides=8):
    rings = [circle(radius, 0, sides), circle(radius, height, sides)]
    return loft(rings, colour, top=colour if top is None else top, foot=FOOT_SHADE)


def tube(profile, colours, sides=8, front=None, back=None):
    """Turns (radius, z) pairs about the forward axis."""
    return Mesh().add(lathe(profile, colours, sides, front, back), pitch=90)


def ball(radius, colour, sides=8, bands=4):
    angles = np.linspace(0, np.pi, bands + 1)
    return lathe(list(zip(radius * np.sin(angles), -radius * np.cos(angles))), colour, sides)


def rod(start, end, radius, colour, sides=4, tip=None):
    """An open strut between two points, narrowing to the radius `tip`."""
    start, end = np.asarray(start, float), np.asarray(end, float)
    along = unit(end - start)
    across = unit(np.cross(along, (1, 0, 0) if abs(along[1]) > 0.9 else (0, 1, 0)))
    ring = circle(1, 0, sides) @ np.array([across, along, np.cross(along, across)])
    return loft([start + ring * radius, end + ring * (radius if tip is None else tip)], colour)


def prism(profile, width, colour, side=None):
    """Extrudes a convex side view, given as (z, y) pairs, across the centre line."""
    side = colour if side is None else side
    return loft([[(x, y, z) for z, y in profile] for x in (-width / 2, width / 2)], colour, side, side)


def convex_prism(points, low, high, sides=10):
    """An upright collision shape through the outermost of these points."""
    outermost = dict.fromkeys(np.argmax(points @ circle(1, 0, sides).T, axis=0))
    outline = points[list(outermost)] * (1, 0, 1)
    white = np.ones(4)
    return loft([outline + (0, low, 0), outline + (0, high, 0)], white, white, white)
