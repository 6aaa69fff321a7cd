#!/usr/bin/env bash
# Builds the Debian package of the game: build/package/wordgame_VERSION_ARCH.deb.
#
#   bash scripts/package.sh            builds the default preset (./build) and packages it
#
# The build's own install rules (cmake --install, prefix /usr) lay out the files; this script finishes
# them as a Debian package wants them (the program stripped, the manual page and changelog compressed,
# the copyright notice) and writes the control file, whose Depends are the shared libraries the
# program links as dpkg-shlibdeps finds them, the HTTP library it opens, and the font packages it
# draws with.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"

PACKAGE=wordgame
FONT_PACKAGES="fonts-comfortaa, fonts-fork-awesome, fonts-dejavu-core"
# Opened at run time by the advert layer's location check, so not among the program's links.
OPENED_PACKAGES="libcurl4"
OUT="$ROOT/build/package"
STAGE="$OUT/root"
VERSION="$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)"
PROJECT_VERSION="$(sed -n 's/^project(wordgame VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)"
if [ "$VERSION" != "$PROJECT_VERSION" ]; then
  echo "package.sh: packaging/debian/changelog is at $VERSION but the project at $PROJECT_VERSION" >&2
  exit 1
fi
RELEASE_DATE="$(sed -n 's/^set(WORDGAME_RELEASE_DATE "\(.*\)")/\1/p' packaging/CMakeLists.txt)"
CHANGELOG_DATE="$(date -u -d "$(dpkg-parsechangelog -l packaging/debian/changelog -S Date)" +%F)"
if [ "$CHANGELOG_DATE" != "$RELEASE_DATE" ]; then
  echo "package.sh: packaging/debian/changelog is dated $CHANGELOG_DATE but the release $RELEASE_DATE" >&2
  exit 1
fi
# Every file and the archive dated by the changelog, so that one version always makes the same bytes.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l packaging/debian/changelog -S Timestamp)"
export SOURCE_DATE_EPOCH
ARCH="$(dpkg --print-architecture)"
DEB="$OUT/${PACKAGE}_${VERSION}_${ARCH}.deb"

rm -rf "$STAGE"
mkdir -p "$STAGE"
DESTDIR="$STAGE" cmake --install build --prefix /usr >"$OUT/install.log"

# As Debian's helpers would: no debugging symbols, compressed documentation, the notices in doc/.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$STAGE/usr/games/wordgame"
gzip -9n "$STAGE/usr/share/man/man6/wordgame.6"
DOC="$STAGE/usr/share/doc/$PACKAGE"
mkdir -p "$DOC"
cp packaging/debian/copyright "$DOC/copyright"
gzip -9nc packaging/debian/changelog >"$DOC/changelog.gz"
find "$STAGE" -type d -exec chmod 0755 {} +
find "$STAGE" -type f -exec chmod 0644 {} +
chmod 0755 "$STAGE/usr/games/wordgame"

# The libraries' packages, from the program's own links (dpkg-shlibdeps reads a debian/control).
SHLIBS_DIR="$(mktemp -d)"
trap 'rm -rf "$SHLIBS_DIR"' EXIT
mkdir -p "$SHLIBS_DIR/debian"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$PACKAGE" "$PACKAGE" >"$SHLIBS_DIR/debian/control"
LIB_DEPENDS="$(cd "$SHLIBS_DIR" && dpkg-shlibdeps -O -e"$STAGE/usr/games/wordgame" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')"
if [ -z "$LIB_DEPENDS" ]; then
  echo "package.sh: dpkg-shlibdeps found no library packages for the program" >&2
  exit 1
fi

mkdir -p "$STAGE/DEBIAN"
(cd "$STAGE" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$STAGE/DEBIAN/md5sums"
chmod 0644 "$STAGE/DEBIAN/md5sums"
{
  echo "Package: $PACKAGE"
  echo "Version: $VERSION"
  echo "Architecture: $ARCH"
  echo "Maintainer: Word Wheel developers <wordwheel@example.org>"
  echo "Installed-Size: $(du -sk --exclude=DEBIAN "$STAGE" | cut -f1)"
  echo "Depends: $LIB_DEPENDS, $OPENED_PACKAGES, $FONT_PACKAGES"
  echo "Section: games"
  echo "Priority: optional"
  echo "Homepage: https://example.org/wordwheel"
  echo "Description: $(cat packaging/debian/description)"
} >"$STAGE/DEBIAN/control"
chmod 0644 "$STAGE/DEBIAN/control"

rm -f "$OUT"/*.deb
dpkg-deb --root-owner-group -Zxz --build "$STAGE" "$DEB" >/dev/null
echo "$DEB"
