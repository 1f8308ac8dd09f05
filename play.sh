#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Extra arguments go to vqz (e.g. --scene Puzzle).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vqz
exec ./build/default/vqz "$@"
