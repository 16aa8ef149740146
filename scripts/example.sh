#!/usr/bin/env bash
# Builds m716-host, plays Jw_cad on the example floor plan (columns of
# 6 x 6 mm on the sheet, centred on every crossing of the selected lines)
# and draws the result as an SVG picture.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target m716-host
host=build/default/src/host/m716-host

work=$(mktemp -d "${TMPDIR:-/tmp}/m716-example.XXXXXX")
cp examples/floor-plan/JWC_TEMP.TXT "$work/"
"$host" svg "$work" --out "$work/selection.svg"
"$host" run "$work" --width 6 --height 6 --ref 4 --svg "$work/result.svg"

echo
echo "Scratch folder:   $work"
echo "Exchange file:    $work/JWC_TEMP.TXT (what Jw_cad would read back)"
echo "Settings:         $work/m716.dat"
echo "The selection:    $work/selection.svg"
echo "Picture:          $work/result.svg (selection with the new rectangles in red)"
