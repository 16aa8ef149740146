#!/usr/bin/env bash
# m716-host preview: what the dialog's pane shows, in pane pixels, for
# given entries: the status line, one box a mark in the order drawn, the
# marks following the entries and the zoom; invalid entries keep the
# picture of the entries on opening and say "stale"; nothing is written.
# Arguments: the m716-host binary and the tests/data folder.
set -uo pipefail
host=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/m716-preview-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
host() { "$host" "$@" >"$work/out" 2>"$work/err"; rc=$?; }

# Four crossings 200 apart at 1:4; the pane of 216 pixels fits 240 units
# with a margin of 8: 0.8333 pixels a unit, the crossings at 24.67 and 191.33.
mkdir -p "$work/f"
printf '\357\273\277hs 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4\r\n-20 0 220 0\r\n-20 200 220 200\r\n0 -20 0 220\r\n200 -20 200 220\r\n' \
  >"$work/f/JWC_TEMP.TXT"
cp "$work/f/JWC_TEMP.TXT" "$work/before.TXT"

# entries -> expected output
check() {
  local name=$1 want=$2
  shift 2
  host preview "$work/f" --pane 216 "$@"
  [ "$rc" -eq 0 ] || { fail "$name: exit $rc: $(cat "$work/err")"; return; }
  diff <(printf '%b' "$want") "$work/out" >/dev/null || { fail "$name: got"; sed 's/^/    /' "$work/out"; }
}
# 6 x 6 drawing mm = 24 units = 20 pixels about each crossing
check "drawing-size mm" 'status 交点：4　作図：4\nmark 15 181 35 201\nmark 181 181 201 201\nmark 15 15 35 35\nmark 181 15 201 35\n' \
  --width 6 --height 6 --ref 4
# 24 real-size mm: the same marks
check "real-size mm" 'status 交点：4　作図：4\nmark 15 181 35 201\nmark 181 181 201 201\nmark 15 15 35 35\nmark 181 15 201 35\n' \
  --width 24 --height 24 --width-unit 1 --height-unit 1 --ref 4
# from the bottom left corner: the marks up and right of the crossings
check "corner 0" 'status 交点：4　作図：4\nmark 25 171 45 191\nmark 191 171 211 191\nmark 25 5 45 25\nmark 191 5 211 25\n' \
  --width 6 --height 6 --ref 0
# the end points: eight, four of them crossings' neighbours
host preview "$work/f" --pane 216 --points ends --width 6 --height 6
head -1 "$work/out" | grep -qx 'status 端点：8　作図：8' || fail "ends: $(head -1 "$work/out")"
# two notches about the first crossing: it stays, the marks grow by 1.5625
host preview "$work/f" --pane 216 --width 6 --height 6 --ref 4 --zoom 2 --zoom-x 25 --zoom-y 191
grep -qx 'mark 9 176 40 207' "$work/out" || fail "zoom: $(sed -n 2p "$work/out")"
# a width OK refuses: stale, the marks of the entries on opening (none stored: 0 x 0, none drawn)
host preview "$work/f" --pane 216 --width abc
head -1 "$work/out" | grep -qx stale || fail "bad width: not stale: $(head -1 "$work/out")"

cmp -s "$work/f/JWC_TEMP.TXT" "$work/before.TXT" || fail "preview changed the exchange file"
[ -e "$work/f/m716.dat" ] && fail "preview wrote the settings"
# a folder without the host's file
mkdir -p "$work/empty"
host preview "$work/empty"
[ "$rc" -eq 1 ] || fail "no exchange file: exit $rc"

# a symbol as the mark, chosen as run chooses it: a square registered 24 x 24
# real-size mm, the marks of the 6 x 6 drawing-size rectangles above
mkdir -p "$work/f/m716sym"
printf '\357\273\277-12 -12 12 -12\r\n12 -12 12 12\r\n12 12 -12 12\r\n-12 12 -12 -12\r\n' >"$work/f/m716sym/square.txt"
check "symbol" 'status 交点：4　作図：4\nmark 15 181 35 201\nmark 181 181 201 201\nmark 15 15 35 35\nmark 181 15 201 35\n' \
  --mark symbol --symbol square --ref 4
host preview "$work/f" --mark symbol --symbol none
[ "$rc" -eq 1 ] && grep -q "no symbol 'none'" "$work/err" || fail "unknown symbol: exit $rc: $(cat "$work/err")"
host preview "$work/f" --symbol square
[ "$rc" -eq 2 ] || fail "--symbol without --mark symbol: exit $rc"
host preview "$work/f" --points corners
[ "$rc" -eq 2 ] || fail "--points corners: exit $rc"
rm -r "$work/f/m716sym"

[ "$failures" -eq 0 ] && echo "m716-host preview: all checks passed"
exit $((failures > 0))
