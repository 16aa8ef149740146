#!/usr/bin/env bash
# Installs what the build needs and is missing (Debian, through apt-get),
# and any further packages named as arguments.
set -euo pipefail

need=()
for pkg in build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev "$@"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
