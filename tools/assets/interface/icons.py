"""The catalogue of full-colour icons. Each entry is a function from a size in pixels to a picture."""
from PIL import Image

from . import armoury, treasury
from .finish import in_relief, outlined, stamp
from .glyphs import GLYPHS
from .palette import AMBER, BLUE, CYAN, GREEN, GUNMETAL, INK, ORANGE, PAPER, RED, RUST, SLATE, STEEL, VIOLET, WOOD, mix
from .solids import photograph
from .vector import blunt, disc, draw, gradient, mirrored, path, placed, star

OUTLINE = 0.02
DARK_PAINT = "#8494AE"


def shot(solid, yaw=35, pitch=24):
    return lambda size: outlined(photograph(solid, size, yaw, pitch), OUTLINE * size)


def weapon(solid):
    return shot(solid, 46, 22)


def enamel(glyph, colour):
    return lambda size: outlined(in_relief(placed(GLYPHS[glyph], scale=0.95), colour, size), OUTLINE * size)


def badged(icon, glyph, colour):
    """An icon with a small symbol in its corner that says what about it is meant."""

    def paint(size):
        badge = outlined(in_relief(placed(GLYPHS[glyph], scale=0.86), colour, size), 0.06 * size)
        return stamp(stamp(Image.new("RGBA", (size, size)), icon(size), 0.46, 0.46, 0.92), badge, 0.75, 0.74, 0.5)

    return paint


def _plaque(shape, rim, colour, glyph, y=50, scale=1, behind=""):
    """A pale symbol on a coloured field within a raised rim."""

    def paint(size):
        field = gradient("field", (0, mix(colour, INK, 0.25)), (1, mix(colour, INK, 0.66))) + placed(
            shape("url(#field)"), 50, y, 0.84 * scale
        )
        plate = Image.alpha_composite(
            draw(behind, (size, size), (100, 100)), in_relief(placed(shape("#FFFFFF"), 50, y, scale), rim, size, 0.025)
        )
        plate = outlined(Image.alpha_composite(plate, draw(field, (size, size), (100, 100))), OUTLINE * size)
        symbol = outlined(
            in_relief(placed(GLYPHS[glyph], scale=0.92), mix(colour, "#FFFFFF", 0.88), size, 0.02), 0.025 * size
        )
        return stamp(plate, symbol, 0.5, y / 100, 0.6 * scale)

    return paint


def mutation(glyph, colour):
    return _plaque(lambda fill: blunt(star(50, 50, 44, 38.1, 6), fill), colour, colour, glyph)


def skill(glyph, colour):
    return _plaque(lambda fill: disc(50, 50, 45, fill), STEEL, colour, glyph)


def medal(glyph, colour):
    ribbons = mirrored(path("M26 58L48 70L34 96L27 85L13 86Z", colour) + path("M34 62L40 66L27 85L22 85Z", PAPER))
    return _plaque(lambda fill: blunt(star(50, 50, 44, 41, 16), fill, 3), AMBER, colour, glyph, 44, 0.88, ribbons)


def _family(prefix, icons):
    return {prefix + name: icon for name, icon in icons.items()}


def currencies():
    return {
        "coin_soft": shot(treasury.coin(), 18, 8),
        "coin_hard": shot(treasury.gem(), 0, 6),
        "icn_materials1": shot(treasury.ingots(), 28),
        "icn_tech2": shot(treasury.flask(), 0, 12),
        "icn_sea_enemy": enamel("skull", RED),
    }


def items():
    solids = {
        "heavy_single": armoury.turret(1),
        "heavy_twin": armoury.turret(2, CYAN),
        "heavy_triple": armoury.turret(3, RED, DARK_PAINT),
        "heavy_quad": armoury.turret(4, AMBER, PAPER),
        "heavy_laser": armoury.laser(4, VIOLET, DARK_PAINT),
        "heavy_laser_defect": armoury.laser(3, ORANGE, RUST),
        "light_single": armoury.machine_gun(1),
        "light_twin": armoury.machine_gun(2, CYAN),
        "light_triple": armoury.machine_gun(3, RED, DARK_PAINT),
        "light_gatling": armoury.gatling(),
        "light_laser": armoury.laser(2),
        "torpedo_single": armoury.torpedoes(1),
        "torpedo_twin": armoury.torpedoes(2, AMBER),
        "torpedo_homing": armoury.torpedoes(1, CYAN, DARK_PAINT),
        "torpedo_tubes": armoury.torpedo_tubes(2),
        "torpedo_battery": armoury.torpedo_tubes(3, VIOLET, PAPER),
        "rockets_single": armoury.rocket(),
        "rockets_twin": armoury.rocket_rack(2, 1, AMBER),
        "rockets_quad": armoury.rocket_rack(2, 2),
        "rockets_six": armoury.rocket_rack(3, 2, CYAN, DARK_PAINT),
        "rockets_swarm": armoury.rocket_rack(3, 3, VIOLET, PAPER),
        "antiair_twin": armoury.flak(2, 1, CYAN),
    }
    plates = {
        "armor_plate": armoury.armour(1, SLATE),
        "armor_belt": armoury.armour(2),
        "armor_composite": armoury.armour(3, GREEN, DARK_PAINT),
        "armor_reactive": armoury.armour(3, AMBER, PAPER),
        "armor_shield": armoury.armour(2, VIOLET, DARK_PAINT, core=True),
    }
    return _family(
        "item_",
        {name: weapon(solid) for name, solid in solids.items()}
        | {name: shot(solid, -22, 8) for name, solid in plates.items()},
    )


def categories():
    return {"category_armor": items()["item_armor_belt"]}


def drones():
    return {f"drone_{name}": shot(solid, 22, 20) for name, solid in armoury.drones().items()}


def upgrades():
    every_item = items()
    ship, shells = weapon(treasury.warship()), shot(armoury.shells(), 0, 12)
    plate, fleet = shot(armoury.armour(2), -22, 8), drones()
    icons = {
        f"{name}_drone": badged(fleet[f"drone_{name}"], glyph, colour)
        for name, glyph, colour in (
            ("machinegun", "damage", ORANGE),
            ("laser", "bolt", VIOLET),
            ("heal", "health", GREEN),
            ("repair", "repair", CYAN),
            ("mining", "coin", AMBER),
        )
    }
    return _family(
        "upgrade_",
        icons
        | {
            "hull": badged(ship, "health", GREEN),
            "armor": badged(plate, "arrow_up", GREEN),
            "damage": badged(shells, "damage", RED),
            "critical": badged(shells, "critical", RED),
            "hand_weapons": badged(every_item["item_heavy_twin"], "critical", AMBER),
            "auto_weapons": badged(every_item["item_rockets_quad"], "settings", AMBER),
            "drone_count": badged(fleet["drone_machinegun"], "plus", GREEN),
        },
    )


def mutations():
    groups = {
        RED: {
            "damage": "damage",
            "hand_weapons": "aim",
            "auto_weapons": "range",
            "fire": "fire",
        },
        ORANGE: {name: name for name in ("heavy", "torpedo", "rockets", "antiair", "laser")},
        GREEN: {"health": "health", "regeneration": "regeneration", "heal_drone": "lifebuoy"},
        CYAN: {"armor": "armor", "repair": "repair", "flagship": "ship"},
        BLUE: {"drone": "drone", "machinegun_drone": "shell", "laser_drone": "bolt", "mining_drone": "pick"},
        AMBER: {"income": "coin", "waves": "waves"},
        VIOLET: {"random": "dice", "default": "mutation"},
    }
    return {
        f"mutation_{name}": mutation(glyph, colour)
        for colour, glyphs in groups.items()
        for name, glyph in glyphs.items()
    }


def skills():
    return _family(
        "skill_",
        {
            "advanced_weapons": skill("heavy", RED),
            "critical_hit": skill("critical", RED),
            "heavy_laser": skill("laser", VIOLET),
            "weapon_speed": skill("reload", ORANGE),
            "hardened_hull": skill("ship", BLUE),
            "shield_generator": skill("armor", CYAN),
            "damage_control": skill("repair", GREEN),
            "survival_instincts": skill("lifebuoy", GREEN),
            "ship_heal": skill("regeneration", GREEN),
            "miners_luck": skill("pick", AMBER),
            "quick_start": skill("fast", AMBER),
            "bulk": skill("upgrade", AMBER),
            "default": skill("star", BLUE),
        },
    )


def achievements():
    return _family(
        "achievement_",
        {
            "kills": medal("swords", RED),
            "bosses": medal("skull", RED),
            "torpedoes": medal("torpedo", RED),
            "critical": medal("critical", RED),
            "waves": medal("waves", BLUE),
            "explore": medal("compass", BLUE),
            "ships": medal("ship", BLUE),
            "drones": medal("drone", CYAN),
            "upgrades": medal("upgrade", CYAN),
            "items": medal("inventory", CYAN),
            "scrap": medal("repair", CYAN),
            "build": medal("hammer", CYAN),
            "money": medal("coin", GREEN),
            "spend": medal("shop", GREEN),
            "chests": medal("chest", GREEN),
            "generations": medal("refresh", VIOLET),
            "mutations": medal("mutation", VIOLET),
            "skills": medal("skills", VIOLET),
            "gems": medal("gem", VIOLET),
            "default": medal("star", BLUE),
        },
    )


def chests():
    def chest(*looks):
        return shot(treasury.chest(*looks), 24, 18)

    return _family(
        "Chest_",
        {
            "soft": chest(WOOD, AMBER, "coins"),
            "hard": chest("#5B4A96", STEEL, "gems"),
            "gold": chest(RED, AMBER),
            "attack": badged(chest(RED, STEEL), "bolt", AMBER),
            "heal": badged(chest("#3E9E62", PAPER), "regeneration", GREEN),
        },
    )


def offers():
    return _family(
        "shop_",
        {
            "soft_small": shot(treasury.coin_stacks((4, 2)), 0),
            "soft_medium": shot(treasury.coin_stacks((6, 3, 4, 9, 7)), 0),
            "soft_large": shot(
                treasury.chest(WOOD, AMBER, "coins") + treasury.coin_stacks((3, 5)).scaled(0.6).at(0.4, 0, 1.25), 15, 18
            ),
            "hard_small": shot(treasury.gem_heap(3), 0, 14),
            "hard_medium": shot(treasury.gem_heap(7), 0, 14),
            "hard_large": shot(
                treasury.chest("#5B4A96", AMBER, "gems") + treasury.gem_heap(3).scaled(0.42).at(0.5, -0.1, 1.25), 15, 18
            ),
            "material_small": shot(treasury.ingots(2), 28),
            "material_large": shot(treasury.ingots(4), 22),
            "technology_small": shot(treasury.flask(), 0, 12),
            "technology_large": shot(
                treasury.flask() + treasury.flask(BLUE).scaled(0.75).at(1.05, 0, -0.9).mirrored(), 0, 12
            ),
            "item_common": badged(shot(treasury.crate()), "heavy", PAPER),
            "item_rare": badged(shot(treasury.crate(BLUE, STEEL)), "star", CYAN),
            "item_epic": badged(shot(treasury.crate("#5B4A96", AMBER)), "crown", AMBER),
            "gift": enamel("gift", RED),
        },
    )


def buildings():
    islets = {name: shot(solid, 22, 22) for name, solid in treasury.buildings().items()}
    return islets | {"Boss": badged(weapon(treasury.warship(RUST, GUNMETAL)), "skull", RED)}


def menus():
    return _family(
        "menu_",
        {
            "shop": shot(treasury.gem_heap(3), 0, 14),
            "inventory": shot(treasury.crate()),
            "map": shot(treasury.folded_chart(), -8, -12),
            "technology": enamel("technology", CYAN),
            "upgrades": enamel("upgrade", GREEN),
            "ships": weapon(treasury.warship()),
            "captains": enamel("captain", PAPER),
            "achievements": shot(treasury.trophy(), 8, 12),
            "daily": enamel("calendar", CYAN),
            "settings": enamel("settings", STEEL),
            "mutations": enamel("mutation", VIOLET),
            "skills": enamel("skills", AMBER),
        },
    )


def marks():
    return {
        "star_on": enamel("star", AMBER),
        "star_off": enamel("star", "#2C4058"),
        "lock": enamel("lock", STEEL),
        "sprite_missing": enamel("question", SLATE),
    }


# Folder under Sprites, icons, size in pixels.
FAMILIES = (
    ("Currencies", currencies, 128),
    ("Items", items, 160),
    ("Items", categories, 160),
    ("Drones", drones, 160),
    ("Upgrades", upgrades, 128),
    ("Mutations", mutations, 128),
    ("Skills", skills, 128),
    ("Achievements", achievements, 128),
    ("Chests", chests, 256),
    ("Shop", offers, 256),
    ("Buildings", buildings, 224),
    ("Menus", menus, 128),
    ("Marks", marks, 128),
)
