#!/usr/bin/env bash
# m716-host reemit: outputs against fixtures, usage errors and failures.
# Usage: test_host_reemit.sh <m716-host> <tests/data>
set -u
host=$1
data=$2/reemit
work=$(mktemp -d "${TMPDIR:-/tmp}/m716-reemit-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

fresh() {  # a folder holding the fixture
    rm -rf "$work/f"
    mkdir -p "$work/f"
    cp "$data/JWC_TEMP.TXT" "$work/f/JWC_TEMP.TXT"
}

expect_rc() {  # expected-status description command...
    local want=$1 what=$2
    shift 2
    "$@" >"$work/stdout" 2>"$work/stderr"
    local rc=$?
    [ "$rc" -eq "$want" ] || fail "$what: exit $rc, wanted $want ($(cat "$work/stderr"))"
}

# Outputs: in place by default, --out elsewhere leaving the input alone.
fresh
expect_rc 0 "plain" "$host" reemit "$work/f"
cmp -s "$work/f/JWC_TEMP.TXT" "$data/expected_all.TXT" || fail "plain output differs"

fresh
expect_rc 0 "polyline" "$host" reemit "$work/f" --polyline --out "$work/p.txt"
cmp -s "$work/p.txt" "$data/expected_polyline.TXT" || fail "polyline output differs"
cmp -s "$work/f/JWC_TEMP.TXT" "$data/JWC_TEMP.TXT" || fail "--out changed the input"

fresh
expect_rc 0 "overrides" "$host" reemit --lgrp 0 --lay 16 --col 7 --ltp 2 --wid 9 \
    --text-col 4 --text-base 5 --solid-col 255 "$work/f" --out "$work/o.txt"
cmp -s "$work/o.txt" "$data/expected_overrides.TXT" || fail "override output differs"

# Values in any form StrToI reads: hex and a signed zero.
fresh
expect_rc 0 "hex value" "$host" reemit "$work/f" --col '$7' --lgrp -0 --lay 0x10 --ltp 2 \
    --wid 9 --text-col 4 --text-base 5 --solid-col 255 --out "$work/h.txt"
cmp -s "$work/h.txt" "$data/expected_overrides.TXT" || fail "hex values differ from decimal ones"

# Usage errors: status 2, nothing written.
fresh
while IFS= read -r args; do
    # shellcheck disable=SC2086
    expect_rc 2 "usage: $args" "$host" reemit $args
    cmp -s "$work/f/JWC_TEMP.TXT" "$data/JWC_TEMP.TXT" || fail "usage error '$args' changed the input"
    [ ! -e "$work/u.txt" ] || fail "usage error '$args' wrote --out"
done <<LIST
$work/f --colour 3 --out $work/u.txt
$work/f --col x --out $work/u.txt
$work/f --col 1.5 --out $work/u.txt
$work/f --col 3x --out $work/u.txt
$work/f --col 99999999999 --out $work/u.txt
$work/f --out $work/u.txt --col
$work/f --polyline=1 --out $work/u.txt
--col 3 --out $work/u.txt
$work/f $work/f --out $work/u.txt
$work/missing --out $work/u.txt
LIST
expect_rc 2 "no arguments" "$host" reemit

# An unreadable input writes nothing; an unwritable output is reported.
mkdir -p "$work/empty"
expect_rc 1 "no exchange file" "$host" reemit "$work/empty"
[ -z "$(ls -A "$work/empty")" ] || fail "a folder without an exchange file got one"
fresh
expect_rc 1 "unwritable output" "$host" reemit "$work/f" --out "$work/no/such/dir/x.txt"
cmp -s "$work/f/JWC_TEMP.TXT" "$data/JWC_TEMP.TXT" || fail "failed write changed the input"

expect_rc 0 "help" "$host" reemit --help
grep -q "reemit" "$work/stdout" || fail "--help does not mention reemit"

[ "$failures" -eq 0 ] || exit 1
echo "all reemit checks passed"
