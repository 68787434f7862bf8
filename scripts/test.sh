#!/usr/bin/env bash
# Installs what the game needs, builds it and runs every test (the
# end-to-end tests start the real programs under Xvfb).
# Usage: scripts/test.sh [build-dir] [extra cmake options...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift || true
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$build" "$@"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
