"""The numbers that set the game's pace. docs/balance.md says how they act on each other."""


def _curve(prefix, start, steps_per_unit, growth):
    """A figure of sub-wave i in a generation: (start + i / steps_per_unit) * growth ** (i - 1)."""
    return {f"{prefix}1": start, f"{prefix}2": steps_per_unit, f"{prefix}3": growth}


SETTINGS = {
    **_curve("HPEnemyWaveCoeff", 230, 0.06, 1.061),
    **_curve("DPSEnemyWaveCoeff", 6.5, 500, 1.0375),
    **_curve("KillRewardC", 9, 100, 1.06),
    **_curve("WaveRewardC", 22, 100, 1.06),
    **_curve("SoftChestC", 22, 100, 1.06),
    "MinEnemiesSubWave": 1,  # a lone ship appears right in the gunner's sights
    "MaxEnemiesSubWave": 4,
    "MaxCountSubWaves": 10,
    "CapturePointRewardCoeff": 5,
    "IdleRewardCoef": 10,
    "MiningDronePeriod": 5,
    "HeavyLaserEffectLifetime": 5,
    "PlayerEnginePower": 135,  # any faster, and the enemies outside the circuit fall astern
    "ChestSpawnPeriod": 30,
    "ChestLifetimeTime": 25,
    # Gems.
    "InitalSoftCurrency": 0,
    "InitalHardCurrency": 10,
    "InventoryRandomItemCost": 20,
    "InventoryScrapProfit": 5,
    "MutationsRandomCost": 50,
    "PriceMapTeleportHard": 100,
    "HardByMapMaterial": 5,
    "HardByMapTechnology": 10,
    "DayliChallangeCount": 3,
    "PremiumShopDayAds": 3,
    # The map. A leg is MinWaveInMap waves for each unit of distance.
    "MinWaveInMap": 3,
    "MaxCaptureMapPoint": 5,
    "WaveCountCaptureLevel2": 2,
    "WaveCountCaptureLevel3": 3,
    "WaveCountCaptureLevel4": 4,
    "WaveCountCaptureLevel5": 5,
    "ResourcesUpdateHours": 1,
    "MaxMaterialInMap": 200,
    "MaxTechInMap": 200,
    "ResMapBuildPriceCoeff": 10,
    "PortMapBuildPriceCoeff": 10,
    "DefencesMapBuildPriceCoeff": 8,
    "DefencesMapPointDPSCoeff": 0.1,
    "MapPointPixelSize": 230,
    "RateUsWave": 85,
}

# Items. An item of the next tier is TIER_GROWTH times as strong, and drops once its sub-wave has been reached.
TIER_GROWTH = 1.3
TIER_SUB_WAVES = [0, 0, 62, 88, 120, 160]
ITEM_LEVELS = 10
LEVEL_GROWTH = 1.2
FIRST_LEVEL_GEMS = 5
LEVEL_GEMS_GROWTH = 1.45
TIER_GEMS_GROWTH = 1.12

# Tier 0. Torpedoes and rockets need larger figures: their upgrade multiplies by 2 at first, that of the guns by 11.
WEAPON_DPS = {"light": 10, "heavy": 8, "torpedo": 25, "rockets": 25}
ARMOR_POINTS = 1500
ARMOR_REGENERATION = 0.008

# Enemies. The waves completed in a generation from which each tier sails, and a boss's factors by its rank.
ENEMY_TIER_WAVES = [0, 1, 3, 6, 10, 15]
BOSS_HEALTH = 4.5
BOSS_DPS = 1.8
RANK_HEALTH = [1, 1.25, 1.5, 1.8, 2]
RANK_DPS = [1, 1.1, 1.2, 1.3, 1.35]
# A wave grows from one ship to four. The fewer they are the stronger each is, or the player would sink only at its end.
SUB_WAVE_WEIGHTS = [2, 2, 1.3, 1.3, 1, 1, 1, 0.8, 0.8, 1]

# The map. Each list has an entry for each ring.
RING_WIDTH = 1.5
KEY_POINTS_NEEDED = [0, 2, 5, 9, 13]
TREASURE_GEMS = [40, 70, 110, 160, 240]
CAPTURE_REWARDS = {"Hard": [15, 25, 40, 60, 90], "Material": [16, 16, 16, 22, 30], "Technology": [6, 8, 12, 16, 22]}

# Each goal of an achievement pays this many gems more than the one before.
ACHIEVEMENT_GEMS_STEP = 5
