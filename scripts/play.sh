#!/usr/bin/env bash
# Installs what building and playing need, builds the two programs and starts
# one. Without a display it says so at once, before installing anything.
# Usage: scripts/play.sh            the full edition (Quarrix)
#        scripts/play.sh --compact  the compact edition (QuarrixCompact)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program=Quarrix
if [ "${1:-}" = "--compact" ]; then program=QuarrixCompact; fi
# The program's own check, made before the wait: it finds no display when
# none is named (a named one that does not answer it finds itself).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "$program: no display found (set DISPLAY or run under Xvfb)" >&2
  exit 2
fi
"$here/scripts/install-deps.sh" play
# A first build leaves the tests and benchmarks out (scripts/test.sh adds
# them); a build folder made before keeps its options.
options=()
if [ ! -f "$here/build/CMakeCache.txt" ]; then options=(-DQUARRIX_TESTS=OFF -DQUARRIX_BENCH=OFF); fi
"$here/scripts/build.sh" "$here/build" --target Quarrix --target QuarrixCompact "${options[@]}"
exec "$here/build/$program.app/Contents/MacOS/$program"
