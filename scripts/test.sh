#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. Fails when a test fails or when nothing was tested.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)"
