#!/usr/bin/env bash
# segment-lengths.exe, the example built from the installed library, under
# Wine as Jw_cad starts it: beside the exchange file, with no argument. The
# file written must be what the native build writes
# (tests/data/segment_lengths/*/expected.TXT).
#
#   tests/wine/lengths.sh SEGMENT_LENGTHS_EXE WORK_DIR
#
# WORK_DIR keeps the Wine prefix (shared with run.sh when given the same
# folder) and a scratch folder per exchange file.
set -u
EXE=$(realpath "${1:?segment-lengths.exe}")
WORK=$(mkdir -p "${2:?work dir}" && realpath "$2")
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX="$WORK/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
failures=0
fail() { printf '[wine-test] FAIL: segment-lengths: %s\n' "$*"; failures=$((failures + 1)); }

for case in "$ROOT"/tests/data/segment_lengths/*/; do
  name=$(basename "$case")
  dir="$WORK/lengths-$name"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$EXE" "$case/JWC_TEMP.TXT" "$dir/"
  # From another folder: the program finds the file beside itself.
  (cd "$WORK" && timeout 300 wine "$dir/segment-lengths.exe" >"$dir/wine.log" 2>&1) ||
    fail "$name: exit $? (see $dir/wine.log)"
  cmp "$case/expected.TXT" "$dir/JWC_TEMP.TXT" || fail "$name: written file"
done
wineserver -k 2>/dev/null
[ "$failures" -eq 0 ] || exit 1
printf '[wine-test] segment-lengths.exe wrote the expected files\n'
