#!/usr/bin/env bash
# Builds m716.exe with MinGW-w64 and its package (scripts/package.sh),
# the example segment-lengths.exe against the installed MinGW library
# (scripts/cross-example.sh), builds m716-host, and runs the real-window
# test under Wine (tests/wine/run.sh), then the example under Wine
# (tests/wine/lengths.sh). Installs what is missing through apt-get (Debian). Screenshots and scratch folders are kept
# in build/mingw/wine-test.
set -uo pipefail
cd "$(dirname "$0")/.."

say() { printf '[wine-test.sh] %s\n' "$*"; }
die() { printf '[wine-test.sh] ERROR: %s\n' "$*"; exit 1; }
retry() {  # retry N COMMAND...: for the network and the package lock
  local n=$1 i
  shift
  for i in $(seq 1 "$n"); do
    "$@" && return 0
    say "attempt $i of $n failed: $*"
    sleep $((i * 5))
  done
  return 1
}

# ---- tools ------------------------------------------------------------------------
need=()
for pkg in build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev mingw-w64 \
           wine wine64 fonts-wine xvfb xauth openbox xdotool xclip imagemagick fontconfig \
           locales python3 fonts-vlgothic; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  say "installing: ${need[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  retry 3 $SUDO apt-get update -qq || die "apt-get update failed"
  retry 3 env DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" \
    || die "could not install ${need[*]}"
fi
# a Japanese locale gives Wine the ANSI code page 932
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO localedef -i ja_JP -f UTF-8 ja_JP.UTF-8 || say "no ja_JP.UTF-8 locale; the code-page case will be skipped"
fi

# ---- builds -------------------------------------------------------------------------
scripts/package.sh >/dev/null || die "building m716.exe and its package failed"
lengths=$(scripts/cross-example.sh) || die "cross-building the example against the installed library failed"
python3 tests/wine/check_exe.py --imports-only "$lengths" || die "segment-lengths.exe needs a DLL Windows lacks"
cmake --preset default >/dev/null || die "configuring the default preset failed"
cmake --build --preset default -j "$(nproc)" --target m716-host || die "building m716-host failed"

# ---- the test: once more on failure, since a desktop under Xvfb can stall ---------------
host=build/default/src/host/m716-host
for attempt in 1 2; do
  timeout 1200 bash tests/wine/run.sh build/mingw/package/m716/m716.exe "$host" build/mingw/wine-test
  rc=$?
  if [ $rc -eq 0 ]; then
    bash tests/wine/lengths.sh "$lengths" build/mingw/wine-test || die "segment-lengths.exe under Wine"
    say "passed"
    exit 0
  fi
  [ $rc -eq 124 ] && say "the test timed out"
  [ $attempt -eq 1 ] && say "attempt 1 failed (exit $rc); trying once more"
done
say "FAILED (exit $rc); screenshots and scratch folders are in build/mingw/wine-test"
exit 1
