"""Water, particle, strip and camouflage textures and the colour grades. A file is named after its function."""

from modelling.preview import save_image, to_image

from .camouflage import CAMOUFLAGES
from .grading import GRADES
from .particles import PARTICLES
from .strips import STRIPS
from .water import WATER

FOLDERS = {"Water": WATER, "Particles": PARTICLES, "Strips": STRIPS, "Camouflage": CAMOUFLAGES, "Grading": GRADES}


def build(assets):
    for folder, textures in FOLDERS.items():
        for texture in textures:
            save_image(to_image(texture()), assets / "Textures" / folder / texture.__name__)
