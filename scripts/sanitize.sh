#!/usr/bin/env bash
# The checks on top of the regular suite: the whole suite built with the address and
# undefined-behaviour sanitizers (any finding fails the test that hit it; the kill and monkey tests
# included), then every fuzzer over its seed corpus and a short fuzzing of each reader.
#
#   scripts/sanitize.sh                        what CI runs (20 s of fuzzing per reader)
#   WORDGAME_FUZZ_SECONDS=600 scripts/sanitize.sh
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$JOBS"
# A test that fails is run once more before it counts: a few tests of real-time threads (the advert
# callbacks) can miss their frames when the sanitized suite loads every core; a finding of the
# sanitizers fails both times.
ctest --preset asan -j "$JOBS" --repeat until-pass:2

bash scripts/fuzz.sh "${WORDGAME_FUZZ_SECONDS:-20}"
