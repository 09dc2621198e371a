"""Achievements: ladders of goals, each rung paying more gems than the last."""

from . import knobs

# Id, statistic, its parameter, gems for the first goal, goals. A statistic named "Reach..." is a record, not a sum.
# The game adds up ten seconds of reports before it sends them, so a record that rises in bursts makes no ladder.
LADDERS = [
    ("kills", "DestroyEnemy", "", 5, [25, 150, 600, 2000, 6000, 15000, 40000]),
    ("ships", "DestroyEnemy", "Ship", 5, [75, 400, 1500, 5000, 12000, 30000]),
    ("bosses", "DestroyEnemy", "Boss", 5, [1, 10, 40, 120, 300, 800]),
    ("torpedoes", "DestroyEnemy", "Torpedo", 5, [5, 40, 200, 700, 2000]),
    ("enemy_drones", "DestroyEnemy", "Unit", 5, [5, 50, 250, 1000, 3000]),
    ("waves", "ReachWavePack", "", 5, [3, 5, 7, 10, 13, 16, 20, 25, 30]),
    ("generations", "ReachGeneration", "", 10, [1, 3, 6, 10, 20, 35, 60]),
    ("upgrades", "TemporaryUpgrade", "", 5, [10, 100, 600, 2500, 8000, 20000]),
    ("first_drone", "ReachUnitsCount", "", 10, [1]),
    ("chests", "OpenChest", "", 5, [3, 20, 75, 250, 700]),
    ("mutations", "MutationPurchase", "", 5, [2, 6, 15, 30, 60, 100]),
    ("skills", "SkillPurchase", "", 10, [1, 5, 12, 25, 45]),
    ("items", "InventoryItemPurchase", "", 5, [3, 8, 20, 45, 90]),
    ("item_levels", "InventoryItemUpgrade", "", 5, [1, 8, 25, 60, 120]),
    ("scrap", "CollectMoney", "Hard", 5, [5, 40, 150, 400]),
    ("spend_coins", "SpendMoney", "Soft", 5, [1000, 25000, 500000, 10000000, 200000000, 2000000000]),
    ("spend_gems", "SpendMoney", "Hard", 5, [100, 500, 1500, 4000, 10000]),
    ("spend_technology", "SpendMoney", "Technology", 10, [20, 100, 400, 1000]),
    ("spend_on_mutations", "SpendMoney", "MutationPurchase", 10, [50, 300, 1000, 3000]),
    ("spend_on_refits", "SpendMoney", "InventoryItemUpgrade", 10, [100, 500, 2000, 5000]),
]


def achievements():
    return [
        {
            "Id": name,
            "Caption": f"Achievement/{name}",
            "ChallengeType": statistic,
            "ChallengeParammeter": parameter,
            "CalculationType": "Max" if statistic.startswith("Reach") else "Sum",
            "Goals": goals,
            "Rewards": [first_gems + rung * knobs.ACHIEVEMENT_GEMS_STEP for rung in range(len(goals))],
            "IsActive": True,
        }
        for name, statistic, parameter, first_gems, goals in LADDERS
    ]
