"""Weapons, armour and the looks of the player's ships."""

from typing import NamedTuple

from . import knobs

# What all weapons of a kind share. Speed is the distance of one physics step; RotationSpeed is degrees a frame.
KINDS = {
    "Turret": dict(ProjectileId="shell", ShootEffectId="TurretFire", Speed=2, ProjectileLifetime=3, Radius=0),
    "Machinegun": dict(ProjectileId="bullet", ShootEffectId="MachinegunFire", Speed=3, ProjectileLifetime=2, Radius=0),
    "Laser": dict(ProjectileId="", ShootEffectId="", Speed=3, ProjectileLifetime=1, Radius=0),
    "Torpedo": dict(ProjectileId="torpedo", ShootEffectId="TorpedoFire", Speed=0.6, ProjectileLifetime=6, Radius=0),
    "Rocket": dict(ProjectileId="rocket", ShootEffectId="RocketFire", Speed=0.9, ProjectileLifetime=6, Radius=5),
}


class Weapon(NamedTuple):
    id: str
    category: str
    tier: int
    kind: str
    clip: int
    cooldown: float
    recharge: float
    critical_chance: float = 0


class Armor(NamedTuple):
    id: str
    tier: int
    plating: float  # the share of its points that is armour rather than health
    regeneration: float = 1
    category: str = "armor"


# The first torpedo and the first heavy gun are the tutorial's gifts.
WEAPONS = [
    Weapon("turret_1", "light", 0, "Turret", 4, 0.5, 1.2, 4),
    Weapon("machinegun_1", "light", 1, "Machinegun", 14, 0.14, 1.4, 2),
    Weapon("turret_2", "light", 2, "Turret", 6, 0.4, 1.4, 6),
    Weapon("machinegun_2", "light", 3, "Machinegun", 24, 0.1, 1.6, 3),
    Weapon("laser_1", "light", 4, "Laser", 4, 0.6, 1.2, 8),
    Weapon("turret_3", "light", 5, "Turret", 8, 0.3, 1.3, 10),
    Weapon("cannon_1", "heavy", 0, "Turret", 2, 0.7, 2, 8),
    Weapon("cannon_2", "heavy", 1, "Turret", 2, 0.6, 2.2, 10),
    Weapon("cannon_3", "heavy", 2, "Turret", 3, 0.6, 2.4, 12),
    Weapon("laser_2", "heavy", 3, "Laser", 2, 0.8, 1.8, 10),
    Weapon("cannon_4", "heavy", 4, "Turret", 4, 0.5, 2.6, 15),
    Weapon("laser_3", "heavy", 5, "Laser", 3, 0.7, 1.8, 15),
    Weapon("torpedo_1", "torpedo", 0, "Torpedo", 1, 0.4, 3, 5),
    Weapon("torpedo_2", "torpedo", 1, "Torpedo", 2, 0.6, 3.6, 5),
    Weapon("torpedo_3", "torpedo", 2, "Torpedo", 3, 0.6, 4, 8),
    Weapon("torpedo_4", "torpedo", 4, "Torpedo", 3, 0.5, 3.4, 12),
    Weapon("torpedo_5", "torpedo", 5, "Torpedo", 6, 0.4, 4.5, 12),
    Weapon("rockets_1", "rockets", 2, "Rocket", 2, 0.4, 2.8, 4),
    Weapon("rockets_2", "rockets", 3, "Rocket", 4, 0.3, 3.2, 4),
    Weapon("rockets_3", "rockets", 3, "Rocket", 2, 0.5, 2.6, 16),
    Weapon("rockets_4", "rockets", 4, "Rocket", 6, 0.25, 3.6, 6),
    Weapon("rockets_5", "rockets", 5, "Rocket", 10, 0.15, 4, 8),
]

ARMOR = [
    Armor("armor_1", 0, 1 / 3),
    Armor("armor_2", 1, 0.4),
    Armor("armor_3", 2, 0.2, 1.15),
    Armor("armor_4", 3, 0.5),
    Armor("armor_5", 4, 0.6, 0.9),
    Armor("armor_6", 5, 0.5, 1.2),
]

# Their strength comes from the wave or from the drone, so only the manner of firing counts.
OTHER_WEAPONS = [
    Weapon("enemy_gun", "", 0, "Turret", 1, 0, 2.2),
    Weapon("enemy_machinegun", "", 0, "Machinegun", 4, 0.18, 2.4),
    Weapon("enemy_cannon", "", 0, "Turret", 2, 0.6, 3),
    Weapon("enemy_rockets", "", 0, "Rocket", 2, 0.4, 3.6),
    Weapon("enemy_laser", "", 0, "Laser", 1, 0, 2.8),
    Weapon("boss_battery", "", 0, "Turret", 4, 0.4, 2.4),
    Weapon("boss_rockets", "", 0, "Rocket", 6, 0.25, 3.4),
    Weapon("drone_machinegun", "", 0, "Machinegun", 1, 0, 0.25),
]

SHIPS = ["ship_constellation", "ship_vanguard", "ship_tempest", "ship_sovereign", "ship_leviathan"]
RARITIES = 4


def _strength(item):
    return knobs.TIER_GROWTH**item.tier


def _item_row(item):
    first_cost = knobs.FIRST_LEVEL_GEMS * knobs.TIER_GEMS_GROWTH**item.tier
    costs = [round(first_cost * knobs.LEVEL_GEMS_GROWTH**step) for step in range(knobs.ITEM_LEVELS - 1)]
    return {
        "Id": item.id,
        "Caption": f"Item/{item.id}",
        "Description": f"Item/{item.id}/Description",
        "ItemCategory": item.category,
        "WaveLock": knobs.TIER_SUB_WAVES[item.tier],
        "UpgradePowers": [round(knobs.LEVEL_GROWTH**level, 2) for level in range(knobs.ITEM_LEVELS)],
        "UpgradeCosts": [0] + costs,
    }


def items():
    # A purchase never draws the last row, so that place goes to the gun that everyone starts with.
    starting_gun, *others = WEAPONS + ARMOR
    return [_item_row(item) for item in others + [starting_gun]]


def _weapon_row(weapon, dps):
    is_heavy = weapon.category == "heavy"
    return {
        "Id": weapon.id,
        "Type": weapon.kind,
        "Dps": round(dps, 1),
        "ClipSize": weapon.clip,
        "CooldownTime": weapon.cooldown,
        "RechargeTime": weapon.recharge,
        "CriticalChance": weapon.critical_chance,
        "CriticalMultiplier": 2.5 if is_heavy else 2,
        "RotationSpeed": 6 if is_heavy else 9,
        "ElevationSpeed": 3,
        "Range": 120 if is_heavy else 100,
        **KINDS[weapon.kind],
    }


def weapon_stats():
    mounted = [_weapon_row(weapon, knobs.WEAPON_DPS[weapon.category] * _strength(weapon)) for weapon in WEAPONS]
    return mounted + [_weapon_row(weapon, 1) for weapon in OTHER_WEAPONS]


def _armor_row(armor):
    points = knobs.ARMOR_POINTS * _strength(armor)
    return {
        "Id": armor.id,
        "Health": int(round(points * (1 - armor.plating), -1)),
        "Armor": int(round(points * armor.plating, -1)),
        "Regen": round(knobs.ARMOR_REGENERATION * armor.regeneration, 4),
    }


def armor_stats():
    return [_armor_row(armor) for armor in ARMOR]


def ship_parts():
    rows = []
    for ship in SHIPS:
        for rarity in range(RARITIES):
            for part in ("chassis", "deck", "structure"):
                part_id = f"{ship}_{part}_{rarity}"
                rows.append({"Id": len(rows), "PartId": part_id, "ShipId": ship, "PartType": part, "Rarity": rarity})
    return rows
