#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the `fuzz` preset) and runs each one for a fixed time, all at once,
# starting from a copy of its committed corpus. Prints each target's executions and coverage, and fails when
# any target finds a crash (its reproducer is kept under build/fuzz/findings/).
#
# Usage: scripts/run-fuzzers.sh [SECONDS_PER_TARGET] [PARALLEL_TARGETS]   (defaults: 5, the number of CPUs)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
parallel="${2:-$(nproc)}"

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzzers

out=build/fuzz/findings
rm -rf "$out"
mkdir -p "$out"
targets=()
for f in build/fuzz/fuzz/*_fuzzer; do targets+=("$(basename "$f" _fuzzer)"); done

run_one() {
  local name="$1" seconds="$2" out="$3"
  local work="$out/$name"
  mkdir -p "$work/corpus" "$work/crashes"
  cp -r "fuzz/corpus/$name/." "$work/corpus/" 2>/dev/null || true
  # Leaks are looked for by the sanitizer tests; here a run ends only on a crash, an abort or a hang.
  ASAN_OPTIONS=detect_leaks=0 "build/fuzz/fuzz/${name}_fuzzer" "$work/corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$work/crashes/" >"$work/log" 2>&1
}
export -f run_one

printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one "$@" || echo "{}" >>"$3/failed"' _ {} "$seconds" "$out"

printf '%-22s %14s %8s %8s %8s\n' target executions cov ft corpus
for name in "${targets[@]}"; do
  log="$out/$name/log"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo "?")
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo "?")
  corp=$(grep -o 'corp: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo "?")
  printf '%-22s %14s %8s %8s %8s\n' "$name" "$execs" "$cov" "$ft" "$corp"
done
if [ -s "$out/failed" ]; then
  echo "fuzz targets that found a problem (reproducers in $out/<target>/crashes):" >&2
  cat "$out/failed" >&2
  exit 1
fi
