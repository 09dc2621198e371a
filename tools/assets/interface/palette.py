"""The interface's colours, and the paints of the objects shown on its icons."""
import numpy as np

INK = "#08111D"
NAVY = "#0E1B2C"
PANEL = "#16293F"
PAPER = "#EAF2F8"
MUTED = "#8FA6BA"
AMBER = "#FFB938"
CYAN = "#3CC8E8"
GREEN = "#5BD67A"
RED = "#F0564A"
VIOLET = "#B07CFF"
ORANGE = "#FF8A3C"
BLUE = "#4A8FE8"
WHITE = "#FFFFFF"
BLACK = "#000000"

STEEL = "#B8CBDD"
SLATE = "#86A0BA"
GUNMETAL = "#5A6E85"
BRASS = "#E0A040"
WOOD = "#A8683A"
RUST = "#C4613A"
SAND = "#EBD7A0"
GRASS = "#6DBB5E"
ROCK = "#8B8A94"


def rgb(colour):
    """A "#RRGGBB" colour as three numbers from 0 to 1."""
    return np.array([int(colour[i : i + 2], 16) for i in (1, 3, 5)]) / 255


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    blend = rgb(first) * (1 - share) + rgb(second) * share
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in blend)
