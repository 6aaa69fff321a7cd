#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, then the lint gates (scripts/lint.sh) and the sanitizer
# builds (scripts/sanitize.sh). Fails when a test fails, when nothing was tested or when a gate finds a
# fault.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)"
bash scripts/package_check.sh
bash scripts/lint.sh
# The sanitizer builds, the fuzzers' seeds and a short fuzzing (WORDGAME_SANITIZE=0 leaves them out).
if [ "${WORDGAME_SANITIZE:-1}" != 0 ]; then bash scripts/sanitize.sh; fi
