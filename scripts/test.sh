#!/usr/bin/env bash
# Installs what is missing (Debian), configures, builds and runs every test:
# the unit and command-line tests, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of every fuzz target, and the
# Windows build with its real-window test under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/deps.sh clang libclang-rt-14-dev
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

scripts/fuzz.sh "${M716_FUZZ_SECONDS:-60}"

bash scripts/wine-test.sh
