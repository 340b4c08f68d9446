#!/usr/bin/env bash
# Installs what is missing (Debian packages). "build" (the default): what
# building and running need; "test": that, plus the fuzzing and terminal
# test tools.
set -euo pipefail
what=${1:-build}
packages=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev)
case "$what" in
  build) ;;
  test) packages+=(clang libclang-rt-14-dev tmux) ;;
  *) echo "usage: $0 [build|test]" >&2; exit 2 ;;
esac
need=()
have_pkg() { dpkg -s "$1" >/dev/null 2>&1; }
for p in "${packages[@]}"; do
  have_pkg "$p" || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0
echo "Installing: ${need[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${need[@]}"
