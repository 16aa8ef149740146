#!/usr/bin/env bash
# Runs the tests the way a race between them shows: the cases of each suite
# together, all at once, several times, then the whole suite several times
# in random order, at full parallelism. ctest runs every case as a process
# of its own, so cases that share a file fail here, not one run in ten.
# (--repeat until-fail reruns one case alone and hides such a race.)
#
#   scripts/race-check.sh [PRESET...]   default: the default preset, built
#
# Env: M716_RACE_ROUNDS (each suite, default 5), M716_RACE_WHOLE (whole
# suite, default 3), M716_RACE_JOBS (default 16).
set -uo pipefail
cd "$(dirname "$0")/.."
rounds=${M716_RACE_ROUNDS:-5}
whole=${M716_RACE_WHOLE:-3}
jobs=${M716_RACE_JOBS:-16}
[ $# -gt 0 ] || set -- default
failures=0

for preset in "$@"; do
  [ -d "build/$preset" ] || { echo "race-check: build/$preset is not built" >&2; exit 2; }
  # The suites: the part of each case's name before its first dot (a
  # script test or another whole-program test is a suite of its own).
  suites=$(ctest --preset "$preset" -N | sed -n 's/^ *Test *#[0-9]*: \([^ .]*\).*/\1/p' | sort -u)
  [ -n "$suites" ] || { echo "race-check: no tests in build/$preset" >&2; exit 2; }
  for suite in $suites; do
    # Cases of one name and nothing after it; a suite with cases: its dotted names.
    pattern="^${suite}(\\..*)?\$"
    for round in $(seq 1 "$rounds"); do
      if ! out=$(ctest --preset "$preset" -R "$pattern" -j "$jobs" 2>&1); then
        echo "$out" | grep -E 'Failed|\*\*\*|Timeout|Exception' | head -20
        echo "race-check: $preset: suite $suite failed in round $round of $rounds"
        failures=$((failures + 1))
        break
      fi
    done
  done
  for round in $(seq 1 "$whole"); do
    if ! out=$(ctest --preset "$preset" -j "$jobs" --schedule-random 2>&1); then
      echo "$out" | grep -E 'Failed|\*\*\*|Timeout|Exception' | head -20
      echo "race-check: $preset: the whole suite failed in random round $round of $whole"
      failures=$((failures + 1))
    fi
  done
  echo "race-check: $preset: $(echo "$suites" | wc -w) suites x $rounds rounds, whole suite x $whole"
done
[ "$failures" = 0 ] || { echo "race-check: $failures failures"; exit 1; }
echo "race-check: passed"
