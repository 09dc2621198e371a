#!/usr/bin/python3
"""Measures the game's pace: lets the driver's automatic player start from nothing, once for each seed.

Prints each generation as it ends, then when each milestone was reached. Exits non-zero if one came late or never,
or if the game logged an error.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import Callable, NamedTuple

from pacing_plot import draw

ROOT = Path(__file__).resolve().parents[1]
MINUTE, HOUR = 60, 3600
# The state is read every second at first, and then less often.
CLOSE_WATCH_SECONDS = 120
SECONDS_BETWEEN_LOOKS = 5


def page(name):
    return {row["Id"]: row for row in json.loads((ROOT / "assets" / "Definitions" / f"{name}.json").read_text())}


POINTS, SHIPS = page("MapPoints"), page("ShipsStore")


class Look:
    """The player's state at one moment."""

    def __init__(self, seconds, modules):
        self.seconds = seconds
        self.generation = modules["GenerationModule"]["Generation"]
        self.best = modules["PlayerModule"]["MaxFinishedWave"]
        self.coins = int(modules["MoneyModule"]["Soft"])
        self.upgrades = {row["Id"]: row["Level"] for row in modules["TemporaryUpgradesModule"]["Upgrades"]}
        self.lessons = {row["FeatureId"] for row in modules["TutorialModule"]["TutorialStates"] if row["FinishedSteps"]}
        self.skills = len(modules["SkillTreeModule"]["ActiveSkills"])
        self.ships = len(modules["ShipsStoreModule"]["PurchasedShips"])
        self.chosen_mutations = (
            modules["MutationsModule"]["MutationsReceived"] - modules["MutationsModule"]["MutationsPurchased"]
        )
        voyage = modules["MapModule"]
        self.sub_wave = 10 * voyage["AllCompletedWavesInGenerate"] + modules["EnemyWavesModule"]["CurrentNumSubWave"]
        self.points = [point for point in voyage["CapturedPoints"] if not POINTS[point["Id"]].get("IsStart")]
        self.waters = POINTS[voyage["StartLocationId"]]["LocationId"]

    def has_drone(self):
        return any(level > 0 for name, level in self.upgrades.items() if name.endswith("DroneCount"))

    def has_built(self):
        """Some points come with a main building, which does not count."""
        return any(
            any(point["SecondaryBuilding"])
            or (point["MainBuildingType"] and POINTS[point["Id"]]["InitPointType"] in ("Empty", "Treasure"))
            for point in self.points
        )


class Milestone(NamedTuple):
    name: str
    is_reached: Callable[[Look], bool]
    latest: float
    earliest: float = 0


MILESTONES = [
    Milestone("first kill", lambda look: look.coins > 0, 20),
    Milestone("first upgrade", lambda look: any(look.upgrades.values()), 90),
    Milestone("sunk, mutation chosen", lambda look: look.generation and look.chosen_mutations, 12 * MINUTE, 5 * MINUTE),
    Milestone("inventory", lambda look: "Inventory" in look.lessons, 30 * MINUTE),
    Milestone("technology", lambda look: "Technology" in look.lessons, 30 * MINUTE),
    Milestone("map", lambda look: "Map" in look.lessons, 30 * MINUTE),
    Milestone("point captured", lambda look: look.points, 30 * MINUTE),
    Milestone("drone", Look.has_drone, 3 * HOUR),
    Milestone("building", Look.has_built, 3 * HOUR),
    Milestone("skill", lambda look: look.skills, 3 * HOUR),
    Milestone("second ship", lambda look: look.ships > 1, 10 * HOUR),
    Milestone("arctic waters", lambda look: look.waters == "ArticEnvironment", 10 * HOUR),
]


def clock(seconds):
    return f"{int(seconds // HOUR)}:{int(seconds // MINUTE % 60):02}:{int(seconds % MINUTE):02}"


class Run:
    """What one seed's player achieved, and when."""

    def __init__(self, seed):
        self.seed = seed
        self.reached = {}  # seconds, by the milestone's name
        self.records = [(0, 0)]  # (seconds, best sub-wave)
        self.sinkings = []  # (seconds, sub-wave)
        self.longest_sub_wave = 0
        self.failure = ""
        self.last = None
        self._sub_wave_start = 0

    def add(self, look):
        for milestone in MILESTONES:
            if milestone.is_reached(look):
                self.reached.setdefault(milestone.name, look.seconds)
        if look.best > self.records[-1][1]:
            self.records.append((look.seconds, look.best))
        if self.last and look.generation > self.last.generation:
            self._add_sinking(look.seconds)
        if self.last and look.sub_wave != self.last.sub_wave:
            self._sub_wave_start = look.seconds
        self.longest_sub_wave = max(self.longest_sub_wave, look.seconds - self._sub_wave_start)
        self.last = look

    def _add_sinking(self, seconds):
        last = self.last
        minutes = (seconds - (self.sinkings[-1][0] if self.sinkings else 0)) / MINUTE
        self.sinkings.append((seconds, last.sub_wave))
        print(
            f"seed {self.seed}  {clock(seconds)}  generation {last.generation + 1:2} sank in sub-wave {last.sub_wave:3}"
            f" after {minutes:4.1f} min, with {len(last.points)} points, {last.skills} skills, {last.ships} ships",
            flush=True,
        )

    def gains(self, seconds):
        """How many generations got further than the one before, and how many could have."""
        reaches = [sub_wave for time, sub_wave in self.sinkings if time <= seconds]
        return sum(after > before for before, after in zip(reaches, reaches[1:])), max(0, len(reaches) - 1)


def script(seconds):
    later = int(max(0, seconds - CLOSE_WATCH_SECONDS) / SECONDS_BETWEEN_LOOKS) + 1
    spans = [1] * CLOSE_WATCH_SECONDS + [SECONDS_BETWEEN_LOOKS] * later
    return "".join(f"autoplay {span}\nstats\nstate\n" for span in spans)


def reports(lines):
    """Pairs each one-line `stats` with the indented `state` that follows it."""
    for line in lines:
        stats, state = json.loads(line), []
        for state_line in lines:
            state.append(state_line)
            if state_line.startswith("}"):
                yield stats, json.loads("".join(state))["modules"]
                break


def play(driver, seed, seconds):
    """An `autoplay` line finishes its errand, so the script is longer than asked for and has to be cut short."""
    run = Run(seed)
    with tempfile.TemporaryDirectory() as folder:
        command = [driver, "--no-render", "--seed", str(seed), "--data-dir", folder, "-"]
        with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as game:
            game.stdin.write(script(seconds))
            game.stdin.close()
            for stats, modules in reports(game.stdout):
                run.add(Look(stats["game_seconds"], modules))
                if stats["errors"]:
                    run.failure = f"{stats['errors']} errors"
                if run.last.seconds >= seconds:
                    game.kill()
                    return run
    if not run.last:
        sys.exit("The game did not start.")
    run.failure = f"stopped at {clock(run.last.seconds)}"
    return run


def milestone_cell(run, milestone):
    """Like every cell: its text, and whether it meets the goal."""
    seconds = run.reached.get(milestone.name)
    if seconds is None:
        return "not yet", run.last.seconds < milestone.latest
    return clock(seconds), milestone.earliest <= seconds <= milestone.latest


def gains_cell(run):
    gains, chances = run.gains(3 * HOUR)
    return f"{gains} of {chances}", 2 * gains > chances or run.last.seconds < 3 * HOUR


def remainder_cell(run):
    points, ships = len(POINTS) - 2 - len(run.last.points), len(SHIPS) - run.last.ships  # home and the edge aside
    return f"{points} points, {ships} ships", points + ships > 0


def table(runs):
    """Rows of a name, a goal and a cell for each run."""
    for milestone in MILESTONES:
        goal = f"{clock(milestone.earliest)} to " if milestone.earliest else "by "
        yield milestone.name, goal + clock(milestone.latest), [milestone_cell(run, milestone) for run in runs]
    yield "generations that got further", "most, to 3:00:00", [gains_cell(run) for run in runs]
    yield "left to win", "something", [remainder_cell(run) for run in runs]
    yield "best sub-wave", "", [(str(run.last.best), True) for run in runs]
    yield "longest sub-wave", "", [(clock(run.longest_sub_wave), True) for run in runs]
    yield "played", "no errors", [(run.failure or clock(run.last.seconds), not run.failure) for run in runs]


def print_table(runs):
    """In Markdown. Returns whether every goal is met."""
    print("\n| | goal | " + " | ".join(f"seed {run.seed}" for run in runs) + " |\n|" + "---|" * (len(runs) + 2))
    rows = list(table(runs))
    for name, goal, cells in rows:
        texts = [text if is_met else f"**{text}: missed**" for text, is_met in cells]
        print(f"| {name} | {goal} | {' | '.join(texts)} |")
    return all(is_met for _, _, cells in rows for _, is_met in cells)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", default=ROOT / "build" / "release" / "ironwake-drive")
    parser.add_argument("--hours", type=float, default=10)
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--plot", type=Path, metavar="FILE.svg", help="draws the best wave against the time played")
    arguments = parser.parse_args()

    with ThreadPoolExecutor() as pool:
        runs = list(pool.map(lambda seed: play(arguments.driver, seed, arguments.hours * HOUR), arguments.seeds))
    is_on_pace = print_table(runs)
    if arguments.plot:
        arguments.plot.write_text(draw(runs, arguments.hours))
    return 0 if is_on_pace else 1


if __name__ == "__main__":
    sys.exit(main())
