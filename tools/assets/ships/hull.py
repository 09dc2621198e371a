"""Lofted hulls, and the markings that are laid on their plating."""

from dataclasses import dataclass

import numpy as np

from modelling.colour import BLACK, mix, shade
from modelling.mesh import Mesh
from modelling.shapes import loft, rod

STATIONS = np.array([0, 0.03, 0.1, 0.2, 0.32, 0.44, 0.55, 0.65, 0.74, 0.82, 0.89, 0.95, 1])
# Rows of plating, as shares of the freeboard; -1 is the keel.
KEEL, BILGE, BOOT_FOOT, BOOT_HEAD, KNUCKLE, STRAKE, DECK_EDGE = ROWS = -1, -0.55, 0.09, 0.19, 0.6, 0.9, 1
# The strokes of each digit, as corners of a grid one wide and two high.
DIGITS = ["00 02 12 10 00", "10 12", "02 12 11 01 00 10", "02 12 11 01 11 10 00", "02 01 11 12 10",
          "12 02 01 11 10 00", "12 02 00 10 11 01", "02 12 10", "01 02 12 10 00 01 11", "00 10 12 02 01 11"]


@dataclass
class Hull:
    """A place on the side is (t, row): t runs from the stern at 0 to the stem at 1."""

    length: float
    beam: float
    freeboard: float
    sheer: float = 0.4  # how much the deck rises towards the bow
    rake: float = 0.8  # how far the stem overhangs the waterline; a ram bow is negative
    transom: float = 0.62  # the stern's share of the beam
    entry: float = 0.5  # where the bow begins to narrow
    flare: float = 0.12  # how much narrower the waterline is than the deck
    draft: float = 0.5

    def t_at(self, z):
        return np.interp(z, [self.point(t, DECK_EDGE)[2] for t in STATIONS], STATIONS)

    def deck_edge(self, z):
        return self.point(self.t_at(z), DECK_EDGE)

    def deck_height(self, z):
        return self.deck_edge(z)[1]

    def point(self, t, row, lift=0.0):
        """A place on the starboard plating, or `lift` outside it."""
        after = min(np.searchsorted(STATIONS, t, "right"), len(STATIONS) - 1)
        ends = STATIONS[after - 1:after + 1]
        sections = [[np.interp(row, ROWS, axis) for axis in zip(*(self._corner(end, r) for r in ROWS))]
                    for end in ends]
        return mix(*np.array(sections), (t - ends[0]) / (ends[1] - ends[0])) + (lift, 0, 0)

    def _corner(self, t, row):
        forward = max(0, (t - self.entry) / (1 - self.entry))
        aft = max(0, 1 - t / 0.32)
        stern = mix(1, self.transom, aft ** 2) * (0.8 if t == 0 else 1)
        at_deck, at_water = 1 - forward ** 2.5, (1 - forward ** 1.6) * (1 - self.flare)
        rise = self.sheer * max(0, (t - 0.55) / 0.45) ** 2
        if row < 0:
            breadth, y = at_water * (0.85 if row == BILGE else 0), row * self.draft * (1 - 0.7 * aft ** 2)
        else:
            breadth = mix(at_water, at_deck, np.interp(row, (0, KNUCKLE, 1), (0, 0.45, 1)))
            y = row * (self.freeboard + rise * (row > BOOT_HEAD))
        above = row if row > 0 else row * 0.6
        setback = self.rake * (1 - above) if self.rake > 0 else -self.rake * abs(above)
        z = (t - 0.5) * self.length - setback * forward ** 2 + 0.15 * (1 - above) * aft ** 2
        return breadth * stern * self.beam / 2, y, z

    def plating(self, livery):
        bands = [shade(livery.bottom, 0.7), livery.bottom, livery.boot, shade(livery.hull, 0.9), livery.hull,
                 livery.strake]
        side = Mesh()
        for low, high, colour in zip(ROWS, ROWS[1:], bands):
            for aft, fore in zip(STATIONS, STATIONS[1:]):
                corners = ((aft, low), (aft, high), (fore, high), (fore, low))
                side.polygon([self._corner(*corner) for corner in corners], colour)
            foot, head = np.array(self._corner(0, low)), np.array(self._corner(0, high))
            side.polygon([foot, foot * (0, 1, 1), head * (0, 1, 1), head], colour)
        return Mesh().add_pair(side)

    def deck(self, colour, margin, planks):
        """Planks of slightly different tones inside a painted margin."""
        tones = np.random.default_rng(planks)
        edges = np.array([self._corner(t, DECK_EDGE) for t in STATIONS])
        seams = np.linspace(-self.beam / 2, self.beam / 2, planks + 1)
        deck = Mesh()
        for aft, fore in zip(edges, edges[1:]):
            def strip(aft_xs, fore_xs, tone):
                corners = [(x, *aft[1:]) for x in aft_xs] + [(x, *fore[1:]) for x in fore_xs[::-1]]
                deck.polygon(corners, tone, facing=(0, 1, 0))
            aft_inner, fore_inner = max(aft[0] - 0.09, 0), max(fore[0] - 0.09, 0)
            for side in (-1, 1):
                strip((side * aft_inner, side * aft[0]), (side * fore_inner, side * fore[0]), margin)
            for index, xs in enumerate(zip(seams, seams[1:])):
                tone = shade(colour, 0.96 + 0.06 * (index % 2) + tones.uniform(-0.015, 0.015))
                strip(np.clip(xs, -aft_inner, aft_inner), np.clip(xs, -fore_inner, fore_inner), tone)
        return deck

    def marking(self, corners, colour, lift=0.016):
        """A small painted polygon on the starboard side."""
        return Mesh().polygon([self.point(t, row, lift) for t, row in corners], colour, (1, 0, 0), detail=True)

    def slash(self, t, width, colour, lean=0.03):
        """A leaning stripe from the boot top to the deck, on both sides."""
        stripe = Mesh()
        for low, high in ((BOOT_HEAD, KNUCKLE), (KNUCKLE, STRAKE)):
            corners = [(t + lean * row + offset, row) for row, offset in
                       ((low, 0), (low, width), (high, width), (high, 0))]
            stripe.add_pair(self.marking(corners, colour))
        return stripe

    def portholes(self, start, end, count, row=0.76):
        hexagon = [(np.cos(angle) * 0.04 / self.length, np.sin(angle) * 0.04 / self.freeboard)
                   for angle in np.arange(6) * np.pi / 3]
        holes = Mesh()
        for t in np.linspace(start, end, count):
            holes.add_pair(self.marking([(t + dt, row + drow) for dt, drow in hexagon], BLACK))
        return holes

    def pennant_number(self, text, t, colour):
        """Digits centred on t, reading left to right on either side."""
        width, height, pen = 0.13 / self.length, 0.15, 0.024
        pad_t, pad_row = pen / self.length, pen / (self.freeboard + self.sheer / 2)
        number = Mesh()
        for side in (1, -1):
            for place, digit in enumerate(text):
                left = 1.8 * (place - len(text) / 2) + 0.4
                path = [(t + side * (left + int(x)) * width, 0.48 + int(y) * height)
                        for x, y in DIGITS[int(digit)].split()]
                for stroke in zip(path, path[1:]):
                    t0, row0 = np.min(stroke, axis=0) - (pad_t, pad_row)
                    t1, row1 = np.max(stroke, axis=0) + (pad_t, pad_row)
                    corners = [(t0, row0), (t1, row0), (t1, row1), (t0, row1)]
                    number.add(self.marking(corners, colour, lift=0.025), scale=(side, 1, 1))
        return number

    def armour_belt(self, start, end, plates, rows, colour, edge):
        """Bevelled plates that stand proud of both sides."""
        belt = Mesh()
        joints = np.linspace(start, end, plates + 1)
        for aft, fore in zip(joints, joints[1:]):
            def outline(inset, lift):
                dt, drow = inset / self.length, inset / self.freeboard
                corners = ((aft + dt, rows[0] + drow), (fore - dt, rows[0] + drow),
                           (fore - dt, rows[1] - drow), (aft + dt, rows[1] - drow))
                return [self.point(t, row, lift) for t, row in corners]
            belt.add_pair(loft([outline(0.01, -0.01), outline(0.045, 0.06)], edge, top=colour), detail=True)
        return belt

    def bulwark(self, start, height, colour):
        """A wall around the bow, from t = `start` to the stem."""
        feet = [self.point(t, DECK_EDGE) for t in [start, *STATIONS[STATIONS > start]]]
        heads = [feet[0]] + [foot + (0, height, self.rake * 0.1) for foot in feet[1:]]
        wall = Mesh()
        for i in range(1, len(feet)):
            wall.sheet([feet[i - 1], feet[i], heads[i], heads[i - 1]], colour)
        return Mesh().add_pair(wall)

    def guard_rails(self, end, colour):
        feet = [self.point(t, DECK_EDGE, -0.03) for t in np.linspace(0.003, end, 15)]
        return Mesh().add_pair(railing([feet[0] * (0, 1, 1)] + feet, colour), detail=True)


def railing(feet, colour, height=0.15, radius=0.009):
    heads = np.add(feet, (0, height, 0))
    posts = [rod(foot, head, radius, colour, 3) for foot, head in zip(feet, heads)]
    return Mesh(*posts, *(rod(a, b, radius, colour, 3) for a, b in zip(heads, heads[1:])))
