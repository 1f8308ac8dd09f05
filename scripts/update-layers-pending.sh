#!/usr/bin/env bash
# Drops the lines of scripts/layers-pending.txt whose include is gone; never adds one.
set -euo pipefail
cd "$(dirname "$0")/.."
f=scripts/layers-pending.txt
[ -f "$f" ] || exit 0
tmp=$(mktemp)
mv "$f" "$tmp"
now=$(python3 scripts/check-layers.py | grep ': includes "' | sed -E 's/^([^:]+):[0-9]+: includes "([^"]+)".*/\1 \2/' || true)
{ grep '^#' "$tmp"; grep -Fx -f <(printf '%s\n' "$now") "$tmp" || true; } > "$f"
rm -f "$tmp"
[ "$(grep -vc '^#' "$f")" -eq 0 ] && { rm -f "$f"; echo "every include is on its floor; $f removed"; } || true
python3 scripts/check-layers.py
