#!/bin/sh
# Remakes the pictures of this folder from a built tree: the pacing plot of the shipped catalogue and
# a screenshot of the first level of each pack, its two longest words found.
# Run from the repository's root after a build: tools/levelgen/docs/make-screenshots.sh
set -e
content=build/content
docs=tools/levelgen/docs
./build/tools/levelgen/levelgen stats "$content" --plot "$docs/pacing.png" >/dev/null
python3 - "$content" "$docs" <<'PY'
import json, subprocess, sys
content, docs = sys.argv[1], sys.argv[2]
settings = json.load(open(f"{content}/game.json"))
number = 1
for pack in settings["packInfos"]:
    category = pack["categoryInfos"][0]["displayName"]
    level = json.load(open(f"{content}/LevelFiles_List/{pack['packName']}/{category}/stage1"))
    words = [subprocess.run(["./build/tools/levelgen/levelgen", "decrypt", w["word"]], capture_output=True,
                            text=True, check=True).stdout.strip() for w in level["words"]]
    words.sort(key=len, reverse=True)
    name = pack["packName"].lower().replace(" ", "-")
    script = f"start {number}\n" + "".join(f"spell {w}\n" for w in words[:2]) + \
             f"wait 3\nscreenshot {docs}/first-level-{name}.png\nquit\n"
    subprocess.run(["./build/app/wordgame", "--headless"], input=script, text=True, check=True)
    number += sum(c["levelFiles"] for c in pack["categoryInfos"])
PY
