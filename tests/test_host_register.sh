#!/usr/bin/env bash
# m716-host register and symbols: the pile symbol of examples/ registered
# and listed; a name in use, refused names and selections, a symbol folder
# that cannot be written: each its exit status, nothing written.
# Arguments: the m716-host binary and the tests/data folder.
set -uo pipefail
host=$1
examples=$2/../../examples
work=$(mktemp -d "${TMPDIR:-/tmp}/m716-register-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the host, keeping its status in $rc, its stdout in $work/out and its
# stderr in $work/err.
host() { "$host" "$@" >"$work/out" 2>"$work/err"; rc=$?; }

# expect STATUS WHAT: the last run's status.
expect() { [ "$rc" -eq "$1" ] || fail "$2: exit $rc, not $1 ($(cat "$work/err"))"; }

f=$work/f
mkdir -p "$f"
cp "$examples/pile-symbol/JWC_TEMP.TXT" "$f/"

host symbols "$f"
expect 0 "symbols with no folder"
[ -s "$work/out" ] && fail "symbols with no folder listed $(cat "$work/out")"

# The pile: a circle of radius 150 about (2000, 3000), a cross of 400, a
# solid; its box 400 x 400, its figures about the box centre.
host register "$f" --name 杭
expect 0 "register 杭"
sym=$f/m716sym/杭.txt
[ -f "$sym" ] || fail "no $sym"
cmp -s "$f/JWC_TEMP.TXT" "$examples/pile-symbol/JWC_TEMP.TXT" || fail "the exchange file changed"
[ "$(head -c 3 "$sym" | od -An -tx1 | tr -d ' ')" = "efbbbf" ] || fail "no byte-order mark"
[ "$(tr -cd '\n' <"$sym" | wc -c)" -eq "$(grep -c $'\r$' "$sym")" ] || fail "line ends not CR LF"
records=$(tr -d '\r' <"$sym" | sed '1s/^\xef\xbb\xbf//')
for want in 'ci 0 0 150' '-200 0 200 0' '0 -200 0 200' 'sl 0 0 100 0 100 100 0 100' 'lw25' 'ly5'; do
  grep -qxF -- "$want" <<<"$records" || fail "symbol file lacks '$want'"
done
host symbols "$f"
expect 0 "symbols"
[ "$(cat "$work/out")" = "杭	400	400" ] || fail "symbols: '$(cat "$work/out")'"

# A name in use: exit 2 and the old file, unless --replace.
cp "$sym" "$work/old"
printf '\xef\xbb\xbf0 0 1000 0\r\n0 0 0 500\r\n' >"$f/JWC_TEMP.TXT"
host register "$f" --name 杭
expect 2 "a name in use"
grep -q -- "--replace" "$work/err" || fail "a name in use: no hint to --replace"
cmp -s "$sym" "$work/old" || fail "a name in use was replaced"
host register "$f" --name 杭 --replace
expect 0 "--replace"
# The width, then the height.
[ "$(cat "$work/out")" = "registered 杭, 1000 x 500 mm: $sym" ] || fail "--replace told '$(cat "$work/out")'"
host register "$f" --name 基礎
expect 0 "a second symbol"
host symbols "$f"
[ "$(cat "$work/out")" = "基礎	1000	500
杭	1000	500" ] || fail "symbols after replacing: '$(cat "$work/out")'"

# Refused names and selections: exit 1 with the dialog's message.
ls "$f/m716sym" >"$work/before"
for name in '' '../外' 'a:b' 'CON' 'com1.txt' ' 杭' '杭.' "$(printf 'x%.0s' {1..33})"; do
  host register "$f" --name "$name" --replace
  expect 1 "name '$name'"
  grep -q '記号名' "$work/err" || fail "name '$name': no message ($(cat "$work/err"))"
done
[ -e "$f/外.txt" ] || [ -e "$work/外.txt" ] && fail "a name reached outside m716sym"
for selection in 'ch 0 0 1 0 "t' 'pt 5 5' 'BL 0 0 部品'; do
  printf '\xef\xbb\xbf%s\r\n' "$selection" >"$f/JWC_TEMP.TXT"
  host register "$f" --name 新
  expect 1 "selection '$selection'"
  [ -s "$work/err" ] || fail "selection '$selection': no message"
done
ls "$f/m716sym" | cmp -s - "$work/before" || fail "a refusal wrote a file"

host register "$f"
expect 2 "no --name"
rm "$f/JWC_TEMP.TXT"
host register "$f" --name 新
expect 1 "no exchange file"
grep -q "cannot read" "$work/err" || fail "no exchange file: $(cat "$work/err")"

# A symbol folder that cannot be made: told, exit 1.
g=$work/g
mkdir -p "$g"
cp "$examples/pile-symbol/JWC_TEMP.TXT" "$g/"
: >"$g/m716sym"
host register "$g" --name 杭
expect 1 "m716sym is a file"
grep -q "書き込めませんでした" "$work/err" || fail "m716sym is a file: $(cat "$work/err")"

# A full disk while the symbol is replaced (root only: a small file system
# of its own): told, and the old symbol is whole and listed at its old size.
if [ "$(id -u)" -eq 0 ] && mkdir -p "$work/full" && mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
  trap 'umount "$work/full"; rm -rf "$work"' EXIT
  full=$work/full
  printf '\xef\xbb\xbf0 0 10 0\r\n0 0 0 5\r\n' >"$full/JWC_TEMP.TXT"
  host register "$full" --name 杭
  expect 0 "register on the small file system"
  cp "$full/m716sym/杭.txt" "$work/small"
  # About 40 KB of segments: the file and its symbol do not both fit.
  { printf '\xef\xbb\xbf'
    for k in $(seq 1000 2800); do printf '1000.5 %d.25 2000.5 %d.25\r\n' "$k" "$k"; done
  } >"$full/JWC_TEMP.TXT"
  host register "$full" --name 杭 --replace
  expect 1 "a full disk"
  grep -q "書き込めませんでした" "$work/err" || fail "a full disk: $(cat "$work/err")"
  cmp -s "$full/m716sym/杭.txt" "$work/small" || fail "a full disk: the old symbol is not whole"
  [ "$(ls "$full/m716sym")" = "杭.txt" ] || fail "a full disk leaves $(ls "$full/m716sym")"
  host symbols "$full"
  [ "$(cat "$work/out")" = "杭	10	5" ] || fail "symbols after a full disk: '$(cat "$work/out")'"
else
  echo "skipped: no small file system to fill"
fi

[ "$failures" -eq 0 ] || exit 1
