#!/usr/bin/env bash
# Fails when a source file includes a header from a layer above its own.
# What a layer may include is its own folder and what its library links: the
# target_link_libraries lines of src/<layer>/CMakeLists.txt are the one table
# (each names every layer it uses, not only the nearest, as
# docs/architecture.md lists them). The check also catches the reaches that
# need no linking (a header-only use), in either include form, "layer/x.h" or
# <layer/x.h>. Only the program (and the platform itself) may include the
# terminal backend, platform/terminal*.h, which alone needs ncurses.
#
# Given the tests folder too, it holds each area's tests (tests/<layer>/) to
# what their program links: the layer and every layer below it, down the
# link lines. A testkit header (tests/testkit/) counts as the layers it uses
# itself or through the testkit headers it includes.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
src="${src%/}"
tests="${2:-}"
tests="${tests%/}"
shopt -s nullglob

layers=()
cmakes=()
for dir in "$src"/*/; do
  layer=$(basename "$dir")
  layers+=("$layer")
  [[ -f "$src/$layer/CMakeLists.txt" ]] && cmakes+=("$src/$layer/CMakeLists.txt")
done
sources=("$src"/*/*.h "$src"/*/*.cpp)
[[ -n "$tests" ]] && sources+=("$tests"/*/*.h "$tests"/*/*.cpp)

# The CMake files are read first, then every include of a header under a
# folder, as file:line:text from one grep on standard input.
read -r -d '' program <<'AWK' || true
function folderOf(path, root,   rel) {
  rel = substr(path, length(root) + 2)
  return substr(rel, 1, index(rel, "/") - 1)
}

function under(path, root) { return root != "" && substr(path, 1, length(root) + 1) == root "/" }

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
  if (FNR == 1) cmakeFolder = folderOf(FILENAME, src)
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
  if (under(file, src)) checkSource(file, line, header, target)
  else if (target in isLayer || target == "testkit") {
    # The tests are checked at the end, once every testkit header is read.
    n = ++testIncludes
    testFile[n] = file
    testLine[n] = line
    testHeader[n] = header
    if (folderOf(file, tests) == "testkit") {
      kitName = substr(file, length(tests) + 10)
      kitIncludes[kitName] = kitIncludes[kitName] " " header
    }
  }
}

function checkSource(file, line, header, target,   layer, where) {
  layer = folderOf(file, src)
  if (!(target in isLayer) || !(layer in hasLibrary)) return  # <sys/stat.h>, or a folder reported already
  where = substr(file, length(src) + 2) ":" line
  if (index(allowed[layer], " " target " ") == 0) complain(where ": " layer " may not include " header)
  else if (header ~ /^platform\/terminal/ && layer != "platform" && layer != "program")
    complain(where ": only the program may include " header)
}

# The layers a testkit header uses, itself or through the testkit headers it
# includes, as " a b c ".
function kitNeeds(name,   n, i, headers, target) {
  if (name in needs) return needs[name]
  needs[name] = " "
  n = split(kitIncludes[name], headers, " ")
  for (i = 1; i <= n; i++) {
    target = headers[i]
    sub(/\/.*/, "", target)
    if (target == "testkit") needs[name] = needs[name] kitNeeds(substr(headers[i], 9)) " "
    else if (target in isLayer) needs[name] = needs[name] target " "
  }
  return needs[name]
}

# The layers a layer's test program links: the layer, and down its link
# lines every layer beneath it, as " a b c ".
function beneath(layer,   n, i, direct) {
  if (layer in linked) return linked[layer]
  linked[layer] = allowed[layer]
  n = split(allowed[layer], direct, " ")
  for (i = 1; i <= n; i++)
    if (direct[i] != layer) linked[layer] = linked[layer] beneath(direct[i]) " "
  return linked[layer]
}

function checkTest(file, line, header,   area, target, where, n, i, used) {
  area = folderOf(file, tests)
  if (area == "testkit" || !(area in hasLibrary)) return
  target = header
  sub(/\/.*/, "", target)
  where = substr(file, length(tests) + 2) ":" line
  if (target != "testkit") {
    if (index(beneath(area), " " target " ") == 0) complain(where ": " area " tests may not include " header)
    return
  }
  n = split(kitNeeds(substr(header, 9)), used, " ")
  for (i = 1; i <= n; i++)
    if (index(beneath(area), " " used[i] " ") == 0) {
      complain(where ": " area " tests may not include " header ", which uses " used[i])
      return
    }
}

END {
  if (!tableBuilt) buildTable()
  for (i = 1; i <= testIncludes; i++) checkTest(testFile[i], testLine[i], testHeader[i])
  if (!failed) print "check-layers: every include points down"
  exit failed
}
AWK

{ grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][a-z_]+/' "${sources[@]}" || true; } |
  awk -v src="$src" -v tests="$tests" -v layerList="${layers[*]}" "$program" "${cmakes[@]}" -
