#!/usr/bin/env bash
# The launcher m716.bat is read by Jw_cad byte for byte: CP932, CR LF, the
# title, "@echo off" so that the console does not show the directives, the
# directives in order, then m716.exe from the BAT's own folder, waited for.
set -u
bat="$(dirname "$0")/../src/win32/m716.bat"
fail() { echo "FAIL: $*"; exit 1; }

[ -f "$bat" ] || fail "missing $bat"
head -c 3 "$bat" | cmp -s - <(printf '\xef\xbb\xbf') && fail "byte-order mark at the start"
lf=$(tr -cd '\n' < "$bat" | wc -c)
crlf=$(grep -c $'\r$' "$bat")
cr=$(tr -cd '\r' < "$bat" | wc -c)
[ "$lf" -gt 0 ] && [ "$lf" -eq "$crlf" ] && [ "$cr" -eq "$lf" ] || fail "line ends are not all CR LF (LF $lf, CR LF $crlf, CR $cr)"
[ "$(tail -c 2 "$bat" | od -An -tx1 | tr -d ' ')" = "0d0a" ] || fail "last line not ended by CR LF"
text=$(iconv -f CP932 -t UTF-8 "$bat") || fail "not valid CP932"

expected='REM m716－線分交点に矩形を作図
@echo off
REM #jww
REM #cd
REM #zz
REM #zw
REM #h1
REM #hc 交点に矩形を作図する線分を範囲選択して下さい
REM #e
"%~dp0m716.exe"'
got=$(printf '%s\n' "$text" | tr -d '\r')
# Named on their own, as a wrong one fails silently in the host: without #zw
# the line width typed is never drawn; below a directive, @echo off leaves
# that directive echoed in the console.
[ "$(printf '%s\n' "$got" | sed -n 2p)" = '@echo off' ] || fail "@echo off is not the second line"
printf '%s\n' "$got" | sed '/^REM #e$/q' | grep -qx 'REM #zw' || fail "no REM #zw among the directives"
if [ "$got" != "$expected" ]; then
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got")
  fail "lines differ"
fi
