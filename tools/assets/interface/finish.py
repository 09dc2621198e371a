"""The treatments that make drawings and rendered objects one family: relief, a dark outline, a soft shadow."""
import numpy as np
from PIL import Image
from scipy import ndimage

from .palette import INK, mix, rgb
from .vector import draw

OVERSAMPLE = 3


def to_image(colour, alpha):
    """An RGBA image from arrays of numbers from 0 to 1. `colour` may be a single colour."""
    pixels = np.dstack([np.broadcast_to(colour, alpha.shape + (3,)), alpha])
    return Image.fromarray((np.clip(pixels, 0, 1) * 255 + 0.5).astype(np.uint8), "RGBA")


def coverage(glyph, size):
    """How much of each pixel a glyph covers."""
    pixels = np.asarray(draw(glyph, (size, size), (100, 100))) / 255
    return pixels[..., 0] * pixels[..., 3]


def tintable(glyph, size):
    return to_image(np.ones(3), coverage(glyph, size))


def in_relief(glyph, colour, size, bevel=0.035):
    """A glyph cast in enamel: bevelled, and lit from the upper left like the rendered objects."""
    cover = coverage(glyph, size)
    depth = np.minimum(ndimage.distance_transform_edt(cover > 0.3), bevel * size)
    slope_y, slope_x = np.gradient(ndimage.gaussian_filter(depth, size / 250))
    light = (0.45 * slope_x + 0.8 * slope_y)[..., None]
    down = np.linspace(0, 1, size)[:, None, None]
    paint = rgb(mix(colour, "#FFFFFF", 0.25)) * (1 - down) + rgb(mix(colour, INK, 0.12)) * down
    paint = paint * (0.45 + 0.55 * ndimage.grey_dilation(cover, 3))[..., None]
    paint = paint + (1 - paint) * np.clip(light, 0, 1) * 0.7 + paint * np.clip(light, -1, 0) * 0.45
    return to_image(paint, np.clip(cover * 2, 0, 1))


def outlined(image, width):
    """Puts a dark outline `width` pixels wide, and a little shadow, behind an image."""
    distance = ndimage.distance_transform_edt(np.asarray(image)[..., 3] < 128)
    outline = np.clip(width - distance + 0.5, 0, 1)
    shadow = 0.4 * ndimage.gaussian_filter(ndimage.shift(outline, (width * 0.7, 0), order=0), width * 0.4)
    return Image.alpha_composite(to_image(rgb(INK), np.maximum(outline, shadow)), image)


def stamp(canvas, image, x, y, share):
    """Lays a square image on a square canvas, centred at (x, y) and `share` wide, all as parts of the canvas."""
    size = round(canvas.width * share)
    layer = Image.new("RGBA", canvas.size)
    layer.paste(
        image.resize((size, size), Image.LANCZOS),
        (round(canvas.width * x - size / 2), round(canvas.height * y - size / 2)),
    )
    return Image.alpha_composite(canvas, layer)


def save(image, file):
    """Writes a PNG whose clear pixels take their nearest neighbour's colour, so that filtering leaves no fringe."""
    file.parent.mkdir(parents=True, exist_ok=True)
    if image.mode == "RGBA":
        pixels = np.array(image)
        clear = pixels[..., 3] == 0
        rows, columns = ndimage.distance_transform_edt(clear, return_distances=False, return_indices=True)
        pixels[..., :3] = pixels[rows, columns, :3]
        image = Image.fromarray(pixels)
    image.save(file, optimize=True)
