"""Every ship's parts, distant model and rig, and the store pictures. A ship's id is its function's name."""

from modelling.gltf import write_model
from modelling.mesh import Node
from modelling.preview import save_image

from .enemies import ENEMY_SHIPS
from .player import PLAYER_SHIPS, RARITIES
from .portrait import store_picture, store_thumbnail

TRIANGLE_BUDGET = 6000


def build(assets):
    for design in PLAYER_SHIPS:
        variants = [design(rarity) for rarity in RARITIES]
        _write_ship(assets, design.__name__, variants)
        picture = store_picture(variants[0])
        save_image(picture, assets / "Prefabs/Ships" / design.__name__ / "Preview")
        save_image(store_thumbnail(picture), assets / "Prefabs/Ships" / design.__name__ / "Thumbnail")
    for design in ENEMY_SHIPS:
        _write_ship(assets, design.__name__, [design()])


def _write_ship(assets, ship_id, variants):
    folder = assets / "Models/Ships" / ship_id
    write_model(folder / ship_id, variants[0].rig())
    write_model(folder / f"{ship_id}_LOD2", [Node("Ship_LOD2", mesh=variants[0].whole().without_detail())])
    for rarity, ship in enumerate(variants):
        triangles = len(ship.whole().triangles()[0])
        if triangles >= TRIANGLE_BUDGET:
            raise ValueError(f"{ship_id} has {triangles} triangles at rarity {rarity}")
        for part, mesh in (("chassis", ship.chassis), ("deck", ship.deck), ("structure", ship.structure)):
            write_model(folder / part / f"{ship_id}_{part}_{rarity}", [Node(part.capitalize(), mesh=mesh)])
