#!/usr/bin/env bash
# The real programs' windows under a private Xvfb, without a window manager:
#  full edition: title, size with the menu strip, a drop-down menu that opens
#    and closes, and three ways to end with status 0 (Ctrl+Q, the close box,
#    the quit item);
#  compact edition: size, its top kept at screen y 20 even after a move, and
#    its "X" button ending with status 0.
# Screenshots go to the build folder for people to look at.
# Usage: window_basics.sh BUILD-DIR
set -euo pipefail

build="$(cd "${1:?usage: window_basics.sh BUILD-DIR}" && pwd)"
full="$build/Quarrix.app/Contents/MacOS/Quarrix"
compact="$build/QuarrixCompact.app/Contents/MacOS/QuarrixCompact"
closer="$build/tests/x11_close"
shots="$build/e2e-screenshots"
menu_strip=22  # height of the SDL backend's menu strip above the content
title_re='^Quarrix {10}2008 [^[:space:]]+\.example[^[:space:]]*$'

# A private Xvfb, the clean-up trap, fail and start_program.
# shellcheck source=play_lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.bash"
need_tools "$full" "$compact" "$closer"
start_xvfb

# Starts a program and sets $program_pid and $wid (its window).
start() { start_program "$1"; }

# The colour (RRGGBB) of window pixel (x, y) in a screenshot of the window.
pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

shoot_window() {  # screenshot of window $wid
  import -window "$wid" "$1"
}

# --- Full edition ---------------------------------------------------------------
start "$full"
title="$(xdotool getwindowname "$wid")"
[[ "$title" =~ $title_re ]] || fail "title is '$title'"
echo "ok: title '$title'"

read -r x y w h <<<"$(geometry)"
[ "$w" -eq 900 ] && [ "$h" -eq $((940 + menu_strip)) ] ||
  fail "window is ${w}x${h}, expected 900x$((940 + menu_strip)) (content 900x940 under the menu strip)"
echo "ok: window ${w}x${h} at ($x, $y): content 900x940 under a ${menu_strip}-px menu strip"

shoot_window "$shots/full.png"
colours="$(convert "$shots/full.png" -crop 900x940+0+$menu_strip +repage -format '%k' info:)"
[ "$colours" -gt 50 ] || fail "the content shows only $colours colours: not painted?"
echo "ok: the content is painted ($colours colours)"

# Open the File menu: its drop-down covers the content just under the title,
# and Escape closes it and shows the content again.
probe_x=12 probe_y=$((menu_strip + 8))
before="$(pixel "$shots/full.png" $probe_x $probe_y)"
xdotool mousemove --window "$wid" 20 $((menu_strip / 2)) click 1
sleep 0.5
shoot_window "$shots/full-file-menu.png"
open="$(pixel "$shots/full-file-menu.png" $probe_x $probe_y)"
[ "$open" != "$before" ] || fail "no drop-down under the File menu title (pixel stays $open)"
timeout 5 xdotool windowfocus --sync "$wid" || true
xdotool key Escape
sleep 0.5
shoot_window "$work/closed.png"
after="$(pixel "$work/closed.png" $probe_x $probe_y)"
[ "$after" = "$before" ] ||
  fail "after Escape the pixel ($probe_x, $probe_y) is $after, expected the content's $before"
echo "ok: the File menu opens over the content and closes again"

timeout 5 xdotool windowfocus --sync "$wid" || true
xdotool key ctrl+q
expect_exit_0 "Ctrl+Q"

start "$full"
"$closer" "$wid" || fail "could not send the close request"
expect_exit_0 "the close box"

start "$full"
xdotool mousemove --window "$wid" 20 $((menu_strip / 2)) click 1
sleep 0.5
# "Beenden", the File menu's one item, is the first row of the drop-down.
xdotool mousemove --window "$wid" 40 $((menu_strip + 11)) click 1
expect_exit_0 "choosing File > Beenden"

# --- Compact edition ------------------------------------------------------------
start "$compact"
title="$(xdotool getwindowname "$wid")"
[[ "$title" =~ $title_re ]] || fail "compact title is '$title'"
read -r x y w h <<<"$(geometry)"
[ "$w" -eq 900 ] && [ "$h" -eq 730 ] || fail "compact window is ${w}x${h}, expected 900x730"
[ "$y" -eq 20 ] || fail "compact window top is $y after its first paint, expected 20"
echo "ok: compact window 900x730 with its top at 20"
shoot_window "$shots/compact.png"

xdotool windowmove "$wid" 150 300
top_ok=""
for _ in $(seq 1 50); do
  read -r x y w h <<<"$(geometry)"
  if [ "$x" -eq 150 ] && [ "$y" -eq 20 ]; then top_ok=1 && break; fi
  sleep 0.1
done
[ -n "$top_ok" ] || fail "moved to (150, 300), the compact window stands at ($x, $y), expected (150, 20)"
echo "ok: a moved compact window puts its top back to 20 and keeps its left"

# The "X" button: 20x20 at (868, 7).
xdotool mousemove --window "$wid" 878 17 mousedown 1
sleep 0.2
xdotool mouseup 1
expect_exit_0 "the compact window's X button"

echo "window basics: all passed"
