"""Writes everything under assets/Sprites."""
import json

from PIL import Image

from .finish import OVERSAMPLE, save, tintable
from .glyphs import GLYPHS, POINT_GLYPHS, SYMBOLS
from .icons import FAMILIES
from .vector import draw
from .widgets import widgets

GLYPH_SIZE = 128


def _write_widgets(folder):
    borders = []
    for name, widget in widgets().items():
        save(draw(widget.drawing, (widget.width, widget.height)), folder / "Widgets" / f"{name}.png")
        if widget.borders:
            borders.append(f'  "{name}": {json.dumps(widget.borders)}')
    (folder / "borders.json").write_text("{\n" + ",\n".join(sorted(borders)) + "\n}\n")


def _write_glyphs(folder):
    for name in SYMBOLS:
        save(tintable(GLYPHS[name], GLYPH_SIZE), folder / "Glyphs" / f"icon_{name}.png")
    for kind, name in POINT_GLYPHS.items():
        save(tintable(GLYPHS[name], GLYPH_SIZE), folder / "Glyphs" / f"point_{kind}.png")


def _write_icons(folder):
    for family, icons, size in FAMILIES:
        for name, paint in icons().items():
            save(paint(size * OVERSAMPLE).resize((size, size), Image.LANCZOS), folder / family / f"{name}.png")


def build(assets):
    folder = assets / "Sprites"
    _write_widgets(folder)
    _write_glyphs(folder)
    _write_icons(folder)
