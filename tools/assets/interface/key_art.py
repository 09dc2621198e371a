"""The loading picture: a battleship firing a broadside at sunset."""
import numpy as np
from PIL import Image, ImageChops, ImageFilter
from scipy import ndimage

from .armoury import drones, flak, turret
from .palette import AMBER, GUNMETAL, INK, PAPER, RED, SLATE, STEEL, mix
from .solids import Solid, ball, box, drum, hull, join, lathe, painted, shade, tube
from .vector import blurred, disc, draw, ellipse, gradient, line, path, placed, polygon, radial, rect, star

SHEET = (1920, 1080)
SIZE = (3840, 2160)
HORIZON = 640
FOCAL_LENGTH = 1900
EYE_HEIGHT = 2.5
SUN = (400, 575)
HAZE = "#FFC98E"

# The hull's stations from stern to stem: place, half-breadth and height of the deck.
STATIONS = (
    (-9, 0.9, 1.1),
    (-7, 1.5, 1.05),
    (-3, 1.8, 1.05),
    (1, 1.8, 1.15),
    (4, 1.55, 1.35),
    (6.5, 1.05, 1.6),
    (8.3, 0.5, 1.85),
    (9.6, 0.03, 2.05),
)
GUN_MOUNTS = ((5, 1.45), (2.5, 2.25), (-6.3, 1))
GUN_BEARING, GUN_SCALE = -6, 0.8
GUN_ELEVATION = 17


def _project(points):
    """Sheet positions of points in the world, where the eye is above the origin and looks along -z."""
    points = np.asarray(points, float)
    scale = FOCAL_LENGTH / -points[..., 2]
    return np.stack([SHEET[0] / 2 + points[..., 0] * scale, HORIZON - (points[..., 1] - EYE_HEIGHT) * scale], -1)


def _hull(paint):
    def rib(station, level, side):
        z, breadth, deck = station
        return side * breadth * (0.72 + 0.28 * level**1.5), deck * level, z - max(z - 4, 0) * 0.24 * (1 - level)

    def strip(corners, colour):
        a, b, c, d = corners
        return painted([(a, b, c), (a, c, d)], colour)

    plating = Solid()
    for aft, fore in zip(STATIONS, STATIONS[1:]):
        for low, high, colour in (
            (0, 0.16, RED),
            (0.16, 0.22, INK),
            (0.22, 0.62, mix(paint, INK, 0.2)),
            (0.62, 0.94, paint),
            (0.94, 1.04, PAPER),
        ):
            plating += strip((rib(aft, low, 1), rib(fore, low, 1), rib(fore, high, 1), rib(aft, high, 1)), colour)
        plating += strip((rib(aft, 1, 0), rib(fore, 1, 0), rib(fore, 1, 1), rib(aft, 1, 1)), "#C9A878")
        for share in (0.2, 0.5, 0.8):
            station = np.array(aft) * (1 - share) + np.array(fore) * share
            plating += ball(0.055, INK, 8).at(*rib(station, 0.78, 1)) + drum(0.014, 0.3, PAPER, 5).at(
                *rib(station, 1, 1)
            )
        plating += hull(
            [
                np.add(rib(end, 1, 1), (dx, 0.3 + dy, 0))
                for end in (aft, fore)
                for dx, dy in ((0, 0), (0.025, 0), (0, 0.025))
            ],
            PAPER,
        )
    return plating.mirrored()


def _bridge_deck(width, length, y, z, paint):
    panes = join(box(0.04, 0.2, length + 0.02, paint).at(x, 0.36) for x in np.linspace(-0.4, 0.4, 5) * width)
    windows = box(width - 0.02, 0.18, length - 0.02, "#14304C").at(y=0.37) + panes
    return (box(width, 0.38, length, paint) + windows + box(width + 0.25, 0.12, length + 0.25, paint).at(y=0.55)).at(
        0, y, z
    )


def _battleship(paint=STEEL, upperworks=PAPER):
    citadel = box(2.5, 0.9, 6.6, upperworks, 0.94).at(0, 1, -1.9) + box(1.8, 0.9, 2.3, paint, 0.92).at(0, 1.9, -0.1)
    tower = join(
        _bridge_deck(*deck, upperworks) for deck in ((2, 1.9, 2.75, 0), (1.5, 1.4, 3.42, -0.15), (1, 1, 4.5, -0.3))
    ) + box(0.8, 0.6, 0.8, paint).at(0, 4, -0.3)
    mast = (
        lathe([(0.12, 0), (0.03, 2.7)], SLATE, 6)
        + box(2, 0.06, 0.06, SLATE).at(y=1.3)
        + box(1.1, 0.05, 0.05, SLATE).at(y=1.9)
        + box(1.1, 0.32, 0.08, GUNMETAL).at(0, 0.55, 0.25)
        + tube(0.13, 1.9, paint).turned(y=90).at(-0.95, 0.15, 0.2)
    ).at(0, 5.15, -0.5)
    pennant = hull([(0, 7.8, -0.5), (0, 7.3, -0.5), (0.3, 7.5, -1.9), (-0.08, 7.55, -1)], AMBER)
    funnel = (
        (
            lathe([(0.6, 0), (0.5, 2)], paint, 12)
            + drum(0.55, 0.3, AMBER, 12).at(y=1.45)
            + drum(0.56, 0.22, GUNMETAL, 12).at(y=1.95)
        )
        .scaled(1, 1, 1.3)
        .turned(x=-7)
    )
    secondaries = join(
        flak(2, 1, SLATE, upperworks).scaled(0.36).turned(y=70).at(1.05, 1.9, z) for z in (-1.6, -2.9, -4.2)
    ).mirrored()
    guns = join(
        (turret(3, AMBER, paint, GUN_ELEVATION, 3) + drum(1.05, 1.4, paint).at(y=-1.3))
        .scaled(GUN_SCALE)
        .turned(y=GUN_BEARING if z > 0 else 165)
        .at(0, y, z)
        for z, y in GUN_MOUNTS
    )
    return (
        _hull(paint)
        + citadel
        + tower
        + mast
        + pennant
        + funnel.at(0, 1.9, -2.3)
        + funnel.scaled(0.88).at(0, 1.9, -4)
        + secondaries
        + guns
    )


def _under_way(solid):
    """Moves something from the hero ship's own frame into the world."""
    return solid.turned(y=-52).at(3.1, 0, -25)


def _aboard(*point):
    return _project(_under_way(painted([[point] * 3], INK)).triangles[0, 0])


def _photograph(solid):
    pixels = SIZE[0] / SHEET[0]
    depth = solid.triangles[..., 2:]
    triangles = np.concatenate([_project(solid.triangles), depth * FOCAL_LENGTH / -depth.mean()], -1) * pixels
    return shade(
        triangles, solid.paints, SIZE, sun=(-0.62, -0.3, 0.72), warm=(0.86, 0.62, 0.36), cool=(0.35, 0.44, 0.62)
    )


def _reflection(ship):
    """A dark, rippled copy of a ship under its waterline."""
    mirror = np.asarray(_photograph(ship.scaled(1, -0.8, 1))).astype(np.float32)
    rows, columns = np.mgrid[: SIZE[1], : SIZE[0]]
    ripple = ndimage.gaussian_filter(np.random.default_rng(1).normal(size=rows.shape), (4, 50)) * 1100
    rippled = mirror[rows, np.clip(columns + ripple, 0, SIZE[0] - 1).astype(int)]
    return Image.fromarray((rippled * (0.4, 0.5, 0.62, 0.5)).astype(np.uint8))


def _cloud(random, x, y, width, lit, dark):
    xs = np.linspace(-0.5, 0.5, 9)
    crest = [(x + width * at, y - width * (0.25 - at * at) * random.uniform(0.25, 0.7)) for at in xs]
    belly = [(x + width * at, y - width * (0.25 - at * at) * random.uniform(0.03, 0.2)) for at in xs]
    return path(polygon(crest), dark, opacity=0.8) + path(polygon(belly), lit, opacity=0.9)


def _sky(random):
    paints = gradient(
        "sky", (0, "#12305E"), (0.35, "#3A5C96"), (0.62, "#B07C98"), (0.84, "#F79F68"), (1, HAZE)
    ) + radial("sun", (0, "#FFF4D0"), (0.12, "#FFDD94", 0.85), (0.45, "#FFA85C", 0.35), (1, "#FF9050", 0))
    clouds = "".join(
        _cloud(
            random, *spot, mix("#FFCF9A", "#D08CA0", 1 - spot[1] / 560), mix("#C88490", "#40568C", 1 - spot[1] / 560)
        )
        for spot in (
            (1600, 180, 700),
            (1840, 360, 520),
            (1040, 130, 420),
            (90, 440, 520),
            (760, 470, 420),
            (1480, 500, 600),
            (250, 520, 300),
            (620, 556, 260),
        )
    )
    return (
        paints
        + rect(0, 0, SHEET[0], HORIZON + 2, 0, "url(#sky)")
        + ellipse(*SUN, 900, 560, "url(#sun)")
        + disc(*SUN, 46, "#FFFBE8")
        + clouds
    )


def _island(random, x, width, height, colour):
    xs = np.linspace(-1, 1, 11)
    ridge = [(x + width * at, HORIZON + 2 - height * (1 - abs(at)) * random.uniform(0.6, 1.2)) for at in xs]
    faces = "".join(
        path(polygon([a, b, (a[0] + random.uniform(-20, 40), HORIZON + 2)]), mix(colour, HAZE, 0.25))
        for a, b in zip(ridge, ridge[1:])
        if b[1] < a[1]
    )
    return path(polygon(ridge), colour) + faces


def _sea(random):
    """Facets of swell, each coloured by what it mirrors of the sky and the sun."""
    distances = 9 * 1.045 ** np.arange(92)[::-1, None]
    x = (np.linspace(-0.6, 0.6, 64) + random.uniform(-0.007, 0.007, (92, 64))) * distances
    z = -distances * random.uniform(0.985, 1.015, x.shape)
    y = (
        0.07 * np.sin(0.8 * x + 1.5 * z)
        + 0.05 * np.sin(2.3 * z - 0.9 * x)
        + random.normal(0, 0.013, x.shape) * np.minimum(distances / 14, 4)
    )
    grid = np.dstack([x, y, z])
    facets = gradient("far", (0, HAZE), (0.1, "#4C7098")) + rect(0, HORIZON, SHEET[0], 440, 0, "url(#far)")
    for row, column, half in np.ndindex(91, 63, 2):
        corners = np.array([grid[row, column], grid[row + half, column + 1 - half], grid[row + 1, column + 1]])
        normal = np.cross(corners[1] - corners[0], corners[2] - corners[0])
        normal /= np.linalg.norm(normal) * np.sign(normal[1])
        outline = _project(corners)
        centre_x, centre_y = outline.mean(axis=0)
        grazing = np.clip(1 - (centre_y - HORIZON) / 620 - 1.5 * normal[2] - 0.8 * normal[0], 0, 1)
        colour = mix(mix("#082848", "#1E7C9E", grazing**1.5), "#C49CA4", 0.5 * grazing**7)
        glitter = np.exp(-(((centre_x - SUN[0]) / (110 + 0.55 * (centre_y - HORIZON))) ** 2)) * np.clip(
            grazing**3 * random.uniform(0.4, 1.5), 0, 1
        )
        colour = mix(mix(colour, "#FFD08A", glitter), HAZE, 0.7 * np.exp(-max(centre_y - HORIZON, 0) / 22))
        facets += path(polygon(outline), colour, stroke=colour, stroke_width=0.7)
    return facets


def _shard(random, x, y, radius, colour, squash=1, **style):
    angles = np.arange(6) * np.pi / 3 + random.uniform(0, 0.8, 6)
    return path(polygon(zip(x + radius * np.cos(angles), y + squash * radius * np.sin(angles))), colour, **style)


def _foam(random):
    """The bow wave, and the foam that it leaves along the hull."""
    places, breadths, _ = zip(*STATIONS)
    flakes = ""
    for _ in range(1100):
        z = random.uniform(-15, 8.3)
        spread = abs(random.normal(0, 0.12 + 0.05 * (8.3 - z)))
        x, y = _aboard(0.72 * np.interp(z + max(z - 4, 0) * 0.3, places, breadths) + spread, 0, z)
        flakes += _shard(
            random,
            x,
            y,
            random.uniform(5, 22) / (1 + spread),
            random.choice(["#F4F0EA", "#BBDDEA", "#7FBBD6"]),
            0.22,
            opacity=0.85,
        )
    for _ in range(520):
        along = random.random() ** 1.3
        lift = random.random() ** 1.8
        z = 8.4 - 4.4 * along
        x, y = _aboard(
            0.72 * np.interp(z + (z - 4) * 0.3, places, breadths) + 0.5 * lift,
            lift * 3.6 * (along + 0.1) * (1 - along) ** 2,
            z,
        )
        flakes += _shard(
            random, x, y, 3 + 13 * (1 - lift) * random.random(), random.choice(["#FFF4E4", "#FFFFFF", "#BBDDEA"]), 0.7
        )
    return flakes


def _splash(random, x, y, height):
    drops = ellipse(x, y, height * 0.3, height * 0.025, "#E8F0F4", opacity=0.8)
    for _ in range(260):
        rise, across = random.random() ** 1.4, random.normal()
        colour = "#FFF0D8" if across < 0 else "#B4CCE4"
        drops += _shard(
            random,
            x + across * height * (0.075 - 0.045 * rise),
            y - 6 - rise * height,
            height * random.uniform(0.008, 0.04) * (1.15 - rise),
            colour,
            1.7,
            opacity=0.85,
        )
    return drops


def _smoke(random, x, y, drift, size, colour):
    puffs = ""
    for age in np.linspace(1, 0, 34):
        centre = np.array([x, y]) + np.array(drift) * (age, age**0.7) + random.normal(0, size * 0.3 * age, 2)
        puffs += _shard(
            random,
            *centre,
            size * (0.25 + age),
            mix(colour, HAZE, random.uniform(0, 0.25)),
            opacity=0.75 * (1 - age) + 0.05
        )
    return puffs


def _broadside(random):
    flashes = radial("blast", (0, "#FFD890", 0.9), (0.4, "#FF9040", 0.35), (1, "#FF7030", 0))
    bearing, elevation = np.radians((GUN_BEARING, GUN_ELEVATION))
    for z, y in GUN_MOUNTS[:2]:

        def along_barrel(reach):
            level = GUN_SCALE * (0.55 + np.cos(elevation) * reach)
            return _aboard(
                level * np.sin(bearing), y + GUN_SCALE * (0.75 + np.sin(elevation) * reach), z + level * np.cos(bearing)
            )

        muzzle, far = along_barrel(3), along_barrel(4.2)
        heading = np.degrees(np.arctan2(*(far - muzzle)[::-1]))
        flame = "M50 50L84 18L92 34L140 8L132 34L232 48L136 64L146 90L94 68L86 84Z"
        flashes += _smoke(random, *far, (90, -40), 36, "#8A7484") + disc(*far, 190, "url(#blast)")
        flashes += "".join(
            placed(path(flame, colour), *muzzle, scale, heading)
            for scale, colour in ((1, "#FF7A2C"), (0.76, AMBER), (0.48, "#FFFBE8"))
        )
        flashes += placed(blurred(path("M260 50L440 46L452 50L440 54Z", "#FFE9B0"), 1), *muzzle, 1, heading)
    return flashes


def _enemy(x, distance, heading):
    ship = _battleship("#7A4638", "#54505C").turned(y=heading).at(x, 0, -distance)
    picture = _photograph(ship)
    hazy = Image.blend(picture, Image.new("RGBA", SIZE, "#B88890"), distance / 520)
    hazy.putalpha(picture.getchannel("A"))
    return hazy


def loading_picture():
    random = np.random.default_rng(8)
    ship = _under_way(_battleship())
    escorts = join(
        drones()[kind].scaled(size).turned(x=38, y=-40, z=-6).at(*place)
        for kind, size, place in (("machinegun", 0.5, (8.6, 7.4, -24)), ("laser", 0.36, (11.2, 6.3, -28)))
    )
    islands = "".join(
        _island(random, *island)
        for island in ((1560, 420, 120, "#9C7C98"), (1850, 340, 150, "#6C6490"), (40, 260, 110, "#B0808C"))
    )
    wreck = _project((-47, 2, -130))
    fire = (
        _smoke(random, *wreck, (-150, -210), 44, "#4C3C50")
        + path(star(*wreck, 30, 14, 7), "#FF7A2C")
        + path(star(*wreck, 18, 9, 6), "#FFE9A0")
    )
    funnel_smoke = "".join(
        _smoke(random, *_aboard(0, y, z), (330, -150), 48, "#4A4868") for y, z in ((4.1, -2.6), (3.8, -4.2))
    )
    gulls = "".join(
        placed(line("M30 46Q42 40 50 52Q58 40 70 44", 2.5, "#3A3858"), *spot)
        for spot in ((560, 470, 0.7, -10), (610, 492, 0.5, 8), (520, 500, 0.4))
    )
    layers = (
        draw(_sky(random) + islands + _sea(random) + funnel_smoke + gulls, SIZE, SHEET),
        _enemy(-46, 130, 65),
        _enemy(-62, 270, 115),
        _reflection(ship),
        _photograph(ship),
        _photograph(escorts),
        draw(
            fire
            + _splash(random, 150, 730, 190)
            + _splash(random, 1760, 800, 300)
            + _foam(random)
            + _broadside(random),
            SIZE,
            SHEET,
        ),
    )
    picture = Image.new("RGBA", SIZE)
    for layer in layers:
        picture.alpha_composite(layer)
    picture = picture.convert("RGB").resize(SHEET, Image.LANCZOS)
    bloom = picture.point(lambda value: max(value - 205, 0) * 2).filter(ImageFilter.GaussianBlur(22))
    return ImageChops.screen(picture, bloom)
