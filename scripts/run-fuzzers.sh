#!/usr/bin/env bash
# Runs every fuzzer briefly on the seed corpus the tests wrote.
set -euo pipefail
fuzz_build=$1; test_build=$2; seconds=${3:-30}
shopt -s nullglob
found=0
for f in "$fuzz_build"/fuzz/*_fuzzer; do
  found=1
  name=$(basename "$f" _fuzzer)
  corpus="$test_build/corpus/$name"
  work=$(mktemp -d)
  mkdir -p "$corpus"
  echo "== fuzzing $name for ${seconds}s"
  "$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work" "$corpus" 2>&1 | tail -n 12
  rm -rf "$work"
done
[ $found -eq 1 ] || echo "no fuzzers built"
