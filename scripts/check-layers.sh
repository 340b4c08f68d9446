#!/usr/bin/env bash
# Fails when a source file includes a header from a layer above its own.
# What a layer may include is its own folder and what its library links: the
# target_link_libraries lines of src/<layer>/CMakeLists.txt are the one table
# (each names every layer it uses, not only the nearest, as
# docs/architecture.md lists them). The check also catches the reaches that
# need no linking (a header-only use), in either include form, "layer/x.h" or
# <layer/x.h>. Only the program (and the platform itself) may include the
# terminal backend, platform/terminal*.h, which alone needs ncurses.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
src="${src%/}"
shopt -s nullglob

layers=()
cmakes=()
for dir in "$src"/*/; do
  layer=$(basename "$dir")
  layers+=("$layer")
  [[ -f "$src/$layer/CMakeLists.txt" ]] && cmakes+=("$src/$layer/CMakeLists.txt")
done
sources=("$src"/*/*.h "$src"/*/*.cpp)

# The CMake files are read first, then every include of a header under a
# folder, as file:line:text from one grep on standard input.
read -r -d '' program <<'AWK' || true
function folderOf(path,   rel) {
  rel = substr(path, length(src) + 2)
  return substr(rel, 1, index(rel, "/") - 1)
}

function buildTable(   layer, text, lib, n, i, words, target) {
  for (layer in cmake) {
    text = cmake[layer]
    while (match(text, /add_library\([A-Za-z0-9_]+/)) {
      lib = substr(text, RSTART + 12, RLENGTH - 12)
      folderOfLib[lib] = layer
      hasLibrary[layer] = 1
      text = substr(text, RSTART + RLENGTH)
    }
  }
  for (layer in cmake) allowed[layer] = " " layer " "
  for (layer in cmake) {
    text = cmake[layer]
    while (match(text, /target_link_libraries\([^)]*\)/)) {
      n = split(substr(text, RSTART + 22, RLENGTH - 23), words, /[ \t\n]+/)
      text = substr(text, RSTART + RLENGTH)
      target = ""
      for (i = 1; i <= n; i++) {
        if (words[i] == "") continue
        if (target == "") target = words[i]
        else if (words[i] in folderOfLib) allowed[folderOfLib[target]] = allowed[folderOfLib[target]] folderOfLib[words[i]] " "
      }
    }
  }
  for (i = 1; i <= nLayers; i++)
    if (!(layerNames[i] in hasLibrary)) {
      printf "check-layers: %s has no library (no add_library in its CMakeLists.txt)\n", layerNames[i] > "/dev/stderr"
      failed = 1
    }
  tableBuilt = 1
}

function complain(text) {
  print "check-layers: " text > "/dev/stderr"
  failed = 1
}

BEGIN {
  nLayers = split(layerList, layerNames, " ")
  for (i = 1; i <= nLayers; i++) isLayer[layerNames[i]] = 1
}

FILENAME != "-" {
  if (FNR == 1) cmakeFolder = folderOf(FILENAME)
  sub(/#.*/, "")
  cmake[cmakeFolder] = cmake[cmakeFolder] "\n" $0
  next
}

!tableBuilt { buildTable() }

{
  file = $0
  sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  line = rest
  sub(/:.*/, "", line)
  match(substr(rest, length(line) + 2), /["<][^">]+[">]/)
  header = substr(rest, length(line) + 2 + RSTART, RLENGTH - 2)
  target = header
  sub(/\/.*/, "", target)
  layer = folderOf(file)
  if (!(target in isLayer) || !(layer in hasLibrary)) next  # <sys/stat.h>, or a folder reported already
  where = substr(file, length(src) + 2) ":" line
  if (index(allowed[layer], " " target " ") == 0) complain(where ": " layer " may not include " header)
  else if (header ~ /^platform\/terminal/ && layer != "platform" && layer != "program")
    complain(where ": only the program may include " header)
}

END {
  if (!tableBuilt) buildTable()
  if (!failed) print "check-layers: every include points down"
  exit failed
}
AWK

{ grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][a-z_]+/' "${sources[@]}" || true; } |
  awk -v src="$src" -v layerList="${layers[*]}" "$program" "${cmakes[@]}" -
