#!/usr/bin/env bash
# The installed package as another tool's author gets it: m716 installed
# into a prefix of its own, each public header compiled alone against that
# prefix, the library's objects those of its four folders, and the example
# examples/segment-lengths configured and built as a project of its own
# with that prefix alone, then run on the exchange files of
# tests/data/segment_lengths/*/ and compared byte for byte (halves/: the
# rounding of halves, binary ones and decimal ones; turns/: which texts are
# turned).
# The prefix, the example's build and the headers' passes are kept in
# BUILD/package-test, so that a run after a change redoes only what the
# change touches, as make would: the prefix holds exactly what this install
# wrote, the example is configured again every run and rebuilt by its own
# dependencies, and a header is compiled again unless its last pass is newer
# than every file that pass read. Remove the folder to start afresh.
# Arguments: cmake, m716's build folder, m716's source folder, the C++
# compiler, and flags every compile and link of the example needs (the
# sanitizers of the build installed).
set -uo pipefail
cmake=$1 build=$2 src=$3 cxx=$4 flags=${5:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/m716-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cache=$build/package-test
mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9  # one run at a time on the kept folder

prefix=$cache/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install"; exit 1; }
# What an earlier install left and this one did not write goes.
sed -n 's/^-- \(Installing\|Up-to-date\): //p' "$work/install.log" | sort >"$work/installed"
find "$prefix" -type f | sort | comm -23 - "$work/installed" | xargs -r -d '\n' rm -f --

config=$(find "$prefix" -path '*/cmake/m716/m716Config.cmake')
[ -n "$config" ] && [ -f "$(dirname "$config")/m716ConfigVersion.cmake" ] || fail "no package config under $prefix"
archive=$(find "$prefix" -name 'libm716_exchange.a')
[ -n "$archive" ] || { fail "no libm716_exchange.a under $prefix"; exit 1; }

# Exactly the sources of helpers, text, geometry and exchange, nothing of
# m716's own core.
got=$(ar t "$archive" | sed 's/\.o$//; s/\.obj$//' | sort)
want=$(cd "$src/src/core" && ls helpers/*.cpp text/*.cpp geometry/*.cpp exchange/*.cpp | xargs -n1 basename | sort)
[ "$got" = "$want" ] || { fail "the library's objects are not its folders' sources"; diff <(echo "$want") <(echo "$got"); }

# Each header alone, with no path into the source tree, two at a time. A
# pass is kept as the list of files it read (-MD), under the compiler and
# flags that made it.
include=$prefix/include/m716
headers=$(cd "$include" && find . -name '*.h' | sed 's|^\./||' | sort)
[ -n "$headers" ] || fail "no headers under $include"
hflags="-std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only"
passes=$cache/headers
signature="$(realpath "$(command -v "$cxx")") $("$cxx" --version | head -n 1) $hflags"
if [ "$(cat "$passes/signature" 2>/dev/null)" != "$signature" ]; then
  rm -rf "$passes"; mkdir -p "$passes"; echo "$signature" >"$passes/signature"
fi
mkdir -p "$work/refused"
# Whether the pass `dep` is newer than every file it read.
passed_since() {
  local f
  [ -f "$1" ] || return 1
  for f in $(sed '1s/^[^:]*://; s/\\$//' "$1"); do
    [ -f "$f" ] && [ ! "$f" -nt "$1" ] || return 1
  done
}
alone() {
  local name=${1//\//_}
  local unit=$passes/$name.cpp dep=$passes/$name.d
  [ -f "$unit" ] || printf '#include "%s"\n' "$1" >"$unit"
  passed_since "$dep" && return
  rm -f "$dep"
  echo "$1" >"$work/refused/$name"
  # shellcheck disable=SC2086
  "$cxx" $hflags -I"$include" -MD -MF "$dep.new" "$unit" >>"$work/refused/$name" 2>&1 &&
    mv "$dep.new" "$dep" && rm "$work/refused/$name" && touch "$work/compiled-$name"
}
running=0
for h in $headers; do
  alone "$h" &
  if [ $((running += 1)) -ge 2 ]; then wait -n; running=$((running - 1)); fi
done
wait
for log in "$work"/refused/*; do
  [ -e "$log" ] || continue
  fail "$(head -n 1 "$log") does not compile alone"; tail -n +2 "$log"
done
compiled=$(find "$work" -maxdepth 1 -name 'compiled-*' | wc -l)

example=$cache/example
"$cmake" -S "$src/examples/segment-lengths" -B "$example" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Werror $flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "configuring the example"; exit 1; }
found=$(sed -n 's/^m716_DIR:PATH=//p' "$example/CMakeCache.txt")
[ "$found" = "$(dirname "$config")" ] || fail "the example found m716 in '$found', not in the prefix"
"$cmake" --build "$example" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "building the example"; exit 1; }
tool=$example/segment-lengths

for case in "$src"/tests/data/segment_lengths/*/; do
  name=$(basename "$case")
  rm -rf "$work/f"; mkdir "$work/f"
  cp "$case/JWC_TEMP.TXT" "$work/f/"
  "$tool" "$work/f" 2>"$work/err" || fail "$name: exit $?: $(cat "$work/err")"
  cmp "$case/expected.TXT" "$work/f/JWC_TEMP.TXT" || fail "$name: written file"
done

# Without an argument it works beside itself, as Jw_cad starts it,
# whatever the current folder.
rm -rf "$work/f"; mkdir "$work/f"
cp "$tool" "$src/tests/data/segment_lengths/bz/JWC_TEMP.TXT" "$work/f/"
(cd "$work" && "$work/f/segment-lengths") || fail "beside itself: exit $?"
cmp "$src/tests/data/segment_lengths/bz/expected.TXT" "$work/f/JWC_TEMP.TXT" || fail "beside itself: written file"

# No exchange file: told, and nothing written.
rm -rf "$work/f"; mkdir "$work/f"
"$tool" "$work/f" 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] && grep -q 'cannot read' "$work/err" || fail "missing file: exit $rc, '$(cat "$work/err")'"
[ ! -e "$work/f/JWC_TEMP.TXT" ] || fail "missing file: a file was written"

[ "$failures" -eq 0 ] || { echo "$failures package fault(s)"; exit 1; }
echo "installed package: $(echo "$headers" | wc -l) headers alone ($compiled compiled now, the others as they passed before), the example's output as expected"
