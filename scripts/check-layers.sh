#!/usr/bin/env bash
# Fails when a source file includes a header from a layer above its own.
# The table is the one docs/architecture.md draws; CMake's link lines say the
# same for the code, this check also catches header-only reaches.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

declare -A allowed=(
  [platform]="platform"
  [model]="model"
  [screen]="screen model platform"
  [files]="files model platform"
  [pairing]="pairing model"
  [web]="web model platform"
  [session]="session screen model platform"
  [output]="output session screen model platform"
  [reports]="reports output session screen model platform"
  [roster]="roster files session screen model platform"
  [pairing_run]="pairing_run pairing roster session screen model platform"
  [results]="results output session screen model platform"
  [file_dialogs]="file_dialogs files session screen model platform"
  [web_dialogs]="web_dialogs web session screen model platform"
  [exchange]="exchange web_dialogs web files reports session screen model platform"
  [options]="options files reports output session screen model platform"
  [program]="program exchange web_dialogs web file_dialogs options results pairing_run roster reports output files pairing session screen model platform"
)

status=0
for dir in "$src"/*/; do
  layer=$(basename "$dir")
  if [[ -z "${allowed[$layer]+x}" ]]; then
    echo "check-layers: $layer is in no layer of the table" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$text")
    header=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$text")
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "check-layers: ${file#"$src"/}:$line: $layer may not include $header" >&2
      status=1
    elif [[ "$header" == platform/terminal* && "$layer" != platform && "$layer" != program ]]; then
      echo "check-layers: ${file#"$src"/}:$line: only the program may include $header" >&2
      status=1
    fi
  done < <(grep -Hn '^#include "[a-z_]*/' "$dir"*.h "$dir"*.cpp 2>/dev/null || true)
done
[[ $status -eq 0 ]] && echo "check-layers: every include points down"
exit $status
