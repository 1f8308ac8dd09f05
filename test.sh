#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. `./test.sh asan` uses the sanitizer preset instead;
# further arguments go to the configure step (CI: `./test.sh default -DVQZ_LINE_TABLES_ONLY=ON`).
# Prints how long the build and the tests took, the time of each test area and the slowest tests.
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-default}"
shift || true
./scripts/install-deps.sh
start=$SECONDS
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
built=$SECONDS
status=0
ctest --preset "$preset" -j "$(nproc)" --output-junit test-times.xml || status=$?
tested=$SECONDS
python3 scripts/test-times.py "build/$preset" || true
echo "[$preset] build $((built - start)) s, tests $((tested - built)) s (wall)"
exit "$status"
