"""The player's five ships.

All share one plan, because the camera stands amidships and looks to port: a raised gun deck that is clear of
anything tall, the bridge ahead of it and the funnels abaft. Rarer armour adds plates, guns and a new trim colour.
"""

import numpy as np

from modelling.colour import AMBER, BLACK, CYAN, GUNMETAL, LIGHT_STEEL, ORANGE, STEEL, VIOLET, WHITE, WOOD
from modelling.colour import rgb, shade
from modelling.mesh import Mesh
from modelling.shapes import block, drum, prism, rod, slab

from . import fittings
from .hull import DECK_EDGE, Hull, railing
from .ship import Livery, Ship

RARITIES = range(4)
TRIMS = [rgb("#2F6FBF"), CYAN, VIOLET, AMBER]
NAVY = rgb("#1D3557")
GUN_DECK_LENGTH = 2.5
GUN_DECK_HEIGHT = 0.56


class PlayerShip(Ship):
    def __init__(self, hull, rarity, number, paint, deck=WOOD, funnel="#DDE5EC"):
        livery = Livery(hull=rgb(paint, 1), strake=WHITE, boot=NAVY, bottom=rgb("#B8392F"), deck=deck,
                        walls=rgb("#E6ECF1", 0.5), roof=rgb("#6F8398"), funnel=rgb(funnel, 0.5),
                        accent=TRIMS[rarity], mast=LIGHT_STEEL)
        super().__init__(hull, livery, planks=12)
        self.rarity = rarity
        self.gun_deck_y = hull.freeboard + GUN_DECK_HEIGHT
        self.eye = (0.74, self.gun_deck_y + 0.68, 0)
        self._dress_hull(number)
        self._gun_deck()
        self._forecastle()
        self.ensign([NAVY, WHITE, livery.accent])

    def arm(self, fore_gun, aft_gun, torpedoes, scale):
        """Places the main-deck mounts, given how far ahead each stands."""
        self.mount("HeavySlot0", self.on_deck(fore_gun), scale, 0.22)
        self.mount("HeavySlot1", self.on_deck(aft_gun), scale, 0.26, yaw=180)
        for index, z in enumerate(torpedoes):
            self.mount(f"HeavyAutoSlot{index}", self.on_deck(z), 0.72, 0.04, yaw=-90)

    def bridge(self, z, storeys, **style):
        roof = self.tower(z, storeys, **style)
        width, height, length = storeys[0][:3]
        wing_y = self.hull.freeboard + height + storeys[1][1] * 0.9
        self.structure.add(slab(width + 0.3, 0.1, 0.3, self.livery.walls, self.livery.roof, cut=0.06), (0, wing_y, z))
        self.structure.add_pair(fittings.life_ring(), (width / 2 - 0.01, self.hull.freeboard + 0.2, z), detail=True)
        if self.rarity >= 1:
            plate = prism([(-0.3, 0), (0.3, 0), (0.2, 0.3), (-0.2, 0.3)], 0.04, self.livery.accent, STEEL)
            self.structure.add_pair(plate, (width / 2 + 0.1, self.hull.freeboard, z - length * 0.1), roll=14,
                                    detail=True)
        if self.rarity >= 2:
            self.structure.add_pair(fittings.radome(0.1), (width / 2 + 0.04, wing_y + 0.05, z), detail=True)
        return roof

    def masts(self, fore, fore_at, aft, aft_at):
        self.structure.add(fore, fore_at).add(aft, aft_at)
        fore_top, aft_top = (at + max(mast.points(), key=lambda point: point[1]) for mast, at in
                             ((fore, fore_at), (aft, aft_at)))
        self.structure.add(fittings.flag([self.livery.accent], 0.5, 0.12), fore_top, detail=True)
        signal_flags = 14 if self.rarity == 3 else 0
        self.structure.add(fittings.bunting(fore_top - (0, 0.2, 0), aft_top, signal_flags), detail=True)

    def casing(self, z, width, length):
        """The deckhouse that carries the funnels, with a boat on either side. Returns its roof."""
        roof = self.tower(z, [(width, 0.42, length, 0, "ports")], nose=0.08)
        self.fit(fittings.boat(ORANGE), z, width / 2 + 0.2, detail=True)
        if self.rarity >= 2:
            self.structure.add_pair(fittings.flak_gun(self.livery), roof + (width / 2 - 0.05, 0, 0.16 - length / 2),
                                    yaw=110, scale=0.9, detail=True)
        return roof

    def _dress_hull(self, number):
        hull, trim = self.hull, self.livery.accent
        self.chassis.add(hull.bulwark(0.78, 0.13, WHITE)).add(hull.pennant_number(number, 0.86, WHITE))
        self.chassis.add(hull.slash(0.745, 0.028, trim)).add(hull.slash(0.728, 0.01, WHITE))
        self.deck.add(hull.guard_rails(0.79, WHITE))
        self.ground_tackle(AMBER if self.rarity == 3 else GUNMETAL)
        plate = shade(self.livery.hull, 0.8)
        if self.rarity < 2:
            self.chassis.add(hull.portholes(0.1, 0.68, 12))
        if self.rarity == 1:
            self.chassis.add(hull.armour_belt(0.24, 0.68, 5, (0.2, 0.62), plate, trim))
        if self.rarity >= 2:
            self.chassis.add(hull.armour_belt(0.1, 0.71, 7, (0.2, 0.86), plate, trim))
        if self.rarity == 3:
            self.chassis.add(rod(hull.point(1, 0.1), hull.point(1, 1) + (0, 0.15, 0.1), 0.05, trim), detail=True)

    def _gun_deck(self):
        livery, y = self.livery, self.gun_deck_y
        width = self.hull.beam - 0.3
        self.tower(0, [(width - 0.2, GUN_DECK_HEIGHT - 0.03, GUN_DECK_LENGTH - 0.1, 0, "ports")], nose=0.06, taper=0)
        self.deck.add(slab(width, 0.05, GUN_DECK_LENGTH, WHITE, livery.roof, cut=0.12), (0, y - 0.025, 0))
        self.deck.add(_tread_plates(width - 0.2, GUN_DECK_LENGTH - 0.2, rgb("#5D7288")), (0, y + 0.004, 0), detail=True)
        self.deck.add_pair(self._gun_deck_edge(), (width / 2 - 0.03, y, 0), detail=True)
        for index, z in enumerate((0.56, -0.56)):
            self.mount(f"PrimarySlot{index}", (-0.54, y, z), 0.58, 0.04, yaw=-90)
            self.mount(f"PrimaryAutoSlot{index}", (0.5, y, z * 1.6), 0.58, 0.04, yaw=-90)
        self.deck.add(fittings.hatch(0.2, 0.24, livery.accent), (-0.42, y, 0), detail=True)
        for z in (-1.03, 1.03):
            self.deck.add(fittings.ammunition_box(), (-0.6, y, z), detail=True)

    def _gun_deck_edge(self):
        """Rails over a warning stripe; better armour hangs splinter shields on them."""
        reach = GUN_DECK_LENGTH / 2 - 0.12
        edge = railing([(0, 0, z) for z in np.linspace(-reach, reach, 8)], WHITE, 0.11, 0.007)
        joints = np.linspace(-reach, reach - 0.05, 24)
        for index, (aft, fore) in enumerate(zip(joints, joints[1:])):
            corners = [(-0.015, 0.008, aft), (-0.015, 0.008, fore),
                       (-0.08, 0.008, fore + 0.05), (-0.08, 0.008, aft + 0.05)]
            edge.polygon(corners, BLACK if index % 2 else AMBER, (0, 1, 0))
        if self.rarity >= 1:
            shield = prism([(-0.27, 0), (0.27, 0), (0.22, 0.1), (-0.22, 0.1)], 0.025, self.livery.accent, LIGHT_STEEL)
            for z in (-0.62, 0.62) + ((0,) if self.rarity >= 2 else ()):
                edge.add(shield, (0, 0, z))
        edge.add(fittings.life_ring(), (-0.014, 0.065, 0.98), yaw=180, scale=0.8)
        return edge

    def _forecastle(self):
        bow = self.hull.point(1, DECK_EDGE)[2]
        self.fit(drum(0.06, 0.1, GUNMETAL, LIGHT_STEEL, 6), bow - 1.0, 0.14, detail=True)
        chain = rod(self.on_deck(bow - 1.0, 0.14) + (0, 0.02, 0), self.on_deck(bow - 0.5, 0.12), 0.018, BLACK, 3)
        self.deck.add_pair(chain, detail=True)
        self.fit(rod((0, 0, 0), (0, 0.5, 0.05), 0.012, WHITE), bow - 0.12, detail=True)
        if self.rarity >= 2:
            self.fit(block(0.5, 0.16, 0.03, self.livery.accent), bow - 1.3, 0.22, yaw=28, detail=True)


def _tread_plates(width, length, colour):
    plates = Mesh()
    xs, zs = np.linspace(-width / 2, width / 2, 5), np.linspace(-length / 2, length / 2, 7)
    for column, (left, right) in enumerate(zip(xs + 0.007, xs[1:] - 0.007)):
        for row, (aft, fore) in enumerate(zip(zs + 0.007, zs[1:] - 0.007)):
            corners = [(left, 0, aft), (right, 0, aft), (right, 0, fore), (left, 0, fore)]
            plates.polygon(corners, shade(colour, 1 - 0.06 * ((row + column) % 2)), (0, 1, 0))
    return plates


def ship_constellation(rarity):
    """A plucky single-funnelled escort."""
    ship = PlayerShip(Hull(8.6, 2.0, 0.62), rarity, "17", "#7599BE", deck=rgb("#8C9CAA"))
    roof = ship.bridge(1.8, [(1.1, 0.45, 1.1, 0, "ports"), (0.95, 0.3, 0.9, 0, None),
                             (0.95, 0.32, 0.8, 0.03, "bridge")])
    ship.structure.add(fittings.radar_array(0.4), roof + (0, 0, 0.15), yaw=35)
    casing = ship.casing(-1.72, 0.9, 0.95)
    ship.funnel(casing + (0, 0, 0.08), 0.48, 0.85, 0.62)
    ship.masts(fittings.pole_mast(LIGHT_STEEL, 1.25), roof + (0, 0, -0.2),
               fittings.pole_mast(LIGHT_STEEL, 1.3, 1), casing + (0, 0, -0.4))
    ship.arm(2.85, -3.3, (-2.55, -3.95), 0.9)
    return ship


def ship_vanguard(rarity):
    """A fast destroyer with two raked funnels and a lattice mast."""
    ship = PlayerShip(Hull(9.5, 2.05, 0.66, sheer=0.5, rake=1.0), rarity, "42", "#5C86B3")
    roof = ship.bridge(1.9, [(1.2, 0.48, 1.3, 0, "ports"), (1.0, 0.36, 1.1, -0.03, "ports"),
                             (1.05, 0.32, 0.9, 0.03, "bridge")])
    ship.structure.add(fittings.director(ship.livery), roof + (0, 0, 0.24))
    casing = ship.casing(-1.98, 0.95, 1.5)
    ship.funnel(casing + (0, 0, 0.42), 0.46, 1.05, 0.55, 0.22)
    ship.funnel(casing + (0, 0, -0.25), 0.46, 0.92, 0.55, 0.2)
    ship.masts(fittings.lattice_mast(LIGHT_STEEL, 1.6), roof + (0, 0, -0.18),
               fittings.pole_mast(LIGHT_STEEL, 1.55, 1), casing + (0, 0, -0.7))
    ship.arm(3.12, -3.75, (-3.05, -4.4), 1.0)
    return ship


def ship_tempest(rarity):
    """A modern missile cruiser: sloped faces and a wave-piercing bow."""
    hull = Hull(10.6, 2.2, 0.74, sheer=0.16, rake=-0.5, transom=0.85, entry=0.55, flare=0.02)
    ship = PlayerShip(hull, rarity, "88", "#8098B0", deck=rgb("#4F6175"))
    roof = ship.bridge(2.0, [(1.55, 0.6, 1.55, 0, None), (1.3, 0.36, 1.3, -0.02, "ports"),
                             (1.12, 0.32, 1.1, -0.02, "bridge")], nose=0.3, taper=0.1)
    casing = ship.casing(-2.1, 1.2, 1.75)
    hangar = ship.tower(-2.1, [(1.05, 0.55, 1.3, 0.15, None)], y=casing[1], taper=0.14)
    for z in (-0.22, 0.24):
        ship.funnel(hangar + (0, 0, z), 0.42, 0.42, 0.42, 0.05)
    ship.structure.add(fittings.radome(0.17), casing + (0, 0, -0.7))
    ship.masts(fittings.sensor_mast(ship.livery, 1.8), roof + (0, 0, -0.08),
               fittings.pole_mast(LIGHT_STEEL, 1.1, 1), hangar + (0, 0, -0.48))
    ship.arm(3.4, -4.1, (-3.35, -4.88), 1.05)
    return ship


def ship_sovereign(rarity):
    """A stately battlecruiser with tripod masts, buff funnels and a secondary battery."""
    ship = PlayerShip(Hull(10.8, 2.4, 0.74, rake=0.6, transom=0.5, entry=0.56), rarity, "03", "#4F76A8",
                      funnel="#E8C887")
    roof = ship.bridge(2.05, [(1.4, 0.5, 1.6, 0, "ports"), (1.15, 0.36, 1.35, -0.05, "ports"),
                              (1.2, 0.3, 1.1, 0, "bridge"), (0.75, 0.3, 0.75, -0.1, "bridge")])
    ship.structure.add(fittings.director(ship.livery), roof + (0, 0, 0.2))
    casing = ship.casing(-2.25, 1.15, 2.05)
    for z in (0.62, -0.2):
        ship.funnel(casing + (0, 0, z), 0.6, 1.35, 0.7, 0.06)
    ship.masts(fittings.tripod_mast(ship.livery, 1.75), roof + (0, 0, -0.12),
               fittings.tripod_mast(ship.livery, 2.3), casing + (0, 0, -0.72))
    for z, yaw in ((1.75, 35), (-2.95, 150)):
        ship.fit(fittings.fixed_turret(ship.livery, 2), z, 0.9, yaw=yaw, scale=0.48, detail=True)
    ship.arm(3.55, -4.35, (-3.6, -5.05), 1.2)
    return ship


def ship_leviathan(rarity):
    """The flagship: a pagoda tower, a massive funnel and guns on every level."""
    ship = PlayerShip(Hull(11.4, 2.65, 0.82, sheer=0.55, rake=1.0, entry=0.56), rarity, "01", "#3F6096")
    roof = ship.bridge(2.15, [(1.6, 0.52, 1.85, 0, "ports"), (1.3, 0.4, 1.3, -0.22, "ports"),
                              (1.35, 0.3, 1.15, -0.2, "bridge"), (0.8, 0.36, 0.85, -0.28, None),
                              (1.05, 0.3, 0.95, -0.24, "bridge"), (0.62, 0.28, 0.62, -0.3, "bridge")])
    ship.structure.add(fittings.director(ship.livery), roof + (0, 0, 0.04), scale=1.6)
    ship.structure.add(fittings.fixed_turret(ship.livery, 3), ship.on_deck(1.3) + (0, 0.5, 1.55), scale=0.55)
    casing = ship.casing(-2.35, 1.35, 2.25)
    ship.funnel(casing + (0, 0, 0.5), 0.85, 1.6, 1.1, 0.3)
    aft_tower = ship.tower(-2.95, [(0.75, 0.45, 0.75, 0, None), (0.8, 0.28, 0.7, 0, "bridge")], y=casing[1])
    ship.structure.add(fittings.radome(0.2), aft_tower + (0, 0, -0.12))
    ship.masts(fittings.pole_mast(LIGHT_STEEL, 1.2), roof + (0, 0, -0.24),
               fittings.pole_mast(LIGHT_STEEL, 1.7), aft_tower + (0, 0, 0.2))
    for z, yaw in ((1.7, 35), (-1.6, 120), (-3.1, 150)):
        ship.fit(fittings.fixed_turret(ship.livery, 2), z, 1.0, yaw=yaw, scale=0.52, detail=True)
    ship.arm(3.85, -4.6, (-3.8, -5.35), 1.35)
    return ship


PLAYER_SHIPS = [ship_constellation, ship_vanguard, ship_tempest, ship_sovereign, ship_leviathan]
