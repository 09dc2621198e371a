"""Who sails against the player in each sub-wave."""

from typing import NamedTuple

from . import knobs


class Enemy(NamedTuple):
    model: str
    role: str
    distance: str
    weapon: str
    health: float
    dps: float
    armored: bool = False  # adds half as much again to its health
    speed: float = 1
    scale: tuple = (0.95, 1.1)


# A boss's rank is added to its scale.
BOSS_SCALE = (0.1, 0.2)

ENEMIES = {
    "patrol": Enemy("enemy_patrol", "Default", "Near", "enemy_gun", 0.7, 0.8),
    "gunboat": Enemy("enemy_patrol", "Default", "Near", "enemy_machinegun", 0.7, 1.1),
    "corvette": Enemy("enemy_corvette", "Default", "Middle", "enemy_gun", 1, 1),
    "frigate": Enemy("enemy_frigate", "Default", "Middle", "enemy_rockets", 1.1, 1.1),
    "destroyer": Enemy("enemy_destroyer", "Enforcer", "Middle", "enemy_cannon", 0.8, 1.3, armored=True),
    "cruiser": Enemy("enemy_cruiser", "Enforcer", "Far", "enemy_cannon", 1.1, 1.2, armored=True),
    "lancer": Enemy("enemy_cruiser", "Enforcer", "Far", "enemy_laser", 0.9, 1.4, armored=True),
    "tanker": Enemy("enemy_tanker", "Tanker", "Far", "enemy_gun", 1.3, 0.5, armored=True),
    "collector": Enemy("enemy_collector", "Collector", "Middle", "enemy_gun", 0.9, 0.4),
    # A scout deals twice its figure a second. A striker and a torpedo deal theirs once.
    "scout": Enemy("enemy_drone_scout", "Drone", "Near", "", 0.35, 0.5),
    "striker": Enemy("enemy_drone_striker", "Drone", "Far", "", 0.3, 5),
    "torpedo": Enemy("enemy_torpedo", "Torpedo", "Random", "", 0.25, 6, speed=0.25),
    "dreadnought": Enemy("boss_dreadnought", "Boss", "Far", "boss_battery", 1, 1, armored=True, scale=BOSS_SCALE),
    "citadel": Enemy("boss_citadel", "Boss", "Far", "boss_rockets", 1.15, 0.85, armored=True, scale=BOSS_SCALE),
}

# For each tier: its paint, and the enemies that each of the ten sub-waves draws from.
TIERS = [
    ("camo_rust", """patrol | patrol | patrol corvette | patrol corvette | corvette collector | patrol corvette
        | gunboat corvette | corvette tanker | gunboat corvette | dreadnought"""),
    ("camo_rust", """patrol gunboat | corvette collector | patrol torpedo | corvette frigate | gunboat scout
        | corvette tanker | frigate patrol | corvette torpedo | frigate corvette gunboat | dreadnought"""),
    ("camo_rust", """gunboat corvette | frigate scout | corvette torpedo | destroyer patrol | collector tanker
        | frigate corvette | scout striker | destroyer corvette | destroyer frigate torpedo | dreadnought citadel"""),
    ("camo_charcoal", """corvette frigate | gunboat striker | destroyer torpedo | cruiser patrol | collector frigate
        | scout striker | tanker destroyer | frigate torpedo | cruiser destroyer gunboat | dreadnought citadel"""),
    ("camo_frost", """frigate gunboat | destroyer scout | lancer corvette | torpedo striker | collector tanker
        | cruiser frigate | destroyer striker | lancer torpedo scout | cruiser destroyer frigate
        | dreadnought citadel"""),
    ("camo_crimson", """destroyer gunboat | lancer scout | cruiser torpedo | frigate striker | collector tanker lancer
        | scout striker torpedo | cruiser destroyer | lancer frigate scout | cruiser lancer destroyer
        | dreadnought citadel"""),
]

# From which wave on, and the weights of ranks 1 to 4. Rank 5 is kept for the bosses that guard map points.
RANK_WEIGHTS = {1: [1, 0, 0, 0], 5: [3, 1, 0, 0], 8: [2, 2, 0, 0], 12: [2, 3, 1, 0], 18: [1, 3, 2, 1]}


def _row(tier, skin, sub_wave, name):
    enemy = ENEMIES[name]
    is_boss = enemy.role == "Boss"
    # The very first ships stay frail, for a gunner who has yet to learn to aim.
    weight = 1 if tier == 0 else knobs.SUB_WAVE_WEIGHTS[sub_wave - 1]
    return {
        "Id": f"{name}_{tier}_{sub_wave}",
        "TargetLevel": knobs.ENEMY_TIER_WAVES[tier],
        "SubWaveNumber": sub_wave,
        "RoleType": enemy.role,
        "ModelId": enemy.model,
        "Skin": "" if enemy.role in ("Drone", "Torpedo") else skin,
        "WeaponId": enemy.weapon,
        "HealthKoeff": round(enemy.health * (knobs.BOSS_HEALTH if is_boss else weight), 2),
        "DpsKoeff": round(enemy.dps * (knobs.BOSS_DPS if is_boss else weight), 2),
        "SpeedKoeff": enemy.speed,
        "HasArmor": enemy.armored,
        "PointDistanceType": enemy.distance,
        "ScaleMin": enemy.scale[0],
        "ScaleMax": enemy.scale[1],
    }


def waves():
    rows = []
    for tier, (skin, line_up) in enumerate(TIERS):
        for sub_wave, names in enumerate(line_up.split("|"), start=1):
            rows += [_row(tier, skin, sub_wave, name) for name in names.split()]
    return rows


def rank_weights():
    return [{"Level": wave, "Weight": weights} for wave, weights in RANK_WEIGHTS.items()]


def rank_settings():
    health = {f"HPBossWaveCoeffRank{rank}": factor for rank, factor in enumerate(knobs.RANK_HEALTH, start=1)}
    dps = {f"DPSBossWaveCoeffRank{rank}": factor for rank, factor in enumerate(knobs.RANK_DPS, start=1)}
    return health | dps
