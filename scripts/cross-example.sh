#!/usr/bin/env bash
# The example examples/segment-lengths for Windows, as another tool's author
# would build it: the MinGW-w64 build of the library (the mingw preset) is
# installed into build/mingw/prefix, and the example is cross-built against
# that prefix alone with cmake/toolchain-mingw64.cmake. Installs MinGW-w64
# and CMake when they are missing (Debian). Prints the program's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh mingw-w64 >&2
cmake --preset mingw >/dev/null
cmake --build --preset mingw -j "$(nproc)" --target m716_exchange >&2

prefix=$(pwd)/build/mingw/prefix
rm -rf "$prefix"
cmake --install build/mingw --prefix "$prefix" >/dev/null
# The toolchain looks for packages under the MinGW root only, so the
# package's folder is named outright.
cmake -S examples/segment-lengths -B build/mingw/segment-lengths \
  --toolchain "$(pwd)/cmake/toolchain-mingw64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -Dm716_DIR="$prefix/lib/cmake/m716" >/dev/null
cmake --build build/mingw/segment-lengths -j "$(nproc)" >&2
realpath build/mingw/segment-lengths/segment-lengths.exe
