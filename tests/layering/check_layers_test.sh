#!/usr/bin/env bash
# The layering check run over small trees of sources and tests with one
# fault planted each, and over a copy of the real sources with an upward
# include planted: each fault must fail the check and be named in its
# message.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check-layers.sh"
real_src="${1:-$here/../../src}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree of three layers: low <- mid <- program, and platform with its
# terminal; and their tests, with a testkit header of the low layer and one
# of the middle layer that includes it.
fixture() {
  local root=$1/src tests=$1/tests
  mkdir -p "$root"/{platform,low,mid,program} "$tests"/{testkit,low,mid,program,e2e}
  cat >"$root/platform/CMakeLists.txt" <<'EOF'
add_library(veskarot_platform STATIC a.cpp)
add_library(veskarot_terminal STATIC terminal.cpp)
target_link_libraries(veskarot_terminal PUBLIC veskarot_platform)
EOF
  printf 'add_library(veskarot_low STATIC a.cpp)\ntarget_link_libraries(veskarot_low PUBLIC veskarot_platform)\n' >"$root/low/CMakeLists.txt"
  # A link line over two lines, with a comment that names another layer.
  printf 'add_library(veskarot_mid STATIC a.cpp)\n# not veskarot_program\ntarget_link_libraries(veskarot_mid PUBLIC veskarot_low\n  veskarot_platform PRIVATE veskarot_warnings)\n' >"$root/mid/CMakeLists.txt"
  printf 'add_library(veskarot_program STATIC a.cpp)\ntarget_link_libraries(veskarot_program PUBLIC veskarot_mid veskarot_low veskarot_terminal veskarot_platform)\n' >"$root/program/CMakeLists.txt"
  printf '#include <sys/stat.h>\n#include "platform/file.h"\n' >"$root/platform/terminal.h"
  printf '#include "platform/file.h"\n' >"$root/low/low.h"
  printf '#include "low/low.h"\n#include <low/low.h>\n' >"$root/mid/mid.cpp"
  printf '#include "mid/mid.h"\n#include "platform/terminal.h"\n' >"$root/program/menu.cpp"
  printf '#include "low/low.h"\n#include <gtest/gtest.h>\n' >"$tests/testkit/low_kit.h"
  printf '#include "testkit/low_kit.h"\n#include "mid/mid.h"\n' >"$tests/testkit/mid_kit.h"
  printf '#include "testkit/mid_kit.h"\n' >"$tests/testkit/session_kit.h"
  printf '#include "low/low.h"\n#include "testkit/low_kit.h"\n' >"$tests/low/low_test.cpp"
  printf '#include "testkit/mid_kit.h"\n' >"$tests/mid/mid_test.cpp"
  printf '#include "testkit/session_kit.h"\n#include "mid/mid_fixture.h"\n' >"$tests/program/menu_test.cpp"
  printf '#include "testkit/low_kit.h"\n' >"$tests/e2e/helper.cpp"
}

# name | what to plant (a shell command run in the tree) | expected exit | expected message
cases=(
  "clean tree|true|0|every include points down"
  "upward include|echo '#include \"program/menu.h\"' >>src/mid/mid.cpp|1|mid/mid.cpp:3: mid may not include program/menu.h"
  "upward include in angle brackets|echo '#include <mid/mid.h>' >>src/low/low.h|1|low/low.h:2: low may not include mid/mid.h"
  "indented include|echo '  #  include \"mid/mid.h\"' >>src/low/low.h|1|low may not include mid/mid.h"
  "layer skipped in the link line|echo '#include \"low/low.h\"' >src/program/menu.h && sed -i 's/ veskarot_low//' src/program/CMakeLists.txt|1|program/menu.h:1: program may not include low/low.h"
  "terminal outside the program|echo '#include \"platform/terminal.h\"' >>src/mid/mid.cpp|1|only the program may include platform/terminal.h"
  "folder without a library|mkdir src/extra && echo '#include \"low/low.h\"' >src/extra/x.cpp|1|extra has no library"
  "library without its add_library|sed -i '/add_library/d' src/low/CMakeLists.txt|1|low has no library"
  "tests reach below through a link line|sed -i 's/ veskarot_low//' src/program/CMakeLists.txt && echo '#include \"low/low.h\"' >>tests/program/menu_test.cpp|0|every include points down"
  "upward include in a test|echo '#include \"mid/mid.h\"' >>tests/low/low_test.cpp|1|low/low_test.cpp:3: low tests may not include mid/mid.h"
  "testkit header of a layer above|echo '#include \"testkit/mid_kit.h\"' >>tests/low/low_test.cpp|1|low/low_test.cpp:3: low tests may not include testkit/mid_kit.h, which uses mid"
  "testkit header reaching up through another|echo '#include <testkit/session_kit.h>' >>tests/low/low_test.cpp|1|low tests may not include testkit/session_kit.h, which uses mid"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name plant want_rc want_text <<<"$entry"
  root="$work/${name// /_}"
  fixture "$root"
  (cd "$root" && eval "$plant")
  rc=0
  out=$("$check" "$root/src" "$root/tests" 2>&1) || rc=$?
  if [[ $rc -ne $want_rc || "$out" != *"$want_text"* ]]; then
    echo "FAIL $name: exit $rc, wanted $want_rc with \"$want_text\"; got:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done

# The real sources pass, and fail once the model includes a dialog's header.
cp -r "$real_src" "$work/src"
rc=0
out=$("$check" "$work/src" 2>&1) || rc=$?
if [[ $rc -ne 0 ]]; then
  echo "FAIL the real sources: $out"
  failures=$((failures + 1))
fi
model_source=$(ls "$work"/src/model/*.cpp | head -n 1)
echo '#include <results/results_entries.h>' >>"$model_source"
rc=0
out=$("$check" "$work/src" 2>&1) || rc=$?
if [[ $rc -ne 1 || "$out" != *"model may not include results/results_entries.h"* ]]; then
  echo "FAIL upward include planted in the real sources: exit $rc; got:"
  echo "$out"
  failures=$((failures + 1))
else
  echo "ok   upward include planted in the real sources"
fi

[[ $failures -eq 0 ]]
