#!/usr/bin/env bash
# m716-host reselect: a run on an example plan, then the file Jw_cad writes
# when the same area is selected again, checked by its records and by what
# the host's own commands make of it; usage errors and bad input change
# nothing. Arguments: the m716-host binary and the tests/data folder.
set -uo pipefail
host=$1
examples=$2/../../examples
work=$(mktemp -d "${TMPDIR:-/tmp}/m716-reselect-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the host, keeping its status in $rc and its stderr in $work/err.
host() { "$host" "$@" >"$work/out" 2>"$work/err"; rc=$?; }

# Figures of an exchange file as the picture draws them: lines and curves,
# texts.
paths() { host svg "$1" --out "$work/count.svg" && grep -c '<path' "$work/count.svg"; }
texts() { grep -c '<text' "$work/count.svg"; }
segments() { awk '$1 ~ /^-?[0-9.]/ && NF == 4' "$1" | tr -d '\r' | sort; }

for example in "floor-plan --mark rectangle" "round-plan --mark circle --curves"; do
  read -r plan args <<<"$example"
  rm -rf "$work/f" "$work/g"; mkdir -p "$work/f" "$work/g"
  cp "$examples/$plan/JWC_TEMP.TXT" "$work/f/"
  cp "$work/f/JWC_TEMP.TXT" "$work/before.TXT"
  # shellcheck disable=SC2086
  host run "$work/f" --color 12 --width 2 --height 1 --angle 30 --ref 4 --points both $args
  [ "$rc" -eq 0 ] || fail "$plan: run: exit $rc: $(cat "$work/err")"
  # "(... of 10 segments)": what took part.
  took=$(sed -n 's/.* of \([^)]*\)).*/\1/p' "$work/out")
  cp "$work/f/JWC_TEMP.TXT" "$work/run.TXT"
  cp "$work/run.TXT" "$work/g/JWC_TEMP.TXT"
  drawn=$(paths "$work/g"); drawnTexts=$(texts)
  cp "$work/before.TXT" "$work/g/JWC_TEMP.TXT"
  had=$(paths "$work/g"); hadTexts=$(texts)
  [ "$drawn" -gt 0 ] || fail "$plan: the run drew nothing"

  host reselect "$work/f" --before "$work/before.TXT"
  [ "$rc" -eq 0 ] || fail "$plan: reselect: exit $rc: $(cat "$work/err")"
  new=$work/f/JWC_TEMP.TXT
  # Jw_cad's file first, byte for byte, its mark once.
  size=$(stat -c %s "$work/before.TXT")
  cmp -s -n "$size" "$work/before.TXT" "$new" || fail "$plan: the host's file is not at the start"
  [ "$(grep -c $'\xEF\xBB\xBF' "$new")" -eq 1 ] || fail "$plan: not one byte-order mark"
  # Every figure of both, every segment line as written.
  [ "$(paths "$work/f")" -eq $((had + drawn)) ] || fail "$plan: $(paths "$work/f") figures, not $had + $drawn"
  [ "$(texts)" -eq $((hadTexts + drawnTexts)) ] || fail "$plan: texts"
  cmp -s <(segments "$new") <(cat <(segments "$work/before.TXT") <(segments "$work/run.TXT") | sort) ||
    fail "$plan: the segment records are not those of both files"
  # The run's own state goes along; its header lines do not.
  grep -q $'^lc103\r$' "$work/run.TXT" || fail "$plan: fixture: the run wrote no colour"
  [ "$(grep -c $'^lc103\r$' "$new")" -eq "$(grep -c $'^lc103\r$' "$work/run.TXT")" ] || fail "$plan: the run's colour"
  [ "$(grep -c '^hn ' "$new")" -eq "$(grep -c '^hn ' "$work/before.TXT")" ] || fail "$plan: a second area"
  # The second run reads it: the first run's marks are figures there.
  host run "$work/f" --color 12 --width 2 --height 1 --angle 30 --ref 4 --points both $args
  [ "$rc" -eq 0 ] || fail "$plan: second run: exit $rc: $(cat "$work/err")"
  # The old marks' figures take no part: the same figures as the first time.
  [ -n "$took" ] && [ "$(sed -n 's/.* of \([^)]*\)).*/\1/p' "$work/out")" = "$took" ] ||
    fail "$plan: second run: '$(cat "$work/out")', not of $took"
done

# Bad input: told, exit 1 or 2, the folder's file as it was.
rm -rf "$work/f"; mkdir -p "$work/f"
cp "$examples/floor-plan/JWC_TEMP.TXT" "$work/before.TXT"
printf 'lg0\r\nly0\r\n0 0 1 1\r\n' >"$work/f/JWC_TEMP.TXT"
cp "$work/f/JWC_TEMP.TXT" "$work/kept.TXT"
check() {  # status what args...
  local want=$1 what=$2
  shift 2
  host reselect "$@"
  [ "$rc" -eq "$want" ] || fail "$what: exit $rc, wanted $want"
  [ -s "$work/err" ] || fail "$what: nothing told"
  cmp -s "$work/kept.TXT" "$work/f/JWC_TEMP.TXT" || fail "$what: the exchange file changed"
  [ -z "$(ls "$work/f" | grep -v '^JWC_TEMP.TXT$')" ] || fail "$what: left files behind"
}
check 2 "no --before" "$work/f"
check 2 "no folder" --before "$work/before.TXT"
check 2 "--before the folder's own file" "$work/f" --before "$work/f/JWC_TEMP.TXT"
check 1 "--before missing" "$work/f" --before "$work/none.TXT"
cp "$work/kept.TXT" "$work/same.TXT"
check 1 "a cancelled run" "$work/f" --before "$work/same.TXT"
grep -q 'no run drew' "$work/err" || fail "a cancelled run: '$(cat "$work/err")'"
rm -rf "$work/e"; mkdir -p "$work/e"
host reselect "$work/e" --before "$work/before.TXT"
[ "$rc" -eq 1 ] && [ ! -e "$work/e/JWC_TEMP.TXT" ] || fail "no exchange file in the folder: exit $rc"
# The file that could not be read is named: the folder's, not FILE.
grep -q "cannot read $work/e/JWC_TEMP.TXT" "$work/err" && ! grep -q "before.TXT" "$work/err" ||
  fail "no exchange file in the folder: '$(cat "$work/err")'"

host --help
grep -q '^  m716-host reselect FOLDER --before FILE' "$work/out" || fail "--help does not list reselect"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all reselect checks passed"
