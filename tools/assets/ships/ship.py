"""A ship under construction: its three parts, its mounts, and the rig that the game's templates stand on."""

from dataclasses import dataclass, field

import numpy as np

from modelling.colour import GLASS, GUNMETAL, WHITE
from modelling.mesh import Mesh, Node, numbered
from modelling.shapes import convex_prism, rod

from . import fittings
from .hull import DECK_EDGE, STATIONS

CENTRE_OF_MASS_HEIGHT = -0.25


@dataclass
class Livery:
    hull: np.ndarray
    strake: np.ndarray
    boot: np.ndarray
    bottom: np.ndarray
    deck: np.ndarray
    walls: np.ndarray
    roof: np.ndarray
    funnel: np.ndarray
    accent: np.ndarray
    mast: np.ndarray = field(default_factory=GUNMETAL.copy)
    glass: np.ndarray = field(default_factory=GLASS.copy)


class Ship:
    def __init__(self, hull, livery, planks):
        self.hull = hull
        self.livery = livery
        self.chassis = hull.plating(livery)
        self.deck = hull.deck(livery.deck, livery.roof, planks)
        self.structure = Mesh()
        self.mounts = []
        self.smoke_points = []
        self.eye = (0, 3, 0)

    def on_deck(self, z, x=0.0):
        return np.array([x, self.hull.deck_height(z), z])

    def fit(self, fitting, z, x=0.0, **placement):
        """Stands a fitting on the main deck: on the centre line, or one on each side."""
        place = self.deck.add_pair if x else self.deck.add
        place(fitting, self.on_deck(z, x), **placement)

    def tower(self, z, storeys, y=None, **style):
        """Stacks storeys (width, height, length, shift ahead, windows). Returns the middle of the top roof."""
        if y is None:
            y = self.hull.deck_height(z - storeys[0][2] / 2) - 0.01
        for width, height, length, shift, windows in storeys:
            self.structure.add(fittings.deckhouse(self.livery, width, height, length, windows, **style),
                               (0, y, z + shift))
            y += height + (0.02 if windows == "bridge" else 0)
        return np.array([0, y, z + storeys[-1][3]])

    def funnel(self, at, width, height, length, rake=0.15):
        self.structure.add(fittings.funnel(self.livery, width, height, length, rake), at)
        self.smoke_points.append(np.add(at, (0, height, -rake)))

    def mount(self, name, at, scale, height, yaw=0):
        """A weapon mount on a barbette that rises `height` from `at`."""
        top = np.add(at, (0, height, 0))
        self.deck.add(fittings.mount_pad(self.livery, 0.36 * scale, height + 0.06), top)
        self.mounts.append(Node(name, top, scale=scale, yaw=yaw))

    def ground_tackle(self, colour=GUNMETAL):
        self.chassis.add_pair(fittings.anchor(colour), self.hull.point(0.935, 0.86, 0.03), yaw=-22, roll=-14,
                              detail=True)
        for t in (0.04, 0.9):
            x, _, z = self.hull.point(t, DECK_EDGE)
            self.fit(fittings.bollards(), z, x - 0.16, detail=True)

    def ensign(self, colours):
        foot = self.on_deck(-self.hull.length / 2 + 0.06)
        head = foot + (0, 0.7, -0.14)
        self.deck.add(rod(foot, head, 0.012, WHITE), detail=True)
        self.deck.add(fittings.flag(colours), head, detail=True)

    def whole(self):
        return Mesh(self.chassis, self.deck, self.structure)

    def rig(self):
        stern, bow = self.hull.point(0, 0)[2], self.hull.point(1, 0)[2]
        reach, offset = self.hull.length * 0.33, self.hull.beam * 0.45
        probes = numbered("Probe", [(x, 0, z) for z in (-reach, 0, reach) for x in (-offset, offset)])
        view = sorted(self.mounts, key=lambda mount: mount.name) + [Node("CameraPoint", self.eye)]
        return [
            Node("View", children=view + numbered("Smoke", self.smoke_points)),
            Node("Collider", mesh=self._collider(), material=None),
            Node("Buoyancy", children=probes + [Node("CenterOfMass", (0, CENTRE_OF_MASS_HEIGHT, 0))]),
            Node("EnginePivot", (0, CENTRE_OF_MASS_HEIGHT, stern * 0.85)),
            _rail("AimRail", self.hull.freeboard * 0.9, -reach, reach),
            _rail("ViewRail", 0, stern, bow),
            Node("MarkerAnchor", (0, self.structure.points()[:, 1].max() + 0.3, 0)),
            Node("WakeBow", (0, 0, bow)),
            Node("WakeStern", (0, 0, stern)),
        ]

    def _collider(self):
        edge = np.array([self.hull.point(t, DECK_EDGE) for t in STATIONS])
        outline = np.concatenate([edge, edge * (-1, 1, 1)])
        return convex_prism(outline, -self.hull.draft, self.hull.freeboard + 0.8, sides=22)


def _rail(name, y, start, end):
    return Node(name, (0, y, 0), [Node("Start", (0, 0, start)), Node("End", (0, 0, end))])
