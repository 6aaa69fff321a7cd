#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, address and undefined-behaviour sanitizers) and fuzzes each
# reader for a while, all at once (a process each), starting from its seed corpus in
# tests/fixtures/fuzz. A reader's fuzzer stops on its first fault; the input that found it is left in
# build-fuzz/findings/ (copy it into the seed corpus as a regression case once it is mended).
#
#   scripts/fuzz.sh           20 seconds each (what CI runs)
#   scripts/fuzz.sh 3600      an hour each, for a longer hunt
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
ctest --preset fuzz -j "$(nproc)"  # every seed input, as regression cases
mkdir -p build-fuzz/findings
# The readers are fuzzed side by side, one process each.
names=(json level_file save game_settings script ads_settings location share_code)
pids=()
for name in "${names[@]}"; do
  work="build-fuzz/corpus/$name"
  mkdir -p "$work"
  "build-fuzz/tests/fuzz/${name}_fuzzer" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" "$work" "tests/fixtures/fuzz/$name" \
    >"build-fuzz/findings/$name.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  log="build-fuzz/findings/$name.log"
  if ! wait "${pids[$i]}"; then
    tail -40 "$log"
    echo "fuzz: the $name reader failed; the input is in build-fuzz/findings/" >&2
    failed=1
    continue
  fi
  echo "fuzz: $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs in ${SECONDS_EACH} s, no fault"
done
exit "$failed"
