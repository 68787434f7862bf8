#!/usr/bin/env bash
# Configures and builds the game in a build folder (default: build/): every
# target, or only those named with --target.
# Usage: scripts/build.sh [build-dir] [--target NAME]... [extra cmake options...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift || true
targets=()
options=()
while [ "$#" -gt 0 ]; do
  if [ "$1" = "--target" ] && [ "$#" -ge 2 ]; then
    targets+=("$2")
    shift 2
  else
    options+=("$1")
    shift
  fi
done
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
elif [ "${#options[@]}" -gt 0 ]; then
  cmake -S "$here" -B "$build" "${options[@]}"
fi
if [ "${#targets[@]}" -gt 0 ]; then
  cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"
else
  cmake --build "$build" --parallel "$(nproc)"
fi
