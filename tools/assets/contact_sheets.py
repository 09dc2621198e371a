#!/usr/bin/python3
"""Draws every model and texture on a few large sheets, to be looked at after a change."""

import argparse
from pathlib import Path

from PIL import Image, ImageDraw

import weapons
from modelling.mesh import Mesh, flatten
from modelling.preview import Camera, framing, render, save_image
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


SHEETS = {draw.__name__: draw for draw in (store, rarities, enemies, distant, small_things)}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("--only", nargs="+", choices=SHEETS, default=SHEETS)
    arguments = parser.parse_args()
    for name in arguments.only:
        save_image(SHEETS[name](), arguments.folder / name)


if __name__ == "__main__":
    main()
