#!/usr/bin/env bash
# Makes the screenshots of the README and docs/playing.md again from the window tests that take them, so
# the pictures in docs/images/ show the game as it is. Needs a built default tree (./test.sh builds one).
set -euo pipefail
cd "$(dirname "$0")/.."
tests=build/default/tests
out=docs/images
mkdir -p "$out"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# The level a player meets first, with a path being dragged from the active hero.
VQZ_KEEP_SCREENSHOT="$PWD/$out/level.png" "$tests/e2e_tests" \
  --gtest_filter='PlayLevelWindowTest.ADraggedPathIsDrawnOverTheBoard*' >/dev/null
# The title, each chapter's map and a level of each, and the credits.
VQZ_DUMP_SHOTS="$shots" "$tests/window_tests" --gtest_filter='CampaignShotsWindowTest.*' >/dev/null
for name in chapter2-map chapter3-Workshop01; do
  cp "$shots/$name.png" "$out/$name.png"
done
# The tests write their shots fast, not small.
python3 -c 'import sys; sys.path.insert(0, "scripts"); import png_files
for p in sys.argv[1:]: png_files.recompress(p)' "$out"/*.png
ls -l "$out"
