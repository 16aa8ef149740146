#!/usr/bin/env bash
# The launchers m716.bat, m716ends.bat, m716both.bat, m716circle.bat,
# m716curves.bat, m716number.bat, m716table.bat, m716symbol.bat and m716regist.bat, and that of the example segment-lengths,
# are read by Jw_cad byte for byte: CP932, CR LF, the title, "@echo off" so that the
# console does not show the directives, the directives in order, then the
# program from the BAT's own folder with the launcher's switch, waited for.
set -u
root="$(dirname "$0")/.."
dir="$root/src/win32"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# check BAT TITLE PROMPT COMMAND [DIRECTIVE...]: m716's directives unless
# others are given.
check() {
  local bat=$1 title=$2 prompt=$3 command=$4 name lf crlf cr text expected got directives
  name=$(basename "$bat")
  shift 4
  [ $# -gt 0 ] || set -- '#jww' '#cd' '#zz' '#zw' '#h1'
  directives=$(printf 'REM %s\n' "$@")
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
$directives
REM #hc $prompt
REM #e
$command"
  got=$(printf '%s\n' "$text" | tr -d '\r')
  # Named on their own, as a wrong one fails silently in the host: without
  # #zw the line width typed is never drawn; below a directive, @echo off
  # leaves that directive echoed in the console.
  [ "$(printf '%s\n' "$got" | sed -n 2p)" = '@echo off' ] || fail "$name: @echo off is not the second line"
  case " $* " in
    *" #zw "*) printf '%s\n' "$got" | sed '/^REM #e$/q' | grep -qx 'REM #zw' || fail "$name: no REM #zw among the directives" ;;
  esac
  if [ "$got" != "$expected" ]; then
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got")
    fail "$name: lines differ"
  fi
}

exe='"%~dp0m716.exe"'
check "$dir/m716.bat" 'm716－線分交点に矩形を作図' '交点に矩形を作図する線分を範囲選択して下さい' "$exe"
check "$dir/m716ends.bat" 'm716－線分端点に矩形を作図' '端点に矩形を作図する線分を範囲選択して下さい' "$exe /ends"
check "$dir/m716both.bat" 'm716－線分交点・端点に矩形を作図' '交点・端点に矩形を作図する線分を範囲選択して下さい' "$exe /both"
check "$dir/m716circle.bat" 'm716－線分交点に円を作図' '交点に円を作図する線分を範囲選択して下さい' "$exe /circle"
check "$dir/m716curves.bat" 'm716－線分・円弧交点に矩形を作図' '交点に矩形を作図する線分・円弧を範囲選択して下さい' \
  "$exe /curves"
check "$dir/m716number.bat" 'm716－線分交点に番号付き矩形を作図' '交点に番号付き矩形を作図する線分を範囲選択して下さい' \
  "$exe /number"
# The table's corner is a point the host asks for before the selection.
check "$dir/m716table.bat" 'm716－線分交点に番号付き矩形と座標表を作図' \
  '交点に番号付き矩形と座標表を作図する線分を範囲選択して下さい' "$exe /number /table" \
  '#jww' '#cd' '#zz' '#zw' '#1 座標表の左上を指示して下さい' '#h1'
check "$dir/m716symbol.bat" 'm716－線分交点に記号を作図' '交点に記号を作図する線分を範囲選択して下さい' "$exe /symbol"
check "$dir/m716regist.bat" 'm716－記号を登録' '記号にする図形を範囲選択して下さい' "$exe /register"
# No line widths, but drawing sizes: the texts land where the selection
# lies whatever the layer groups' scales.
check "$root/examples/segment-lengths/segment-lengths.bat" 'segment-lengths 線分の長さを記入' \
  '長さを記入する線分を範囲選択して下さい' '"%~dp0segment-lengths.exe"' '#jww' '#cd' '#zz' '#bz' '#h1'

# The host lists the launchers by their titles: no two alike.
titles=$(for f in "$dir"/*.bat "$root"/examples/*/*.bat; do head -n 1 "$f"; done | sort | uniq -d)
[ -z "$titles" ] || fail "launchers share a title"
[ "$failures" -eq 0 ] || exit 1
