"""Particle sprites. Most are white, or lightly shaded, so that an effect can tint them."""

import numpy as np

from modelling.colour import mix, rgb, smoothstep
from modelling.noise import clouds, grid


SIZE = 128
FLAME = [(0, "#2E2B2E"), (0.22, "#5A4A45"), (0.38, "#D4391C"), (0.58, "#FF8F1F"), (0.8, "#FFDC5E"), (1, "#FFFBE6")]


def tintable(alpha, brightness=1.0):
    return np.dstack([np.broadcast_to(brightness, alpha.shape)] * 3 + [alpha])


def _plane(size=SIZE):
    """x rightwards and y upwards from -1 to 1, the distance from the centre, and the angle about it."""
    u, v = grid(size)
    x, y = u * 2 - 1, 1 - v * 2
    return x, y, np.hypot(x, y), np.arctan2(y, x)


def _inside(distance, softness=0.025):
    return smoothstep(softness, -softness, distance)


def _billows(seed, swell=1.0, count=16):
    """A heap of balls lit from above: how deep each pixel lies inside it, and how bright it is."""
    random = np.random.default_rng(seed)
    x, y, _, _ = _plane()
    front, depth, light = np.full_like(x, -1), np.full_like(x, -1), np.full_like(x, 0.5)
    for index in range(count):
        reach, angle = 0.6 * np.sqrt(index / count) * swell, index * 2.4 + random.uniform(-0.4, 0.4)
        radius = random.uniform(0.26, 0.36) * swell
        dx, dy = (x - reach * np.cos(angle)) / radius, (y - reach * np.sin(angle)) / radius
        bulge = np.sqrt(np.clip(1 - dx ** 2 - dy ** 2, 0, 1))
        surface = np.where(bulge > 0, bulge * radius + 0.4 * (1 - reach ** 2 * 2), -1)
        light = np.where(surface > front, 0.45 + 0.3 * dy - 0.12 * dx + 0.25 * bulge, light)
        front, depth = np.maximum(front, surface), np.maximum(depth, (1 - np.hypot(dx, dy)) * radius)
    return depth, light


def _flame_colours(heat):
    stops, colours = [stop for stop, _ in FLAME], np.array([rgb(code)[:3] for _, code in FLAME])
    return np.dstack([np.interp(heat, stops, channel) for channel in colours.T])


def _droplets(seed, count, place, size):
    random = np.random.default_rng(seed)
    x, y, _, _ = _plane(size)
    drops = np.zeros_like(x)
    for _ in range(count):
        centre_x, centre_y, radius = place(random)
        drops = np.maximum(drops, _inside(np.hypot(x - centre_x, y - centre_y) - radius, 2 / size))
    return drops


def glow():
    radius = _plane()[2]
    return tintable(np.exp(-4.5 * radius ** 2) * smoothstep(1, 0.7, radius))


def flash():
    _, _, radius, angle = _plane()
    tips = np.array([0.97, 0.55, 0.8, 0.5, 0.92, 0.62, 0.75, 0.52, 0.88, 0.6])
    turn = (angle / (2 * np.pi) % 1) * len(tips)
    reach = mix(0.3, tips[turn.astype(int) % len(tips)], (1 - abs(turn % 1 * 2 - 1)) ** 2)
    return tintable(np.maximum(smoothstep(1, 0.6, radius / reach), 0.7 * glow()[..., 3]))


def spark():
    x, y, _, _ = _plane()
    return tintable(smoothstep(1, 0.2, np.hypot(x * 4.5, y)))


def star():
    x, y, radius, _ = _plane()
    return tintable(np.maximum(smoothstep(1, 0.8, np.sqrt(abs(x)) + np.sqrt(abs(y))), 0.5 * smoothstep(0.6, 0, radius)))


def smoke():
    depth, light = _billows(4)
    return tintable(smoothstep(0, 0.14, depth + 0.012 * clouds(4, SIZE, 4, 20)), 0.66 + 0.38 * light)


def fire():
    depth, light = _billows(5)
    flicker = clouds(9, SIZE, 4, 14)
    heat = 0.42 + 0.52 * smoothstep(0.9, 0.05, _plane()[2]) + 0.16 * (light - 0.5) + 0.05 * flicker
    return np.dstack([_flame_colours(heat), smoothstep(0.02, 0.16, depth + 0.03 * flicker)])


def explosion():
    radius, tatters = _plane()[2], clouds(12, SIZE, 3, 12)
    frames = []
    for age in np.linspace(0, 1, 16):
        swell = 1 - 0.7 * (1 - age) ** 4
        depth, light = _billows(12, swell)
        heat = 1.2 - 1.25 * age - 0.5 * radius / swell + 0.4 * (light - 0.5) + 0.04 * tatters
        colours = _flame_colours(heat) + (0.3 * light * smoothstep(0.35, 0.1, heat))[..., None]
        left = smoothstep(1.08, 0.68, age + 0.07 * tatters * age) * smoothstep(1.03, 0.85, age)
        frames.append(np.dstack([colours, smoothstep(0, 0.04 + 0.12 * age, depth) * left]))
    return np.vstack([np.hstack(frames[row * 4:row * 4 + 4]) for row in range(4)])


def splash():
    size = SIZE * 2
    x, y, _, _ = _plane(size)
    rise, froth = (y + 1) / 2, clouds(6, size, 8, 40, 1.2)
    column, light = np.zeros_like(x), np.full_like(x, 0.85)
    jets = ((-0.75, 0.3), (0.75, 0.34), (-0.42, 0.56), (0.45, 0.6), (-0.17, 0.8), (0.2, 0.74), (0.02, 0.93))
    for index, (lean, height) in enumerate(jets):
        along = np.clip(rise / height, 0, 1)
        across = x - lean * (0.3 + 0.7 * along ** 1.6)
        width = 0.17 * np.sqrt(1 - along ** 3) * (1 - 0.35 * along)
        jet = _inside(abs(across) - width + 0.016 * froth * along + 0.1 * (along == 1), 0.02)
        light = mix(light, 0.84 + index * 0.012 + 0.1 * along - across * 0.4, jet)
        column = np.maximum(column, jet)

    def place(random):
        lean, height = jets[random.integers(len(jets))]
        tip = height * 2 - 1
        return lean + random.uniform(-0.16, 0.16), tip + random.uniform(-0.2, 0.1), random.uniform(0.008, 0.028)
    drops = _droplets(6, 60, place, size)
    return tintable(np.maximum(column * smoothstep(0, 0.05, rise), drops), np.maximum(light, drops))


def spray():
    def place(random):
        reach, angle = 0.85 * random.random() ** 0.7, random.uniform(0, 2 * np.pi)
        return reach * np.cos(angle), reach * np.sin(angle), random.uniform(0.5, 1) * (0.13 - 0.11 * reach)
    return tintable(np.maximum(_droplets(8, 60, place, SIZE), 0.45 * glow()[..., 3]))


def ring():
    radius = _plane(SIZE * 2)[2]
    return tintable(smoothstep(0.55, 0.93, radius) ** 3 * smoothstep(0.98, 0.93, radius))


def debris():
    x, y, _, angle = _plane()
    sides = ((0.3, 0.62), (1.5, 0.4), (2.7, 0.66), (4.0, 0.36), (5.2, 0.5))
    distance = np.max([x * np.cos(facing) + y * np.sin(facing) - reach for facing, reach in sides], axis=0)
    return tintable(_inside(distance), np.select([angle > 2.2, angle > -0.3, angle > -2.2], [0.75, 1, 0.55], 0.75))


def cross():
    x, y, _, _ = _plane()
    distance = np.maximum(np.minimum(abs(x), abs(y)) - 0.22, np.maximum(abs(x), abs(y)) - 0.7)
    return tintable(np.maximum(_inside(distance), 0.35 * smoothstep(0.28, 0, distance)))


def snowflake():
    _, _, radius, angle = _plane()
    return tintable(smoothstep(0.85, 0.35, radius * (1 + 0.1 * np.cos(angle * 6))))


def petal():
    x, y, _, _ = _plane()
    outline = np.hypot(x / (0.5 + 0.22 * y), y / 0.9) - 1
    notch = y - 0.66 - abs(x) * 1.6
    return tintable(_inside(np.maximum(outline, notch), 0.04), 0.92 + 0.08 * y)


PARTICLES = [glow, flash, spark, star, smoke, fire, explosion, splash, spray, ring, debris, cross, snowflake, petal]
