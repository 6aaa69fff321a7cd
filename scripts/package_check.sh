#!/usr/bin/env bash
# CI: builds the Debian package (scripts/package.sh) and checks it without installing anything on this
# machine: its files unpacked into a temporary root, the unpacked program started there with no
# options but a data folder, one level played and the game quit; the desktop entry, the AppStream
# metainfo and the package itself validated. Fails at the first fault, saying which.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT_DIR="$PWD"
APP_ID="org.example.wordwheel"

fail() {
  echo "package_check: $*" >&2
  exit 1
}

DEB="$(bash scripts/package.sh | tail -n 1)"
[ -f "$DEB" ] || fail "scripts/package.sh made no package"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"

# The layout: everything under /usr, each part where the desktop and the game look for it.
outside="$(cd "$ROOT" && find . -mindepth 1 -maxdepth 1 ! -name usr)"
[ -z "$outside" ] || fail "files outside /usr: $outside"
for f in usr/games/wordgame \
  "usr/share/applications/$APP_ID.desktop" "usr/share/metainfo/$APP_ID.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$APP_ID.svg" "usr/share/icons/hicolor/48x48/apps/$APP_ID.png" \
  "usr/share/icons/hicolor/256x256/apps/$APP_ID.png" usr/share/man/man6/wordgame.6.gz \
  usr/share/wordgame/content/game.json usr/share/wordgame/content/ads.json \
  usr/share/wordgame/sounds/word-correct.wav usr/share/wordgame/fonts/Comfortaa-Regular.ttf \
  usr/share/doc/wordgame/copyright usr/share/doc/wordgame/changelog.gz; do
  [ -e "$ROOT/$f" ] || [ -L "$ROOT/$f" ] || fail "the package lacks /$f"
done
# The font links point into the font packages the package depends on (installed here by setup.sh).
for link in "$ROOT"/usr/share/wordgame/fonts/*; do
  target="/usr/share/wordgame/fonts/$(readlink "$link")"
  [ -f "$(realpath -m "$target")" ] || fail "$(basename "$link") links to $(readlink "$link"), which is no font file"
done
# Found from its own place: the program names no folder of the machine it was built on.
! grep -qF "$ROOT_DIR/" "$ROOT/usr/games/wordgame" || fail "the program names a path of the build folder"

# Play: the unpacked program, started away from the repository with a fresh home, finds the unpacked
# content by itself, plays level 1 to the end and quits, leaving its save in the data folder.
GAME="$ROOT/usr/games/wordgame"
PLAY="$WORK/play"
mkdir -p "$PLAY/home"
play() {
  (cd "$PLAY" && HOME="$PLAY/home" XDG_DATA_HOME="$PLAY/home/data" XDG_CACHE_HOME="$PLAY/home/cache" \
    "$GAME" --headless --no-ads --data-dir "$PLAY/data" --seed 1)
}
last_state() { grep '^{' | tail -n 1; }
# A number or a list of words from the state's one line of JSON (the first member of that name).
number() { grep -o "\"$1\":[0-9]*" | head -n 1 | cut -d: -f2; }
words() { grep -o '"words":\[[^]]*\]' | head -n 1 | sed 's/^"words":\[//; s/\]$//' | tr -d '"' | tr ',' ' '; }

state="$(printf 'start 1\nstate\nquit\n' | play | last_state)"
[ -n "$state" ] || fail "the unpacked program printed no state"
words="$(words <<<"$state")"
[ -n "$words" ] || fail "level 1 has no words: $state"
script="start 1"$'\n'
for w in $words; do script+="spell $w"$'\n'; done
script+=$'wait 2\nstate\nscreenshot '"$PLAY/shot.png"$'\nquit\n'
state="$(printf '%s' "$script" | play | last_state)"
done_level="$(number lastCompletedLevelNumber <<<"$state")"
[ "$done_level" = 1 ] || fail "level 1 was not completed by spelling $words: $state"
[ -n "$(ls -A "$PLAY/data")" ] || fail "the game left no save in its data folder"
[ -s "$PLAY/shot.png" ] || fail "the unpacked program took no screenshot"
echo "package_check: the unpacked program played level 1 ($words)"

# Any prefix: installed elsewhere by the build's own rules, the program finds that install's files and
# its menu entry names it there.
OTHER="$WORK/other"
DESTDIR="$OTHER" cmake --install build --prefix /opt/wordgame >/dev/null
grep -qx "Exec=/opt/wordgame/games/wordgame" "$OTHER/opt/wordgame/share/applications/$APP_ID.desktop" ||
  fail "the desktop entry installed under /opt/wordgame does not start the program installed there"
state="$(printf 'start 1\nstate\nquit\n' | (cd "$PLAY" && "$OTHER/opt/wordgame/games/wordgame" --headless) | last_state)"
[ "$(number number <<<"$state")" = 1 ] || fail "the program installed under /opt/wordgame did not start level 1"

# The validators: the desktop entry, the metainfo (whose screenshots are the README's pictures) and the
# package; lintian's warnings are shown, its errors fail.
desktop-file-validate "$ROOT/usr/share/applications/$APP_ID.desktop" || fail "desktop-file-validate found faults"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml" >"$WORK/appstream.txt" 2>&1 ||
  { cat "$WORK/appstream.txt" >&2; fail "appstreamcli validate found faults"; }
for picture in $(sed -n 's|.*<image>.*/\([^/]*\.png\)</image>.*|\1|p' "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml"); do
  [ -f "assets/$picture" ] || fail "the metainfo names the screenshot $picture, which assets/ does not hold"
done
status=0
lintian --fail-on error "$DEB" >"$WORK/lintian.txt" 2>&1 || status=$?
grep -v "running with root privileges" "$WORK/lintian.txt" || true
[ "$status" = 0 ] || fail "lintian found errors in $(basename "$DEB")"
echo "package_check: $(basename "$DEB") passes desktop-file-validate, appstreamcli and lintian"
