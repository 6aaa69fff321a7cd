#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, then the lint gates (scripts/lint.sh). Fails when a test
# fails, when nothing was tested or when a gate finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)"
bash scripts/lint.sh tidy
