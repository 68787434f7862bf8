#!/usr/bin/env bash
# The layers of the source tree, as the includes show them:
#  - the framework core (framework/ outside backends/) includes no SDL and no
#    X11 header: the platform is the backends' business;
#  - nothing in framework/ includes the game (app/ game/ widgets/ resources/
#    editions/);
#  - widgets/ and resources/ do not include game/.
# The rules are first tried on a small tree that breaks each of them once, so
# a rule that catches nothing fails too.
# Usage: layers_test.sh <source dir>
set -euo pipefail
root="${1:?usage: layers_test.sh <source dir>}"

# Prints every include in the given folders of the tree whose path starts
# with the pattern, as "rule: file:line:text".
# find_includes <tree> <rule> <pattern> <folder>... [-- <folder to leave out>...]
find_includes() {
  local tree="$1" rule="$2" pattern="$3"
  shift 3
  local folders=() leave_out=()
  while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do folders+=("$1"); shift; done
  [ "$#" -gt 0 ] && shift
  for folder in "$@"; do leave_out+=(-not -path "$folder/*"); done
  (cd "$tree" &&
    find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) "${leave_out[@]}" -print0 |
    xargs -0 -r grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" |
    sed "s|^|$rule: |") || true
}

check() {
  local tree="$1"
  find_includes "$tree" "platform header in the framework core" "SDL|X11/" framework -- framework/backends
  find_includes "$tree" "the game in the framework" "(app|game|widgets|resources|editions)/" framework
  find_includes "$tree" "game/ below the window" "game/" widgets resources
}

# The rules catch what they are for, and only that.
sample="$(mktemp -d)"
trap 'rm -rf "$sample"' EXIT
mkdir -p "$sample"/framework/backends/sdl "$sample"/widgets "$sample"/resources "$sample"/game
printf '#include <SDL.h>\n#include "framework/window.h"\n' > "$sample/framework/window.cpp"
printf '#include <X11/Xlib.h>\n' > "$sample/framework/pointer.h"
printf '#include <SDL.h>\n#include <X11/Xlib.h>\n' > "$sample/framework/backends/sdl/ok.cpp"
printf '  #  include "widgets/knopf.h"\n' > "$sample/framework/backends/sdl/bad.cpp"
printf '#include "game/fenster1.h"\n#include "widgets/int32.h"\n' > "$sample/widgets/knopf.cpp"
printf '#include "game/fenster1.h"\n' > "$sample/resources/pictures.cpp"
printf '#include "game/fenster1.h"\n#include <SDL.h>\n' > "$sample/game/ok.cpp"
expected="$(printf '%s\n' \
  "platform header in the framework core: framework/pointer.h:1:#include <X11/Xlib.h>" \
  "platform header in the framework core: framework/window.cpp:1:#include <SDL.h>" \
  'the game in the framework: framework/backends/sdl/bad.cpp:1:  #  include "widgets/knopf.h"' \
  'game/ below the window: resources/pictures.cpp:1:#include "game/fenster1.h"' \
  'game/ below the window: widgets/knopf.cpp:1:#include "game/fenster1.h"')"
found="$(check "$sample" | sort)"
if [ "$found" != "$(sort <<<"$expected")" ]; then
  echo "the layer rules do not find what they should in a sample tree:"
  echo "--- expected"
  sort <<<"$expected"
  echo "--- found"
  echo "$found"
  exit 1
fi

found="$(check "$root")"
if [ -n "$found" ]; then
  echo "includes that cross the layers:"
  echo "$found"
  exit 1
fi
echo "the layers hold"
