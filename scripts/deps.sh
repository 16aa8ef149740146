#!/usr/bin/env bash
# Installs what the build needs and is missing (Debian, through apt-get),
# and any further packages named as arguments. "--clang" adds clang with the
# sanitizer and libFuzzer runtime of the clang version installed.
set -euo pipefail

SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
updated=0
install() {
  local need=() pkg
  for pkg in "$@"; do dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg"); done
  [ ${#need[@]} -gt 0 ] || return 0
  if [ "$updated" = 0 ]; then $SUDO apt-get update -qq; updated=1; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
}

clang=0
extra=()
for arg in "$@"; do
  if [ "$arg" = --clang ]; then clang=1; else extra+=("$arg"); fi
done

install build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev "${extra[@]}"
if [ "$clang" = 1 ]; then
  install clang
  # The runtime package carries the clang version in its name
  # (libclang-rt-14-dev on Debian 12, libclang-rt-19-dev on Debian 13).
  major=$(clang -dumpversion | cut -d. -f1)
  install "libclang-rt-$major-dev"
fi
