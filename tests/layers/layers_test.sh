#!/usr/bin/env bash
# The layers of the source tree, as the includes show them:
#  - the framework core (framework/ outside backends/) includes no SDL, X11 or
#    FluidSynth header, and nothing of the backends: the platform is the
#    backends' business;
#  - only the drawing files (framework/graphics.cpp and the Cairo handles
#    framework/cairo_handles.h) use Cairo, of all the framework and the game;
#    the tools and the tests may;
#  - nothing in framework/ includes the game (app/ game/ widgets/ resources/
#    editions/);
#  - widgets/ and resources/ do not include game/.
# The rules are first tried on a small tree that breaks each of them once, so
# a rule that catches nothing fails too.
# Usage: layers_test.sh <source dir>
set -euo pipefail
root="${1:?usage: layers_test.sh <source dir>}"

# Prints every include in the given folders of the tree whose path starts
# with the pattern, as "rule: file:line:text". What is left out is named as
# find names paths: a folder as "folder/*", a file as itself.
# find_includes <tree> <rule> <pattern> <folder>... [-- <path to leave out>...]
find_includes() {
  local tree="$1" rule="$2" pattern="$3"
  shift 3
  local folders=() leave_out=()
  while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do folders+=("$1"); shift; done
  [ "$#" -gt 0 ] && shift
  for path in "$@"; do leave_out+=(-not -path "$path"); done
  (cd "$tree" &&
    find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) "${leave_out[@]}" -print0 |
    xargs -0 -r grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" |
    sed "s|^|$rule: |") || true
}

check() {
  local tree="$1"
  find_includes "$tree" "platform header in the framework core" "SDL|X11/|fluidsynth" framework \
    -- 'framework/backends/*'
  find_includes "$tree" "a backend in the framework core" "framework/backends/" framework \
    -- 'framework/backends/*'
  find_includes "$tree" "Cairo outside the drawing files" "cairo|framework/cairo_handles\.h" \
    framework app game widgets resources editions \
    -- framework/graphics.cpp framework/cairo_handles.h
  find_includes "$tree" "the game in the framework" "(app|game|widgets|resources|editions)/" framework
  find_includes "$tree" "game/ below the window" "game/" widgets resources
}

# The rules catch what they are for, and only that.
sample="$(mktemp -d)"
trap 'rm -rf "$sample"' EXIT
mkdir -p "$sample"/framework/backends/sdl "$sample"/framework/backends/decoder "$sample"/widgets \
  "$sample"/resources "$sample"/game "$sample"/app "$sample"/editions "$sample"/tools
printf '#include <SDL.h>\n#include "framework/window.h"\n' > "$sample/framework/window.cpp"
printf '#include <X11/Xlib.h>\n' > "$sample/framework/pointer.h"
printf '#include <fluidsynth.h>\n' > "$sample/framework/note_player.cpp"
printf '#include <SDL.h>\n#include <X11/Xlib.h>\n' > "$sample/framework/backends/sdl/ok.cpp"
printf '#include <cairo.h>\n' > "$sample/framework/backends/sdl/draws.cpp"
printf '#include "framework/backends/decoder/sdl_image_decoder.h"\n' > "$sample/framework/picture.cpp"
printf '#include "framework/backends/decoder/sdl_image_decoder.h"\n' \
  > "$sample/framework/backends/sdl/uses_decoder.cpp"
printf '#include <cairo.h>\n#include "framework/cairo_handles.h"\n' > "$sample/framework/graphics.cpp"
printf '#include <cairo.h>\n' > "$sample/framework/cairo_handles.h"
printf '#include "framework/cairo_handles.h"\n' > "$sample/framework/canvas.cpp"
printf '#include <cairo/cairo.h>\n' > "$sample/game/field.cpp"
printf '#include <cairo.h>\n#include "framework/cairo_handles.h"\n' > "$sample/tools/make_art.cpp"
printf '  #  include "widgets/knopf.h"\n' > "$sample/framework/backends/sdl/bad.cpp"
printf '#include "game/fenster1.h"\n#include "widgets/int32.h"\n' > "$sample/widgets/knopf.cpp"
printf '#include "game/fenster1.h"\n' > "$sample/resources/pictures.cpp"
printf '#include "game/fenster1.h"\n#include <SDL.h>\n' > "$sample/game/ok.cpp"
expected="$(printf '%s\n' \
  "platform header in the framework core: framework/pointer.h:1:#include <X11/Xlib.h>" \
  "platform header in the framework core: framework/window.cpp:1:#include <SDL.h>" \
  "platform header in the framework core: framework/note_player.cpp:1:#include <fluidsynth.h>" \
  'a backend in the framework core: framework/picture.cpp:1:#include "framework/backends/decoder/sdl_image_decoder.h"' \
  "Cairo outside the drawing files: framework/backends/sdl/draws.cpp:1:#include <cairo.h>" \
  'Cairo outside the drawing files: framework/canvas.cpp:1:#include "framework/cairo_handles.h"' \
  "Cairo outside the drawing files: game/field.cpp:1:#include <cairo/cairo.h>" \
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
