#!/usr/bin/env bash
# Installs what the game and its tests need, builds everything and runs every
# test (the end-to-end tests start the real programs under Xvfb).
# Usage: scripts/test.sh [build-dir] [extra cmake options...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift || true
"$here/scripts/install-deps.sh" test
# The tests and benchmarks are asked for by name: a build folder that
# scripts/play.sh made leaves them out.
"$here/scripts/build.sh" "$build" -DQUARRIX_TESTS=ON -DQUARRIX_BENCH=ON "$@"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
