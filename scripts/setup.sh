#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Safe to run again: does nothing when everything is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libpng-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libstb-dev zlib1g-dev
  scowl wordnet-base
  fonts-comfortaa fonts-fork-awesome fonts-dejavu-core
  xvfb xauth
  clang-format clang-tidy
  clang libclang-rt-14-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  lintian desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
