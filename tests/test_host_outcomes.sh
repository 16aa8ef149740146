#!/usr/bin/env bash
# m716-host tells every failure and changes nothing when it exits non-zero:
# a missing or unreadable exchange file, a read-only folder, a full disk, a
# picture that cannot be made, settings that cannot be written, sizes the
# scale makes infinite, and what a killed run left behind.
# Arguments: the m716-host binary and the tests/data folder.
set -uo pipefail
data=$2/host_run
work=$(mktemp -d "${TMPDIR:-/tmp}/m716-outcomes.XXXXXX")
full=""
cleanup() {
  [ -n "$full" ] && umount "$full" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
cp "$1" "$work/m716-host"  # reachable by the unprivileged user too
host=$work/m716-host
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

fresh() {
  rm -rf "$work/f"; mkdir -p "$work/f"
  cp "$data/JWC_TEMP.TXT" "$work/f/"
}
# Runs the host, keeping its status in $rc and its stderr in $err.
run() { "$@" >"$work/out" 2>"$work/err"; rc=$?; err=$(cat "$work/err"); }
untouched() {
  cmp -s "$data/JWC_TEMP.TXT" "$work/f/JWC_TEMP.TXT" || fail "$1: exchange file changed"
  [ ! -e "$work/f/m716.dat" ] || fail "$1: settings written"
}
names() { (cd "$1" && ls -A | tr '\n' ' '); }

# No exchange file: run and svg refuse and write nothing; cancel is content.
rm -rf "$work/e"; mkdir "$work/e"
run "$host" run "$work/e" --svg "$work/e/p.svg"
[ "$rc" -eq 1 ] || fail "run without exchange file: exit $rc"
[ "$err" = "m716-host: cannot read $work/e/JWC_TEMP.TXT: No such file or directory" ] || fail "run without exchange file: '$err'"
run "$host" svg "$work/e" --out "$work/e/p.svg"
[ "$rc" -eq 1 ] || fail "svg without exchange file: exit $rc"
[ "$err" = "m716-host: cannot read $work/e/JWC_TEMP.TXT: No such file or directory" ] || fail "svg without exchange file: '$err'"
run "$host" cancel "$work/e"
[ "$rc" -eq 0 ] || fail "cancel without exchange file: exit $rc"
[ -z "$(names "$work/e")" ] || fail "something written without an exchange file: $(names "$work/e")"

# A picture that cannot be made: refused before anything is written.
for picture in "$work/f/missing/p.svg" "$work/f"; do
  fresh
  run "$host" run "$work/f" --svg "$picture"
  [ "$rc" -eq 1 ] || fail "picture $picture: exit $rc"
  case "$err" in "m716-host: cannot write $picture: "*) ;; *) fail "picture $picture: '$err'" ;; esac
  untouched "picture $picture"
done

# Settings that cannot be written: a warning, and the drawing stands.
fresh
mkdir "$work/f/m716.dat"
run "$host" run "$work/f"
[ "$rc" -eq 0 ] || fail "settings in the way: exit $rc"
[ "$err" = "m716-host: warning: cannot write $work/f/m716.dat: Is a directory" ] || fail "settings in the way: '$err'"
! cmp -s "$data/JWC_TEMP.TXT" "$work/f/JWC_TEMP.TXT" || fail "settings in the way: exchange file not written"

# Sizes that the scale (1:50, real-size coordinates) makes infinite are
# refused like a width of 0.
for args in "--width 1e308 --width-unit 0" "--width 5 --height 1e308 --height-unit 0"; do
  fresh
  # shellcheck disable=SC2086
  run "$host" run "$work/f" $args
  [ "$rc" -eq 1 ] || fail "$args: exit $rc"
  case "$args" in *--height*) msg="縦高の値を入力して下さい" ;; *) msg="横幅の値を入力して下さい" ;; esac
  [ "$(head -n 1 <<<"$err")" = "$msg" ] || fail "$args: '$err'"
  case "$args" in *--height*) field=--height ;; *) field=--width ;; esac
  [ "$(sed -n 2p <<<"$err" | cut -d: -f1-2)" = "m716-host: $field '1e308' refused" ] || fail "$args: no English line: '$err'"
  untouched "$args"
done
fresh
run "$host" run "$work/f" --width 1e308 --width-unit 1 --angle 45
[ "$rc" -eq 0 ] || fail "huge real-size width: exit $rc"
! grep -Eq "INF|NAN" "$work/f/JWC_TEMP.TXT" || fail "huge real-size width: a number the host cannot read"

# What a killed run left behind goes with the next save.
fresh
echo half >"$work/f/JWC_TEMP.TXT.m716tmp42"
echo half >"$work/f/m716.dat.m716tmp7"
run "$host" run "$work/f"
[ "$rc" -eq 0 ] || fail "leftovers: exit $rc"
[ "$(names "$work/f")" = "JWC_TEMP.TXT m716.dat " ] || fail "leftovers stay: $(names "$work/f")"

# --curves names the curves even when none takes part: here a circle of no
# size and a dimension's circle across both segments.
for choice in "|1 rectangle at 1 point (1 crossing of 2 segments)" \
              "--curves|1 rectangle at 1 point (1 crossing of 2 segments and 0 curves)" \
              "--curves --points ends --mark circle|4 circles at 4 points (4 end points of 2 segments and 0 curves)"; do
  IFS='|' read -r opts summary <<<"$choice"
  rm -rf "$work/c"; mkdir "$work/c"
  printf '\xEF\xBB\xBF0 0 10 10\r\n0 10 10 0\r\nci 20 20 0\r\nz3\r\nci 5 5 3\r\n' >"$work/c/JWC_TEMP.TXT"
  # shellcheck disable=SC2086
  run "$host" run "$work/c" $opts
  [ "$rc" -eq 0 ] && [ "$(cat "$work/out")" = "$summary" ] || fail "run $opts: exit $rc, summary '$(cat "$work/out")'"
done

# A mark other than rectangle, circle or symbol is a usage error: nothing written,
# not even the picture asked for.
for mark in ellipse Circle RECTANGLE rect circles Symbol symbols ""; do
  for form in split joined; do
    fresh
    if [ "$form" = split ]; then
      run "$host" run "$work/f" --mark "$mark" --svg "$work/f/p.svg"
    else
      run "$host" run "$work/f" "--mark=$mark" --svg "$work/f/p.svg"
    fi
    [ "$rc" -eq 2 ] || fail "--mark '$mark' ($form): exit $rc"
    [ "$(head -n 1 <<<"$err")" = "m716-host: --mark takes rectangle, circle or symbol, not '$mark'" ] ||
      fail "--mark '$mark' ($form): '$err'"
    untouched "--mark '$mark' ($form)"
    [ "$(names "$work/f")" = "JWC_TEMP.TXT " ] || fail "--mark '$mark' ($form) leaves $(names "$work/f")"
  done
done

# Permissions bind only an unprivileged user: as root, run as nobody.
if [ "$(id -u)" -eq 0 ]; then
  as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
  owner=65534
else
  as_user() { "$@"; }
  owner=$(id -u)
fi
if [ "$(id -u)" -ne 0 ] || command -v setpriv >/dev/null; then
  # A read-only folder: the host's own file cannot be replaced or removed.
  fresh
  chown -R "$owner" "$work/f"
  chmod 555 "$work/f"
  run as_user "$host" run "$work/f"
  chmod 755 "$work/f"
  [ "$rc" -eq 1 ] || fail "read-only folder: exit $rc"
  [ "$err" = "m716-host: cannot write $work/f/JWC_TEMP.TXT: Permission denied" ] || fail "read-only folder: '$err'"
  untouched "read-only folder"
  [ "$(names "$work/f")" = "JWC_TEMP.TXT " ] || fail "read-only folder: $(names "$work/f")"

  # An exchange file the user may not read.
  fresh
  chown -R "$owner" "$work/f"
  chmod 000 "$work/f/JWC_TEMP.TXT"
  for cmd in run svg; do
    run as_user "$host" $cmd "$work/f"
    [ "$rc" -eq 1 ] || fail "$cmd on an unreadable file: exit $rc"
    [ "$err" = "m716-host: cannot read $work/f/JWC_TEMP.TXT: Permission denied" ] || fail "$cmd on an unreadable file: '$err'"
  done
  chmod 644 "$work/f/JWC_TEMP.TXT"
  untouched "unreadable file"
else
  echo "skipped: no unprivileged user to run as"
fi

# A full disk (root only: a small file system of its own).
if [ "$(id -u)" -eq 0 ] && mkdir -p "$work/full" && mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
  full=$work/full
  # 40 x 40 crossings: far more than 64 KB of rectangles.
  { printf '\xEF\xBB\xBF'
    for k in $(seq 0 39); do printf '0 %d 400 %d\r\n%d 0 %d 400\r\n' $((k * 10)) $((k * 10)) $((k * 10)) $((k * 10)); done
  } >"$full/JWC_TEMP.TXT"
  run "$host" run "$full"
  [ "$rc" -eq 1 ] || fail "full disk: exit $rc"
  [ "$err" = "m716-host: cannot write $full/JWC_TEMP.TXT: No space left on device" ] || fail "full disk: '$err'"
  # The host must not read its selection back as commands: the file goes.
  [ -z "$(names "$full")" ] || fail "full disk leaves $(names "$full")"
else
  echo "skipped: no small file system to fill"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all outcome checks passed"
