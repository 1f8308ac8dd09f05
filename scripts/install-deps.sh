#!/usr/bin/env bash
# Installs the system packages the game and its tests need; the one place that lists them.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ clang pkg-config python3
  # links the shared game library and the test programs in a fraction of the default linker's time
  lld
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libepoxy-dev
  nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth
  # the window play test moves the pointer through the X server's test extension
  libxtst6
  # renders the pictures' vector sources (scripts/render-art.py); the game and its tests read the PNGs
  librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
