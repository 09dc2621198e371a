"""The arctic waters: bergs, ice shelves and a lonely station under sharp peaks and a low sun."""

import numpy as np

from modelling.colour import AMBER, ORANGE, RED, mix, rgb, shade, smoothstep
from modelling.mesh import Mesh

from . import props
from .environment import CORNERS, Environment
from .land import SHORE_HEIGHT, Island, bearing, crag
from .props import SNOW
from .sky import Climate

CLIMATE = Climate(horizon="#DCE9F5", middle="#93BCE8", zenith="#3A6CB8", sunlight="#FFE0BC", fill="#A3C0EE",
                  cloud_shadow="#B3BFE4", deep_water="#11466B", sun_pitch=19, sun_yaw=-65, cloud_height=0.5)
DEEP_ICE, PALE_ICE, ROCK = rgb("#45B4DC"), rgb("#D3F1FB"), rgb("#4A6690")

# Bearing, distance, length, depth, height, and what was built there.
ISLANDS = [(10, 185, 110, 60, 24, "station"), (98, 190, 96, 56, 28, "huts"), (165, 180, 70, 46, 13, "lighthouse"),
           (215, 215, 120, 64, 32, "huts"), (282, 180, 100, 56, 20, "station")]
RANGES = [(0, 370, 104), (36, 340, 80), (84, 380, 118), (120, 350, 76), (190, 375, 98), (228, 385, 84),
          (264, 360, 116), (302, 385, 92)]
SHELVES = [(55, 225, 42), (135, 235, 46), (248, 235, 36), (325, 220, 44)]


def _paint_land(centre, normal, random):
    if centre[1] < SHORE_HEIGHT:
        return shade(PALE_ICE, random.uniform(0.92, 1))
    is_bare = normal[1] + random.uniform(-0.07, 0.07) + centre[1] * 0.0022 < 0.56
    return shade(ROCK, random.uniform(0.9, 1.2)) if is_bare else shade(SNOW, random.uniform(0.96, 1))


def _paint_ice(centre, normal, random):
    if normal[1] > 0.55:
        return SNOW
    return mix(DEEP_ICE, PALE_ICE, smoothstep(-3, 8, centre[1] + random.uniform(-2, 2)) * random.uniform(0.8, 1))


def _berg(random, radius, height):
    berg = crag(random, radius, [(1, -1), (0.95, 0.9), (0.75, 1.5)], _paint_ice, sides=8)
    for angle, share in zip(random.uniform(0, 360) + np.array([0, 130, 240]), (1, 0.62, 0.4)):
        profile = [(1, 0), (0.8, height * share * 0.45), (0.3, height * share * 0.92)]
        berg.add(crag(random, radius * 0.58, profile, _paint_ice, 5, lean=0.2), bearing(angle, radius * 0.33))
    return berg


def _shelf(random, radius, height):
    profile = [(0.97, -1), (0.98, height * 0.3), (1, height * 0.9), (0.93, height)]
    return crag(random, radius, profile, _paint_ice, sides=int(radius * 0.6) + 5, lean=0.04)


def _arch(random):
    arch = Mesh()
    for side in (-1, 1):
        pier = crag(random, 6.5, [(1.2, -2), (0.9, 6), (0.75, 14), (0.8, 21), (0.5, 25)], _paint_ice, lean=0.05)
        arch.add(pier, (side * 13, 0, 0), roll=side * 16)
    span = crag(random, 4.6, [(0.1, 0), (1, 3), (0.8, 11), (1, 19), (0.4, 22)], _paint_ice, lean=0.05)
    return arch.add(span.repainted(lambda _, normal: SNOW if normal[0] > 0.3 else PALE_ICE), (11, 20, 0), roll=90)


def _settle(environment, island, landmark):
    if landmark == "lighthouse":
        environment.add(props.lighthouse(), island.summit() - (0, 1, 0))
        return
    if landmark == "station":
        environment.add(props.radar_station(), island.place(np.pi + 0.8, 0.7), yaw=island.facing)
    for angle, walls in zip(np.pi + np.linspace(-0.4, 0.3, 4), (RED, AMBER, RED, ORANGE)):
        environment.add(props.house(walls, SNOW), island.place(angle, 0.86, 1.6),
                        yaw=island.facing + environment.random.uniform(60, 120))


def _outside_play_area(angle, margin):
    direction = bearing(angle, 1)
    return direction * (100 + margin) / abs(direction).max()


def artic():
    environment = Environment("Artic", CLIMATE, seed=23)
    random = environment.random
    for seed, (angle, distance, length, depth, height, landmark) in enumerate(ISLANDS, start=50):
        peaks = [(-0.15, height, 0.65), (0.42, height * 0.6, 0.45)]
        island = Island(seed, bearing(angle, distance), length, depth, peaks, sharpness=1.1, roughness=0.25)
        environment.add(island.mesh(7, _paint_land))
        _settle(environment, island, landmark)
        environment.plant(props.snow_pine(), island.scatter(length // 3, 11))
        environment.mark_plants(island.scatter(length // 5, 9))
    for seed, (angle, distance, height) in enumerate(RANGES, start=70):
        peaks = [(-0.45, height * 0.66, 0.42), (0, height, 0.55), (0.42, height * 0.75, 0.42)]
        environment.add(Island(seed, bearing(angle, distance), 250, 140, peaks, 1.25).mesh(10, _paint_land))
    for angle, distance, radius in SHELVES:
        environment.add(_shelf(random, radius, 14), bearing(angle, distance))
        environment.add(_shelf(random, radius * 0.4, 9), bearing(angle + 12, distance - 24))
    for angle in (72, 256):
        environment.add(_arch(random), bearing(angle, 160), yaw=angle)
    for angle in np.arange(0, 360, 18) + random.uniform(-6, 6, 20):
        radius = random.uniform(4, 10)
        environment.add(_berg(random, radius, radius * random.uniform(1.1, 1.9)),
                        _outside_play_area(angle, random.uniform(22, 42)))
    for angle in random.uniform(0, 360, 60):
        floe = crag(random, random.uniform(1.5, 4.5), [(1, -0.8), (0.92, 0.6)], _paint_ice, sides=6)
        environment.add(floe, _outside_play_area(angle, random.uniform(12, 45)))
    for corner in CORNERS:
        environment.add_obstacle(_berg(random, 7.5, 12), corner)
    return environment
