#!/usr/bin/env bash
# Counts the writes of the save file in a fresh start (empty save folder) and in a later start of the game,
# headless for 60 frames, by tracing the renames that put a new VQZSave in place and the fsync calls.
# Usage: bench/count-start-writes.sh PATH/TO/vqz
set -euo pipefail
vqz="$1"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for run in fresh later; do
  trace="$folder/trace-$run"
  strace -f -qq -e trace=rename,renameat,renameat2,fsync,fdatasync -o "$trace" \
    "$vqz" --headless --frames 60 --save-dir "$folder/save" >/dev/null 2>&1
  saves=$(grep -E 'rename' "$trace" | grep -cE '/VQZSave"' || true)
  fsyncs=$(grep -cE 'f(data)?sync\(' "$trace" || true)
  echo "$run start: $saves writes of VQZSave, $fsyncs fsync calls"
done
