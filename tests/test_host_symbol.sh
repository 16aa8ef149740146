#!/usr/bin/env bash
# m716-host run --mark symbol end to end: the pile of examples/pile-symbol
# (a circle of radius 150 with a cross 400 long and a filled square)
# registered with m716-host register, then placed on the floor plan: the
# summary, the settings, --svg, numbering, the second run on the rebuilt
# selection, and every refusal leaving the folder as it was. Arguments: the
# m716-host binary and the tests/data folder.
set -uo pipefail
host=$1
data=$2
plan=$2/../../examples/floor-plan/JWC_TEMP.TXT
pile=$2/../../examples/pile-symbol/JWC_TEMP.TXT
work=$(mktemp -d "${TMPDIR:-/tmp}/m716-host-symbol-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

host() { "$host" "$@" >"$work/out" 2>"$work/err"; rc=$?; }

# A folder with the floor plan and, unless told otherwise, the pile
# registered as 杭 (registered once, copied after).
rm -rf "$work/p"; mkdir -p "$work/p"
cp "$pile" "$work/p/JWC_TEMP.TXT"
"$host" register "$work/p" --name 杭 >/dev/null || fail "register: exit $?"
fresh() {
  rm -rf "$work/f"; mkdir -p "$work/f"
  cp "$plan" "$work/f/JWC_TEMP.TXT"
  [ "${1:-pile}" = none ] || cp -r "$work/p/m716sym" "$work/f/"
}

untouched() {
  cmp -s "$plan" "$work/f/JWC_TEMP.TXT" || fail "$1: exchange file changed"
  [ ! -e "$work/f/m716.dat" ] || fail "$1: settings written"
}

# Line N of the settings file.
setting() { sed -n "$1p" "$work/f/m716.dat" | tr -d '\r' | sed 's/^\xEF\xBB\xBF//'; }

# The pile at its registered size, 400 x 400 real-size mm, at every crossing.
fresh
host run "$work/f" --mark symbol --symbol 杭 --ref 4 --svg "$work/f/p.svg"
[ "$rc" -eq 0 ] || fail "run: exit $rc: $(cat "$work/err")"
[ "$(cat "$work/out")" = "8 symbols at 8 points (19 crossings of 10 segments)" ] || fail "run: summary '$(cat "$work/out")'"
[ "$(tr -d '\r' <"$work/f/JWC_TEMP.TXT" | grep -c '^ci .* 150$')" -eq 8 ] || fail "run: not 8 circles of radius 150"
[ "$(tr -d '\r' <"$work/f/JWC_TEMP.TXT" | grep -c '^sl ')" -eq 8 ] || fail "run: not 8 solids"
[ "$(setting 6) $(setting 7) $(setting 9) $(setting 10) $(setting 15)" = "400 400 1 1 杭" ] ||
  fail "run: settings $(setting 6) $(setting 7) $(setting 9) $(setting 10) $(setting 15)"
# The picture draws the piles in the new figures' colour: a circle and two
# segments each, and the filled quarter.
[ "$(grep -c 'stroke="#e00000"' "$work/f/p.svg")" -eq 24 ] || fail "run: the piles' lines missing from the picture"
[ "$(grep -c 'fill="#e00000"' "$work/f/p.svg")" -eq 8 ] || fail "run: the piles' solids missing from the picture"

# One point: one symbol.
rm -rf "$work/one"; mkdir -p "$work/one"
cp "$data/host_run/JWC_TEMP.TXT" "$work/one/"
cp -r "$work/p/m716sym" "$work/one/"
host run "$work/one" --mark symbol
[ "$rc" -eq 0 ] && [ "$(cat "$work/out")" = "1 symbol at 1 point (3 crossings of 4 segments)" ] ||
  fail "one point: exit $rc, summary '$(cat "$work/out")'"

# Stretched: --width and --height after the symbol's size.
fresh
host run "$work/f" --mark symbol --symbol 杭 --width 900 --height 300 --ref 4
[ "$rc" -eq 0 ] || fail "stretched: exit $rc: $(cat "$work/err")"
[ "$(tr -d '\r' <"$work/f/JWC_TEMP.TXT" | grep -c '^ci .* 337.5 0 360 0.333333333333333 0$')" -eq 8 ] ||
  fail "stretched: not 8 ellipses 675 x 225 (the circle's 300 of the box's 400)"
[ "$(setting 6) $(setting 7)" = "900 300" ] || fail "stretched: settings $(setting 6) $(setting 7)"

# Numbered, then the rebuilt selection run again: every pile is known,
# nothing drawn twice.
fresh
host run "$work/f" --mark symbol --symbol 杭 --ref 4 --number --prefix P
[ "$rc" -eq 0 ] || fail "numbered: exit $rc: $(cat "$work/err")"
[ "$(cat "$work/out")" = "8 symbols numbered P1 to P8 at 8 points (19 crossings of 10 segments)" ] ||
  fail "numbered: summary '$(cat "$work/out")'"
host reselect "$work/f" --before "$plan"
[ "$rc" -eq 0 ] || fail "reselect: exit $rc: $(cat "$work/err")"
host run "$work/f" --mark symbol --number
[ "$rc" -eq 0 ] || fail "second run: exit $rc: $(cat "$work/err")"
[ "$(cat "$work/out")" = "0 symbols at 0 points (19 crossings of 10 segments), 8 points already marked" ] ||
  fail "second run: summary '$(cat "$work/out")'"

# Refused: no symbol registered, or none of that name: the message, exit 1,
# nothing written.
fresh none
host run "$work/f" --mark symbol
[ "$rc" -eq 1 ] || fail "no symbols: exit $rc"
grep -q '記号が登録されていません（m716regist.bat で登録して下さい）' "$work/err" || fail "no symbols: '$(cat "$work/err")'"
untouched "no symbols"
for name in 杭2 broken; do
  fresh
  printf '\xef\xbb\xbfch 0 0 1 0 text only\r\n' >"$work/f/m716sym/broken.txt"
  host run "$work/f" --mark symbol --symbol "$name"
  [ "$rc" -eq 1 ] || fail "--symbol $name: exit $rc"
  grep -q "no symbol '$name' registered" "$work/err" || fail "--symbol $name: '$(cat "$work/err")'"
  untouched "--symbol $name"
done
# A symbol asked for without the symbol mark is a usage error.
fresh
host run "$work/f" --symbol 杭
[ "$rc" -eq 2 ] || fail "--symbol alone: exit $rc"
grep -q -- '--symbol needs --mark symbol' "$work/err" || fail "--symbol alone: '$(cat "$work/err")'"
untouched "--symbol alone"

[ "$failures" -eq 0 ] || exit 1
echo "test_host_symbol: all passed"
