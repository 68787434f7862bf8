#!/usr/bin/env bash
# Started without a display, both programs and scripts/play.sh end at once
# with status 2 and say so in exactly one line, the program's own: with no
# DISPLAY at all, and with a DISPLAY that names no server (and no
# XDG_RUNTIME_DIR, where a library would otherwise add a line of its own).
# Neither may fall back to one of SDL's invisible drivers and run unseen.
# Usage: no_display.sh BUILD-DIR
set -euo pipefail

build="$(cd "${1:?usage: no_display.sh BUILD-DIR}" && pwd)"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
full="$build/Quarrix.app/Contents/MacOS/Quarrix"
compact="$build/QuarrixCompact.app/Contents/MacOS/QuarrixCompact"
limit=10  # seconds: "at once", with room for a sanitizer's start

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for f in "$full" "$compact"; do [ -x "$f" ] || fail "$f is not built"; done

# A display number no server has taken.
dead=500
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done

# play.sh from a copy of the scripts: were its check missing, it would install
# and build in the copy's empty folder and fail there, not in the source tree.
mkdir -p "$work/tree"
cp -r "$source_dir/scripts" "$work/tree/"

# name | what to run | DISPLAY ("" for none)
cases=(
  "Quarrix|$full|"
  "Quarrix|$full|:$dead"
  "QuarrixCompact|$compact|"
  "QuarrixCompact|$compact|:$dead"
  "Quarrix|$work/tree/scripts/play.sh|"
  "QuarrixCompact|$work/tree/scripts/play.sh --compact|"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name command display <<<"$c"
  environment=(-u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER)
  if [ -n "$display" ]; then environment+=("DISPLAY=$display"); fi
  what="$(basename "${command%% *}")${command#"${command%% *}"} with DISPLAY=${display:-(none)}"
  start=$(date +%s%N)
  status=0
  # shellcheck disable=SC2086  # the command's words
  timeout "$limit" env "${environment[@]}" $command >"$work/out" 2>&1 </dev/null || status=$?
  ms=$((($(date +%s%N) - start) / 1000000))
  [ "$status" -ne 124 ] || fail "$what still ran after $limit s (shown nowhere?)"
  expected="$name: no display found (set DISPLAY or run under Xvfb)"
  if [ "$status" -ne 2 ] || [ "$(cat "$work/out")" != "$expected" ]; then
    echo "--- its output:" >&2
    cat "$work/out" >&2
    fail "$what: status $status, expected 2 and the one line '$expected'"
  fi
  echo "ok: $what: status 2 after $ms ms, the one line"
done
