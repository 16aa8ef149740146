#!/usr/bin/env bash
# Builds m716-host, plays Jw_cad on the example floor plan (columns of
# 6 x 6 mm on the sheet, centred on every crossing of the selected lines)
# and draws the result as an SVG picture. Its folder: build/example.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target m716-host
host=build/default/src/host/m716-host

work=build/example
rm -rf "$work"
mkdir -p "$work"
cp examples/floor-plan/JWC_TEMP.TXT "$work/"
"$host" svg "$work" --out "$work/selection.svg"
summary=$("$host" run "$work" --width 6 --height 6 --ref 4 --svg "$work/result.svg")

cat <<EOT

Folder:          $work (made anew by every run of this script)
Exchange file:   $work/JWC_TEMP.TXT (what Jw_cad would read back)
Settings:        $work/m716.dat
The selection:   $work/selection.svg
The result:      $work/result.svg (the selection, the new rectangles in red)

Open the pictures in a web browser (file://$(pwd)/$work/result.svg), or
turn one into a PNG: rsvg-convert $work/result.svg -o result.png
(Debian package librsvg2-bin).

$summary
EOT
