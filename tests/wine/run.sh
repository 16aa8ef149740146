#!/usr/bin/env bash
# m716.exe in a real window under Wine, driven with the keyboard as a user
# would, its files compared byte for byte with what m716-host writes for the
# same entries; at 96 DPI, then again at 144 DPI (display scale 150 %).
#
#   tests/wine/run.sh M716_EXE M716_HOST WORK_DIR
#
# Needs wine (64-bit), Xvfb, openbox, xdotool, xclip, ImageMagick's import
# and a Japanese font (fc-list :lang=ja). WORK_DIR keeps the Wine prefix,
# every scratch folder (those of 144 DPI under 144/) and the screenshots
# (dialog.png, filled.png, message.png, number.png; dialog-144.png and so on).
set -u

EXE=$(realpath "${1:?m716.exe}")
HOST=$(realpath "${2:?m716-host}")
WORK=$(mkdir -p "${3:?work dir}" && realpath "$3")
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
FIXTURE="$ROOT/examples/floor-plan/JWC_TEMP.TXT"
TITLE='m716－線分交点に矩形を作図'
ENDS_TITLE='m716－線分端点に矩形を作図'  # m716ends.bat passes /ends
CIRCLE_TITLE='m716－線分交点に円を作図'  # m716circle.bat passes /circle
CURVES_TITLE='m716－線分・円弧交点に矩形を作図'  # m716curves.bat passes /curves
NUMBER_TITLE='m716－線分交点に番号付き矩形を作図'  # m716number.bat passes /number
SYMBOL_TITLE='m716－線分交点に記号を作図'  # m716symbol.bat passes /symbol
CURVES_FIXTURE="$ROOT/examples/round-plan/JWC_TEMP.TXT"  # circles and arcs among the lines
REGISTER_TITLE='m716－記号を登録'  # m716regist.bat passes /register
PILE_FIXTURE="$ROOT/examples/pile-symbol/JWC_TEMP.TXT"  # a circle with a cross and a solid

START_TIMEOUT=${M716_WINE_START_TIMEOUT:-180}  # the first start of a prefix is slow
STEP_TIMEOUT=${M716_WINE_STEP_TIMEOUT:-30}

failures=0
log() { printf '[wine-test] %s\n' "$*"; }
fail() { printf '[wine-test] FAIL: %s\n' "${DPI:+at $DPI DPI: }$*"; failures=$((failures + 1)); }
die() { printf '[wine-test] ERROR: %s\n' "$*"; exit 2; }

for tool in wine wineserver Xvfb openbox xdotool xclip import convert fc-list fc-match iconv python3 cmp \
            x86_64-w64-mingw32-g++; do
  command -v "$tool" >/dev/null || die "missing tool: $tool"
done
[ -f "$EXE" ] || die "no m716.exe at $EXE"
[ -x "$HOST" ] || die "no m716-host at $HOST"
[ -f "$FIXTURE" ] || die "no exchange file at $FIXTURE"
[ -f "$CURVES_FIXTURE" ] || die "no exchange file at $CURVES_FIXTURE"
[ -f "$PILE_FIXTURE" ] || die "no exchange file at $PILE_FIXTURE"
fc-list :lang=ja family | grep -q . || die "no Japanese font installed (fc-list :lang=ja is empty)"
# The status line's reader, built against the form's own control numbers.
READ_LABEL="$WORK/read_label.exe"
x86_64-w64-mingw32-g++ -std=c++20 -O1 -municode -static -I "$ROOT/src/win32" -o "$READ_LABEL" "$HERE/read_label.cpp" ||
  die "building read_label.exe failed"
# VL PGothic comes closest to Tahoma's widths and line height; else any
# Japanese sans-serif
if fc-list 'VL PGothic' family | grep -q .; then
  CJK_FONT='VL PGothic'
else
  CJK_FONT=$(fc-match -f '%{family[0]}' 'sans-serif:lang=ja')
fi

# ---- the executable: resources, imports, stripped ----------------------------------
python3 "$HERE/check_exe.py" "$EXE" || fail "m716.exe as shipped"

# ---- display, window manager and Wine prefix ------------------------------------------
pids=()
WINE_PID=""
EXPLORER_PID=""
cleanup() {
  [ -n "$WINE_PID" ] && kill "$WINE_PID" 2>/dev/null
  [ -n "$EXPLORER_PID" ] && kill "$EXPLORER_PID" 2>/dev/null
  [ -n "${FULL:-}" ] && umount "$FULL" 2>/dev/null
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
}
trap cleanup EXIT
trap 'exit 143' TERM INT

display_file="$WORK/display"
rm -f "$display_file"
# A screen as large as a 150 % display's (the dialog with its preview pane is
# over 1,000 pixels wide at 144 DPI); at 96 DPI the dialog must still fit
# 1024 x 768, which the preview case checks.
Xvfb -displayfd 4 -screen 0 1920x1080x24 -nolisten tcp 4>"$display_file" >"$WORK/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || die "Xvfb did not start (see $WORK/xvfb.log)"
export DISPLAY=":$(head -1 "$display_file")"
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
pids+=($!)

export WINEPREFIX="$WORK/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installers
if locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8  # ANSI code page 932, as on a Japanese Windows
  JAPANESE=1
else
  log "no ja_JP.UTF-8 locale: the ANSI code page case is skipped"
  JAPANESE=0
fi

if [ ! -f "$WINEPREFIX/.m716-ready" ]; then
  log "creating the Wine prefix (slow the first time)"
  rm -rf "$WINEPREFIX"
  timeout "$START_TIMEOUT" wine wineboot -i >"$WORK/wineboot.log" 2>&1 || die "wineboot failed (see $WORK/wineboot.log)"
  timeout "$START_TIMEOUT" wineserver -w
  touch "$WINEPREFIX/.m716-ready"
fi
# Wine draws the Windows frame itself, so the window rectangle is the
# program's own; Japanese text comes from the installed font.
cat >"$WORK/setup.reg" <<EOF
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Decorated"="N"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Tahoma"="$CJK_FONT"
"MS UI Gothic"="$CJK_FONT"
"MS Shell Dlg"="$CJK_FONT"
"MS Shell Dlg 2"="$CJK_FONT"
EOF
timeout "$STEP_TIMEOUT" wine regedit /S "$WORK/setup.reg" || die "registry setup failed"
timeout "$STEP_TIMEOUT" wineserver -w
# caption buttons are drawn with Marlett
if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fi

# The display scale of the prefix; Wine reads it when its server starts. One
# server then stays for every start at that scale.
set_dpi() {
  wineserver -k 2>/dev/null
  timeout "$STEP_TIMEOUT" wineserver -w
  timeout "$STEP_TIMEOUT" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 || die "cannot set LogPixels to $1"
  timeout "$STEP_TIMEOUT" wineserver -w
  wineserver -p 60
}

# ---- helpers ------------------------------------------------------------------------

# Visible windows titled exactly like the application, one id a line.
windows() {
  local w
  for w in $(xdotool search --onlyvisible --name 'm716' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$TITLE" ] && echo "$w"
  done
}

# Waits until exactly $1 such windows are shown; prints the newest id.
wait_windows() {
  local want=$1 limit=$2 ws n
  for _ in $(seq 1 $((limit * 4))); do
    ws=$(windows)
    n=$(printf '%s' "$ws" | grep -c .)
    if [ "$n" -eq "$want" ]; then
      printf '%s\n' "$ws" | tail -1
      return 0
    fi
    sleep 0.25
  done
  return 1
}

# Starts m716.exe from folder $1, with the arguments after $2, and waits
# for its window (titled $TITLE); sets WINDOW.
start_dialog() {
  local dir=$1 limit=${2:-$STEP_TIMEOUT}
  shift $(($# < 2 ? $# : 2))
  (cd "$dir" && exec wine "$dir/m716.exe" "$@" >"$dir/wine.log" 2>&1) &
  WINE_PID=$!
  if ! WINDOW=$(wait_windows 1 "$limit"); then
    fail "$(basename "$dir"): the dialog did not appear within ${limit}s"
    return 1
  fi
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1 || xdotool windowfocus --sync "$WINDOW"
  sleep 0.5
}

# Waits for the program to end.
wait_exit() {
  local dir=$1
  for _ in $(seq 1 $((STEP_TIMEOUT * 4))); do
    if ! kill -0 "$WINE_PID" 2>/dev/null; then
      wait "$WINE_PID" 2>/dev/null
      WINE_PID=""
      return 0
    fi
    sleep 0.25
  done
  fail "$(basename "$dir"): m716.exe did not end"
  kill "$WINE_PID" 2>/dev/null
  WINE_PID=""
  return 1
}

keys() { xdotool key --delay 60 "$@"; sleep 0.2; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.2; }

# A fresh folder $WORK/$SUB$1 holding m716.exe and the exchange file $2.
scratch() {
  local dir="$WORK/$SUB$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$EXE" "$dir/m716.exe"
  cp "$2" "$dir/JWC_TEMP.TXT"
  echo "$dir"
}

# The settings files must agree line for line, except that the window
# position may be shifted by a window-manager frame.
same_settings() {
  local name=$1 got=$2 want=$3
  if ! cmp -s <(tail -n +3 "$got") <(tail -n +3 "$want"); then
    fail "$name: settings differ from m716-host's"
    diff <(tr -d '\r' <"$want") <(tr -d '\r' <"$got") | sed 's/^/    /'
    return
  fi
  cmp -s <(head -c 3 "$got") <(head -c 3 "$want") || fail "$name: settings encoding differs"
  python3 - "$got" "$want" <<'EOF' || fail "$name: window position too far from m716-host's"
import sys
got = open(sys.argv[1], 'rb').read().decode('utf-8-sig').split('\r\n')[:2]
want = open(sys.argv[2], 'rb').read().decode('utf-8-sig').split('\r\n')[:2]
shift = [abs(int(g) - int(w)) for g, w in zip(got, want)]
print('    window position', got, 'host', want)
sys.exit(0 if max(shift) <= 40 else 1)
EOF
}

same_file() {
  local name=$1 got=$2 want=$3
  cmp -s "$got" "$want" || { fail "$name: $(basename "$got") differs from $(basename "$want")"; cmp "$got" "$want" | sed 's/^/    /'; }
}

window_at() {
  local name=$1 x=$2 y=$3 geo px py
  geo=$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p')
  read -r px py <<<"$geo"
  if [ -z "$px" ] || [ $((px > x ? px - x : x - px)) -gt 40 ] || [ $((py > y ? py - y : y - py)) -gt 40 ]; then
    fail "$name: window at ($px, $py), expected near ($x, $y)"
  fi
}

# A length of the 96-DPI design at $DPI, as the window scales it: to the
# nearest pixel, halves up; a rectangle "left top width height" by its edges.
scaled() { echo $(((2 * $1 * DPI + 96) / 192)); }
scaled_rect() {
  local l t
  l=$(scaled "$1"); t=$(scaled "$2")
  echo "$l $t $(($(scaled $(($1 + $3))) - l)) $(($(scaled $(($2 + $4))) - t))"
}

# "r,g,b" of the screenshot's pixel at x, y.
pixel() {
  convert "$1" -crop "1x1+$2+$3" -format '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info:
}

# "width height left top" of what is not the form's colour inside the given
# rectangle of the screenshot, whose border must be the form's colour.
content_in() {
  local shot=$1 l=$2 t=$3 w=$4 h=$5
  convert "$shot" -crop "${w}x${h}+$l+$t" -fill black +opaque "$FORM" -fill white -opaque "$FORM" \
    -trim -format '%w %h %X %Y' info: | tr -d +
}

FORM='rgb(192,220,192)'
HIGHLIGHT='255,255,255'  # Wine's button highlight and shadow, the bevels' colours
SHADOW='166,166,166'

# The laid-out client area at $DPI: the form's colour fills it less the
# panels' one-pixel raised bevels; the memo and the last list lie where the
# design puts them, scaled; the memo's colour fills the memo less its sunken
# edge and its vertical scroll bar, both Wine's, which grow with the DPI.
# With numbering ($2 = number) the client area and the upper panel are one
# row (24 px) taller, the lower panel one row lower, the last list is
# ComboBox6 and the row's labels fit their boxes. With the symbol row
# ($2 = symbol) likewise, its label fitting its box; its list reaches into
# LabelM's text, so no list is measured.
layout_from() {
  local shot=$1 row=0 cw ch fw fh fx fy ox oy got want
  [ "${2:-}" = number ] && row=24
  [ "${2:-}" = symbol ] && row=24
  cw=$(scaled 450); ch=$(scaled $((230 + row)))
  read -r fw fh fx fy <<<"$(convert "$shot" -fill black +opaque "$FORM" -trim -format '%w %h %X %Y' info:)"
  [ "$fw x $fh" = "$((cw - 2)) x $((ch - 2))" ] ||
    fail "layout: form colour covers $fw x $fh, expected the $cw x $ch client area less its bevel"
  ox=$((fx - 1)); oy=$((fy - 1))

  # each panel: highlight on top and left, shadow at the bottom and right, one pixel
  local panel l t w h x y
  for panel in "0 0 450 $((189 + row))" "0 $((189 + row)) 450 41"; do
    read -r l t w h <<<"$(scaled_rect $panel)"
    x=$((ox + l + $(scaled 20))); y=$((oy + t + h / 2))
    for probe in "$x $((oy + t)) $HIGHLIGHT" "$x $((oy + t + h - 1)) $SHADOW" \
                 "$((ox + l)) $y $HIGHLIGHT" "$((ox + l + w - 1)) $y $SHADOW" \
                 "$x $((oy + t + 1)) 192,220,192" "$((ox + l + w - 2)) $y 192,220,192"; do
      read -r px py want <<<"$probe"
      got=$(pixel "$shot" "$px" "$py")
      [ "$got" = "$want" ] || fail "layout: panel ($panel) at ($((px - ox)), $((py - oy))) is $got, expected $want"
    done
  done

  local name rect margin names="memo list"
  [ "${2:-}" = symbol ] && names=memo
  for name in $names; do
    case $name in
      memo) rect='251 8 193 161' ;;   # Memo1, clear of the lists on the left and LabelM below
      list) rect='64 152 89 24'       # ComboBox5, clear of its label and LabelM's text
            [ "$row" -gt 0 ] && rect='346 176 98 24' ;;  # ComboBox6, right of LabelM's text
    esac
    read -r l t w h <<<"$(scaled_rect $rect)"
    margin=$(scaled 2)
    got=$(content_in "$shot" $((ox + l - margin)) $((oy + t - margin)) $((w + 2 * margin)) $((h + 2 * margin)))
    want="$w $h $((ox + l)) $((oy + t))"
    [ "$got" = "$want" ] || fail "layout: $name covers $got (width height left top), expected $want"
  done

  local edge=2 bar=17
  [ "$DPI" = 144 ] && bar=26
  read -r l t w h <<<"$(scaled_rect 251 8 193 161)"
  want="$((w - 2 * edge - bar)) $((h - 2 * edge)) $((l + edge)) $((t + edge))"
  read -r fw fh fx fy <<<"$(convert "$shot" -fill black +opaque 'rgb(187,235,244)' -trim -format '%w %h %X %Y' info:)"
  got="$fw $fh $((fx - ox)) $((fy - oy))"
  [ "$got" = "$want" ] || fail "layout: memo colour covers $got (width height left top), expected $want"

  # the row's labels, "接頭文字(&P)" and so on: more than their Japanese
  # characters (one em each) shown, the access key in brackets too, and
  # ending short of their boxes' right edges, not clipped
  [ "$row" -gt 0 ] || return 0
  local em=$((13 * DPI / 96)) label n labels="'8 180 74 16 4' '148 180 74 16 4' '288 180 54 16 2'"
  [ "${2:-}" = symbol ] && labels="'8 180 54 16 2'"
  eval "set -- $labels"
  for label in "$@"; do
    read -r l t w h n <<<"$label"
    read -r l t w h <<<"$(scaled_rect $l $t $w $h)"
    read -r fw fh fx fy <<<"$(content_in "$shot" $((ox + l - 1)) $((oy + t - 1)) $((w + 1)) $((h + 1)))"
    if [ "$fh" -lt "$(scaled 8)" ] || [ "$fw" -lt $((n * em + em / 2)) ] || [ $((fx + fw)) -ge $((ox + l + w)) ]; then
      fail "layout: the label at (${label% *}) shows $fw x $fh at ($((fx - ox)), $((fy - oy))): short or clipped"
    fi
  done
}

# Every case, at the display scale $DPI; scratch folders under $WORK/$SUB,
# screenshots named with $SUFFIX.
scenarios() {
  # ---- 1: fill in every field and confirm with Enter -----------------------------------
  log "confirm with Enter (first start of the prefix may take a while)"
  A=$(scratch confirm "$FIXTURE")
  B=$(scratch confirm-host "$FIXTURE")
  if start_dialog "$A" "$START_TIMEOUT"; then
    window_at confirm 50 50
    import -window root "$WORK/dialog$SUFFIX.png"
    layout_from "$WORK/dialog$SUFFIX.png"
    # focus starts in the line-colour list; Tab walks the tab order
    keys Down Down                  # colour: 線色2
    keys Tab Down                   # line type: 線種1
    keys Tab; type_text 25          # line width
    keys Tab; type_text 12.5        # width
    keys Tab Down                   # width unit: 実寸mm
    keys Tab; type_text 4           # height
    keys Tab                        # height unit stays 図寸mm
    keys Tab; type_text 30          # angle
    keys Tab Tab Down Down Down Down  # past 線に沿う (left clear), reference: 中中
    import -window root "$WORK/filled$SUFFIX.png"
    keys Return
    wait_exit "$A"
  fi
  "$HOST" run "$B" --color 2 --ltype 1 --line-width 25 --width 12.5 --width-unit 1 \
    --height 4 --angle 30 --ref 4 >/dev/null || fail "m716-host run failed"
  same_file confirm "$A/JWC_TEMP.TXT" "$B/JWC_TEMP.TXT"
  if [ -f "$A/m716.dat" ]; then same_settings confirm "$A/m716.dat" "$B/m716.dat"; else fail "confirm: no m716.dat written"; fi

  # ---- 2: the next start shows the stored entries; Alt+Y confirms them -----------------
  log "stored entries, Alt+Y"
  NEXT="$WORK/${SUB}next.TXT"
  if [ "$JAPANESE" = 1 ]; then
    # no byte-order mark: the ANSI code page, 932
    tail -c +4 "$FIXTURE" | iconv -f UTF-8 -t CP932 >"$NEXT" || die "cannot convert the exchange file to CP932"
  else
    cp "$FIXTURE" "$NEXT"
  fi
  cp "$NEXT" "$A/JWC_TEMP.TXT"
  cp "$NEXT" "$B/JWC_TEMP.TXT"
  if start_dialog "$A"; then
    px=$(sed -n 1p "$A/m716.dat" | LC_ALL=C tr -cd '0-9-'); py=$(sed -n 2p "$A/m716.dat" | LC_ALL=C tr -cd '0-9-')
    window_at next "$px" "$py"
    keys alt+y
    wait_exit "$A"
  fi
  "$HOST" run "$B" >/dev/null || fail "m716-host run (second) failed"
  same_file next "$A/JWC_TEMP.TXT" "$B/JWC_TEMP.TXT"
  same_settings next "$A/m716.dat" "$B/m716.dat"

  # ---- 3: an empty width is refused; the focus goes back to it -------------------------
  log "empty width"
  A=$(scratch width "$FIXTURE")
  B=$(scratch width-host "$FIXTURE")
  if start_dialog "$A"; then
    keys Tab Tab Tab BackSpace      # Edit2 emptied
    keys Return
    if MSG=$(wait_windows 2 "$STEP_TIMEOUT"); then
      sleep 0.5
      import -window root "$WORK/message$SUFFIX.png"
      xdotool windowactivate --sync "$MSG" >/dev/null 2>&1
      keys Return                   # closes the message
      if wait_windows 1 "$STEP_TIMEOUT" >/dev/null; then
        sleep 0.3
        kill -0 "$WINE_PID" 2>/dev/null || fail "width: the dialog closed after the message"
        [ -e "$A/m716.dat" ] && fail "width: settings written after a refused confirmation"
        type_text 7                 # lands in the width field again
        keys Return
      else
        fail "width: the message did not close"
      fi
    else
      fail "width: no message box for an empty width"
    fi
    wait_exit "$A"
  fi
  "$HOST" run "$B" --width 7 >/dev/null || fail "m716-host run --width 7 failed"
  same_file width "$A/JWC_TEMP.TXT" "$B/JWC_TEMP.TXT"
  [ -f "$A/m716.dat" ] && same_settings width "$A/m716.dat" "$B/m716.dat"

  # ---- 4: an empty height is refused, then Esc ends without writing --------------------
  log "empty height, then Esc"
  A=$(scratch height "$FIXTURE")
  if start_dialog "$A"; then
    keys Tab Tab Tab Tab Tab BackSpace   # Edit3 emptied
    keys Return
    if MSG=$(wait_windows 2 "$STEP_TIMEOUT"); then
      xdotool windowactivate --sync "$MSG" >/dev/null 2>&1
      keys Return
      wait_windows 1 "$STEP_TIMEOUT" >/dev/null || fail "height: the message did not close"
    else
      fail "height: no message box for an empty height"
    fi
    keys Escape
    wait_exit "$A"
  fi
  same_file height "$A/JWC_TEMP.TXT" "$FIXTURE"
  [ -e "$A/m716.dat" ] && fail "height: Esc wrote the settings"

  # ---- 5: Alt+F4 ends without writing --------------------------------------------------
  log "Alt+F4"
  A=$(scratch altf4 "$FIXTURE")
  if start_dialog "$A"; then
    keys Tab Tab Tab; type_text 99
    keys alt+F4
    wait_exit "$A"
  fi
  same_file altf4 "$A/JWC_TEMP.TXT" "$FIXTURE"
  [ -e "$A/m716.dat" ] && fail "altf4: Alt+F4 wrote the settings"

  # ---- 6: a stored position on no screen opens at (50, 50); Alt+N cancels --------------
  log "position off every screen, Alt+N"
  A=$(scratch offscreen "$FIXTURE")
  printf '\357\273\2775000\r\n4000\r\n0\r\n0\r\n0\r\n10\r\n10\r\n0\r\n0\r\n0\r\n0\r\n' >"$A/m716.dat"
  cp "$A/m716.dat" "$WORK/${SUB}offscreen.dat"
  if start_dialog "$A"; then
    window_at offscreen 50 50
    keys alt+n
    wait_exit "$A"
  fi
  same_file offscreen "$A/JWC_TEMP.TXT" "$FIXTURE"
  same_file offscreen "$A/m716.dat" "$WORK/${SUB}offscreen.dat"

  # ---- 7: a full disk: the failed write is told, then the window closes ----------------
  [ "$DPI" = 96 ] && disk_full

  # ---- 8, 9: the launchers' switches -----------------------------------------------------
  [ "$DPI" = 96 ] && switches

  # ---- 10: numbering: its row, typed through the access keys; the table on the clipboard
  number_run

  # ---- 10b: the coordinate table drawn: the box ticked through its access key
  table_run

  # ---- 11: a second run on the selection that holds the first run's marks
  [ "$DPI" = 96 ] && second_run

  # ---- 12: the symbol mark: its row, a symbol chosen, run again on the result
  symbol_run

  # ---- 13: m716regist.bat's /register: the pile registered through the dialog
  register_run

  # ---- 14: the preview pane shows the marks OK will draw, where the core puts them
  preview_run

  # ---- 15: 線に沿う ticked with Alt+L: the pane redrawn with the marks turned
  follow_run
}

# m716regist.bat's /register: the registration dialog at $DPI, its client
# area the design's 320 x 256 scaled; the name typed into the field that has
# the focus, Enter for OK: the symbol file equals m716-host register's and
# the exchange file is left as the host wrote it. Again with the same name:
# the question, answered Yes with Enter, replaces it.
register_run() {
  local TITLE=$REGISTER_TITLE B run w h
  log "/register, the pile symbol"
  A=$(scratch register "$PILE_FIXTURE")
  B=$(scratch register-host "$PILE_FIXTURE")
  for run in first again; do
    if start_dialog "$A" "$STEP_TIMEOUT" /register; then
      import -window root "$WORK/register-$run$SUFFIX.png"
      if [ "$run" = first ]; then
        read -r w h <<<"$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
        [ "${w:-0}" -ge "$(scaled 320)" ] && [ "${h:-0}" -ge "$(scaled 256)" ] ||
          fail "register: the window is ${w}x${h}, smaller than the $(scaled 320)x$(scaled 256) client area"
      fi
      type_text pile
      keys Return
      if [ "$run" = again ]; then
        if MSG=$(wait_windows 2 "$STEP_TIMEOUT"); then
          import -window root "$WORK/register-replace$SUFFIX.png"
          xdotool windowactivate --sync "$MSG" >/dev/null 2>&1
          keys Return                 # Yes, the default button
        else
          fail "register: no question for a name in use"
        fi
      fi
      wait_exit "$A"
    fi
  done
  "$HOST" register "$B" --name pile >/dev/null || fail "m716-host register failed"
  if [ -f "$A/m716sym/pile.txt" ]; then
    same_file register "$A/m716sym/pile.txt" "$B/m716sym/pile.txt"
  else
    fail "register: no m716sym/pile.txt written"
  fi
  same_file register "$A/JWC_TEMP.TXT" "$PILE_FIXTURE"
  [ -e "$A/m716.dat" ] && fail "register: settings written"
}

# Four crossings far apart; the settings give 5 x 5 drawing-size mm at a
# scale of 1:4 (20 units). The pane's red marks must lie where m716-host
# preview puts them (±2 px) on opening, after a larger width is typed, after
# the width unit becomes real-size mm and after a wheel turn over one mark;
# OK then writes what m716-host run writes with those entries.
preview_run() {
  log "preview pane"
  local four="$WORK/${SUB}four.TXT" A B side left top fw fh fx fy cx cy n
  printf '\357\273\277hs 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4\r\n-20 0 220 0\r\n-20 200 220 200\r\n0 -20 0 220\r\n200 -20 200 220\r\n' >"$four"
  A=$(scratch preview "$four")
  B=$(scratch preview-host "$four")
  printf '\357\273\27750\r\n50\r\n0\r\n0\r\n0\r\n5\r\n5\r\n0\r\n0\r\n0\r\n4\r\n' >"$A/m716.dat"
  cp "$A/m716.dat" "$B/m716.dat"
  side=$(scaled 230)
  # pane_check NAME [preview options]: the screenshot against m716-host preview
  pane_check() {
    local name=$1 shot="$WORK/preview-$1$SUFFIX.png"
    shift
    sleep 0.5
    import -window root "$shot"
    "$HOST" preview "$B" --pane "$side" --dpi "$DPI" "$@" >"$WORK/${SUB}preview-$name.txt" ||
      { fail "preview $name: m716-host preview failed"; return; }
    python3 "$HERE/pane_marks.py" "$shot" "$left" "$top" "$side" "$WORK/${SUB}preview-$name.txt" ||
      fail "preview $name: the pane's marks are not where the core puts them"
    # the status line tells the counts the core gives
    local said="$WORK/${SUB}status-$name.txt"
    if (cd "$WORK" && wine "$READ_LABEL" "${SUB}status-$name.txt" >/dev/null 2>&1); then
      [ "status $(cat "$said")" = "$(head -1 "$WORK/${SUB}preview-$name.txt")" ] ||
        fail "preview $name: the status line reads '$(cat "$said")', m716-host preview '$(head -1 "$WORK/${SUB}preview-$name.txt")'"
    else
      fail "preview $name: the status line could not be read"
    fi
  }
  if start_dialog "$A"; then
    import -window root "$WORK/preview$SUFFIX.png"
    # the client area's origin: one pixel above and left of the form's colour
    read -r fw fh fx fy <<<"$(convert "$WORK/preview$SUFFIX.png" -fill black +opaque "$FORM" -trim -format '%w %h %X %Y' info:)"
    left=$((fx - 1 + $(scaled 450))); top=$((fy - 1))
    pane_check open
    keys Tab Tab Tab; type_text 10        # a larger width
    pane_check wider --width 10
    n=$(python3 - "$WORK/${SUB}preview-open.txt" "$WORK/${SUB}preview-wider.txt" <<'EOF2'
import sys
def sizes(f):
    return [int(l.split()[3]) - int(l.split()[1]) for l in open(f) if l.startswith('mark')]
a, b = sizes(sys.argv[1]), sizes(sys.argv[2])
print('ok' if a and len(a) == len(b) and all(y > x * 1.8 for x, y in zip(a, b)) else 'no')
EOF2
)
    [ "$n" = ok ] || fail "preview: a width twice as large does not draw marks twice as wide"
    keys Tab Down                         # width unit: 実寸mm, a quarter of it at 1:4
    pane_check real --width 10 --width-unit 1
    # the wheel over the first mark zooms about it
    read -r cx cy <<<"$(awk '/^mark/ { print int(($2 + $4) / 2), int(($3 + $5) / 2); exit }' "$WORK/${SUB}preview-real.txt")"
    xdotool mousemove $((left + cx)) $((top + cy)); sleep 0.3
    xdotool click 4; sleep 0.3
    xdotool mousemove 5 5
    pane_check wheel --width 10 --width-unit 1 --zoom 1 --zoom-x "$cx" --zoom-y "$cy"
    keys Return
    wait_exit "$A"
  fi
  "$HOST" run "$B" --width 10 --width-unit 1 >/dev/null || fail "m716-host run (preview) failed"
  same_file preview "$A/JWC_TEMP.TXT" "$B/JWC_TEMP.TXT"

  # at 96 DPI the numbered dialog with its pane fits the smallest screen
  [ "$DPI" = 96 ] || return 0
  A=$(scratch preview-number "$four")
  if TITLE="$NUMBER_TITLE" start_dialog "$A" "$STEP_TIMEOUT" /number; then
    read -r fw fh <<<"$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
    { [ -n "$fw" ] && [ "$fw" -le 1024 ] && [ "$fh" -le 768 ]; } ||
      fail "preview: the numbered dialog is $fw x $fh, larger than 1024 x 768"
    keys Escape
    wait_exit "$A"
  fi
}

# 線に沿う: on a 2 x 2 grid set at 7 degrees the pane shows the marks of
# angle 30 as m716-host preview places them; Alt+L ticks the box and the
# pane shows them turned along the grid (other boxes than before); OK then
# writes what m716-host run --follow writes, the box kept in line 16.
follow_run() {
  log "follow the lines"
  local grid="$WORK/${SUB}skewed.TXT" A B side left top fw fh fx fy name
  printf '\357\273\277hs 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4\r\n-19.8500 -2.4374 218.3511 26.8111\r\n-44.2240 196.0723 193.9771 225.3208\r\n2.4374 -19.8500 -26.8111 218.3511\r\n200.9465 4.5240 171.6980 242.7251\r\n' >"$grid"
  A=$(scratch follow "$grid")
  B=$(scratch follow-host "$grid")
  printf '\357\273\27750\r\n50\r\n0\r\n0\r\n0\r\n8\r\n4\r\n30\r\n0\r\n0\r\n4\r\n' >"$A/m716.dat"
  cp "$A/m716.dat" "$B/m716.dat"
  side=$(scaled 230)
  follow_check() {
    local name=$1 shot="$WORK/follow-$1$SUFFIX.png" said="$WORK/${SUB}status-follow-$1.txt"
    shift
    sleep 0.5
    import -window root "$shot"
    "$HOST" preview "$B" --pane "$side" --dpi "$DPI" "$@" >"$WORK/${SUB}follow-$name.txt" ||
      { fail "follow $name: m716-host preview failed"; return; }
    python3 "$HERE/pane_marks.py" "$shot" "$left" "$top" "$side" "$WORK/${SUB}follow-$name.txt" ||
      fail "follow $name: the pane's marks are not where the core puts them"
    if (cd "$WORK" && wine "$READ_LABEL" "${SUB}status-follow-$name.txt" >/dev/null 2>&1); then
      [ "status $(cat "$said")" = "$(head -1 "$WORK/${SUB}follow-$name.txt")" ] ||
        fail "follow $name: the status line reads '$(cat "$said")'"
    else
      fail "follow $name: the status line could not be read"
    fi
  }
  if start_dialog "$A"; then
    import -window root "$WORK/follow$SUFFIX.png"
    read -r fw fh fx fy <<<"$(convert "$WORK/follow$SUFFIX.png" -fill black +opaque "$FORM" -trim -format '%w %h %X %Y' info:)"
    left=$((fx - 1 + $(scaled 450))); top=$((fy - 1))
    follow_check fixed --no-follow
    keys alt+l
    follow_check turned --follow
    cmp -s <(grep '^mark' "$WORK/${SUB}follow-fixed.txt") <(grep '^mark' "$WORK/${SUB}follow-turned.txt") &&
      fail "follow: the pane was not redrawn with the marks turned"
    keys Return
    wait_exit "$A"
  fi
  "$HOST" run "$B" --follow >/dev/null || fail "m716-host run --follow failed"
  same_file follow "$A/JWC_TEMP.TXT" "$B/JWC_TEMP.TXT"
  [ "$(sed -n 16p "$A/m716.dat" | tr -d '\r')" = 1 ] || fail "follow: the box is not kept in line 16"
}

# One launcher's switch: m716.exe started with SWITCH in a scratch folder
# NAME on FIXTURE, found by its caption TITLE (a window titled for the
# crossings does not count), confirmed with Enter; its files must equal
# m716-host's with the run options after FIXTURE. Leaves the folder in A.
switch_run() {
  local name=$1 title=$2 switch=$3 fixture=$4 B
  shift 4
  log "$switch"
  A=$(scratch "$name" "$fixture")
  B=$(scratch "$name-host" "$fixture")
  if TITLE=$title start_dialog "$A" "$STEP_TIMEOUT" "$switch"; then
    import -window root "$WORK/$name.png"
    keys Return
    wait_exit "$A"
  fi
  "$HOST" run "$B" "$@" >/dev/null || fail "m716-host run $* failed"
  same_file "$name" "$A/JWC_TEMP.TXT" "$B/JWC_TEMP.TXT"
  if [ -f "$A/m716.dat" ]; then same_settings "$name" "$A/m716.dat" "$B/m716.dat"; else fail "$name: no m716.dat written"; fi
}

# m716ends.bat's /ends, m716circle.bat's /circle (in another letter case,
# as Windows allows) and m716curves.bat's /curves (on a plan with circles
# and arcs): the caption says which, and the files equal m716-host's with
# --points ends, --mark circle or --curves. A switch no launcher passes: a
# message box, then the program ends without writing.
switches() {
  switch_run ends "$ENDS_TITLE" /ends "$FIXTURE" --points ends
  cmp -s "$A/JWC_TEMP.TXT" "$FIXTURE" && fail "ends: nothing drawn"

  switch_run circle "$CIRCLE_TITLE" /Circle "$FIXTURE" --mark circle
  grep -q '^ci ' "$A/JWC_TEMP.TXT" || fail "circle: no circle drawn"

  switch_run curves "$CURVES_TITLE" /curves "$CURVES_FIXTURE" --curves
  local C
  C=$(scratch curves-segments "$CURVES_FIXTURE")
  "$HOST" run "$C" >/dev/null || fail "m716-host run (round plan) failed"
  cmp -s "$A/JWC_TEMP.TXT" "$C/JWC_TEMP.TXT" && fail "curves: no more drawn than at the segments' crossings"

  log "a bad switch"
  A=$(scratch badswitch "$FIXTURE")
  if start_dialog "$A" "$STEP_TIMEOUT" /end; then  # the message box, captioned as the crossings' dialog
    import -window root "$WORK/bad-switch.png"
    keys Return
    wait_exit "$A"
  fi
  same_file badswitch "$A/JWC_TEMP.TXT" "$FIXTURE"
  [ -e "$A/m716.dat" ] && fail "badswitch: settings written"
}

# Run, rebuild the selection as the host hands it over with the marks
# (m716-host reselect), run again: m716.exe draws nothing the second time,
# and both files equal m716-host's.
second_run() {
  local B run
  log "a second run on the first run's result"
  A=$(scratch rerun "$FIXTURE")
  B=$(scratch rerun-host "$FIXTURE")
  for run in first second; do
    if start_dialog "$A" "$STEP_TIMEOUT"; then
      [ "$run" = second ] && import -window root "$WORK/second-run.png"
      keys Return
      wait_exit "$A"
    fi
    "$HOST" run "$B" >/dev/null || fail "m716-host run ($run) failed"
    same_file "rerun ($run)" "$A/JWC_TEMP.TXT" "$B/JWC_TEMP.TXT"
    [ "$run" = second ] && break
    cmp -s "$A/JWC_TEMP.TXT" "$FIXTURE" && fail "rerun: nothing drawn the first time"
    "$HOST" reselect "$A" --before "$FIXTURE" || fail "m716-host reselect failed"
    "$HOST" reselect "$B" --before "$FIXTURE" || fail "m716-host reselect failed"
  done
  [ "$(tr -d '\r' <"$A/JWC_TEMP.TXT" | awk 'NF == 4' | wc -l)" -eq 0 ] || fail "rerun: marks drawn again"
}

# m716number.bat's /number: the dialog's numbering row fitted at $DPI; the
# prefix, the first number and the order typed after Alt and the labels' keys;
# a first number that is no integer refused, the focus back in its field;
# the files equal m716-host's with the same entries, and the clipboard holds
# the table that m716-host writes as CSV (tab-separated there).
number_run() {
  local TITLE=$NUMBER_TITLE before shown w
  log "/number, its row through the access keys, the table on the clipboard"
  A=$(scratch number "$FIXTURE")
  B=$(scratch number-host "$FIXTURE")
  # The clipboard outlives the program only beside a desktop process, as
  # on a real desktop; its window is minimised, once shown, so that it
  # takes neither the keys nor the screenshot. Whatever the clipboard held
  # before must not pass for the table.
  before=$(xdotool search --onlyvisible --name . 2>/dev/null | sort)
  (exec wine explorer >"$WORK/${SUB}explorer.log" 2>&1) &
  EXPLORER_PID=$!
  w=""
  for _ in $(seq 1 $((STEP_TIMEOUT * 4))); do
    shown=$(xdotool search --onlyvisible --name . 2>/dev/null | sort)
    w=$(comm -13 <(printf '%s\n' "$before") <(printf '%s\n' "$shown") | grep . | head -1)
    [ -n "$w" ] && break
    sleep 0.25
  done
  if [ -n "$w" ]; then xdotool windowminimize --sync "$w" >/dev/null 2>&1; else fail "number: wine explorer showed no window"; fi
  printf 'not the table' | timeout "$STEP_TIMEOUT" xclip -i -selection clipboard
  if start_dialog "$A" "$STEP_TIMEOUT" /number; then
    import -window root "$WORK/number$SUFFIX.png"
    layout_from "$WORK/number$SUFFIX.png" number
    keys alt+s End BackSpace; type_text x     # first number, 1 before
    keys alt+p; type_text C                   # prefix
    keys alt+o Down                           # order: 左下から
    keys Return
    if MSG=$(wait_windows 2 "$STEP_TIMEOUT"); then
      xdotool windowactivate --sync "$MSG" >/dev/null 2>&1
      keys Return                             # closes the message
      wait_windows 1 "$STEP_TIMEOUT" >/dev/null || fail "number: the message did not close"
      sleep 0.3
      keys End BackSpace; type_text 5         # lands in the first number again
    else
      fail "number: no message box for a first number that is no integer"
    fi
    import -window root "$WORK/number-filled$SUFFIX.png"
    keys Return
    wait_exit "$A"
  fi
  "$HOST" run "$B" --number --prefix C --start 5 --order bottom --table "$B/table.csv" >/dev/null ||
    fail "m716-host run --number failed"
  same_file number "$A/JWC_TEMP.TXT" "$B/JWC_TEMP.TXT"
  if [ -f "$A/m716.dat" ]; then same_settings number "$A/m716.dat" "$B/m716.dat"; else fail "number: no m716.dat written"; fi
  timeout "$STEP_TIMEOUT" xclip -o -selection clipboard >"$A/clipboard.txt" 2>/dev/null
  # X hands the text over as UTF-8 with LF line ends
  python3 - "$A/clipboard.txt" "$B/table.csv" <<'EOF' || fail "number: the clipboard does not hold m716-host's table"
import sys
clip = open(sys.argv[1], 'rb').read().decode('utf-8', 'replace').rstrip('\0').replace('\r\n', '\n')
csv = open(sys.argv[2], 'rb').read().decode('utf-8-sig').replace('\r\n', '\n').replace(',', '\t')
lines = csv.splitlines()
print('    clipboard: %d lines, %r ...; table: %d lines, %r ...' % (
    len(clip.splitlines()), clip.splitlines()[:2], len(lines), lines[:2]))
sys.exit(0 if clip == csv and len(lines) > 1 and lines[0] == '番号\tX\tY' else 1)
EOF
  kill "$EXPLORER_PID" 2>/dev/null
  wait "$EXPLORER_PID" 2>/dev/null
  EXPLORER_PID=""
}

# The numbering row's box 座標表を作図 ticked with Alt+T at $DPI (the pane
# redraws with the table's frame, the status line says its rows), then OK:
# the file and the settings equal m716-host's with --draw-table.
table_run() {
  local TITLE=$NUMBER_TITLE status
  log "/number, 座標表を作図 ticked, the table drawn"
  A=$(scratch table "$FIXTURE")
  B=$(scratch table-host "$FIXTURE")
  if start_dialog "$A" "$STEP_TIMEOUT" /number; then
    keys alt+t
    sleep 0.5
    import -window root "$WORK/table$SUFFIX.png"
    keys Return
    wait_exit "$A"
  fi
  status=$("$HOST" preview "$B" --number --draw-table | sed -n 's/^status //p')
  case "$status" in *表：*行) ;; *) fail "table: m716-host preview says no rows: '$status'" ;; esac
  "$HOST" run "$B" --number --draw-table >"$WORK/${SUB}table-host.out" || fail "m716-host run --number --draw-table failed"
  grep -q ', table of ' "$WORK/${SUB}table-host.out" || fail "table: m716-host drew no table: $(cat "$WORK/${SUB}table-host.out")"
  same_file table "$A/JWC_TEMP.TXT" "$B/JWC_TEMP.TXT"
  if [ -f "$A/m716.dat" ]; then same_settings table "$A/m716.dat" "$B/m716.dat"; else fail "table: no m716.dat written"; fi
}

# m716symbol.bat's /symbol with two symbols registered (the pile of
# examples/pile-symbol through m716-host register, and a footing): the dialog's symbol
# row fitted at $DPI; Alt+K and Down choose the pile (the footing, first by
# name, is chosen on opening), which sets width and height to its size; the
# files equal m716-host's with --mark symbol --symbol 杭. Then the selection
# rebuilt with the piles, run again on the symbol used last: nothing drawn,
# again as m716-host.
symbol_run() {
  local TITLE=$SYMBOL_TITLE B run d
  log "/symbol, a symbol chosen in its row, run again on the result"
  A=$(scratch symbol "$FIXTURE")
  B=$(scratch symbol-host "$FIXTURE")
  d=$(scratch symbol-pile "$PILE_FIXTURE")
  "$HOST" register "$d" --name 杭 >/dev/null || fail "m716-host register (the pile) failed"
  for d in "$A" "$B"; do
    cp -r "$WORK/${SUB}symbol-pile/m716sym" "$d/"
    printf '\357\273\277-600 -400 600 -400\r\n600 -400 600 400\r\n600 400 -600 400\r\n-600 400 -600 -400\r\n' \
      >"$d/m716sym/footing.txt"
  done
  for run in first second; do
    if start_dialog "$A" "$STEP_TIMEOUT" /symbol; then
      if [ "$run" = first ]; then
        import -window root "$WORK/symbol$SUFFIX.png"
        layout_from "$WORK/symbol$SUFFIX.png" symbol
        keys alt+k Down                         # footing, then 杭
        import -window root "$WORK/symbol-chosen$SUFFIX.png"
      fi
      keys Return
      wait_exit "$A"
    fi
    if [ "$run" = first ]; then
      "$HOST" run "$B" --mark symbol --symbol 杭 >/dev/null || fail "m716-host run --mark symbol failed"
    else
      "$HOST" run "$B" --mark symbol >/dev/null || fail "m716-host run --mark symbol (second) failed"
    fi
    same_file "symbol ($run)" "$A/JWC_TEMP.TXT" "$B/JWC_TEMP.TXT"
    if [ -f "$A/m716.dat" ]; then same_settings "symbol ($run)" "$A/m716.dat" "$B/m716.dat"; else fail "symbol: no m716.dat written"; fi
    [ "$run" = second ] && break
    [ "$(tr -d '\r' <"$A/JWC_TEMP.TXT" | grep -c '^ci .* 150$')" -eq 8 ] || fail "symbol: not 8 piles drawn"
    "$HOST" reselect "$A" --before "$FIXTURE" || fail "m716-host reselect failed"
    "$HOST" reselect "$B" --before "$FIXTURE" || fail "m716-host reselect failed"
  done
  [ "$(tr -d '\r' <"$A/JWC_TEMP.TXT" | grep -c '^ci ')" -eq 0 ] || fail "symbol: piles drawn again"
}

# The folder lies on a small file system of its own that the rectangles
# overflow (root only, as mount needs it): a message box names the exchange
# file, and after OK nothing of the run is left.
FULL=""
disk_full() {
  if [ "$(id -u)" -ne 0 ]; then log "not root: the full-disk case is skipped"; return; fi
  FULL="$WORK/full"
  mkdir -p "$FULL"
  if ! mount -t tmpfs -o size=4m tmpfs "$FULL" 2>/dev/null; then
    log "cannot mount a small file system: the full-disk case is skipped"; FULL=""; return
  fi
  log "full disk"
  local grid="$WORK/grid.TXT" k
  { printf '\357\273\277'
    for k in $(seq 0 39); do printf '0 %d 400 %d\r\n%d 0 %d 400\r\n' $((k * 10)) $((k * 10)) $((k * 10)) $((k * 10)); done
  } >"$grid"
  cp "$EXE" "$FULL/m716.exe"
  cp "$grid" "$FULL/JWC_TEMP.TXT"
  dd if=/dev/zero of="$FULL/filler" bs=4k 2>/dev/null  # ends at the full disk
  truncate -s -32k "$FULL/filler"                       # room for the start, not for 1,600 rectangles
  if start_dialog "$FULL"; then
    keys Return
    if MSG=$(wait_windows 2 "$STEP_TIMEOUT"); then
      sleep 0.5
      import -window root "$WORK/write-failed.png"
      kill -0 "$WINE_PID" 2>/dev/null || fail "full disk: the program ended before the message was read"
      xdotool windowactivate --sync "$MSG" >/dev/null 2>&1
      keys Return
      wait_exit "$FULL"
    else
      fail "full disk: no message box for the failed write"
      keys Escape
      wait_exit "$FULL"
    fi
  fi
  [ -e "$FULL/JWC_TEMP.TXT" ] && fail "full disk: the host's own file is still there (it would read its selection back)"
  [ -e "$FULL/m716.dat" ] && fail "full disk: settings written after a failed run"
  ls "$FULL" | grep -q m716tmp && fail "full disk: a temporary file stayed"
  umount "$FULL" 2>/dev/null
  FULL=""
}

for DPI in 96 144; do
  if [ "$DPI" = 96 ]; then SUB="" SUFFIX=""; else SUB="$DPI/" SUFFIX="-$DPI"; fi
  mkdir -p "$WORK/$SUB"
  log "---- $DPI DPI"
  set_dpi "$DPI"
  scenarios
done

log "screenshots: $WORK/{dialog,filled,message,number,number-filled,symbol,symbol-chosen,register-first,register-again,register-replace}{,-144}.png, $WORK/{write-failed,ends,circle,curves,bad-switch,second-run}.png"
if [ "$failures" -ne 0 ]; then
  log "$failures check(s) failed"
  exit 1
fi
log "all checks passed"
