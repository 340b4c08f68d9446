#!/bin/sh
# Shows that the golden corpus of pairings catches a change of the search's
# choices: each patch in scripts/golden-mutations/ is applied in turn to a
# scratch copy of the tree, which is rebuilt, and the corpus test must fail
# there (it must pass first, unchanged). Not run by `make test`: it builds
# the tree once more.
# Usage: scripts/check-golden-mutations.sh [patch ...]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- "$root"/scripts/golden-mutations/*.patch
scratch=$(mktemp -d "${TMPDIR:-/tmp}/golden-mutations.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree
mkdir "$tree"
tar -C "$root" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$tree" -xf -

corpus_test() {
  cmake --build "$scratch/build" -j 4 --target pairing_tests >"$scratch/build.log" 2>&1 ||
    { cat "$scratch/build.log"; echo "check-golden-mutations: the build failed" >&2; exit 2; }
  "$scratch/build/tests/pairing_tests" --gtest_filter='GoldenPairings.EveryTournamentPairsAsRecorded' >"$scratch/test.log" 2>&1
}

cmake -S "$tree" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESKAROT_BENCH=OFF >/dev/null
if ! corpus_test; then
  cat "$scratch/test.log"
  echo "check-golden-mutations: the corpus test fails before any mutation" >&2
  exit 2
fi

survived=0
for mutation in "$@"; do
  name=$(basename "$mutation" .patch)
  patch -s -d "$tree" -p1 <"$mutation"
  if corpus_test; then
    echo "$name: NOT caught, the corpus test passed"
    survived=$((survived + 1))
  else
    echo "$name: caught, $(grep -o '[0-9]* of [0-9]* tournaments pair differently' "$scratch/test.log" || echo 'the corpus test failed')"
  fi
  patch -s -R -d "$tree" -p1 <"$mutation"
done
[ "$survived" -eq 0 ]
