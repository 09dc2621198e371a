"""The sea chart: five rings of places around the home port, with ice to the north."""

import math
from typing import NamedTuple

from . import knobs, shop


class Place(NamedTuple):
    name: str
    bearing: float  # degrees clockwise from north
    distance: float  # from home, in ring widths
    kind: str
    mechanics: str = ""  # a boss or a mutation, for those kinds
    is_key: bool = False


# For each kind of place: its point type, its icon, the row it draws on, and what its first capture pays.
KINDS = {
    "open": ("Empty", "point_island", "", "Material"),
    "mine": ("ResGenerator", "point_mine", "generate_materials", "Material"),
    "rich_mine": ("ResGenerator", "point_mine", "generate_materials_rich", "Material"),
    "laboratory": ("ResGenerator", "point_laboratory", "generate_tech", "Technology"),
    "rich_laboratory": ("ResGenerator", "point_laboratory", "generate_tech_rich", "Technology"),
    "market": ("TradePost", "point_trade", "trade_market", "Hard"),
    "relic": ("TechNode", "point_technology", "", "Technology"),
    "treasure": ("Treasure", "point_treasure", "", ""),
    "boss": ("Boss", "point_boss", "", "Hard"),
}

# A place's id is its number in this list. The building tutorial is tied to the second, which must be a mine.
PLACES = [
    Place("GullRock", 285, 0.85, "treasure", is_key=True),
    Place("CopperCay", 70, 0.85, "mine", is_key=True),
    Place("LanternPoint", 185, 0.8, "laboratory", is_key=True),
    Place("BlossomBay", 355, 0.85, "open"),

    Place("FirstFrost", 15, 1.8, "relic", "map_health", is_key=True),
    Place("PearlMarket", 58, 1.62, "market"),
    Place("TurtleBank", 105, 1.6, "open"),
    Place("SmugglersCove", 148, 1.62, "treasure", is_key=True),
    Place("RustjawReef", 196, 1.85, "boss", "boss_rustjaw", is_key=True),
    Place("HeronIsle", 238, 1.6, "relic", "map_damage", is_key=True),
    Place("TeaHarbour", 283, 1.75, "open"),
    Place("MistyStrait", 328, 1.62, "laboratory"),

    Place("SealSkerries", 355, 2.6, "open"),
    Place("BlueBerg", 28, 2.75, "rich_mine", is_key=True),
    Place("WhalersRest", 60, 2.6, "treasure"),
    Place("SunkenBell", 92, 2.75, "relic", "map_power", is_key=True),
    Place("SpiceQuay", 124, 2.6, "market"),
    Place("CoralGarden", 158, 2.7, "open"),
    Place("TyphoonWatch", 190, 2.85, "laboratory"),
    Place("CinderIsle", 222, 2.6, "mine", is_key=True),
    Place("WidowsTeeth", 255, 2.8, "boss", "boss_widow", is_key=True),
    Place("DriftwoodShoal", 288, 2.7, "treasure"),
    Place("AuroraMast", 322, 2.65, "relic", "map_armor"),

    Place("FrozenConvoy", 10, 3.6, "treasure", is_key=True),
    Place("HoarfrostGate", 38, 3.8, "boss", "boss_hoarfrost", is_key=True),
    Place("WalrusLanding", 65, 3.55, "open"),
    Place("SunriseAtoll", 93, 3.75, "rich_laboratory", is_key=True),
    Place("JadeLagoon", 120, 3.55, "relic", "map_salvage"),
    Place("MonsoonRoads", 148, 3.7, "open"),
    Place("EmperorsWreck", 176, 3.8, "treasure"),
    Place("SilkAnchorage", 204, 3.6, "market"),
    Place("BasaltStacks", 232, 3.75, "rich_mine"),
    Place("KrakenDeep", 259, 3.8, "relic", "map_damage", is_key=True),
    Place("LonelyLight", 287, 3.6, "open"),
    Place("FurTradersFjord", 314, 3.7, "market"),
    Place("PolarStation", 342, 3.6, "rich_laboratory"),

    Place("WintersThrone", 356, 4.85, "boss", "boss_winter_king", is_key=True),
    Place("GlassGlacier", 24, 4.6, "relic", "map_armor"),
    Place("LostExpedition", 52, 4.7, "treasure"),
    Place("StormPetrelBank", 79, 4.6, "open"),
    Place("DragonsSpine", 107, 4.7, "rich_mine"),
    Place("MirageIsles", 135, 4.5, "relic", "map_power"),
    Place("CalderaFortress", 163, 4.8, "boss", "boss_caldera", is_key=True),
    Place("GoldenSands", 190, 4.7, "treasure"),
    Place("LastBazaar", 218, 4.6, "market"),
    Place("StarfallCrater", 245, 4.7, "rich_laboratory", is_key=True),
    Place("SunsetShallows", 273, 4.6, "open"),
    Place("IronGraveyard", 300, 4.65, "relic", "map_health"),
    Place("MidnightSound", 328, 4.6, "rich_mine"),
]

RINGS = len(knobs.KEY_POINTS_NEEDED)
ICE_LINE = 1.6  # in ring widths north of home


def _ring(place):
    """Counted from 0."""
    return int(place.distance)


def _point(number, name, x, y, icon, **columns):
    is_arctic = y > ICE_LINE
    return {
        "Id": f"map_point_{number}",
        "Name": f"Place/{name}",
        "PointX": round(x * knobs.RING_WIDTH, 2),
        "PointY": round(y * knobs.RING_WIDTH, 2),
        "LocationId": "ArticEnvironment" if is_arctic else "JapanEnvironment",
        "Icon": "point_ice" if is_arctic and icon == "point_island" else icon,
        **columns,
    }


def _place_point(number, place):
    point_type, icon, mechanics, reward = KINDS[place.kind]
    if place.kind == "treasure":
        mechanics = f"treasure_{_ring(place) + 1}"
    columns = {
        "InitPointType": point_type,
        "PointMechanicsId": place.mechanics or mechanics,
        "RewardId": reward and f"capture_{reward.lower()}_{_ring(place) + 1}",
        "IsLevelPoint": place.is_key,
        "IsFirst": number == 1,
        "IsTutorial": number == 2,
    }
    angle = math.radians(place.bearing)
    x, y = place.distance * math.sin(angle), place.distance * math.cos(angle)
    return _point(number, place.name, x, y, icon, **{key: value for key, value in columns.items() if value})


def points():
    home = _point(0, "Home", 0, 0, "point_home", IsStart=True, IsFrendly=True)
    # The widest point sets the rings' width and always lies outside the last. Its height makes the chart square.
    edge = _point(len(PLACES) + 1, "WhiteEdge", -(RINGS + 1), RINGS + 1 - 1 / knobs.RING_WIDTH, "point_ice")
    return [home] + [_place_point(number, place) for number, place in enumerate(PLACES, start=1)] + [edge]


def levels():
    needs = enumerate(knobs.KEY_POINTS_NEEDED, start=1)
    return [{"Level": level, "CountCapturePoints": count} for level, count in needs]


def treasures():
    return [{"Id": f"treasure_{ring}", "RewardId": f"treasure_{ring}"} for ring in range(1, RINGS + 1)]


def rewards():
    rows = [shop.reward(f"treasure_{ring}", "Hard", gems) for ring, gems in enumerate(knobs.TREASURE_GEMS, start=1)]
    for currency, amounts in knobs.CAPTURE_REWARDS.items():
        for ring, amount in enumerate(amounts, start=1):
            rows.append(shop.reward(f"capture_{currency.lower()}_{ring}", currency, amount))
    return rows
