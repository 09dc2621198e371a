"""Sea charts, from which the water takes its shallows and its surf."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

# The shader Environment/Water/WaveBuffer has the same two distances.
REACH = 480
OPEN_WATER = 40
SIZE = 1024
OVERSAMPLING = 2


def chart(scenery):
    """The square root of the distance from land, as a share of OPEN_WATER, seen from above with +z at the top."""
    size = SIZE * OVERSAMPLING
    unit = 2 * REACH / size
    sea = Image.new("1", (size, size), 1)
    pen = ImageDraw.Draw(sea)
    for corners in scenery.triangles()[0]:
        if 0 < corners[:, 1].max() and corners[:, 1].min() < 2:
            pen.polygon([((REACH + x) / unit, (REACH - z) / unit) for x, _, z in corners], 0)
    # Only the coasts were drawn, so that the sea runs on under arches; what they enclose is land.
    distance = ndimage.distance_transform_edt(~ndimage.binary_fill_holes(~np.array(sea))) * unit
    distance = distance.reshape(SIZE, OVERSAMPLING, SIZE, OVERSAMPLING).mean(axis=(1, 3))
    return np.sqrt(np.minimum(distance / OPEN_WATER, 1))
