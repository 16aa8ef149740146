#!/usr/bin/env bash
# Times an earlier commit's m716-host against this working tree's, side by
# side on the same workloads (bench/timed_against.cpp): the earlier commit
# is checked out in a git worktree of its own, both are built in Release in
# build folders of their own, and every workload runs with the two in turn.
#
#   scripts/bench-against.sh REV [runs] [workload,...]
#
# Run it before a change lands with the commit the change started from (or
# the last release) as REV: a ratio above 1.15 in time or 1.20 in memory is
# marked. Env: M716_BENCH_JOBS (build jobs, default 6), M716_BENCH_KEEP=1
# keeps the worktree and the builds (their folder is printed).
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: scripts/bench-against.sh REV [runs] [workload,...]" >&2; exit 2; }
rev=$(git rev-parse -q --verify "$1^{commit}") || { echo "bench-against: no commit '$1'" >&2; exit 2; }
shift
jobs=${M716_BENCH_JOBS:-6}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/m716-bench-against.XXXXXX")
cleanup() {
  if [ "${M716_BENCH_KEEP:-0}" = 1 ]; then echo "bench-against: kept $tmp" >&2; return; fi
  git worktree remove --force "$tmp/base" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# The builds' output goes to a log, shown when a build fails.
log="$tmp/build.log"
quiet() { "$@" >>"$log" 2>&1 || { cat "$log" >&2; echo "bench-against: failed: $*" >&2; exit 1; }; }
quiet git worktree add --detach "$tmp/base" "$rev"
quiet cmake -S "$tmp/base" -B "$tmp/base-build" -DCMAKE_BUILD_TYPE=Release -DM716_TESTS=OFF -DM716_BENCH=OFF
quiet cmake --build "$tmp/base-build" --target m716-host -j "$jobs"
quiet cmake -S . -B "$tmp/new-build" -DCMAKE_BUILD_TYPE=Release -DM716_TESTS=OFF -DM716_BENCH=ON
quiet cmake --build "$tmp/new-build" --target m716-host timed_against -j "$jobs"
echo "A: $(git log -1 --format='%h %s' "$rev")"
echo "B: the working tree ($(git log -1 --format=%h HEAD)$(git diff --quiet HEAD || echo ', changed'))"
"$tmp/new-build/bench/timed_against" "$tmp/base-build/src/host/m716-host" "$tmp/new-build/src/host/m716-host" "$@"
