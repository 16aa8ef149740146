#!/usr/bin/env bash
# m716-host run/cancel/svg end to end on a fixture folder, checked byte for
# byte. Arguments: the m716-host binary and the tests/data folder.
set -uo pipefail
host=$1
data=$2/host_run
work=$(mktemp -d "${TMPDIR:-/tmp}/m716-host-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

fresh() {
  rm -rf "$work/f"; mkdir -p "$work/f"
  cp "$data/JWC_TEMP.TXT" "$work/f/"
}

# Runs the host, keeping its status in $rc and its stderr in $work/err.
host() { "$host" "$@" >"$work/out" 2>"$work/err"; rc=$?; }

untouched() {
  cmp -s "$data/JWC_TEMP.TXT" "$work/f/JWC_TEMP.TXT" || fail "$1: exchange file changed"
  [ ! -e "$work/f/m716.dat" ] || fail "$1: settings written"
}

# A confirmed run writes exactly the commands and the settings.
fresh
host run "$work/f" --color 12 --ltype 19 --line-width 30 --width 2 --height 1 --angle 0 \
  --width-unit 0 --height-unit 1 --ref 4 --svg "$work/f/picture.svg"
[ "$rc" -eq 0 ] || fail "run: exit $rc: $(cat "$work/err")"
cmp "$data/expected.TXT" "$work/f/JWC_TEMP.TXT" || fail "run: exchange file"
cmp "$data/expected.dat" "$work/f/m716.dat" || fail "run: settings file"
head -c 5 "$work/f/picture.svg" | grep -q '<?xml' || fail "run: no picture"
grep -q 'stroke="#e00000"' "$work/f/picture.svg" || fail "run: new rectangles missing from the picture"
# Three pairs meet at the one point drawn.
[ "$(cat "$work/out")" = "1 rectangle at 1 point (3 crossings of 4 segments)" ] || fail "run: summary '$(cat "$work/out")'"
# The next run starts from the saved settings: the same entries again.
rm -f "$work/f/picture.svg"
cp "$data/JWC_TEMP.TXT" "$work/f/"
host run "$work/f"
[ "$rc" -eq 0 ] || fail "rerun: exit $rc"
cmp "$data/expected.TXT" "$work/f/JWC_TEMP.TXT" || fail "rerun: exchange file"
cmp "$data/expected.dat" "$work/f/m716.dat" || fail "rerun: settings file"

# The launchers' choice of points, with the same entries and the same
# settings file: the crossing (50, 50) as above; the 7 end points (the
# curve's joint once); both, the crossing first as above, then the end points.
entries=(--color 12 --ltype 19 --line-width 30 --width 2 --height 1 --angle 0 --width-unit 0 --height-unit 1 --ref 4)
for choice in "crossings 1" "ends 7" "both 8"; do
  read -r points n <<<"$choice"
  fresh
  host run "$work/f" "${entries[@]}" --points "$points" --svg "$work/f/picture.svg"
  [ "$rc" -eq 0 ] || fail "--points $points: exit $rc: $(cat "$work/err")"
  cmp -s "$data/expected.dat" "$work/f/m716.dat" || fail "--points $points: settings file"
  case $points in
    crossings) head=999999 ;;                           # all of it
    ends) head=5 ;;                                     # the drawing state
    both) head=9 ;;                                     # the state and the crossing's rectangle
  esac
  cmp -s <(head -n "$head" "$data/expected.TXT") <(head -n "$head" "$work/f/JWC_TEMP.TXT") ||
    fail "--points $points: the first $head lines differ from the crossings'"
  [ "$(awk 'NF == 4' "$work/f/JWC_TEMP.TXT" | wc -l)" -eq $((4 * n)) ] || fail "--points $points: not $n rectangles"
  case $points in
    crossings) summary="1 rectangle at 1 point (3 crossings of 4 segments)" ;;
    ends) summary="7 rectangles at 7 points (8 end points of 4 segments)" ;;
    both) summary="8 rectangles at 8 points (3 crossings and 8 end points of 4 segments)" ;;
  esac
  [ "$(cat "$work/out")" = "$summary" ] || fail "--points $points: summary '$(cat "$work/out")'"
  [ "$(grep -c 'stroke="#e00000"' "$work/f/picture.svg")" -eq $((4 * n)) ] || fail "--points $points: run's picture"
  host svg "$work/f" --out "$work/f/plan.svg"
  [ "$(grep -c '<path' "$work/f/plan.svg")" -eq $((4 * n)) ] || fail "--points $points: svg of the result"

  # Round marks on the same points: one "ci" line a point, in the same
  # order, centred where the rectangles are (100 x 1 at the fixture's scale:
  # ellipses of flatness 0.01); the rest of the file as for the rectangles.
  cp "$work/f/JWC_TEMP.TXT" "$work/rectangles.TXT"
  fresh
  host run "$work/f" "${entries[@]}" --points "$points" --mark circle --svg "$work/f/picture.svg"
  [ "$rc" -eq 0 ] || fail "--mark circle --points $points: exit $rc: $(cat "$work/err")"
  cmp -s "$data/expected.dat" "$work/f/m716.dat" || fail "--mark circle --points $points: settings file"
  cmp -s <(head -n 5 "$work/rectangles.TXT") <(head -n 5 "$work/f/JWC_TEMP.TXT") ||
    fail "--mark circle --points $points: the drawing state differs"
  [ "$(awk 'NF == 4' "$work/f/JWC_TEMP.TXT" | wc -l)" -eq 0 ] || fail "--mark circle --points $points: segments drawn"
  # Each ellipse's centre is its rectangle's: the bottom left corner + (50, 0.5).
  cmp -s <(tr -d '\r' <"$work/rectangles.TXT" | awk 'NR > 5 && NR % 4 == 2 { print $1 + 50, $2 + 0.5 }') \
    <(tail -n +6 "$work/f/JWC_TEMP.TXT" | tr -d '\r' | awk '$1 == "ci" && NF == 8 && $4 == 50 && $5 == 0 &&
      $6 == 360 && $7 == 0.01 && $8 == 0 { print $2, $3 }') ||
    fail "--mark circle --points $points: not one ellipse at each rectangle's centre"
  [ "$(tail -n +6 "$work/f/JWC_TEMP.TXT" | wc -l)" -eq "$n" ] || fail "--mark circle --points $points: not $n marks"
  # "1 circle at 1 point (3 crossings of 4 segments)" and so on.
  [ "$(cat "$work/out")" = "${summary/rectangle/circle}" ] ||
    fail "--mark circle --points $points: summary '$(cat "$work/out")'"
  [ "$(grep -c 'stroke="#e00000"' "$work/f/picture.svg")" -eq "$n" ] ||
    fail "--mark circle --points $points: run's picture"
done

# Curves take part on the round plan: its circles and arcs (a dimension's
# circle apart) beside the segments; without --curves it is the segments'
# run, byte for byte. Two of its column circles are what a 6 x 6 circle
# mark draws on a crossing: already marked, they take no part.
plan="$2/../../examples/round-plan/JWC_TEMP.TXT"
for choice in "|9 rectangles at 9 points (9 crossings of 6 segments)" \
              "--curves|24 rectangles at 24 points (28 crossings of 6 segments and 4 curves)" \
              "--curves --points ends|14 rectangles at 14 points (14 end points of 6 segments and 4 curves)" \
              "--curves --points both --mark circle|26 circles at 26 points (20 crossings and 14 end points of 6 segments and 2 curves), 2 points already marked"; do
  IFS='|' read -r opts summary <<<"$choice"
  rm -rf "$work/f"; mkdir -p "$work/f"; cp "$plan" "$work/f/"
  # shellcheck disable=SC2086
  host run "$work/f" --width 6 --height 6 --ref 4 $opts --svg "$work/f/picture.svg"
  [ "$rc" -eq 0 ] || fail "run $opts: exit $rc: $(cat "$work/err")"
  [ "$(cat "$work/out")" = "$summary" ] || fail "run $opts: summary '$(cat "$work/out")'"
  marks=${summary%% *}
  case $opts in
    *circle*) n=$((marks)) ;;
    *) n=$((4 * marks)) ;;
  esac
  [ "$(grep -c 'stroke="#e00000"' "$work/f/picture.svg")" -eq "$n" ] || fail "run $opts: the marks in the picture"
  [ -z "$opts" ] && cp "$work/f/JWC_TEMP.TXT" "$work/segments.TXT"
done
# One mark already there is told as one.
rm -rf "$work/f"; mkdir -p "$work/f"
printf '0 0 10 10\r\n0 10 10 0\r\n4 4 6 4\r\n6 4 6 6\r\n6 6 4 6\r\n4 6 4 4\r\n' >"$work/f/JWC_TEMP.TXT"
host run "$work/f" --width 2 --height 2 --width-unit 1 --height-unit 1 --ref 4
[ "$(cat "$work/out")" = "0 rectangles at 0 points (1 crossing of 2 segments), 1 point already marked" ] ||
  fail "one mark already there: summary '$(cat "$work/out")'"
rm -rf "$work/f"; mkdir -p "$work/f"; cp "$plan" "$work/f/"
host run "$work/f" --width 6 --height 6 --ref 4 --curves --points crossings
cmp -s "$work/segments.TXT" <(head -n "$(wc -l <"$work/segments.TXT")" "$work/f/JWC_TEMP.TXT") ||
  fail "--curves: the segments' crossings are not drawn first, as without it"

# --quiet drops the summary; a picture on standard output keeps it pure.
fresh
host run "$work/f" --quiet
[ "$rc" -eq 0 ] && [ ! -s "$work/out" ] || fail "--quiet: exit $rc, output '$(cat "$work/out")'"
fresh
host run "$work/f" --svg -
head -c 5 "$work/out" | grep -q '<?xml' && tail -c 7 "$work/out" | grep -q '</svg>' || fail "--svg -: not a picture alone"
grep -q "^1 rectangle at 1 point (3 crossings of 4 segments)$" "$work/err" || fail "--svg -: summary not on stderr"


# The empty reference entry is a valid choice: drawn as bottom left, stored
# as chosen.
fresh
host run "$work/f" --ref 9
[ "$rc" -eq 0 ] || fail "--ref 9: exit $rc: $(cat "$work/err")"
[ "$(tail -n 1 "$work/f/m716.dat" | tr -d '\r')" = 9 ] || fail "--ref 9: not stored"

# Refused entries: the dialog's message, exit 1, nothing written.
for width in "12.5 " "12,5" "abc" "" "-3"; do
  fresh
  host run "$work/f" --width "$width"
  [ "$rc" -eq 1 ] || fail "width '$width': exit $rc"
  [ "$(head -n 1 "$work/err")" = "横幅の値を入力して下さい" ] || fail "width '$width': message $(cat "$work/err")"
  [ "$(sed -n 2p "$work/err" | cut -d: -f1-2)" = "m716-host: --width '$width' refused" ] ||
    fail "width '$width': no English line naming the value: $(cat "$work/err")"
  untouched "width '$width'"
done
fresh
host run "$work/f" --height ""
[ "$rc" -eq 1 ] && [ "$(head -n 1 "$work/err")" = "縦高の値を入力して下さい" ] || fail "empty height"
sed -n 2p "$work/err" | grep -q "^m716-host: --height '' refused: " || fail "empty height: no English line"
untouched "empty height"

# Cancel writes nothing.
fresh
host cancel "$work/f"
[ "$rc" -eq 0 ] || fail "cancel: exit $rc"
untouched cancel

# Numbered marks on the floor plan: each mark followed by its label, in
# reading order from the top; the table as CSV; the numbering saved.
floor="$2/../../examples/floor-plan/JWC_TEMP.TXT"
numbered() { rm -rf "$work/f"; mkdir -p "$work/f"; cp "$floor" "$work/f/"; host run "$work/f" "$@"; }
numbered --width 6 --height 6 --ref 4 --number --prefix C --table "$work/f/table.csv" --svg "$work/f/picture.svg"
[ "$rc" -eq 0 ] || fail "--number: exit $rc: $(cat "$work/err")"
[ "$(cat "$work/out")" = "8 rectangles numbered C1 to C8 at 8 points (19 crossings of 10 segments)" ] ||
  fail "--number: summary '$(cat "$work/out")'"
printf '\xef\xbb\xbf\xe7\x95\xaa\xe5\x8f\xb7,X,Y\r\nC1,0.000,5400.000\r\nC2,3600.000,5400.000\r\nC3,7200.000,5400.000\r\nC4,3600.000,2700.000\r\nC5,7200.000,2700.000\r\nC6,0.000,0.000\r\nC7,3600.000,0.000\r\nC8,7200.000,0.000\r\n' |
  cmp -s - "$work/f/table.csv" || fail "--number: the table: $(od -c "$work/f/table.csv" | head -5)"
# After the state and the text kind, groups of four sides and a label on the top right corner.
awk 'NR > 6 { n++; if (n % 5 == 0) { if ($1 != "ch") bad = 1 } else if (NF != 4) bad = 1 }
     END { exit (bad || n != 40) }' "$work/f/JWC_TEMP.TXT" || fail "--number: not a label after each mark"
grep -qx $'ch 300 5700 1 0 "C1\r' "$work/f/JWC_TEMP.TXT" || fail "--number: C1 not on its mark's top right corner"
[ "$(grep -c '>C[1-8]</text>' "$work/f/picture.svg")" -eq 8 ] || fail "--number: the labels are not in the picture"
[ "$(sed -n 12,14p "$work/f/m716.dat" | tr -d '\r' | tr '\n' ' ')" = "C 1 0 " ] || fail "--number: settings"
# A prefix with a comma and a quote is quoted in the CSV; from the bottom, from 0.
numbered --number --prefix '柱,"A"' --start 0 --order bottom --table "$work/f/table.csv" --quiet
[ "$rc" -eq 0 ] && sed -n 2p "$work/f/table.csv" | grep -qx $'"柱,""A""0",0.000,0.000\r' ||
  fail "--number --prefix with a comma and a quote: $(sed -n 2p "$work/f/table.csv")"
# The table on standard output, the summary aside.
numbered --number --table -
[ "$rc" -eq 0 ] && [ "$(wc -l <"$work/out")" -eq 9 ] && grep -q '^8 rectangles numbered 1 to 8 ' "$work/err" ||
  fail "--table -: '$(head -c 200 "$work/out")' '$(cat "$work/err")'"
# One mark: its number alone.
fresh
host run "$work/f" --number --prefix P
[ "$(cat "$work/out")" = "1 rectangle numbered P1 at 1 point (3 crossings of 4 segments)" ] ||
  fail "--number, one mark: summary '$(cat "$work/out")'"
# A numbering option not given keeps what the settings hold: prefix, first
# number and order of the run before.
numbered --number --prefix Q --start 5 --order bottom --quiet
cp "$floor" "$work/f/"
host run "$work/f" --number --table "$work/f/table.csv" --quiet
[ "$rc" -eq 0 ] && sed -n 2p "$work/f/table.csv" | grep -qx $'Q5,0.000,0.000\r' ||
  fail "--number without --prefix, --start, --order: $(sed -n 2p "$work/f/table.csv")"
[ "$(sed -n 12,14p "$work/f/m716.dat" | tr -d '\r' | tr '\n' ' ')" = "Q 5 1 " ] || fail "--number kept: settings"
# --order top after a run from the bottom: from the top again.
cp "$floor" "$work/f/"
host run "$work/f" --number --order top --table "$work/f/table.csv" --quiet
[ "$rc" -eq 0 ] && sed -n 2p "$work/f/table.csv" | grep -qx $'Q5,0.000,5400.000\r' ||
  fail "--order top after bottom: $(sed -n 2p "$work/f/table.csv")"
[ "$(sed -n 12,14p "$work/f/m716.dat" | tr -d '\r' | tr '\n' ' ')" = "Q 5 0 " ] || fail "--order top: settings"
# A table or a picture into a folder that does not exist: refused before
# anything is written.
for out in "--number --table $work/f/none/table.csv" "--svg $work/f/none/picture.svg"; do
  fresh
  # shellcheck disable=SC2086
  host run "$work/f" $out
  [ "$rc" -eq 1 ] || fail "run $out: exit $rc"
  grep -q "cannot write $work/f/none/" "$work/err" || fail "run $out: not told: $(cat "$work/err")"
  untouched "run $out"
  [ "$(ls "$work/f")" = JWC_TEMP.TXT ] || fail "run $out: left $(ls "$work/f")"
done
# The coordinate table drawn: the summary says its rows, the picture shows
# it, the settings keep the box; the next run without either option draws
# it again, --no-draw-table not.
numbered --width 6 --height 6 --ref 4 --number --prefix C --draw-table --svg "$work/f/picture.svg"
[ "$(cat "$work/out")" = "8 rectangles numbered C1 to C8 at 8 points (19 crossings of 10 segments), table of 8 rows" ] ||
  fail "--draw-table: summary '$(cat "$work/out")'"
grep -q '>番号</text>' "$work/f/picture.svg" && [ "$(grep -c '>C[1-8]</text>' "$work/f/picture.svg")" -eq 16 ] ||
  fail "--draw-table: the table is not in the picture"
[ "$(grep -c '^ch ' "$work/f/JWC_TEMP.TXT")" -eq $((8 + 27)) ] || fail "--draw-table: not 8 labels and 27 cells"
[ "$(sed -n 17p "$work/f/m716.dat" | tr -d '\r')" = 1 ] || fail "--draw-table: settings line 17"
cp "$floor" "$work/f/"
host run "$work/f" --number
grep -q ', table of 8 rows$' "$work/out" || fail "--number after --draw-table: '$(cat "$work/out")'"
cp "$floor" "$work/f/"
host run "$work/f" --number --no-draw-table
[ "$(cat "$work/out")" = "8 rectangles numbered C1 to C8 at 8 points (19 crossings of 10 segments)" ] &&
  [ "$(sed -n 17p "$work/f/m716.dat" | tr -d '\r')" = 0 ] || fail "--no-draw-table: '$(cat "$work/out")'"
fresh
host run "$work/f" --number --draw-table
[ "$(cat "$work/out")" = "1 rectangle numbered 1 at 1 point (3 crossings of 4 segments), table of 1 row" ] ||
  fail "--draw-table, one mark: '$(cat "$work/out")'"
# Without numbering the settings stay eleven lines.
fresh
host run "$work/f"
[ "$(wc -l <"$work/f/m716.dat")" -eq 11 ] || fail "a run without --number: the settings are not eleven lines"

# Usage errors: exit 2, nothing written.
for args in "--color 266" "--ltype 51" "--ref 10" "--width-unit 2" "--color x" "--bogus" "--width" \
            "--points x" "--points=Ends" "--points=" "--points" "--mark x" "--mark=Circle" "--mark" \
            "--mark ellipse" "--curves=yes" "--number --start 1000000" "--number --start -1" \
            "--number --start x" "--number --order left" "--number --order" "--prefix C" "--start 3" \
            "--order top" "--table $work/t.csv" "--number --svg - --table -" "--draw-table" \
            "--no-draw-table" "--number --draw-table --no-draw-table" "--draw-table=1"; do
  fresh
  # shellcheck disable=SC2086
  host run "$work/f" $args
  [ "$rc" -eq 2 ] || fail "run $args: exit $rc"
  untouched "run $args"
done
host run
[ "$rc" -eq 2 ] || fail "run without folder: exit $rc"
host run "$work/nowhere"
[ "$rc" -eq 2 ] || fail "run in a missing folder: exit $rc"
[ ! -e "$work/nowhere" ] || fail "missing folder created"
host frobnicate
[ "$rc" -eq 2 ] || fail "unknown command: exit $rc"

# svg draws the exchange file as it stands.
fresh
host svg "$work/f" --out "$work/f/plan.svg"
[ "$rc" -eq 0 ] || fail "svg: exit $rc"
grep -c '<path' "$work/f/plan.svg" | grep -qx 4 || fail "svg: expected four segments"
untouched svg

host --help
[ "$rc" -eq 0 ] && grep -q 'm716-host run FOLDER' "$work/out" || fail "--help"
for cmd in run cancel svg reemit; do
  grep -q "^  m716-host $cmd FOLDER" "$work/out" || fail "--help does not list $cmd"
done
grep -q -- '--solid-col N' "$work/out" || fail "--help lacks the reemit options"
# Every help text whole, its first line after the name, the others below it.
grep -qx '      Opens the dialog in FOLDER, changes the entries given and presses OK:' "$work/out" &&
  grep -qx '        --color INDEX        line colour list: 0 current, 1..9, 10..265 SXF-1..256,' "$work/out" &&
  grep -qx '                             -1 nothing selected (written as the current colour)' "$work/out" ||
  fail "--help: the texts are not whole: $(grep -A1 -- '--color' "$work/out")"
grep -q -- '--number' "$work/out" && grep -q -- '--table FILE' "$work/out" || fail "--help lacks the numbering options"
for v in --version -V; do
  host $v
  [ "$rc" -eq 0 ] && [ "$(cat "$work/out")" = "m716-host 1.3.0" ] || fail "$v: '$(cat "$work/out")'"
done
host reemit --help
[ "$rc" -eq 0 ] && grep -q '^  m716-host reemit FOLDER' "$work/out" && ! grep -q 'm716-host run' "$work/out" ||
  fail "reemit --help: not that command's usage alone"
# Usage errors name what is wrong, after the program's name.
fresh
host run "$work/f" --colour 3
[ "$(head -n 1 "$work/err")" = "m716-host: unknown option '--colour' for run" ] || fail "unknown option: $(cat "$work/err")"
host run "$work/f/JWC_TEMP.TXT"
[ "$rc" -eq 2 ] && [ "$(head -n 1 "$work/err")" = "m716-host: '$work/f/JWC_TEMP.TXT' is not a folder" ] ||
  fail "a file as FOLDER: $(cat "$work/err")"

# 線に沿う: --follow turns each mark with the lines through its point (the
# fixture's diagonals run at 45 and 135, so an entry of 30 picks 45); without either
# switch the box as the settings left it; --no-follow clears it.
flw() {
  rm -rf "$work/$1"; mkdir -p "$work/$1"
  cp "$data/JWC_TEMP.TXT" "$work/$1/"
}
flw a; host run "$work/a" --width 2 --height 1 --angle 30 --ref 0 --follow
[ "$rc" -eq 0 ] || fail "run --follow: exit $rc: $(cat "$work/err")"
[ "$(sed -n 16p "$work/a/m716.dat" | tr -d '\r')" = "1" ] || fail "run --follow: settings line 16 is not 1"
flw b; host run "$work/b" --width 2 --height 1 --angle 45 --ref 0 --no-follow
cmp -s "$work/a/JWC_TEMP.TXT" "$work/b/JWC_TEMP.TXT" || fail "run --follow at 30: not the marks of angle 45"
flw c; cp "$work/a/m716.dat" "$work/c/"; host run "$work/c"
cmp -s "$work/a/JWC_TEMP.TXT" "$work/c/JWC_TEMP.TXT" || fail "run without a switch: not as the dialog opens (ticked)"
flw d; cp "$work/a/m716.dat" "$work/d/"; host run "$work/d" --no-follow
cmp -s "$work/a/JWC_TEMP.TXT" "$work/d/JWC_TEMP.TXT" && fail "run --no-follow: the marks still follow"
[ "$(sed -n 16p "$work/d/m716.dat" | tr -d '\r')" = "0" ] || fail "run --no-follow: settings line 16 is not 0"
host preview "$work/c" --follow --angle 30
[ "$rc" -eq 0 ] && head -n 1 "$work/out" | grep -q '^status 交点：' || fail "preview --follow: $(cat "$work/out" "$work/err")"
flw e; host run "$work/e" --follow --no-follow
[ "$rc" -eq 2 ] && grep -q -- "--follow and --no-follow cannot both be given" "$work/err" ||
  fail "--follow with --no-follow: exit $rc: $(cat "$work/err")"
[ ! -e "$work/e/m716.dat" ] || fail "--follow with --no-follow: settings written"
host run --help
grep -q 'Without --follow or' "$work/out" && grep -q 'as the dialog shows it on opening' "$work/out" ||
  fail "run --help does not say what runs without --follow or --no-follow"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all host checks passed"
