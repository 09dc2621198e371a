"""The definition pages that are regular series, worked out from the numbers in knobs.py.

The other pages under assets/Definitions are written by hand, and so are all texts.
"""

import json

from . import arsenal, enemies, goals, knobs, shop, world


def pages():
    """The rows of every generated page, by the page's name."""
    settings = knobs.SETTINGS | enemies.rank_settings()
    return {
        "Settings": [{"Id": key, "Value": str(value)} for key, value in settings.items()],
        "Inventory": arsenal.items(),
        "WeaponStats": arsenal.weapon_stats(),
        "ArmorStats": arsenal.armor_stats(),
        "ShipParts": arsenal.ship_parts(),
        "EnemyWave": enemies.waves(),
        "BossRankWeight": enemies.rank_weights(),
        "MapPoints": world.points(),
        "MapLevels": world.levels(),
        "TreasureInPoints": world.treasures(),
        "Rewards": world.rewards() + shop.rewards(),
        "PremiumShop": shop.offers(),
        "Achievements": goals.achievements(),
    }


def build(assets):
    folder = assets / "Definitions"
    folder.mkdir(parents=True, exist_ok=True)
    for name, rows in pages().items():
        lines = ",\n".join("    " + json.dumps(row) for row in rows)
        (folder / f"{name}.json").write_text(f"[\n{lines}\n]\n")
