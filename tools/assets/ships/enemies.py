"""The enemy classes. They are seen side-on and small, so each is built around one bold outline."""

import numpy as np

from modelling.colour import AMBER, BLACK, GUNMETAL, ORANGE, RED, STEEL, WHITE, mix, rgb, shade
from modelling.shapes import ball, block, drum, lathe, prism, rod, slab

from . import fittings
from .hull import Hull
from .ship import Livery, Ship

RUST = rgb("#C45F32", 1)
CHARCOAL = rgb("#555862", 1)
OXBLOOD = rgb("#A3322B", 1)
BONE = rgb("#E3D5B8")
EMBER = rgb("#FFB347")


class EnemyShip(Ship):
    def __init__(self, hull, paint=CHARCOAL, walls=rgb("#8A888A", 0.45), accent=RED):
        strake = RUST if paint is CHARCOAL else CHARCOAL
        livery = Livery(hull=paint, strake=strake * (1, 1, 1, 0), boot=BLACK, bottom=rgb("#7A2E22"),
                        deck=rgb("#7D5A45"), walls=walls, roof=rgb("#3A3C43"), funnel=rgb("#A84E2C", 0.3),
                        accent=accent, mast=rgb("#2C2E34"), glass=EMBER)
        super().__init__(hull, livery, planks=5)
        self.chassis.add(hull.bulwark(0.76, 0.14, livery.strake))
        self.ground_tackle(BLACK)
        self.ensign([RED, BLACK, RED])
        self._weather()

    def gun(self, z, scale=1.0, height=0.16):
        self.mount("PrimarySlot0", self.on_deck(z), scale, height)

    def turret(self, z, barrels, scale, height=0.0):
        """A decorative turret that points towards the nearer end of the ship."""
        if height:
            self.fit(drum(0.33 * scale, height, self.livery.walls), z)
        self.structure.add(fittings.fixed_turret(self.livery, barrels), self.on_deck(z) + (0, height, 0),
                           yaw=0 if z > 0 else 180, scale=scale)

    def mast(self, mast, at):
        self.structure.add(mast, at)
        self.structure.add(fittings.flag([RED], 0.6, 0.2), at + (0, mast.points()[:, 1].max(), 0))

    def shark_mouth(self):
        hull, teeth = self.hull, 6
        joints = np.linspace(0.79, 0.985, teeth + 1)
        gapes = np.linspace(0.03, 0.2, teeth + 1)
        for aft, fore, aft_gape, fore_gape in zip(joints, joints[1:], gapes, gapes[1:]):
            jaws = [(aft, 0.42 - aft_gape), (fore, 0.42 - fore_gape), (fore, 0.42 + fore_gape), (aft, 0.42 + aft_gape)]
            self.chassis.add_pair(hull.marking(jaws, RED, 0.025))
            for jaw in (jaws[:2], jaws[2:]):
                self.chassis.add_pair(hull.marking(jaw + [((aft + fore) / 2, 0.42)], WHITE, 0.04))
        self.chassis.add_pair(hull.marking([(0.85, 0.84), (0.865, 0.69), (0.905, 0.72)], WHITE, 0.025))

    def chevrons(self, count, colour=BONE):
        for index in range(count):
            self.chassis.add(self.hull.slash(0.76 + index * 0.04, 0.02, colour))

    def ram(self, reach):
        stem = self.hull.point(1, 0.15)
        self.chassis.add(prism([(-0.7, -0.4), (reach, 0.02), (-0.5, 0.45)], 0.16, STEEL, GUNMETAL), stem)

    def spikes(self, start, end, count):
        for t in np.linspace(start, end, count):
            root = self.hull.point(t, 0.95)
            self.chassis.add_pair(rod(root, root + (0.22, 0.4, 0.3), 0.09, BONE, tip=0), detail=True)

    def _weather(self):
        random = np.random.default_rng(int(self.hull.length * 10))
        stain = mix(self.livery.hull, rgb("#6B3420") if self.livery.hull is RUST else RUST * (1, 1, 1, 0), 0.75)
        for t in np.linspace(0.06, 0.7, 9) + random.uniform(-0.025, 0.025, 9):
            width = random.uniform(0.005, 0.012)
            corners = [(t - width, 0.9), (t + width, 0.9), (t, random.uniform(0.3, 0.6))]
            self.chassis.add_pair(self.hull.marking(corners, stain))


def enemy_patrol():
    """A stubby launch: one wheelhouse and a grin."""
    ship = EnemyShip(Hull(5.6, 1.7, 0.55, sheer=0.42, rake=0.9, transom=0.9, entry=0.4))
    roof = ship.tower(-0.2, [(1.1, 0.4, 1.7, 0, "ports"), (0.95, 0.42, 1.0, 0.2, "bridge")], taper=0.07)
    ship.mast(fittings.pole_mast(BLACK, 1.0), roof + (0, 0, -0.25))
    ship.structure.add(fittings.radar_array(0.45), roof + (0, 0, 0.18), yaw=60)
    ship.funnel(ship.on_deck(-0.75) + (0, 0.38, 0), 0.34, 0.5, 0.36)
    ship.fit(fittings.depth_charges(), -2.3, 0.35)
    ship.fit(block(0.55, 0.28, 0.5, rgb("#8A6B3F")), -1.55, yaw=15)
    ship.gun(1.25, 0.9, 0.24)
    ship.shark_mouth()
    return ship


def enemy_corvette():
    """High and bluff forward, low aft, with one tall thin stack."""
    ship = EnemyShip(Hull(7.0, 1.85, 0.58, sheer=0.65, rake=0.55, transom=0.5), RUST)
    roof = ship.tower(0.65, [(1.2, 0.55, 1.4, 0, "ports"), (1.05, 0.42, 0.9, 0.15, "bridge")])
    ship.mast(fittings.pole_mast(BLACK, 1.5), roof + (0, 0, -0.2))
    ship.structure.add(fittings.director(ship.livery), roof + (0, 0, 0.2))
    casing = ship.tower(-0.95, [(0.9, 0.34, 1.9, 0, "ports")])
    ship.funnel(casing + (0, 0, 0.3), 0.5, 1.55, 0.58, 0.08)
    ship.structure.add_pair(fittings.ventilator(BONE), casing + (0.25, 0, -0.25), scale=2)
    ship.structure.add(fittings.flak_gun(ship.livery), casing + (0, 0, -0.7), yaw=180, scale=1.5)
    ship.fit(fittings.boat(BONE), -0.7, 0.68, detail=True)
    ship.fit(fittings.depth_charges(), -2.9, 0.25)
    ship.gun(1.95, 1.0, 0.36)
    ship.chevrons(1)
    return ship


def enemy_frigate():
    """A slab-sided wedge under one pyramid mast, with missiles aft."""
    ship = EnemyShip(Hull(8.0, 1.95, 0.68, sheer=0.25, rake=1.4, transom=0.88, entry=0.42))
    roof = ship.tower(0.1, [(1.6, 0.55, 3.0, 0, None), (1.25, 0.42, 1.6, 0.45, "bridge")], nose=0.35, taper=0.16)
    ship.mast(fittings.sensor_mast(ship.livery, 2.0), roof + (0, 0, -0.1))
    ship.funnel(ship.on_deck(-0.75) + (0, 0.53, 0), 0.7, 0.5, 0.8, 0.2)
    for z in (-2.0, -3.05):
        ship.fit(fittings.missile_battery(ship.livery), z, scale=1.25)
    ship.gun(2.3, 1.05)
    ship.shark_mouth()
    return ship


def enemy_destroyer():
    """Long and low, with three sharply raked funnels."""
    ship = EnemyShip(Hull(9.0, 1.8, 0.55, sheer=0.55, rake=1.1, entry=0.45), RUST, walls=rgb("#70727A", 0.45))
    roof = ship.tower(1.6, [(1.1, 0.5, 1.2, 0, "ports"), (0.85, 0.3, 0.9, 0, None), (1.0, 0.34, 0.8, 0.05, "bridge")])
    ship.mast(fittings.lattice_mast(BLACK, 1.45), roof + (0, 0, -0.15))
    casing = ship.tower(-0.55, [(0.85, 0.3, 3.0, 0, "ports")])
    for z in (1.05, 0.15, -0.75):
        ship.funnel(casing + (0, 0, z), 0.48, 1.15, 0.58, 0.38)
    ship.fit(fittings.boat(BONE), 0, 0.66, detail=True)
    ship.turret(-2.55, 2, 0.9, 0.28)
    ship.turret(-3.45, 1, 0.85)
    ship.gun(2.85, 1.0, 0.28)
    ship.chevrons(2)
    return ship


def enemy_cruiser():
    """Two tripod masts, two fat funnels, and stepped turrets at both ends."""
    ship = EnemyShip(Hull(10.0, 2.3, 0.78, sheer=0.3, rake=-0.45, transom=0.45, entry=0.56))
    casing = ship.tower(-0.2, [(1.5, 0.45, 4.2, 0, "ports")])
    roof = ship.tower(1.25, [(1.1, 0.42, 1.1, 0, "ports"), (1.25, 0.36, 0.95, 0.05, "bridge")], y=casing[1])
    ship.mast(fittings.tripod_mast(ship.livery, 1.9), roof)
    for z in (0.35, -0.7):
        ship.funnel(casing + (0, 0, z), 0.68, 1.25, 0.8, 0.05)
    ship.mast(fittings.tripod_mast(ship.livery, 2.2), casing + (0, 0, -1.55))
    for z in (-1.3, 0.6):
        ship.fit(fittings.fixed_turret(ship.livery, 1), z, 0.92, yaw=70, scale=0.55, detail=True)
    ship.gun(2.5, 1.15, 0.48)
    ship.turret(3.5, 2, 1.1)
    ship.turret(-2.85, 2, 1.1, 0.42)
    ship.turret(-3.8, 2, 1.05)
    ship.chassis.add(ship.hull.armour_belt(0.16, 0.72, 6, (0.2, 0.66), shade(CHARCOAL, 1.15), RUST))
    ship.chevrons(3)
    return ship


def enemy_tanker():
    """A deep hull under three round tanks, with everything else at the stern."""
    ship = EnemyShip(Hull(9.6, 2.6, 0.9, sheer=0.3, rake=0.5, transom=0.8, entry=0.7, flare=0.04), RUST,
                     walls=rgb("#C9BFA9", 0.3))
    roof = ship.tower(-3.45, [(1.9, 0.5, 1.8, 0, "ports"), (1.6, 0.45, 1.0, 0.35, "ports"),
                              (2.1, 0.4, 0.85, 0.38, "bridge")])
    ship.mast(fittings.pole_mast(BLACK, 0.9), roof)
    ship.funnel(ship.on_deck(-3.98) + (0, 0.48, 0), 0.65, 1.3, 0.62)
    profile = [(0.85, 0), (0.88, 0.3), (0.86, 0.48), (0.7, 0.85), (0.4, 1.1), (0.12, 1.17), (0.12, 1.3)]
    tank = lathe(profile, [GUNMETAL, RED, BONE, BONE, BONE, GUNMETAL], 12, top=GUNMETAL)
    for z in (-1.6, 0.2, 2.0):
        ship.structure.add(tank, ship.on_deck(z) - (0, 0.05, 0))
    ship.structure.add(slab(0.16, 0.05, 5.2, GUNMETAL), ship.on_deck(-0.5) + (0, 1.25, 0))
    ship.fit(rod((0, 0.12, -2.4), (0, 0.12, 2.6), 0.06, AMBER, 5), 0, 1.08, detail=True)
    ship.chassis.add(ship.hull.armour_belt(0.2, 0.74, 5, (0.25, 0.8), CHARCOAL, GUNMETAL))
    ship.gun(3.6, 1.0, 0.25)
    return ship


def enemy_collector():
    """A salvage ship heaped with gold under a yellow crane: the one worth chasing."""
    ship = EnemyShip(Hull(7.8, 2.2, 0.66, sheer=0.5, rake=0.6, transom=0.9, entry=0.62),
                     walls=rgb("#C9BFA9", 0.3), accent=AMBER)
    roof = ship.tower(1.55, [(1.4, 0.55, 1.2, 0, "ports"), (1.3, 0.42, 0.95, 0.05, "bridge")])
    ship.mast(fittings.pole_mast(BLACK, 0.9, 1), roof + (0, 0, 0.2))
    ship.funnel(roof + (0, 0, -0.22), 0.36, 0.5, 0.36)
    ship.structure.add(fittings.crane(AMBER, 1.5, 2.3), ship.on_deck(0.5), yaw=180)
    ship.fit(block(1.6, 0.26, 2.2, GUNMETAL, BLACK), -1.05)
    random = np.random.default_rng(7)
    for z, size in ((-0.55, 0.62), (-1.45, 0.78)):
        heap = lathe([(size, 0), (size * 0.62, size * 0.55), (0, size)], AMBER, 9)
        glitter = heap.repainted(lambda *_: mix(AMBER, rgb("#FFE98A"), random.random()))
        ship.structure.add(glitter, ship.on_deck(z) + (0, 0.25, 0))
    for x, y, colour in ((-0.46, 0, ORANGE), (0, 0, STEEL), (0.46, 0, rgb("#3F8A83")), (-0.22, 0.38, AMBER),
                         (0.24, 0.38, RED)):
        ship.structure.add(fittings.container(colour), ship.on_deck(-2.95, x) + (0, y, 0))
    ship.gun(2.75, 0.85, 0.26)
    ship.chevrons(3, AMBER)
    return ship


def boss_dreadnought():
    """A ram-bowed battleship with a pagoda tower and four great turrets."""
    ship = EnemyShip(Hull(13.0, 3.1, 0.9, sheer=0.45, rake=-0.6, transom=0.5, entry=0.56, draft=0.6), OXBLOOD,
                     walls=rgb("#686A73", 0.45))
    casing = ship.tower(-0.3, [(2.0, 0.55, 4.8, 0, "ports")], nose=0.4)
    roof = ship.tower(1.1, [(1.4, 0.55, 1.6, 0, "ports"), (1.6, 0.36, 1.4, 0.1, "bridge"), (0.9, 0.45, 1.0, 0, None),
                            (1.3, 0.34, 1.15, 0.08, "bridge"), (0.65, 0.36, 0.7, 0, None),
                            (0.9, 0.3, 0.85, 0.05, "bridge")], y=casing[1])
    ship.structure.add(fittings.director(ship.livery), roof + (0, 0, 0.1), scale=1.8)
    ship.mast(fittings.pole_mast(BLACK, 1.2), roof + (0, 0, -0.3))
    for z, height in ((0.0, 1.8), (-1.1, 1.55)):
        ship.funnel(casing + (0, 0, z), 0.85, height, 0.95, 0.25)
    ship.mast(fittings.tripod_mast(ship.livery, 2.5), casing + (0, 0, -2.0))
    for z in (-1.9, -0.5, 0.9):
        ship.fit(fittings.fixed_turret(ship.livery, 2), z, 1.22, yaw=75, scale=0.66, detail=True)
    ship.gun(2.9, 1.6, 0.62)
    ship.turret(4.3, 3, 1.55)
    ship.turret(-3.5, 3, 1.55, 0.55)
    ship.turret(-4.85, 3, 1.45)
    ship.chassis.add(ship.hull.armour_belt(0.1, 0.76, 8, (0.2, 0.78), CHARCOAL, BLACK))
    ship.shark_mouth()
    ship.spikes(0.8, 0.96, 4)
    ship.ram(0.6)
    return ship


def boss_citadel():
    """A floating fortress: bastions around a keep that holds a burning core."""
    ship = EnemyShip(Hull(12.0, 4.2, 1.0, sheer=0.3, rake=0.9, transom=0.88, entry=0.68, flare=0.05, draft=0.6),
                     walls=rgb("#787371", 0.45))
    terrace = ship.tower(-0.5, [(3.2, 0.8, 6.6, 0, "ports")], nose=0.6, taper=0.2)
    keep = ship.tower(-0.3, [(2.1, 0.8, 2.7, 0, "ports"), (2.2, 0.45, 2.4, 0, "bridge")], y=terrace[1], nose=0.45,
                      taper=0.14)
    ship.structure.add(_core(), keep)
    for z, yaw in ((2.2, 35), (-3.2, 145)):
        ship.structure.add_pair(_bastion(ship.livery, yaw), ship.on_deck(z, 1.35))
    for x in (-0.45, 0.45):
        ship.funnel(terrace + (x, 0, -1.75), 0.6, 2.0, 0.7, 0.1)
    ship.mast(fittings.pole_mast(BLACK, 2.4), terrace + (0, 0, -2.6))
    ship.structure.add(fittings.dish(0.55, BONE), terrace + (0, 0, 2.0), yaw=60)
    ship.fit(fittings.missile_battery(ship.livery), -4.9, 0.7, yaw=180, scale=1.7)
    ship.gun(4.0, 1.8, 0.5)
    ship.chassis.add(ship.hull.armour_belt(0.05, 0.74, 7, (0.2, 0.86), OXBLOOD, BLACK))
    ship.chevrons(3, RED)
    ship.spikes(0.78, 0.97, 5)
    return ship


def _bastion(livery, yaw):
    profile = [(0.72, 0), (0.58, 1.0), (0.72, 1.14), (0.72, 1.3)]
    bastion = lathe(profile, [livery.walls, BLACK, OXBLOOD], top=livery.roof)
    return bastion.add(fittings.fixed_turret(livery, 2), (0, 1.3, 0), yaw=yaw, scale=1.15)


def _core():
    core = lathe([(0.8, 0), (0.55, 0.3), (0.3, 0.36)], [GUNMETAL, RED], top=BLACK)
    core.add(ball(0.55, [RED, ORANGE, EMBER, rgb("#FFE9A8"), EMBER], 8, 5), (0, 0.95, 0))
    claw = rod((0, 0, 0.7), (0, 0.95, 0.92), 0.12, GUNMETAL)
    claw.add(rod((0, 0.9, 0.92), (0, 2.0, 0.35), 0.13, BONE, tip=0))
    for yaw in (30, 150, 210, 330):
        core.add(claw, yaw=yaw)
    return core


ENEMY_SHIPS = [enemy_patrol, enemy_corvette, enemy_frigate, enemy_destroyer, enemy_cruiser, enemy_tanker,
               enemy_collector, boss_dreadnought, boss_citadel]
