"""The two waters: their scenery, skies, sea charts and plant billboards."""

from modelling.gltf import write_model
from modelling.mesh import Node
from modelling.preview import Light, framing, render, save_image, spread_colour, to_image

from . import props
from .artic import artic
from .chart import chart
from .japan import japan
from .sky import sky

ENVIRONMENTS = [japan, artic]
TRIANGLE_BUDGET = 40000


def build(assets):
    folder = assets / "Models/Environments"
    for design in ENVIRONMENTS:
        environment = design()
        heavens = sky(environment.climate, environment.seed)
        triangles = sum(len(mesh.triangles()[0]) for mesh in (environment.scenery, heavens))
        if triangles >= TRIANGLE_BUDGET:
            raise ValueError(f"{environment.name} has {triangles} triangles")
        write_model(folder / f"{environment.name}Environment", environment.nodes())
        write_model(folder / f"{environment.name}Sky", [Node("Sky", mesh=heavens, material="Sky")])
        save_image(to_image(chart(environment.scenery)), assets / "Textures/Charts" / environment.name.lower())
    for name, tree in (("blossom", props.great_cherry()), ("snow_pine", props.snow_pine())):
        picture = render(tree, framing(tree, (0.2, 0.05, 1), 1), (128, 128), Light((0.4, 0.7, 0.6)), shadows=False)
        save_image(spread_colour(picture), assets / "Textures/Vegetation" / name)
