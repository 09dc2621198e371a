"""Panels, buttons, bars and the marks of the HUD. One pixel is one unit of the 1080 canvas."""
from dataclasses import dataclass

from .palette import AMBER, BLACK, CYAN, GREEN, INK, NAVY, PANEL, PAPER, RED, VIOLET, WHITE, mix
from .vector import around, blunt, blurred, clipped, disc, gradient, line, path, radial, rect, ring, star


@dataclass
class Widget:
    width: int
    height: int
    drawing: str
    borders: tuple = None  # Left, bottom, right and top of a nine-slice sprite.


def _sliced(size, border, drawing):
    return Widget(size, size, drawing, (border,) * 4)


def _edge(size, corner, width, colour=WHITE, **style):
    return rect(
        width / 2,
        width / 2,
        size - width,
        size - width,
        corner - width / 2,
        "none",
        stroke=colour,
        stroke_width=width,
        **style,
    )


def _panel(top, bottom, edge, corner=16):
    paints = gradient("face", (0, top), (1, bottom)) + gradient("edge", (0, edge), (1, mix(edge, bottom, 0.55)))
    return _sliced(
        96, corner + 8, paints + rect(0, 0, 96, 96, corner, "url(#face)") + _edge(96, corner, 2, "url(#edge)")
    )


def _button(colour, pressed=False):
    """A key that stands on a darker lip, or sits down in it when pressed."""
    top = 5 if pressed else 0
    shine = mix(colour, BLACK, 0.14) if pressed else colour
    paints = gradient("face", (0, shine), (1, mix(colour, BLACK, 0.17))) + gradient(
        "edge", (0, WHITE, 0.55), (0.35, WHITE, 0.06), (1, WHITE, 0.1)
    )
    face = rect(0, top, 96, 89, 16, "url(#face)") + rect(
        1, top + 1, 94, 87, 15, "none", stroke="url(#edge)", stroke_width=2
    )
    return Widget(96, 96, paints + rect(0, 8, 96, 88, 16, mix(colour, BLACK, 0.48)) + face, (20, 26, 20, 22))


def _tab(top, bottom, accent):
    shape = path("M0 96V16Q0 0 16 0H80Q96 0 96 16V96Z")
    return _sliced(
        96,
        20,
        gradient("face", (0, top), (1, bottom))
        + clipped("tab", shape, rect(0, 0, 96, 96, 0, "url(#face)") + rect(0, 90, 96, 6, 0, accent)),
    )


def _switch(track, knob_x):
    return Widget(
        112, 64, rect(0, 0, 112, 64, 32, track) + disc(knob_x, 35, 25, BLACK, opacity=0.3) + disc(knob_x, 32, 25, PAPER)
    )


def _inked(outline, width):
    """A white line with a dark edge, which shows against both sky and sea."""
    return line(outline, width + 4, INK, opacity=0.45) + line(outline, width)


def _solid_mark(outline):
    return path(outline, INK, stroke=INK, stroke_width=10, stroke_linejoin="round", opacity=0.6) + blunt(
        outline, rounding=4
    )


def _hand():
    """A white glove that points up; its fingertip is at (70, 8) from the top left."""
    glove = (
        "M56 24C56 3 84 3 84 24V68C88 55 108 57 109 73C115 62 133 66 133 82C141 73 156 78 156 94V122Q156 146 142 160H70"
        "Q50 144 20 106C10 90 30 76 42 90L56 106Z"
    )
    shading = clipped("glove", path(glove), path("M140 70V118Q138 146 112 150H50V170H170V70Z", "#BFD2E3"))
    return Widget(
        176,
        200,
        path(glove)
        + shading
        + line(glove, 6, INK)
        + line("M84 68V92M109 73V95M133 82V99", 5, INK)
        + rect(64, 158, 84, 32, 7, CYAN, stroke=INK, stroke_width=6)
        + disc(130, 174, 6, AMBER, stroke=INK, stroke_width=3),
    )


def panels():
    hatching = "".join(line(f"M{x} 100l100 -100", 5, cap="butt") for x in range(-112, 100, 24))
    return {
        "white": Widget(8, 8, rect(0, 0, 8, 8)),
        "panel": _sliced(64, 20, rect(0, 0, 64, 64, 16)),
        "panel_small": _sliced(32, 10, rect(0, 0, 32, 32, 8)),
        "panel_shaded": _panel(WHITE, "#C4C4C4", WHITE),
        "panel_outline": _sliced(64, 20, _edge(64, 16, 2)),
        "panel_frame": _sliced(64, 20, _edge(64, 16, 5)),
        "panel_header": _sliced(64, 26, path("M0 64V24Q0 0 24 0H40Q64 0 64 24V64Z")),
        "panel_glow": _sliced(128, 56, blurred(rect(24, 24, 80, 80, 16), 9)),
        "panel_window": _panel(PANEL, NAVY, "#41648A", 24),
        "panel_card": _panel("#203A58", "#182D46", "#3A5B7E"),
        "panel_inset": _panel("#09131F", "#0C1827", "#1C324B"),
        "pill": _sliced(50, 24, rect(0, 0, 50, 50, 24)),
        "slot": _sliced(
            96,
            24,
            gradient("face", (0, "#383838"), (1, "#9A9A9A")) + rect(0, 0, 96, 96, 16, "url(#face)") + _edge(96, 16, 4),
        ),
        "brackets": _sliced(96, 40, around(4, line("M4 32V18Q4 4 18 4H32", 7), 48, 48)),
        "ribbon": Widget(128, 56, path("M0 0H128L112 28L128 56H0L16 28Z"), (24, 0, 24, 0)),
        "tag": Widget(96, 48, path("M8 0H96L80 48H8Q0 48 0 40V8Q0 0 8 0Z"), (12, 12, 24, 12)),
        "hatching": Widget(96, 96, hatching),
        "divider": Widget(
            256,
            4,
            gradient("fade", (0, WHITE, 0), (0.5, WHITE), (1, WHITE, 0), towards=(1, 0))
            + rect(0, 0, 256, 4, 0, "url(#fade)"),
        ),
        "fade_vertical": Widget(
            8, 256, gradient("fade", (0, WHITE), (1, WHITE, 0)) + rect(0, 0, 8, 256, 0, "url(#fade)")
        ),
        "fade_horizontal": Widget(
            256, 8, gradient("fade", (0, WHITE), (1, WHITE, 0), towards=(1, 0)) + rect(0, 0, 256, 8, 0, "url(#fade)")
        ),
    }


def controls():
    colours = {
        "amber": AMBER,
        "cyan": CYAN,
        "green": GREEN,
        "red": RED,
        "violet": VIOLET,
        "navy": "#2F5079",
        "disabled": "#46566A",
    }
    dial = (
        gradient("face", (0, "#27466A"), (1, NAVY))
        + disc(80, 80, 77, "url(#face)", opacity=0.94)
        + ring(80, 80, 77, 4, "#6F94B8")
    )
    return {f"button_{name}": _button(colour) for name, colour in colours.items()} | {
        "button": _button(WHITE),
        "button_pressed": _button(WHITE, pressed=True),
        "button_hud": Widget(160, 160, dial),
        "tab_active": _tab("#33598A", "#203A58", CYAN),
        "tab_inactive": _tab("#14253A", "#101F32", "#243D5A"),
        "toggle_on": _switch(mix(GREEN, NAVY, 0.15), 80),
        "toggle_off": _switch("#33475F", 32),
        "checkbox": Widget(64, 64, rect(0, 0, 64, 64, 12, "#09131F") + _edge(64, 12, 4, "#6F94B8")),
        "bar_back": _sliced(24, 10, rect(0, 0, 24, 24, 8, INK, opacity=0.85) + _edge(24, 8, 1.5, "#3A5B7E")),
        "bar_fill": _sliced(
            24, 7, gradient("face", (0, WHITE), (0.45, "#F0F0F0"), (1, "#B8B8B8")) + rect(0, 0, 24, 24, 6, "url(#face)")
        ),
        "badge": Widget(
            64,
            64,
            gradient("face", (0, "#FF7A68"), (1, "#D83C34"))
            + disc(32, 32, 29, "url(#face)", stroke=PAPER, stroke_width=4),
        ),
        "badge_burst": Widget(128, 128, blunt(star(64, 64, 60, 50, 14))),
    }


def shapes():
    rays = radial("fade", (0, WHITE, 0.9), (1, WHITE, 0)) + clipped(
        "rays",
        "".join(path("M192 192L166 -10H218Z", transform=f"rotate({angle} 192 192)") for angle in range(0, 360, 30)),
        disc(192, 192, 192, "url(#fade)"),
    )
    return {
        "circle": Widget(256, 256, disc(128, 128, 127)),
        "ring": Widget(256, 256, ring(128, 128, 117, 20)),
        "ring_thin": Widget(512, 512, ring(256, 256, 253, 4)),
        "glow": Widget(
            128,
            128,
            radial("fade", (0, WHITE), (0.35, WHITE, 0.5), (0.7, WHITE, 0.11), (1, WHITE, 0))
            + disc(64, 64, 64, "url(#fade)"),
        ),
        "rays": Widget(384, 384, rays),
        "sparkle": Widget(64, 64, path("M32 0Q35 29 64 32Q35 35 32 64Q29 35 0 32Q29 29 32 0Z")),
        "vignette": Widget(256, 256, radial("fade", (0.45, WHITE, 0), (1, WHITE)) + disc(128, 128, 182, "url(#fade)")),
        "spinner": Widget(
            128,
            128,
            "".join(
                line("M64 10V32", 11, opacity=(i + 1) / 12, transform=f"rotate({30 * i} 64 64)") for i in range(12)
            ),
        ),
    }


def hud():
    return {
        "reticle_dot": Widget(32, 32, disc(16, 16, 9, INK, opacity=0.45) + disc(16, 16, 6)),
        "reticle_ring": Widget(256, 256, ring(128, 128, 120, 9)),
        "reticle_arc": Widget(64, 256, line("M52 10A200 200 0 0 0 52 246", 12)),
        "reticle_hit": Widget(128, 128, around(4, _inked("M24 24L46 46", 6), 64, 64)),
        "marker_arrow": Widget(64, 64, _solid_mark("M32 8L55 54L32 43L9 54Z")),
        "marker_pointer": Widget(64, 64, _solid_mark("M10 16H54L32 52Z")),
        "marker_diamond": Widget(64, 64, _solid_mark("M32 8L56 32L32 56L8 32Z")),
        "map_point": Widget(
            128,
            128,
            gradient("face", (0, "#4A4A4A"), (1, "#242424"))
            + disc(64, 67, 60, BLACK, opacity=0.4)
            + disc(64, 64, 56, "url(#face)", stroke=WHITE, stroke_width=7),
        ),
        "map_point_frame": Widget(
            192, 192, around(4, line("M114 18A80 80 0 0 1 174 78", 6) + blunt("M86 4H106L96 22Z", rounding=3), 96, 96)
        ),
        "tutorial_hand": _hand(),
    }


def widgets():
    return panels() | controls() | shapes() | hud()
