"""A small vocabulary for writing SVG. Shapes are strings, joined with +; y points down."""
import io
import math
import subprocess

from PIL import Image

from .palette import WHITE


def _attributes(values):
    return " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in values.items())


def path(outline, fill=WHITE, **style):
    return f'<path d="{outline}" fill="{fill}" {_attributes(style)}/>'


def line(outline, width=8, colour=WHITE, cap="round", **style):
    return path(
        outline, "none", stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round", **style
    )


def blunt(outline, fill=WHITE, rounding=5):
    """A filled shape with its corners rounded off."""
    return path(outline, fill, stroke=fill, stroke_width=rounding, stroke_linejoin="round")


def ellipse(x, y, radius_x, radius_y, fill=WHITE, **style):
    return f'<ellipse cx="{x}" cy="{y}" rx="{radius_x}" ry="{radius_y}" fill="{fill}" {_attributes(style)}/>'


def disc(x, y, radius, fill=WHITE, **style):
    return ellipse(x, y, radius, radius, fill, **style)


def ring(x, y, radius, width=8, colour=WHITE, **style):
    return disc(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def rect(x, y, width, height, corner=0, fill=WHITE, **style):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{corner}" fill="{fill}" {_attributes(style)}/>'


def text(x, y, words, size, fill=WHITE, font="Play", **style):
    return (
        f'<text x="{x}" y="{y}" font-family="{font}" font-size="{size}" fill="{fill}" text-anchor="middle" '
        f"{_attributes(style)}>{words}</text>"
    )


def polyline(points):
    return "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def star(x, y, outer, inner, tips=5):
    """The outline of a star with one tip straight up."""
    spokes = [(math.pi * i / tips, inner if i % 2 else outer) for i in range(2 * tips)]
    return polygon((x + radius * math.sin(angle), y - radius * math.cos(angle)) for angle, radius in spokes)


def group(body, **style):
    return f"<g {_attributes(style)}>{body}</g>"


def placed(body, x=50, y=50, scale=1, turn=0):
    """A drawing made on the 100-unit square, with its centre moved to (x, y)."""
    return group(body, transform=f"translate({x} {y}) rotate({turn}) scale({scale}) translate(-50 -50)")


def around(count, body, x=50, y=50, start=0):
    return "".join(group(body, transform=f"rotate({start + 360 * i / count} {x} {y})") for i in range(count))


def mirrored(body, axis=50):
    """A drawing together with its reflection in the vertical line x = axis."""
    return body + group(body, transform=f"translate({2 * axis} 0) scale(-1 1)")


def _stops(stops):
    return "".join(
        f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{opacity[0] if opacity else 1}"/>'
        for at, colour, *opacity in stops
    )


def gradient(name, *stops, towards=(0, 1)):
    """Defines the paint "url(#name)". A stop is (position, colour) or (position, colour, opacity)."""
    return f'<linearGradient id="{name}" x2="{towards[0]}" y2="{towards[1]}">{_stops(stops)}</linearGradient>'


def radial(name, *stops):
    return f'<radialGradient id="{name}">{_stops(stops)}</radialGradient>'


def clipped(name, shape, body):
    return f'<clipPath id="{name}">{shape}</clipPath>' + group(body, clip_path=f"url(#{name})")


def blurred(body, radius):
    name = f"blur{round(radius * 100)}"
    return (
        f'<filter id="{name}" x="-50%" y="-100%" width="200%" height="300%"><feGaussianBlur stdDeviation="{radius}"/>'
        f"</filter>" + group(body, filter=f"url(#{name})")
    )


def draw(body, size, view=None):
    """Renders to an RGBA image of `size`. `view` is the drawing's own extent, by default the same."""
    view = view or size
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
        f'viewBox="0 0 {view[0]} {view[1]}">{body}</svg>'
    )
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")
