#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for SECONDS (default 60).
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
# Without TARGET every target runs: one for each tests/fuzz/fuzz_*.cpp, as
# tests/fuzz/CMakeLists.txt makes them, so that a new one cannot be left out.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/fuzz_*.cpp; do
    name=${source##*/}
    targets+=("${name%.cpp}")
  done
fi

scripts/deps.sh --clang
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}" m716_fuzz_seeds

# Seed corpora from the test fixtures and the examples, each seed named by
# its content: fixtures of one name (JWC_TEMP.TXT, expected.TXT) in
# different folders all stay.
work=build/fuzz/corpus
mkdir -p "$work"
fixtures() {  # fixtures PATTERN...: the files, NUL-separated
  find tests/data examples -type f \( "$@" \) -size -256k -print0
}
seed() {  # seed TARGET PATTERN...
  local dir="$work/$1" file; shift
  mkdir -p "$dir"
  while IFS= read -r -d '' file; do
    cp "$file" "$dir/$(sha1sum <"$file" | cut -c1-40)"
  done < <(fixtures "$@")
}
seed fuzz_reader -iname '*.txt'
seed fuzz_curves -iname '*.txt'
seed fuzz_second_selection -iname '*.txt'
seed fuzz_settings -iname '*.dat'
# The job targets take a byte of entries before the file: their seeds are
# the fixtures and the job's own output from them, made by the same entries.
mapfile -d '' exchange < <(fixtures -iname '*.txt')
build/fuzz/tests/fuzz/m716_fuzz_seeds "$work" "${exchange[@]}" 2>build/fuzz/seeds.log
mkdir -p "$work/fuzz_numbers"
printf '1.5' >"$work/fuzz_numbers/a"; printf ' -2.25e2' >"$work/fuzz_numbers/b"; printf '$FFFFFFFF' >"$work/fuzz_numbers/c"
printf '0.000123456789012345' >"$work/fuzz_numbers/d"; printf '%s' '-4.5e-22' >"$work/fuzz_numbers/e"

status=0
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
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
