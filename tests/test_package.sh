#!/usr/bin/env bash
# The installed package as another tool's author gets it: m716 installed
# into a fresh prefix, each public header compiled alone against that
# prefix, the library's objects those of its four folders, and the example
# examples/segment-lengths configured and built as a project of its own
# with that prefix alone, then run on the exchange files of
# tests/data/segment_lengths/*/ and compared byte for byte (halves/: the
# rounding of halves, binary ones and decimal ones; turns/: which texts are
# turned).
# Arguments: cmake, m716's build folder, m716's source folder, the C++
# compiler, and flags every compile and link of the example needs (the
# sanitizers of the build installed).
set -uo pipefail
cmake=$1 build=$2 src=$3 cxx=$4 flags=${5:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/m716-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install"; exit 1; }

config=$(find "$prefix" -path '*/cmake/m716/m716Config.cmake')
[ -n "$config" ] && [ -f "$(dirname "$config")/m716ConfigVersion.cmake" ] || fail "no package config under $prefix"
archive=$(find "$prefix" -name 'libm716_exchange.a')
[ -n "$archive" ] || { fail "no libm716_exchange.a under $prefix"; exit 1; }

# Exactly the sources of helpers, text, geometry and exchange, nothing of
# m716's own core.
got=$(ar t "$archive" | sed 's/\.o$//; s/\.obj$//' | sort)
want=$(cd "$src/src/core" && ls helpers/*.cpp text/*.cpp geometry/*.cpp exchange/*.cpp | xargs -n1 basename | sort)
[ "$got" = "$want" ] || { fail "the library's objects are not its folders' sources"; diff <(echo "$want") <(echo "$got"); }

# Each header alone, with no path into the source tree.
include=$prefix/include/m716
headers=$(cd "$include" && find . -name '*.h' | sed 's|^\./||' | sort)
[ -n "$headers" ] || fail "no headers under $include"
for h in $headers; do
  printf '#include "%s"\n' "$h" |
    "$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only -I"$include" -x c++ - 2>"$work/header.log" ||
    { fail "$h does not compile alone"; cat "$work/header.log"; }
done

example=$work/example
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
echo "installed package: $(echo "$headers" | wc -l) headers alone, the example's output as expected"
