"""Weapons, projectiles, drones and chests. Each model's file is named after the function that makes it."""

from modelling.gltf import write_model

from .chests import CHESTS
from .drones import DRONES
from .guns import GUNS
from .projectiles import PROJECTILES

FOLDERS = {"Weapons": GUNS, "Projectiles": PROJECTILES, "Drones": DRONES, "Chests": CHESTS}


def build(assets):
    for folder, models in FOLDERS.items():
        for model in models:
            write_model(assets / "Models" / folder / model.__name__, model())
