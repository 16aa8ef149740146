#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for SECONDS (default 60).
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_reader fuzz_settings fuzz_numbers fuzz_job fuzz_curves fuzz_second_selection)

scripts/deps.sh --clang
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

# Seed corpora from the test fixtures and the examples.
work=build/fuzz/corpus
mkdir -p "$work"
seed() {  # seed NAME PATTERN...
  local dir="$work/$1"; shift
  mkdir -p "$dir"
  find tests/data examples -type f \( "$@" \) -size -256k -exec cp -t "$dir" {} + 2>/dev/null || true
}
seed fuzz_reader -iname '*.txt'
seed fuzz_job -iname '*.txt'
seed fuzz_curves -iname '*.txt'
seed fuzz_second_selection -iname '*.txt'
seed fuzz_settings -iname '*.dat'
mkdir -p "$work/fuzz_numbers"
printf '1.5' >"$work/fuzz_numbers/a"; printf ' -2.25e2' >"$work/fuzz_numbers/b"; printf '$FFFFFFFF' >"$work/fuzz_numbers/c"
printf '0.000123456789012345' >"$work/fuzz_numbers/d"; printf '%s' '-4.5e-22' >"$work/fuzz_numbers/e"

status=0
for t in "${targets[@]}"; do
  echo "== $t: ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 "build/fuzz/tests/fuzz/$t" "$work/$t" \
        -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
        -artifact_prefix="build/fuzz/$t-" -print_final_stats=1 2>"build/fuzz/$t.log"; then
    echo "!! $t found a problem; see build/fuzz/$t.log and build/fuzz/$t-*" >&2
    tail -n 40 "build/fuzz/$t.log" >&2
    status=1
  fi
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)' "build/fuzz/$t.log" || true
  grep -Eo 'cov: [0-9]+ ft: [0-9]+' "build/fuzz/$t.log" | tail -n 1 || true
done
exit $status
