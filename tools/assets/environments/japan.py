"""The warm archipelago: wooded islands, sea stacks and shrines under a snow-capped volcano."""

import numpy as np

from modelling.colour import WHITE, mix, rgb, shade, smoothstep
from modelling.mesh import Mesh

from . import props
from .environment import CORNERS, Environment
from .land import SHORE_HEIGHT, Island, bearing, crag
from .sky import Climate

CLIMATE = Climate(horizon="#CFE9F2", middle="#86C3EF", zenith="#2F7FD6", sunlight="#FFF0D2", fill="#8FB0D8",
                  cloud_shadow="#B4CDEB", deep_water="#0B4F86", sun_pitch=42, sun_yaw=-55, cloud_height=1)
SAND, MEADOW, FOREST, ROCK = rgb("#F6E5B4"), rgb("#8CC751"), rgb("#3F9150"), rgb("#B8AC96")

# Bearing, distance, length, depth, peaks, and what was built there.
ISLANDS = [
    (4, 172, 100, 56, [(-0.3, 20, 0.6), (0.4, 11, 0.5)], "village"),
    (48, 205, 84, 56, [(0.1, 25, 0.8)], "pagoda"),
    (84, 160, 58, 40, [(0, 9, 0.9)], "lighthouse"),
    (122, 200, 120, 62, [(-0.4, 16, 0.5), (0.25, 27, 0.6)], "village"),
    (176, 168, 86, 50, [(-0.15, 17, 0.8)], "pagoda"),
    (216, 210, 104, 60, [(-0.35, 26, 0.55), (0.35, 18, 0.55)], "village"),
    (252, 162, 70, 44, [(0.05, 13, 0.85)], "pagoda"),
    (298, 190, 104, 56, [(-0.4, 10, 0.5), (0.25, 21, 0.6)], "village"),
    (333, 182, 42, 32, [(0, 7, 0.9)], "lighthouse"),
]
RANGES = [(20, 330, 58), (62, 370, 74), (138, 340, 66), (165, 385, 52), (205, 365, 78), (318, 350, 60), (350, 390, 76)]
SEA_STACKS = [(27, 150), (66, 142), (101, 150), (150, 150), (198, 140), (234, 168), (276, 148), (343, 138)]


def _paint_island(centre, normal, random):
    if centre[1] < SHORE_HEIGHT + 0.15:
        return shade(SAND, random.uniform(0.97, 1.03))
    green = mix(MEADOW, FOREST, smoothstep(1, 24, centre[1] + random.uniform(-3, 3)))
    return shade(ROCK if normal[1] < 0.5 else green, random.uniform(0.95, 1.05))


def _paint_range(centre, normal, random):
    green = mix(rgb("#4E9A5E"), rgb("#3B7A6C"), smoothstep(0, 50, centre[1]))
    return shade(mix(green, rgb("#56849A"), smoothstep(0.62, 0.4, normal[1])), random.uniform(0.96, 1.04))


def _paint_volcano(centre, normal, random):
    if centre[1] + random.uniform(-9, 9) > 72:
        return WHITE
    return mix(rgb("#4C9468"), rgb("#566AA0"), smoothstep(6, 42, centre[1]))


def _paint_stack(centre, normal, random):
    if normal[1] > 0.6 and centre[1] > 1.5:
        return mix(MEADOW, FOREST, random.uniform(0.1, 0.6))
    return shade(ROCK, random.uniform(0.9, 1.1) * (0.72 if centre[1] < 0.6 else 1.05))


def _sea_stack(random, radius, height, tree):
    profile = [(1.05, -1), (0.85, 1), (0.95, height * 0.5), (0.85, height * 0.88), (0.5, height)]
    stack = crag(random, radius, profile, _paint_stack)
    return stack.add(tree, stack.faces[-1].points[-1] - (0, 0.3, 0), scale=radius / 4)


def _islet(random):
    islet = _sea_stack(random, 4.4, 7, props.great_cherry())
    islet.add(crag(random, 7.5, [(1, -1), (0.9, 0.3), (0.6, 0.9)], lambda *_: SAND, sides=10))
    for angle in (40, 170, 280):
        islet.add(crag(random, 1.8, [(1, -1), (0.9, 1), (0.5, 2.2)], _paint_stack, 5), bearing(angle, 5.2))
    return islet


def _settle(environment, island, landmark):
    if landmark == "pagoda":
        environment.add(props.pagoda(), island.summit(), yaw=island.facing + 20)
        environment.add(props.torii(), island.place(np.pi + 0.3, 1.3, 0), yaw=island.facing, scale=1.15)
    elif landmark == "lighthouse":
        environment.add(props.lighthouse(), island.summit())
    else:
        for index, angle in enumerate(np.pi + np.linspace(-0.5, 0.5, 6)):
            roof = props.VERMILION if index % 3 == 1 else props.SLATE
            environment.add(props.house(props.PLASTER, roof), island.place(angle, 0.86, 1.6),
                            yaw=island.facing + environment.random.uniform(60, 120))
        environment.add(props.junk(), island.place(np.pi - 0.6, 1.35, 0), yaw=island.facing + 75)


def japan():
    environment = Environment("Japan", CLIMATE, seed=11)
    random = environment.random
    leafy = props.broadleaf(rgb("#3C8F45"), rgb("#86C650"))
    for seed, (angle, distance, length, depth, peaks, landmark) in enumerate(ISLANDS):
        island = Island(seed, bearing(angle, distance), length, depth, peaks)
        environment.add(island.mesh(7, _paint_island))
        _settle(environment, island, landmark)
        environment.plant(props.cherry(), island.scatter(length // 6, 15))
        environment.plant(leafy, island.scatter(length // 6, 22))
        environment.plant(props.pine(), island.scatter(length // 7, 30))
        environment.mark_plants(island.scatter(length // 7, 12))
    for seed, (angle, distance, height) in enumerate(RANGES, start=20):
        peaks = [(-0.45, height * 0.7, 0.45), (0, height, 0.55), (0.45, height * 0.6, 0.45)]
        environment.add(Island(seed, bearing(angle, distance), 230, 120, peaks, 1.15).mesh(7, _paint_range))
    volcano = Island(40, bearing(275, 350), 330, 210, [(0, 128, 0.95)], sharpness=1.5, roughness=0.03)
    environment.add(_with_crater(volcano.mesh(12, _paint_volcano), 108))
    for angle, distance in SEA_STACKS:
        for offset, radius, height in ((0, 4.6, 14), (3.2, 3, 8), (-2.6, 2.2, 4.5)):
            stack = _sea_stack(random, radius, height * random.uniform(0.8, 1.25), props.pine() if offset else leafy)
            environment.add(stack, bearing(angle + offset, distance + offset * 2))
    for corner in CORNERS:
        environment.add_obstacle(_islet(random), corner)
    return environment


def _with_crater(mountain, rim):
    cut = Mesh()
    for face in mountain.faces:
        cut.polygon(np.minimum(face.points, (np.inf, rim, np.inf)), face.colours)
    return cut
