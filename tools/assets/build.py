#!/usr/bin/python3
"""Rebuilds the generated assets: every group, or only those named.

A group is a module or package beside this file with a function `build(assets)`, which writes its files
under the given folder. Generators are seeded, so a rebuild without edits changes nothing.
"""

import argparse
import importlib
import sys
import time
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

GROUPS = [
    "ships",
    "weapons",
    "environments",
    "textures",
    "interface.sprites",
    "interface.pictures",
    "sound.tracks",
    "balance",
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("groups", nargs="*", metavar="group", help="any of: " + ", ".join(GROUPS))
    parser.add_argument("--output", type=Path, default=ASSETS, help="the folder to write to (default: assets/)")
    arguments = parser.parse_args()
    for group in arguments.groups:
        if group not in GROUPS:
            parser.error(f"no group is called '{group}'")

    sys.dont_write_bytecode = True
    for group in arguments.groups or GROUPS:
        started = time.monotonic()
        importlib.import_module(group).build(arguments.output)
        print(f"{group}: {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
