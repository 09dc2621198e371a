"""Writes the large pictures: portraits, the sea chart, the loading picture, the logo and the window's icon."""
from .captains import portraits
from .chart import sea_chart
from .finish import save
from .key_art import loading_picture
from .logo import logo, window_icon


def build(assets):
    for captain, portrait in portraits():
        save(portrait, assets / "Textures" / "Captains" / f"{captain}.png")
    folder = assets / "Textures" / "Interface"
    save(sea_chart(), folder / "sea_chart.png")
    save(loading_picture(), folder / "loading.png")
    save(window_icon(), folder / "window_icon.png")
    save(logo(), assets / "Sprites" / "logo.png")
