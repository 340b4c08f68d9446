#!/usr/bin/env bash
# Installs what the build needs when it is missing (Debian packages).
# With --browser (make test): also chromium, for the tests of the web pages;
# when it cannot be installed those tests report themselves skipped.
set -euo pipefail
if [ "${1:-}" = "--browser" ]; then
  command -v chromium >/dev/null 2>&1 && exit 0
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  if ! { $SUDO apt-get update -qq && $SUDO apt-get install -y -qq chromium; }; then
    echo "install-deps: chromium could not be installed; the browser tests will be skipped" >&2
  fi
  exit 0
fi
need=()
have_pkg() { dpkg -s "$1" >/dev/null 2>&1; }
for p in cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev clang libclang-rt-14-dev tmux; do
  have_pkg "$p" || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0
echo "Installing: ${need[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${need[@]}"
