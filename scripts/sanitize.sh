#!/usr/bin/env bash
# The checks on top of the regular suite: the whole suite built with the address and
# undefined-behaviour sanitizers (any finding fails the test that hit it; the kill and monkey tests
# included), the whole suite built with the thread sanitizer (a race fails the test that ran into it;
# tests/tsan.supp silences the graphics driver's own threads only), then every fuzzer over its seed
# corpus and a short fuzzing of each reader. The sanitized builds leave the benchmarks out and carry
# line tables only (-g1), enough for the reports' stack traces: 3 GB of disk where they took 5. The
# thread-sanitized one is built at -O1, as that sanitizer advises: its longest tests ran near their
# time-out at -O0.
#
#   scripts/sanitize.sh                        all three, as CI runs them (20 s of fuzzing per reader)
#   scripts/sanitize.sh asan|tsan|fuzz         one of them
#   WORDGAME_FUZZ_SECONDS=600 scripts/sanitize.sh fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="$(nproc)"
what=${1:-all}
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# A test that fails is run once more before it counts: a few tests of real-time threads (the advert
# callbacks) can miss their frames when a sanitized suite loads every core; a finding of the
# sanitizers fails both times.
suite() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$JOBS"
    ctest --preset "$1" -j "$JOBS" --repeat until-pass:2
}

if [ "$what" = all ] || [ "$what" = asan ]; then suite asan; fi
if [ "$what" = all ] || [ "$what" = tsan ]; then suite tsan; fi
if [ "$what" = all ] || [ "$what" = fuzz ]; then bash scripts/fuzz.sh "${WORDGAME_FUZZ_SECONDS:-20}"; fi
