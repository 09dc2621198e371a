"""The sea chart behind the world map: ice to the north, warm coasts to the south, an island under every place."""
import numpy as np
from PIL import Image
from scipy import ndimage

from balance import world

from .finish import to_image
from .palette import AMBER, NAVY, rgb
from .vector import around, disc, draw, group, line, mirrored, path, placed, rect, ring, text

SIZE = 3072
SHEET = 1000  # The extent of the drawn marks' own coordinates.
OPEN_WATER = 0.78  # No coast, only islands, lies nearer to the centre than this share of the half-width.
PEN = "#A5D6EA"
GILT = "#E3C284"
ROSE = (838, 838)
MARGINS = (2, 3)  # The map screen's, around the outermost places, in map units.
ISLAND_RADIUS = 0.034
ICE_EDGE = 0.39  # From the top of the sheet: where the arctic places begin.
DEPTHS = (
    (-0.62, "#0F2B47"),
    (-0.5, "#113252"),
    (-0.38, "#133A5C"),
    (-0.27, "#164567"),
    (-0.17, "#1A5375"),
    (-0.09, "#206684"),
    (-0.035, "#2E8196"),
)
HEIGHTS = (
    (0, "#D8C690", "#B5CFDC"),
    (0.025, "#8FA868", "#CADDE6"),
    (0.11, "#739760", "#D9E7EE"),
    (0.22, "#5E8558", "#E6EFF4"),
    (0.34, "#8C9470", "#F4F8FA"),
)


def _noise(random, cells, octaves, falloff=0.55):
    def octave(count):
        return np.asarray(
            Image.fromarray(random.normal(size=(count, count)).astype(np.float32)).resize((SIZE, SIZE), Image.BICUBIC)
        )

    return sum(octave(cells * 2**i) * falloff**i for i in range(octaves))


def _places():
    """From -1 to 1 across the sheet, y downwards; home is first. The last point only stretches the map."""
    points = np.array([(point["PointX"], -point["PointY"]) for point in world.points()])
    return points[:-1] / (np.abs(points).max(axis=0) + MARGINS)


def _islands(x, y, random):
    """1 on each island's shore and 0 in its middle. Each has a body, a cape and a skerry."""
    x, y = x + 0.0045 * _noise(random, 70, 4), y + 0.0045 * _noise(random, 70, 4)
    remoteness = np.full_like(x, 8)
    for place in _places():
        column, row = ((place + 1) * SIZE / 2).astype(int)
        near = np.s_[max(row - 400, 0) : row + 400, max(column - 400, 0) : column + 400]
        bearing = random.uniform(0, 2 * np.pi)
        lobes = [(0, 0.1, 0.9), (random.uniform(2, 4), 1.4, 0.2)]
        # There is room for longer capes far from home.
        curl, cape_length = random.normal(0, 0.3), random.integers(1, 3 + int(9 * np.hypot(*place)))
        lobes += [(curl * step, 0.35 + 0.36 * step, 0.66 - 0.06 * step) for step in range(1, cape_length + 1)]
        for turn, distance, size in lobes:
            centre = place + ISLAND_RADIUS * distance * np.array([np.cos(bearing + turn), np.sin(bearing + turn)])
            offshore = np.hypot(x[near] - centre[0], y[near] - centre[1]) / ISLAND_RADIUS - size
            remoteness[near] = np.minimum(remoteness[near], offshore + 1)
    return remoteness


def _terrain(random):
    """Height above the sea, negative under it."""
    y, x = np.mgrid[-1 : 1 : SIZE * 1j, -1 : 1 : SIZE * 1j].astype(np.float32)
    radius = np.hypot(x, y)
    shelf = np.interp(radius, (0, 0.6, 0.8, 0.95, 1.4), (-0.42, -0.46, -0.24, -0.02, 0.3))
    bay = np.exp(-((np.hypot(x - (ROSE[0] / 500 - 1), y - (ROSE[1] / 500 - 1)) / 0.25) ** 4))
    height = shelf + 0.115 * _noise(random, 11, 6) - 0.5 * bay
    ceiling = np.interp(radius, (OPEN_WATER - 0.1, OPEN_WATER, OPEN_WATER + 0.12, 1.2), (-0.03, 0, 0.4, 1))
    height = -np.logaddexp(-25 * height, -25 * ceiling) / 25
    islands = np.interp(_islands(x, y, random), (0, 1, 1.25, 2, 3.5, 8), (0.3, 0, -0.13, -0.4, -0.7, -2))
    return np.maximum(height, islands + 0.012 * _noise(random, 150, 3))


def _over(picture, colour, cover):
    return picture + (colour - picture) * cover[..., None]


def _paint(height, random):
    slope_y, slope_x = np.gradient(height)
    slope = np.hypot(slope_x, slope_y) + 1e-7

    def above(level):
        return np.clip((height - level) / slope + 0.5, 0, 1)

    def contour(level, width):
        return np.clip(width / 2 + 0.5 - np.abs(height - level) / slope, 0, 1)

    picture = np.broadcast_to(rgb("#0D2540"), (SIZE, SIZE, 3))
    for level, colour in DEPTHS:
        picture = _over(_over(picture, rgb(colour), above(level)), rgb(PEN), 0.13 * contour(level, 1.6))
    offshore = ndimage.distance_transform_edt(height < 0)
    for distance, strength in ((8, 0.4), (17, 0.24), (29, 0.12)):
        picture = _over(picture, rgb(PEN), strength * np.clip(1.3 - np.abs(offshore - distance), 0, 1))

    north = ICE_EDGE - np.linspace(0, 1, SIZE)[:, None] + 0.004 * _noise(random, 40, 3)
    frost = np.clip(0.5 + north * 45, 0, 1)[..., None]
    relief = 1 + np.clip(ndimage.gaussian_filter(slope_x + slope_y, 2) * 34, -0.22, 0.14)[..., None]
    for level, warm, cold in HEIGHTS:
        picture = _over(picture, (rgb(warm) * (1 - frost) + rgb(cold) * frost) * relief * 0.84, above(level))
        picture = _over(picture, rgb(NAVY), 0.2 * contour(level, 1.4))
    return to_image(_over(picture, rgb("#0B2134"), contour(0, 3.2)), np.ones((SIZE, SIZE)))


def _graticule():
    meridians = "".join(f"M{at} 0V{SHEET}M0 {at}H{SHEET}" for at in range(100, SHEET, 100))
    rhumbs = around(32, line(f"M{ROSE[0]} {ROSE[1] - 78}v-1200", 0.35, GILT), *ROSE)
    rhumbs += around(16, line("M500 480V-220", 0.35, GILT), 500, 500) + ring(500, 500, 20, 0.5, GILT)
    return line(meridians, 0.4, PEN, opacity=0.22) + group(rhumbs, opacity=0.26)


def _lanes():
    """Dotted trade lanes, which branch out from home: each place is joined to its nearest neighbour further in."""
    places = (_places() + 1) * SHEET / 2
    from_home = np.hypot(*(places - places[0]).T)
    outline = ""
    for place, distance in zip(places[1:], from_home[1:]):
        start = min(places[from_home < distance - 25], key=lambda other: np.hypot(*(other - place)))
        along = (place - start) / np.hypot(*(place - start))
        bend = (start + place) / 2 + 7 * np.array([-along[1], along[0]])
        ends = (start + 20 * along, bend, place - 20 * along)
        outline += "M{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*np.concatenate(ends))
    return line(outline, 0.9, GILT, stroke_dasharray=".1 2.4", opacity=0.75)


def _sea_marks(height, random):
    """Soundings, with here and there a rock, a wreck or a ripple in place of one."""
    rock = line("M47 50H53M50 47V53", 0.6, PEN) + ring(50, 50, 5, 0.5, PEN, stroke_dasharray=".6 1.2")
    wreck = path("M43 52L55 47L54 52Z", PEN) + line("M41 52.5H58M49 50L46.5 44M45 47L50 45", 0.6, PEN)
    ripple = line("M42 50q2 0 3-2q2 4 5 0q2 4 5 0q1 2 3 2M46 54q2 0 3-2q2 4 5 0", 0.5, PEN)
    marks = ""
    for row, column in np.ndindex(28, 28):
        x, y = (np.array([column, row]) + random.uniform(0.15, 0.85, 2)) * 34 + 24
        depth, luck = -height[int(y * SIZE / SHEET), int(x * SIZE / SHEET)], random.random()
        if depth < 0.06 or np.hypot(x - ROSE[0], y - ROSE[1]) < 100 or luck > 0.72:
            continue
        if luck < 0.1:
            marks += placed(ripple if depth > 0.3 else wreck if luck < 0.03 else rock, x, y)
        else:
            marks += text(x, y, round(depth**2 * 520 + 2), 4.8, PEN, transform=f"translate({y * .2} 0) skewX(-11.3)")
    return group(marks, opacity=0.55)


def _compass_rose():
    def points(count, length, width, start=0):
        halves = path(f"M0 0L{-width} {-width}L0 {-length}Z", GILT) + path(
            f"M0 0L{width} {-width}L0 {-length}Z", NAVY, stroke=GILT, stroke_width=0.5
        )
        return around(count, halves, 0, 0, start)

    dial = disc(0, 0, 72, NAVY, opacity=0.45) + "".join(
        ring(0, 0, radius, width, GILT) for radius, width in ((72, 1.3), (69, 0.4), (60, 0.5), (36, 0.4), (33, 0.9))
    )
    dial += around(72, line("M0 -69V-65", 0.45, GILT), 0, 0) + around(24, line("M0 -69V-60", 0.7, GILT), 0, 0)
    letters = "".join(
        text(x, y + 5, letter, 14, GILT, font_weight="bold")
        for letter, x, y in (("N", 0, -89), ("E", 88, 0), ("S", 0, 89), ("W", -90, 0))
    )
    needles = (
        points(8, 44, 4, 22.5)
        + points(4, 57, 7, 45)
        + points(4, 80, 10)
        + disc(0, 0, 5, NAVY, stroke=GILT)
        + disc(0, 0, 2, AMBER)
    )
    return group(dial + needles + letters, transform=f"translate{ROSE}")


def _border():
    side = (
        rect(0, 0, SHEET, 13, 0, NAVY)
        + line("M7 7H993M13 13H987", 0.7, GILT)
        + line("M20 10H990", 3, GILT, "butt", stroke_dasharray="20 20", opacity=0.8)
    )
    corners = mirrored(rect(4, 4, 12, 12, 0, NAVY, stroke=GILT, stroke_width=0.8) + disc(10, 10, 2.4, GILT), 500)
    return around(4, side, 500, 500) + around(2, corners, 500, 500)


def sea_chart():
    random = np.random.default_rng(12)
    height = _terrain(random)
    marks = _graticule() + _lanes() + _sea_marks(height, random) + _compass_rose() + _border()
    chart = Image.alpha_composite(_paint(height, random), draw(marks, (SIZE, SIZE), (SHEET, SHEET))).convert("RGB")
    # A chart has few inks, and with a palette its file is half the size.
    return chart.quantize(256, Image.MEDIANCUT, kmeans=1, dither=Image.NONE)
