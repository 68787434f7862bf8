#!/usr/bin/env bash
# Installs the Debian packages of a purpose when any is missing. Runs
# apt-get update once, and only then.
# Usage: scripts/install-deps.sh [play|test|ci]
#   play  to build the two programs and play: the compiler, CMake, the
#         libraries the programs link, their fonts and sound font
#   test  that, and what the tests need: GoogleTest, Google Benchmark, Xvfb
#         and the tools the end-to-end tests drive and read the screen with
#   ci    that, and what CI checks with: clang (the fuzzer), clang-format
#         (the default: everything)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
purpose="${1:-ci}"

play=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libcairo2-dev libfontconfig-dev libfluidsynth-dev libx11-dev
  fonts-dejavu-core timgm6mb-soundfont
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev libxfixes-dev
  xvfb xdotool x11-utils imagemagick xtrace strace
)
ci=(
  clang clang-format libclang-rt-14-dev file
)

case "$purpose" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  ci) packages=("${play[@]}" "${test[@]}" "${ci[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh [play|test|ci]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status="$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)"
  if [ "$status" != "installed" ]; then missing+=("$p"); fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: everything to $purpose is installed"
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    {
      echo "install-deps: missing ${missing[*]}, and no sudo here."
      echo "Install them once as root, then build and play as yourself (never as root):"
      echo "  su -c '$here/scripts/install-deps.sh $purpose'"
    } >&2
    exit 1
  fi
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y "${missing[@]}"
