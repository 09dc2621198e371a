"""An environment being laid out, and its nodes."""

import numpy as np

from modelling.mesh import Mesh, Node, numbered
from modelling.shapes import convex_prism

PLAY_AREA_REACH = 100
SECTORS = 8
PLANT_SIZE = 5
CORNERS = [np.array([x, 0, z]) for x, z in ((91, 91), (91, -91), (-91, -91), (-91, 91))]


class Environment:
    def __init__(self, name, climate, seed):
        self.name = name
        self.climate = climate
        self.seed = seed
        self.random = np.random.default_rng(seed)
        self.scenery = Mesh()
        self.obstacles = []
        self.plants = []

    def add(self, mesh, *at, **placement):
        """Adds scenery. Nothing collides with it, so it must keep out of the play area."""
        placed = Mesh().add(mesh, *at, **placement)
        if (abs(placed.points()[:, ::2]).max(axis=1) < PLAY_AREA_REACH).any():
            raise ValueError(f"{self.name}: scenery near {placed.points().mean(axis=0).round()} is in the play area")
        self.scenery.add(placed)

    def add_obstacle(self, mesh, at):
        self.scenery.add(mesh, at)
        shape = convex_prism(mesh.points(), -2, 6)
        self.obstacles.append(Node(f"Obstacle{len(self.obstacles)}", at, mesh=shape, material=None))

    def plant(self, tree, places, sizes=(0.8, 1.3)):
        for place in places:
            self.add(tree, place, yaw=self.random.uniform(0, 360), scale=self.random.uniform(*sizes))

    def mark_plants(self, places):
        self.plants += [place + (0, PLANT_SIZE * 0.42, 0) for place in places]

    def nodes(self):
        sectors = [Mesh() for _ in range(SECTORS)]
        for face in self.scenery.faces:
            x, _, z = face.points[0]
            sectors[int(np.arctan2(x, z) / (2 * np.pi) % 1 * SECTORS) % SECTORS].faces.append(face)
        return [
            Node("Scenery", children=[Node(f"Sector{index}", mesh=mesh, material="Scenery")
                                      for index, mesh in enumerate(sectors)]),
            Node("Obstacles", children=self.obstacles),
            Node("Vegetation", children=numbered("Plant", self.plants)),
            Node("Sun", pitch=self.climate.sun_pitch, yaw=self.climate.sun_yaw),
        ]
