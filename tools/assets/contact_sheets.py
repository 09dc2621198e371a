#!/usr/bin/python3
"""Draws every model and texture on a few large sheets, to be looked at after a change."""

import argparse
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

import textures
import weapons
from environments import ENVIRONMENTS
from environments.land import bearing
from environments.sky import sky
from modelling.colour import rgb
from modelling.mesh import Mesh, flatten
from modelling.preview import Camera, Light, framing, render, save_image, to_image
from modelling.shapes import drum
from ships.enemies import ENEMY_SHIPS
from ships.player import PLAYER_SHIPS, RARITIES
from ships.portrait import LOADOUT, armed, store_picture
from weapons import guns

QUARTER, ABEAM = (1, 0.5, 0.8), (1, 0.1, 0)
NAVY, SKY = "#16293F", "#8DBBDD"


def sheet(tiles, columns, background=SKY):
    """Lays out (caption, picture) pairs of one size."""
    width, height = tiles[0][1].size
    page = Image.new("RGBA", (width * columns, height * -(-len(tiles) // columns)), background)
    for index, (caption, picture) in enumerate(tiles):
        left, top = index % columns * width, index // columns * height
        page.alpha_composite(picture, (left, top))
        ImageDraw.Draw(page).text((left + 4, top + 4), caption)
    return page


def study(name, mesh, direction, size):
    picture = render(mesh, framing(mesh, direction, size[0] / size[1]), size)
    return f"{name}: {len(mesh.triangles()[0])} triangles", picture


def store():
    return sheet([(design.__name__, store_picture(design(0))) for design in PLAYER_SHIPS], 2, NAVY)


def rarities():
    return sheet([study(design.__name__, design(rarity).whole(), (1, 0.35, 0.3), (500, 280))
                  for design in PLAYER_SHIPS for rarity in RARITIES], 4)


def enemies():
    loadout = {"PrimarySlot": guns.turret}
    return sheet([study(design.__name__, armed(design(), loadout), (1, 0.16, 0.2), (660, 360))
                  for design in ENEMY_SHIPS], 3)


def distant():
    return sheet([study(design.__name__, ship.whole().without_detail(), ABEAM, (320, 170)) for design, ship in
                  [(design, design(0)) for design in PLAYER_SHIPS] + [(design, design()) for design in ENEMY_SHIPS]], 5)


def small_things():
    tiles = []
    for folder, models in weapons.FOLDERS.items():
        for model in models:
            mesh = Mesh().add(flatten(model()), pitch=-90 if folder == "Chests" else 0)
            tiles.append(study(model.__name__, mesh, QUARTER, (380, 320)))
    return sheet(tiles, 5)


def seascape(environment, ships, eye, yaw, size):
    """What a camera with the game's field of view sees, over a plain sea."""
    climate, ahead = environment.climate, bearing(yaw, 1)
    picture = render(sky(climate, environment.seed), Camera((0, 0, 0), ahead, 55), size, light=None)
    world = Mesh(environment.scenery, ships).add(drum(3000, 1, rgb(climate.deep_water) * 1.3, sides=24), (0, -1, 0))
    light = Light(climate.towards_sun(), climate.sunlight, climate.fill)
    camera = Camera(eye, eye + ahead, 55)
    picture.alpha_composite(render(world, camera, size, light, shadows=False, haze=(rgb(climate.horizon), 360)))
    return f"{environment.name}, bearing {yaw}", picture


def waters():
    environments = [design() for design in ENVIRONMENTS]
    return sheet([seascape(environment, Mesh(), bearing(yaw, 30) + (0, 2, 0), yaw, (960, 400))
                  for yaw in (0, 90, 180, 270) for environment in environments], 2)


def first_person():
    fleet = Mesh()
    for design, x, z in zip(ENEMY_SHIPS[::2], (-22, -30, -45, -36, -50), (-2, 14, -12, -26, 10)):
        fleet.add(armed(design(), {"PrimarySlot": guns.turret}), (x, 0, z))
    tiles = []
    for index, (design, yaw) in enumerate(zip(PLAYER_SHIPS[:3] + PLAYER_SHIPS[4:], (-90, -50, -90, -110))):
        ship = design(index)
        loadout = {**LOADOUT, "PrimarySlot": (guns.turret, guns.machinegun, guns.laser, guns.turret)[index]}
        environment = ENVIRONMENTS[index // 3]()
        tiles.append(seascape(environment, Mesh(fleet, armed(ship, loadout)), np.array(ship.eye), yaw, (960, 540)))
    return sheet(tiles, 2)


def flat_textures():
    return sheet([(texture.__name__, to_image(texture()).convert("RGBA").resize((224, 224)))
                  for folder in textures.FOLDERS.values() for texture in folder], 7, "#2A6496")


SHEETS = {draw.__name__: draw for draw in
          (store, rarities, enemies, distant, small_things, waters, first_person, flat_textures)}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("--only", nargs="+", choices=SHEETS, default=SHEETS)
    arguments = parser.parse_args()
    for name in arguments.only:
        save_image(SHEETS[name](), arguments.folder / name)


if __name__ == "__main__":
    main()
