#!/usr/bin/env bash
# The launchers (m716.bat, m716ends.bat, m716both.bat, m716circle.bat,
# m716curves.bat) are read by Jw_cad
# byte for byte: CP932, CR LF, the title, "@echo off" so that the console
# does not show the directives, the directives in order, then m716.exe from
# the BAT's own folder with the launcher's switch, waited for.
set -u
dir="$(dirname "$0")/../src/win32"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# check FILE TITLE PROMPT SWITCH
check() {
  local name=$1 bat="$dir/$1" title=$2 prompt=$3 switch=$4 lf crlf cr text expected got
  [ -f "$bat" ] || { fail "missing $bat"; return; }
  head -c 3 "$bat" | cmp -s - <(printf '\xef\xbb\xbf') && fail "$name: byte-order mark at the start"
  lf=$(tr -cd '\n' < "$bat" | wc -c)
  crlf=$(grep -c $'\r$' "$bat")
  cr=$(tr -cd '\r' < "$bat" | wc -c)
  [ "$lf" -gt 0 ] && [ "$lf" -eq "$crlf" ] && [ "$cr" -eq "$lf" ] ||
    fail "$name: line ends are not all CR LF (LF $lf, CR LF $crlf, CR $cr)"
  [ "$(tail -c 2 "$bat" | od -An -tx1 | tr -d ' ')" = "0d0a" ] || fail "$name: last line not ended by CR LF"
  text=$(iconv -f CP932 -t UTF-8 "$bat") || { fail "$name: not valid CP932"; return; }

  expected="REM $title
@echo off
REM #jww
REM #cd
REM #zz
REM #zw
REM #h1
REM #hc $prompt
REM #e
\"%~dp0m716.exe\"$switch"
  got=$(printf '%s\n' "$text" | tr -d '\r')
  # Named on their own, as a wrong one fails silently in the host: without
  # #zw the line width typed is never drawn; below a directive, @echo off
  # leaves that directive echoed in the console.
  [ "$(printf '%s\n' "$got" | sed -n 2p)" = '@echo off' ] || fail "$name: @echo off is not the second line"
  printf '%s\n' "$got" | sed '/^REM #e$/q' | grep -qx 'REM #zw' || fail "$name: no REM #zw among the directives"
  if [ "$got" != "$expected" ]; then
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got")
    fail "$name: lines differ"
  fi
}

check m716.bat 'm716－線分交点に矩形を作図' '交点に矩形を作図する線分を範囲選択して下さい' ''
check m716ends.bat 'm716－線分端点に矩形を作図' '端点に矩形を作図する線分を範囲選択して下さい' ' /ends'
check m716both.bat 'm716－線分交点・端点に矩形を作図' '交点・端点に矩形を作図する線分を範囲選択して下さい' ' /both'
check m716circle.bat 'm716－線分交点に円を作図' '交点に円を作図する線分を範囲選択して下さい' ' /circle'
check m716curves.bat 'm716－線分・円弧交点に矩形を作図' '交点に矩形を作図する線分・円弧を範囲選択して下さい' ' /curves'

# The host lists the launchers by their titles: no two alike.
titles=$(for f in "$dir"/*.bat; do head -n 1 "$f"; done | sort | uniq -d)
[ -z "$titles" ] || fail "launchers share a title"
[ "$failures" -eq 0 ] || exit 1
