"""The store's picture of a ship: armed, under way, on a patch of sea that fades out."""

import numpy as np
from PIL import Image

from modelling.colour import WHITE, mix, rgb, smoothstep
from modelling.mesh import Mesh, flatten, unit
from modelling.noise import clouds, grid
from modelling.preview import Light, framing, render, to_image
from weapons import guns

from .hull import STATIONS

SIZE = (1024, 576)
THUMBNAIL_SIZE = (384, 216)
VIEW = (1, 0.34, 0.6)
LIGHT = Light(towards_sun=(0.8, 0.62, 0.05))
LOADOUT = {"PrimarySlot": guns.machinegun, "HeavySlot": guns.turret, "PrimaryAutoSlot": guns.rocket_rack,
           "HeavyAutoSlot": guns.torpedo_tube}


def armed(ship, loadout=LOADOUT):
    whole = ship.whole()
    for mount in ship.mounts:
        whole.add(flatten(loadout[mount.name[:-1]]()), mount.at, yaw=mount.yaw, scale=mount.scale)
    return whole


def store_picture(ship):
    afloat = _cut_at_waterline(armed(ship))
    camera = framing(afloat, VIEW, SIZE[0] / SIZE[1], fill=0.58 + ship.hull.length * 0.022)
    return Image.alpha_composite(_sea(ship.hull, camera), render(afloat, camera, SIZE, LIGHT, oversampling=3))


def store_thumbnail(picture):
    """The picture at the size of a shipyard row, so that opening the shipyard decodes one large picture, not all."""
    return picture.resize(THUMBNAIL_SIZE, Image.LANCZOS)


def _cut_at_waterline(mesh):
    cut = Mesh()
    for face in mesh.where(lambda face: face.points[:, 1].max() > 0).faces:
        cut.polygon(np.maximum(face.points, (-np.inf, 0, -np.inf)), face.colours)
    return cut


def _sea(hull, camera):
    u, v = grid(*SIZE)
    x, z = _on_the_water(camera, u, v)
    waterline = np.array([hull.point(t, 0) for t in STATIONS])
    beyond = np.maximum(0, np.maximum(waterline[0, 2] - z, z - waterline[-1, 2]))
    gap = np.hypot(np.maximum(0, abs(x) - np.interp(z, waterline[:, 2], waterline[:, 0])), beyond)
    ripples = clouds(5, 2048, 6, 70, 1.3)[(x * 144).astype(int) % 2048, (z * 80).astype(int) % 2048]
    astern = np.clip(waterline[-1, 2] - z, 0, None)
    wash = smoothstep(0.05, -0.05, gap - 0.1 - 0.02 * astern - 0.07 * ripples)
    crests = 0.35 * smoothstep(0.75, 1.0, ripples - gap * 0.5)
    water = mix(rgb("#1B8FBF"), rgb("#0F4C80"), smoothstep(0, 2.2, gap + 0.25 * ripples)[..., None])
    pixels = mix(water, WHITE, 0.85 * np.maximum(wash, crests)[..., None])
    margin = smoothstep(0, 0.09, np.minimum(np.minimum(u, 1 - u), np.minimum(v, 1 - v)))
    pixels[..., 3] = smoothstep(2.4, 0.3, gap) * margin
    return to_image(pixels)


def _on_the_water(camera, u, v):
    """Where the rays through the picture meet the sea."""
    forward = unit(camera.target - camera.eye)
    right = unit(np.cross((0, 1, 0), forward))
    spread = 2 * np.tan(np.radians(camera.field_of_view) / 2)
    rays = (forward + right * ((u - 0.5) * spread * SIZE[0] / SIZE[1])[..., None]
            + np.cross(forward, right) * ((0.5 - v) * spread)[..., None])
    points = camera.eye - rays * camera.eye[1] / rays[..., 1:2]
    return points[..., 0], points[..., 2]
