#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. `./test.sh asan` uses the sanitizer preset instead.
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-default}"
./scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
