#!/usr/bin/env bash
# The Windows package in one command: installs MinGW-w64 and CMake when they
# are missing (Debian, through apt-get), cross-builds the stripped m716.exe
# and makes build/mingw/m716-VERSION.zip, a folder m716 holding m716.exe,
# its launchers m716.bat, m716ends.bat, m716both.bat, m716circle.bat,
# m716curves.bat, m716number.bat, m716table.bat, m716symbol.bat and m716regist.bat, and readme.txt.
# Prints the zip's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh mingw-w64 >&2
cmake --preset mingw >/dev/null
cmake --build --preset mingw -j "$(nproc)" --target package >&2

zip=$(ls -t build/mingw/m716-*.zip | head -1)
python3 - "$zip" <<'PY' || { echo "package.sh: $zip lacks a file of the package" >&2; exit 1; }
import sys, zipfile
names = set(zipfile.ZipFile(sys.argv[1]).namelist())
sys.exit(0 if {'m716/m716.exe', 'm716/m716.bat', 'm716/m716ends.bat', 'm716/m716both.bat',
               'm716/m716circle.bat', 'm716/m716curves.bat', 'm716/m716number.bat', 'm716/m716table.bat',
               'm716/m716symbol.bat',
               'm716/m716regist.bat',
               'm716/readme.txt'} <= names else 1)
PY
realpath "$zip"
