#!/usr/bin/python3
"""Plays ten hours of the shipped tables in a few seconds, and prints a line for each generation.

A first look at a change of balance, before the driver measures it. The economy follows the rules; the battle is
only damage a second against health, and the player spends gems by a simple habit.
"""

import argparse
import json
import math
import random
from collections import Counter
from pathlib import Path

DEFINITIONS = Path(__file__).resolve().parents[2] / "assets" / "Definitions"

# Guesses about the battle.
USEFUL_FIRE = 0.75  # the share of the player's damage that is neither overkill nor lost while turning
SECONDS_BEFORE_FIRE = 2  # from the start of a sub-wave until the player's first hit
SECONDS_A_TARGET = 0.7
SECONDS_BEFORE_ENEMY_FIRE = 2.5
SECONDS_BETWEEN_WAVES = 3
SECONDS_BETWEEN_GENERATIONS = 10
CHESTS_OPENED = 0.7

SLOTS = {"light": "LightSlots", "heavy": "HeavySlots", "torpedo": "TorpedoSlots", "rockets": "RocketSlots",
         "armor": "ArmorSlots"}
RARITY_FACTORS = [1] * 10 + [1.5] * 7 + [2] * 2 + [4]
DRONE_PRICES = {
    "LaserDrone": [50, 3e3, 1.5e5],
    "MachinegunDrone": [1500, 4.5e4, 2.7e6],
    "HealDrone": [5e3, 2e5, 1.5e7],
    "RepairDrone": [5e6, 5e8, 1e11],
    "MiningDrone": [1e4, 5e5, 5e7],
}


def page(name):
    return json.loads((DEFINITIONS / f"{name}.json").read_text())


def by_id(name, key="Id"):
    return {row[key]: row for row in page(name)}


SETTINGS = {row["Id"]: float(row["Value"]) for row in page("Settings")}
ITEMS, WEAPONS, ARMOR = by_id("Inventory"), by_id("WeaponStats"), by_id("ArmorStats")
UNITS, MUTATIONS, REWARDS = by_id("Units", "Entity"), by_id("Mutations"), by_id("Rewards")
ENEMIES, RANKS, SHIPS, POINTS = page("EnemyWave"), page("BossRankWeight"), page("ShipsStore"), page("MapPoints")
CHESTS = [chest for chest in page("Chests") if not chest["RequiredAds"]]
ACHIEVEMENTS, MAP_LEVELS, SKILLS = page("Achievements"), page("MapLevels"), by_id("SkillTree")


def curve(prefix, index):
    start, steps, growth = (SETTINGS[f"{prefix}{n}"] for n in (1, 2, 3))
    return (start + index / steps) * growth ** (index - 1)


def upgrade_price(name, level):
    if name == "CritChance":
        return 10**level
    if name.endswith("Count"):
        return DRONE_PRICES[name.removesuffix("Count")][level - 1] if level <= 3 else math.inf
    base = {"WeaponAttack": 50, "AutoAttack": 45}.get(name, 100)
    return 1.15 ** (level - 1) + base + level * level / (3 if level < 50 else 2 if level < 250 else 1)


def distance(a, b):
    return math.hypot(a["PointX"] - b["PointX"], a["PointY"] - b["PointY"])


class Item:
    def __init__(self, name, rarity_factor=1, bonus=0):
        self.row, self.quality, self.level = ITEMS[name], rarity_factor * (1 + bonus), 0
        self.category = self.row["ItemCategory"]

    def worth(self):
        name = self.row["Id"]
        return self.quality * (WEAPONS[name]["Dps"] if name in WEAPONS else ARMOR[name]["Health"] + ARMOR[name]["Armor"])

    def level_factor(self):
        return self.row["UpgradePowers"][self.level]

    def next_cost(self):
        costs = self.row["UpgradeCosts"]
        return costs[self.level + 1] if self.level + 1 < len(costs) else math.inf


class Player:
    def __init__(self, seed):
        self.random = random.Random(seed)
        self.seconds = self.generation = self.best = self.ship = self.mutation_count = 0
        self.gems = self.gems_earned = SETTINGS["InitalHardCurrency"]
        self.ship_savings = 0
        self.items = [Item("turret_1"), Item("armor_1")]
        self.mutations, self.statistics, self.goals_paid, self.captured = Counter(), Counter(), Counter(), Counter()
        self.coins, self.upgrades = 0, Counter()

    def bonus(self, parameter, *entities):
        return 1 + sum(self.mutations[entity, parameter] for entity in entities) / 100

    def fitted(self, category):
        owned = [item for item in self.items if item.category == category]
        return sorted(owned, key=Item.worth, reverse=True)[: SHIPS[self.ship][SLOTS[category]]]

    def map_level(self):
        keys = sum(1 for point in POINTS if point.get("IsLevelPoint") and self.captured[point["Id"]])
        return max(row["Level"] for row in MAP_LEVELS if row["CountCapturePoints"] <= keys)

    def veteran_factor(self, skill):
        """Takes a skill as learnt as far as the map allows."""
        levels = sum(1 for needed in SKILLS[skill]["MapLevel"] if needed <= self.map_level())
        return 1 + SKILLS[skill]["Bonus"] * levels * self.generation

    def weapon_dps(self, group, *categories):
        total = 0
        for item in (item for category in categories for item in self.fitted(category)):
            mutated = self.bonus("Damage", "All", "Weapon", group, WEAPONS[item.row["Id"]]["Type"])
            total += item.worth() * item.level_factor() * mutated
        return total * self.veteran_factor("AdvancedWeapons")

    def drone_power(self, drone):
        level = self.upgrades[drone + "Power"]
        each = UNITS[drone]["StartPower"] * 1.06 ** (level - 1) * (5 if level < 50 else 6)
        return self.upgrades[drone + "Count"] * each * self.bonus("Power", "All", "Unit", drone)

    def dps(self):
        guns = self.weapon_dps("HandWeapon", "light", "heavy") * 11 * 1.06 ** (self.upgrades["WeaponAttack"] - 1)
        tubes = self.weapon_dps("AutoWeapon", "torpedo", "rockets") * 2 * 1.07 ** (self.upgrades["AutoAttack"] - 1)
        critical = 1.06 + self.upgrades["CritChance"] / 100
        return (guns + tubes) * critical + self.drone_power("LaserDrone") + 2 * self.drone_power("MachinegunDrone")

    def hull_and_regeneration(self):
        hull = regeneration = 0
        for item in self.fitted("armor"):
            row = ARMOR[item.row["Id"]]
            health = row["Health"] * self.bonus("Health", "All", "Ship") * self.veteran_factor("HardenedHull")
            points = (health + row["Armor"] * self.bonus("Armor", "All", "Ship")) * item.quality * item.level_factor()
            hull, regeneration = hull + points, regeneration + points * row["Regen"]
        return hull, regeneration + self.drone_power("HealDrone") + self.drone_power("RepairDrone")

    def buy_upgrades(self):
        """Always the cheapest, with the guns counting as a bargain."""
        while True:
            names = ["WeaponAttack", "AutoAttack", "CritChance"] + [drone + "Count" for drone in DRONE_PRICES]
            names += [drone + "Power" for drone in DRONE_PRICES if self.upgrades[drone + "Count"]]
            prices = {name: upgrade_price(name, self.upgrades[name] + 1) for name in names}
            name = min(names, key=lambda name: prices[name] / (3 if name == "WeaponAttack" else 1))
            if prices[name] > self.coins:
                return
            self.coins -= prices[name]
            self.upgrades[name] += 1
            self.statistics.update({("TemporaryUpgrade", ""): 1, ("SpendMoney", "Soft"): prices[name]})

    def earn_gems(self, gems):
        """Puts two fifths aside for the next ship."""
        self.gems_earned += gems
        self.ship_savings += 0.4 * gems
        self.gems += 0.6 * gems

    def pay_gems(self, gems, purpose):
        self.gems -= gems
        self.statistics.update({("SpendMoney", "Hard"): gems, ("SpendMoney", purpose): gems, (purpose, ""): 1})

    def spend_gems(self):
        if self.ship + 1 < len(SHIPS) and self.ship_savings >= SHIPS[self.ship + 1]["Cost"]:
            self.ship += 1
            self.ship_savings -= SHIPS[self.ship]["Cost"]
        while self.gems >= SETTINGS["InventoryRandomItemCost"]:
            item = min((item for category in SLOTS for item in self.fitted(category)), key=Item.next_cost)
            if self.statistics["SpendMoney", "InventoryItemPurchase"] < self.statistics["SpendMoney", "Hard"] / 3:
                self.pay_gems(SETTINGS["InventoryRandomItemCost"], "InventoryItemPurchase")
                self.receive_item(self.random.choice([n for n, r in ITEMS.items() if r["WaveLock"] <= self.best][:-1]))
            elif item.next_cost() <= self.gems:
                self.pay_gems(item.next_cost(), "InventoryItemUpgrade")
                item.level += 1
            else:
                return

    def receive_item(self, name):
        self.items.append(Item(name, self.random.choice(RARITY_FACTORS), 0.05 * len(self.items)))

    def mutate(self, row, factor):
        self.mutations[row["Entity"], row["Parammeter"]] += row["Bonus"] * factor
        self.mutation_count += 1

    def choose_mutation(self):
        """Of three, the one that adds most to damage times hull."""
        def strength_with(row):
            self.mutations[row["Entity"], row["Parammeter"]] += row["Bonus"]
            strength = self.dps() * self.hull_and_regeneration()[0]
            self.mutations[row["Entity"], row["Parammeter"]] -= row["Bonus"]
            return strength

        offered = self.random.sample([row for row in MUTATIONS.values() if not row["MapOnly"]], 3)
        self.mutate(max(offered, key=strength_with), 1 + 0.1 * self.mutation_count)
        self.statistics["MutationPurchase", ""] += 1

    def claim_achievements(self):
        for row in ACHIEVEMENTS:
            progress = self.statistics[row["ChallengeType"], row["ChallengeParammeter"]]
            reached = sum(1 for goal in row["Goals"] if goal <= progress)
            self.earn_gems(sum(row["Rewards"][self.goals_paid[row["Id"]] : reached]))
            self.goals_paid[row["Id"]] = reached

    def collect(self, index, seconds):
        """What floats by and what the drones dig up."""
        self.coins += self.drone_power("MiningDrone") * seconds
        chests = CHESTS_OPENED * seconds / SETTINGS["ChestSpawnPeriod"]
        self.statistics["OpenChest", ""] += chests
        for chest in CHESTS:
            amount = chest["BaseAmount"] * chests * chest["Weight"] / sum(other["Weight"] for other in CHESTS)
            if chest["ChestType"] == "Hard":
                self.earn_gems(amount)
            elif chest["ChestType"] == "Soft":
                self.coins += amount * curve("SoftChestC", index)

    def draw_enemies(self, wave, sub_wave):
        """Each enemy's row, health and damage."""
        rows = [row for row in ENEMIES if row["SubWaveNumber"] == sub_wave and row["TargetLevel"] <= wave]
        rows = [row for row in rows if row["TargetLevel"] == rows[-1]["TargetLevel"]]
        health, dps = curve("HPEnemyWaveCoeff", 10 * wave + sub_wave), curve("DPSEnemyWaveCoeff", 10 * wave + sub_wave)
        fewest, most = SETTINGS["MinEnemiesSubWave"], SETTINGS["MaxEnemiesSubWave"]
        count = int(fewest + (most + 1 - fewest) * sub_wave / 10)
        if sub_wave == 10:
            weights = [row["Weight"] for row in RANKS if row["Level"] <= wave + 1][-1]
            rank = self.random.choices(range(1, len(weights) + 1), weights)[0]
            count = 1
            health *= SETTINGS[f"HPBossWaveCoeffRank{rank}"]
            dps *= SETTINGS[f"DPSBossWaveCoeffRank{rank}"]
        return [
            (row, health * row["HealthKoeff"] * (1.5 if row["HasArmor"] else 1), dps * row["DpsKoeff"])
            for row in self.random.choices(rows, k=count)
        ]

    def fight(self, wave, sub_wave):
        """Returns the seconds that the sub-wave takes, and the damage taken in them."""
        seconds, damage, own_dps = SECONDS_BEFORE_FIRE, 0, self.dps() * USEFUL_FIRE
        for row, health, dps in self.draw_enemies(wave, sub_wave):
            seconds += SECONDS_A_TARGET + health / own_dps
            rams = row["RoleType"] == "Torpedo" or "striker" in row["ModelId"]
            damage += dps * (seconds > 5) if rams else dps * max(0, seconds - SECONDS_BEFORE_ENEMY_FIRE)
            kind = {"Boss": "Boss", "Drone": "Unit", "Torpedo": "Torpedo"}.get(row["RoleType"], "Ship")
            self.statistics.update([("DestroyEnemy", ""), ("DestroyEnemy", kind)])
            self.coins += curve("KillRewardC", 10 * wave + sub_wave) * self.bonus("SoftRewards", "EnemyReward")
        return seconds, damage

    def next_destination(self, start):
        """The nearest free point, a key point seeming nearer; and the waves to it."""
        radius = max(abs(point["PointX"]) for point in POINTS) / (len(MAP_LEVELS) + 1) * self.map_level()
        free = [point for point in POINTS[1:] if not self.captured[point["Id"]] and distance(point, POINTS[0]) <= radius]
        if not free:
            return None, math.inf
        point = min(free, key=lambda point: distance(point, start) - point.get("IsLevelPoint", 0))
        return point, round(distance(point, start)) * SETTINGS["MinWaveInMap"]

    def capture(self, point):
        self.captured[point["Id"]] = 1
        for reward in (REWARDS.get(point.get(column)) for column in ("RewardId", "PointMechanicsId")):
            if reward and reward["RewardType"] == "Hard":
                self.earn_gems(reward["ProductCount"])
        if point["InitPointType"] == "TechNode":
            self.mutate(MUTATIONS[point["PointMechanicsId"]], 1)

    def sail(self):
        """Plays one generation, and returns the sub-wave that ends it."""
        self.coins, self.upgrades = 0, Counter()
        destination, waves_left = self.next_destination(POINTS[0])
        harm = 0
        for index in range(1, 1000):
            wave, sub_wave = (index - 1) // 10, (index - 1) % 10 + 1
            if index > self.best and index in (5, 12):
                self.receive_item("torpedo_1" if index == 5 else "cannon_1")
            self.best = max(self.best, index)
            self.statistics["ReachWavePack", ""] = (self.best - 1) // 10 + 1
            hull, regeneration = self.hull_and_regeneration()
            seconds, damage = self.fight(wave, sub_wave)
            seconds += SECONDS_BETWEEN_WAVES * (sub_wave == 10)
            loss = damage - regeneration * seconds
            if harm + loss >= hull:
                self.seconds += seconds * (hull - harm) / loss + SECONDS_BETWEEN_GENERATIONS
                return index
            harm = max(0, harm + loss)
            self.seconds += seconds
            self.coins += curve("WaveRewardC", index) * self.bonus("SoftRewards", "WaveReward")
            self.collect(index, seconds)
            self.buy_upgrades()
            if sub_wave == 10:
                self.claim_achievements()
                self.spend_gems()
                waves_left -= 1
                if waves_left == 0:
                    self.capture(destination)
                    destination, waves_left = self.next_destination(destination)
        return index


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--hours", type=float, default=10)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()

    player = Player(arguments.seed)
    print("generation  ends at  minutes  sub-wave  guns       dps     hull  gems earned  points  map  ship")
    while player.seconds < arguments.hours * 3600:
        started = player.seconds
        reached = player.sail()
        player.generation += 1
        player.statistics["ReachGeneration", ""] = player.generation
        print(
            f"{player.generation:10} {int(player.seconds // 3600):5}:{int(player.seconds // 60 % 60):02}"
            f" {(player.seconds - started) / 60:8.1f} {reached:9} {player.upgrades['WeaponAttack']:5}"
            f" {player.dps():9.3g} {player.hull_and_regeneration()[0]:8.0f} {player.gems_earned:12.0f}"
            f" {len(player.captured):7} {player.map_level():4} {player.ship + 1:5}"
        )
        player.choose_mutation()


if __name__ == "__main__":
    main()
