#!/usr/bin/env bash
# The lint gates, run after the default build: clang-format over the tracked C++ sources, then
# clang-tidy (the checks in .clang-tidy) over our translation units of the build's compile database.
# Fails on a file that is not formatted or on any clang-tidy finding.
#   bash scripts/lint.sh            both gates
#   bash scripts/lint.sh format     only the formatting gate (quick; no build needed)
#   bash scripts/lint.sh tidy       only clang-tidy
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build"
jobs=${LINT_JOBS:-$(nproc)}
what=${1:-all}

# Our own C++ sources; everything third-party comes from Debian packages, outside the tree.
folders='ads|app|bench|board|crossword|engine|framework|game|levels|maker|rules|screens|tests|tools|wheel'

if [ "$what" = all ] || [ "$what" = format ]; then
    echo "lint: clang-format"
    git ls-files -z -- '*.cpp' '*.h' '*.inl' | grep -zE "^($folders)/" |
        xargs -0 -r -n 32 -P "$jobs" clang-format --dry-run --Werror || {
        echo "lint: the files above are not formatted: clang-format -i FILE (the style is .clang-format)" >&2
        exit 1
    }
fi

if [ "$what" = all ] || [ "$what" = tidy ]; then
    if [ ! -f "$build/compile_commands.json" ]; then
        echo "lint: no $build/compile_commands.json; configure the default preset first" >&2
        exit 1
    fi
    echo "lint: clang-tidy"
    # The compile database is written for g++: clang does not know its g++-only warning switches.
    # Every finding is an error (.clang-tidy); run-clang-tidy fails when any file has one.
    start=$SECONDS
    status=0
    output=$(run-clang-tidy -quiet -p "$build" -j "$jobs" -header-filter="^$root/($folders)/" \
        -extra-arg=-Wno-unknown-warning-option "^$root/($folders)/" 2>&1) || status=$?
    if [ "$status" -ne 0 ]; then
        # Only the findings and their notes, without the command lines and the colours.
        sed 's/\x1b\[[0-9;]*m//g' <<<"$output" |
            grep -vE '^(clang-tidy-[0-9]+ |[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter)' >&2 || true
        echo "lint: clang-tidy found faults (see above)" >&2
        exit 1
    fi
    echo "lint: clang-tidy clean ($((SECONDS - start)) s)"
fi
