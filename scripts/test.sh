#!/usr/bin/env bash
# CI, the gates in the order they fail fastest: those that need no build (the format, the layer check),
# then the build and the whole suite (failing when a test fails or when nothing was tested), the
# package check, clang-tidy, and last the sanitizer suites (address and undefined behaviour, thread) and
# the fuzzers. Each stage's time is printed as it ends and all of them at the end.
#   bash scripts/test.sh                   everything (what .ci/run runs)
#   WORDGAME_SANITIZE=0 bash scripts/test.sh  leaves the sanitizers and the fuzzers out
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="$(nproc)"
times=()
stage() {
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    times+=("$(printf '%-8s %4d s' "$name" $((SECONDS - start)))")
    echo "== $name: $((SECONDS - start)) s"
}
report() {
    echo "== stage times"
    printf '  %s\n' "${times[@]}"
}
trap report EXIT

stage setup bash scripts/setup.sh
stage format bash scripts/lint.sh format
stage layers cmake -DSOURCE_DIR="$PWD" -P cmake/Layers.cmake
build() {
    cmake --preset default >/dev/null
    cmake --build --preset default -j "$JOBS"
}
stage build build
stage tests ctest --preset default -j "$JOBS"
stage package bash scripts/package_check.sh
stage tidy bash scripts/lint.sh tidy
if [ "${WORDGAME_SANITIZE:-1}" != 0 ]; then
    stage asan bash scripts/sanitize.sh asan
    stage tsan bash scripts/sanitize.sh tsan
    stage fuzz bash scripts/sanitize.sh fuzz
fi
