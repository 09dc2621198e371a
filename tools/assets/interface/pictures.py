"""Writes the large pictures: portraits, the sea chart, the loading picture, the logo and the window's icon."""
from PIL import Image

from .captains import portraits
from .chart import sea_chart
from .finish import save
from .key_art import loading_picture
from .logo import logo, window_icon


# A portrait at the size of a row of the captains' screen, so that opening it decodes one large picture, not all.
THUMBNAIL_SIZE = (288, 360)


def build(assets):
    for captain, portrait in portraits():
        save(portrait, assets / "Textures" / "Captains" / f"{captain}.png")
        save(portrait.resize(THUMBNAIL_SIZE, Image.LANCZOS), assets / "Textures" / "Captains" / "Thumbnails" / f"{captain}.png")
    folder = assets / "Textures" / "Interface"
    save(sea_chart(), folder / "sea_chart.png")
    save(loading_picture(), folder / "loading.png")
    save(window_icon(), folder / "window_icon.png")
    save(logo(), assets / "Sprites" / "logo.png")
