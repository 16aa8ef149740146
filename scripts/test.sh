#!/usr/bin/env bash
# Installs what is missing (Debian), configures, builds and runs every test:
# the unit and command-line tests (in random order, then each suite's cases
# run together again and again), the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of every fuzz target, and the
# Windows build with its real-window test under Wine.
#
#   scripts/test.sh           everything (what CI runs)
#   scripts/test.sh --quick   the default build and its tests only
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *) echo "usage: scripts/test.sh [--quick]" >&2; exit 2 ;;
esac

# librsvg2-bin: the picture rendered as a renderer without non-scaling strokes draws it
if [ "$quick" = 1 ]; then scripts/deps.sh librsvg2-bin python3; else scripts/deps.sh --clang librsvg2-bin python3; fi
cmake --preset default
cmake --build --preset default -j "$jobs"
# Random order at full parallelism: cases that share a file show here.
ctest --preset default -j "$jobs" --schedule-random
[ "$quick" = 1 ] && exit 0
# Each suite's cases together, again and again (a race between them).
scripts/race-check.sh default

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs" --schedule-random

scripts/fuzz.sh "${M716_FUZZ_SECONDS:-60}"

bash scripts/wine-test.sh
