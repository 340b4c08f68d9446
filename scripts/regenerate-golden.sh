#!/bin/sh
# Rewrites the golden corpus of pairings (tests/pairing/golden/) from the
# engine as it is now: run it when a change of the pairings is meant, and
# look at `git diff tests/pairing/golden` before committing.
# Usage: scripts/regenerate-golden.sh [build folder, default build]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j 4 --target pairing_tests
VESKAROT_REGENERATE_GOLDEN=1 "$build/tests/pairing_tests" --gtest_filter='GoldenPairings.EveryTournamentPairsAsRecorded'
