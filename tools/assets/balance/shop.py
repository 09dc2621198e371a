"""The shop's offers. None is paid in coins: those grow without bound, and would buy everything."""

from typing import NamedTuple

from . import knobs

ICONS = {"Hard": "coin_hard", "SoftByHard": "coin_soft", "Material": "icn_materials1", "Technology": "icn_tech2"}

# What one unit costs in gems before a discount. A unit of coins is the reward of the current sub-wave.
GEMS_EACH = {
    "SoftByHard": 0.5,
    "Material": knobs.SETTINGS["HardByMapMaterial"],
    "Technology": knobs.SETTINGS["HardByMapTechnology"],
}


class Offer(NamedTuple):
    id: str
    icon: str
    currency: str
    amount: int
    discount: int = 0
    by_ads: bool = False
    is_hit: bool = False


OFFERS = [
    Offer("free_gems", "shop_hard_small", "Hard", 10, by_ads=True, is_hit=True),
    Offer("free_coins", "shop_gift", "SoftByHard", 20, by_ads=True),
    Offer("free_technology", "shop_technology_small", "Technology", 1, by_ads=True),
    Offer("coins_small", "shop_soft_small", "SoftByHard", 20),
    Offer("coins_medium", "shop_soft_medium", "SoftByHard", 100, discount=20, is_hit=True),
    Offer("coins_large", "shop_soft_large", "SoftByHard", 400, discount=40),
    Offer("material_small", "shop_material_small", "Material", 5),
    Offer("material_medium", "shop_material_small", "Material", 20, discount=10),
    Offer("material_large", "shop_material_large", "Material", 60, discount=25),
    Offer("technology_small", "shop_technology_small", "Technology", 5),
    Offer("technology_medium", "shop_technology_small", "Technology", 20, discount=10),
    Offer("technology_large", "shop_technology_large", "Technology", 60, discount=25),
]


def reward(reward_id, currency, amount, captions="Reward"):
    row = {"Id": reward_id, "RewardId": reward_id, "RewardType": currency, "ProductCount": amount}
    if currency == "SoftByHard":
        row["AdditionalInfo"] = str(amount)
    return row | {"Caption": f"{captions}/{currency}", "Icon": ICONS[currency]}


def rewards():
    return [reward(offer.id, offer.currency, offer.amount, captions="Shop") for offer in OFFERS]


def _price(offer):
    return 0 if offer.by_ads else round(offer.amount * GEMS_EACH[offer.currency] * (100 - offer.discount) / 100)


def offers():
    return [
        {
            "Id": offer.id,
            "RewardId": offer.id,
            "IconId": offer.icon,
            "Category": offer.currency,
            "PriceHard": _price(offer),
            "ByAds": offer.by_ads,
            "IsHit": offer.is_hit,
            "Discount": offer.discount,
        }
        for offer in OFFERS
    ]
