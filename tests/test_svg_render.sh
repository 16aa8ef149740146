#!/usr/bin/env bash
# The picture as a renderer that ignores non-scaling strokes draws it
# (librsvg, and ImageMagick through it): the example's new rectangles must
# come out as clearly red lines, not hair-thin ones.
# Arguments: the m716-host binary and the tests/data folder. Exit 77 (skipped)
# without rsvg-convert (Debian package librsvg2-bin).
set -uo pipefail
host=$1
root=$(cd "$(dirname "$0")/.." && pwd)
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing"; exit 77; }
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/m716-render.XXXXXX")
trap 'rm -rf "$work"' EXIT

cp "$root/examples/floor-plan/JWC_TEMP.TXT" "$work/"
"$host" run "$work" --width 6 --height 6 --ref 4 --svg "$work/result.svg" --quiet || { echo "FAIL: run"; exit 1; }
rsvg-convert "$work/result.svg" -o "$work/result.png" || { echo "FAIL: rsvg-convert"; exit 1; }

# Counts the clearly red pixels of the PNG (8-bit RGB or RGBA, not interlaced).
python3 - "$work/result.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
pos, idat, w, h, ctype = 8, b'', 0, 0, 0
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b'IHDR':
        w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
        assert depth == 8 and ctype in (2, 6), 'unexpected PNG format'
    elif kind == b'IDAT':
        idat += body
    pos += 12 + n
raw = zlib.decompress(idat)
bpp = 4 if ctype == 6 else 3
stride = w * bpp
prev = bytearray(stride)
red = 0
for y in range(h):
    f = raw[y * (stride + 1)]
    line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    for x in range(0, stride, bpp):
        r, g, bl = line[x], line[x + 1], line[x + 2]
        alpha = line[x + 3] if bpp == 4 else 255
        if alpha > 200 and r > 180 and g < 90 and bl < 90:
            red += 1
    prev = line
# Eight rectangles of about 60 pixels a side: at two pixels a line, some
# 3,800 red pixels; hair-thin lines give next to none.
print(f'{red} clearly red pixels in {w} x {h}')
sys.exit(0 if red >= 1600 else 1)
PY
