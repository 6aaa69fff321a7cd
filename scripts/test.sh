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
    echo "== disk left: $(df -h --output=avail . | tail -n 1 | tr -d ' ')"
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
# A sanitized build takes gigabytes, and a CI machine's disk holds the default build and one of them at
# a time: each is removed once its stage passed (WORDGAME_KEEP_BUILDS=1 keeps them for a rerun).
sanitized() {
    bash scripts/sanitize.sh "$1"
    [ "${WORDGAME_KEEP_BUILDS:-0}" = 1 ] || rm -rf "build-$1"
}
if [ "${WORDGAME_SANITIZE:-1}" != 0 ]; then
    stage asan sanitized asan
    stage tsan sanitized tsan
    stage fuzz sanitized fuzz
fi
