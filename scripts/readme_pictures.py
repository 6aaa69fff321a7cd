#!/usr/bin/env python3
"""Makes the README's pictures (assets/*.png) from the game itself, through the headless driver.

Every picture is taken on a fixed day with a fixed seed, from a data folder of its own, after the frames
have settled, so that running this again on the same build gives the same pictures:

    python3 scripts/readme_pictures.py                 # writes assets/*.png
    python3 scripts/readme_pictures.py --out /tmp/pics # somewhere else, to compare

The names are the ones the README and the package's metainfo use; keep them.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DAY = "20261225"
SEED = "1"
# A level with a grid of a few crossing words, for the game screen.
GAME_LEVEL = 40


def run(exe, commands, size="540x960", save=None):
    """Runs driver commands on a fresh data folder; returns what they printed, one JSON value a line."""
    with tempfile.TemporaryDirectory(prefix="wordgame-pictures-") as data:
        if save is not None:
            with open(os.path.join(data, "save.json"), "w", encoding="utf-8") as f:
                json.dump(save, f)
        script = "\n".join(commands) + "\nquit\n"
        done = subprocess.run([exe, "--headless", "--size", size, "--today", DAY, "--seed", SEED,
                               "--data-dir", data], input=script, capture_output=True, text=True,
                              check=False)
        if done.returncode != 0:
            sys.exit(f"readme_pictures: the driver failed: {done.stderr.strip()}")
        return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]


def words_of(exe, start):
    """The target words of a level (or of today's daily puzzle), in the level's order."""
    return run(exe, [start, "state"])[-1]["level"]["words"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", default=os.path.join(ROOT, "build", "app", "wordgame"))
    parser.add_argument("--out", default=os.path.join(ROOT, "assets"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    exe, out = args.exe, args.out
    if not os.access(exe, os.X_OK):
        sys.exit(f"readme_pictures: no game at {exe}: build it first")

    def shot(name):
        return "screenshot " + os.path.join(out, name)

    settle = "wait 2"
    level = f"start {GAME_LEVEL}"
    found = [f"spell {w}" for w in words_of(exe, level)[:3]]
    daily_words = [f"spell {w}" for w in words_of(exe, "daily")[:1]]
    three_solved = {"save": {"version": 2, "levels": [], "coins": 340, "game_points": 12,
                             "last_completed_level_number": 3}}
    gift_due = {"daily_gift_manager": {"timestamp": "20261224"}}
    # A returning player: the first-run coach has gone with level 1.
    returning = {"save": {"version": 2, "levels": [], "coins": 500, "game_points": 260,
                          "last_completed_level_number": GAME_LEVEL - 1}}

    pictures = [
        ("screenshot.png", "540x960", returning, [level, *found, settle, shot("screenshot.png")]),
        ("home.png", "540x960", three_solved, [settle, shot("home.png")]),
        ("levels.png", "540x960", three_solved,
         ["press levels_button", settle, "category 1 1", settle, shot("levels.png")]),
        ("coach.png", "540x960", None, ["start 1", "wait 1.5", shot("coach.png")]),
        ("landscape.png", "1280x720", returning, [level, *found[:2], settle, shot("landscape.png")]),
        ("daily-gift.png", "540x960", gift_due, [settle, shot("daily-gift.png")]),
        ("daily-gift-open.png", "540x960", gift_due,
         [settle, "press gift_box_2", "wait 3", shot("daily-gift-open.png")]),
        ("daily-puzzle.png", "540x960", returning, ["daily", *daily_words, settle, shot("daily-puzzle.png")]),
    ]
    for name, size, save, commands in pictures:
        run(exe, commands, size, save)
        print(os.path.join(out, name))


if __name__ == "__main__":
    main()
