#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
# Usage: scripts/play.sh            the full edition (Quarrix)
#        scripts/play.sh --compact  the compact edition (QuarrixCompact)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program=Quarrix
if [ "${1:-}" = "--compact" ]; then program=QuarrixCompact; fi
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build"
exec "$here/build/$program.app/Contents/MacOS/$program"
