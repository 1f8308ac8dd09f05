#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the `fuzz` preset; nothing but the targets) and runs each one for a
# fixed time, several at once, starting from a copy of its committed corpus. Prints each target's executions
# and coverage, and fails when any target finds a crash (its reproducer is kept under build/fuzz-findings/).
#
# Usage: scripts/run-fuzzers.sh [--clean] [SECONDS_PER_TARGET] [PARALLEL_TARGETS]
#   (defaults: 5 seconds, the number of CPUs). --clean deletes the build tree afterwards (a small disk).
set -euo pipefail
cd "$(dirname "$0")/.."
clean=0
if [ "${1:-}" = "--clean" ]; then
  clean=1
  shift
fi
seconds="${1:-5}"
parallel="${2:-$(nproc)}"
if [ "$clean" = 1 ]; then trap 'rm -rf build/fuzz' EXIT; fi

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
start=$SECONDS
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzzers
built=$SECONDS

out=build/fuzz-findings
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
echo "fuzz: build $((built - start)) s, runs $((SECONDS - built)) s"
# The grown corpora are large; only the reproducers and logs of a failure are worth keeping.
for name in "${targets[@]}"; do rm -rf "$out/$name/corpus"; done
if [ -s "$out/failed" ]; then
  echo "fuzz targets that found a problem (reproducers and logs in $out/<target>/):" >&2
  cat "$out/failed" >&2
  for name in $(cat "$out/failed"); do tail -40 "$out/$name/log" >&2; done
  exit 1
fi
