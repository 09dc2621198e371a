"""Skies: a graded dome and faceted clouds, lit here and ordered so that they need no depth test."""

from dataclasses import dataclass

import numpy as np

from modelling.colour import mix, rgb, smoothstep
from modelling.mesh import Mesh, area_vector, rotation, unit
from modelling.shapes import circle, lathe

RADIUS = 100
ELEVATIONS = [-90, -10, 0, 2, 5, 9, 14, 20, 28, 38, 52, 70, 90]


@dataclass
class Climate:
    horizon: str
    middle: str
    zenith: str
    sunlight: str
    fill: str
    cloud_shadow: str
    deep_water: str
    sun_pitch: float
    sun_yaw: float
    cloud_height: float  # 1 is heaped cumulus; less is flatter

    def towards_sun(self):
        return rotation(self.sun_pitch, self.sun_yaw) @ (0, 0, -1)

    def sky_colour(self, direction):
        elevation = np.degrees(np.arcsin(np.clip(direction[1], 0, 1)))
        stops = np.array([rgb(self.horizon), rgb(self.middle), rgb(self.zenith)])
        colour = np.array([np.interp(elevation, (0, 13, 46), channel) for channel in stops.T])
        glow = max(0, direction @ self.towards_sun()) ** 10 * smoothstep(0, 8, elevation)
        return mix(colour, mix(rgb(self.sunlight), rgb("#FFFFFF"), 0.5), 0.75 * glow)


def sky(climate, seed):
    random = np.random.default_rng(seed)
    puffs = []
    for count, elevations, sizes in ((15, (2.5, 6), (3, 4.6)), (10, (10, 17), (4, 6.2)), (6, (23, 38), (4.5, 7))):
        for index in range(count):
            yaw = (index + random.uniform(0, 0.7)) * 360 / count
            puffs += _cloud(climate, random, yaw, random.uniform(*elevations), random.uniform(*sizes))
    puffs.sort(key=lambda puff: -np.linalg.norm(puff.points().mean(axis=0)))
    return Mesh(_dome(climate), *puffs)


def _dome(climate, sides=24):
    rings = [circle(np.cos(angle), np.sin(angle), sides) for angle in np.radians(ELEVATIONS)]
    dome = Mesh()
    for low, high in zip(rings, rings[1:]):
        for i in range(sides):
            corners = np.array([low[i - 1], low[i], high[i], high[i - 1]])
            dome.polygon(corners * RADIUS, [climate.sky_colour(corner) for corner in corners], -corners.mean(axis=0))
    return dome


def _cloud(climate, random, yaw, elevation, size):
    base = rotation(-elevation, yaw) @ (0, 0, RADIUS * 0.85)
    across = rotation(yaw=yaw) @ (1, 0, 0)
    dome = lathe([(0.88, 0), (1, 0.22), (0.86, 0.64), (0.5, 0.98), (0, 1.1)], rgb("#FFFFFF"), 7, bottom=rgb("#FFFFFF"))
    puffs = []
    for offset in np.linspace(-1, 1, random.integers(5, 7)):
        radius = size * (1 - 0.5 * abs(offset)) * random.uniform(0.75, 1.15)
        at = base * random.uniform(0.99, 1.01) + across * offset * size * 1.35 / climate.cloud_height ** 0.5
        stretch = np.array([1, climate.cloud_height ** 1.5, 1]) / climate.cloud_height ** 0.5
        puff = Mesh().add(dome, at, yaw=random.uniform(0, 360), scale=radius * stretch)
        facing = puff.where(lambda face: area_vector(face.points) @ face.points.mean(axis=0) < 0)
        puffs.append(facing.repainted(lambda points, normal: _cloud_colours(climate, points, normal, base[1], size)))
    return puffs


def _cloud_colours(climate, points, normal, base_height, size):
    lit = mix(rgb("#FFFFFF"), rgb(climate.sunlight), 0.35)
    colours = []
    for point in points:
        rise = (point[1] - base_height) / (size * climate.cloud_height)
        light = np.clip(0.42 + 0.75 * rise + 0.22 * normal @ climate.towards_sun(), 0, 1)
        haze = 0.55 * smoothstep(0.2, 0.02, unit(point)[1])
        colours.append(mix(mix(rgb(climate.cloud_shadow), lit, light), climate.sky_colour(unit(point)), haze))
    return colours
