#!/usr/bin/env bash
# One game of the compact edition, played as a player would under a private
# Xvfb: the bare field before NEU, the bricks after it, the paddle under the
# hidden pointer, the launching click, a brick knocked out with the score
# changing, the window moved away putting its top back to 20, and its "X"
# button ending the program with status 0. Every check looks at screenshots,
# which stay in BUILD-DIR/e2e-shots/compact-*.png.
# Usage: play_compact.sh BUILD-DIR
set -euo pipefail

build="$(cd "${1:?usage: play_compact.sh BUILD-DIR}" && pwd)"
program="$build/QuarrixCompact.app/Contents/MacOS/QuarrixCompact"
background="$build/QuarrixCompact.app/Contents/Resources/hintergrund.jpg"
shots="$build/e2e-shots"
content_h=730
# shellcheck source=play_lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.bash"

start_game
read -r _ _ _ h <<<"$(geometry)"
[ "$h" -eq 730 ] || fail "the compact window is $h high, expected 730 (no menu strip)"
[ "$oy" -eq 20 ] || fail "the compact window's top is at $oy after its first paint, expected 20"
ok "the compact window is 900x730 with its top at 20"

# --- Before NEU: the field shows its bare background -----------------------------
# The first paint may come late on a slow build (a sanitizer's): up to 10 s.
bare_field() {
  n="$(unlike_picture "$1" "$background" 20 20 20 20 600 690)"
  [ "$n" -le 200 ]
}
poll 10 compact-01-opened bare_field ||
  fail "before NEU the field should show only its background picture; $n pixels differ"
ok "before NEU the field shows its bare background ($n of 414000 pixels off)"

# --- NEU: all 25 bricks appear -----------------------------------------------------
point_at 811 676  # the NEU button, 100x40 at (761, 656)
xdotool click 1
bare_shot=compact-01-opened
poll 3 compact-02-neu bricks_shown || fail "after NEU no brick shows at $missing"
ok "NEU shows all 25 bricks"

# --- The paddle under the hidden pointer, the ball resting on it --------------------
on_paddle() {  # paddle 100x25 at field (250, 655), ball 30x30 at field (285, 625)
  local n
  n="$(unlike_picture "$1" "$background" 20 20 "$(fx 250)" "$(fy 655)" 100 25)"
  [ "$n" -ge 1500 ] || return 1
  n="$(unlike_picture "$1" "$background" 20 20 "$(fx 285)" "$(fy 625)" 30 30)"
  [ "$n" -ge 300 ]
}
point_at "$(fx 300)" "$(fy 400)"
poll 3 compact-03-on-paddle on_paddle ||
  fail "with the pointer at field x 300 the paddle (field 250..350, 655..680) or the ball resting on it (field 285, 625) does not show"
ok "the paddle follows the pointer to field x 300 with the ball resting on it"

visible="$(cursor_pixels)"
[ "$visible" -eq 0 ] || fail "over the field the pointer shows $visible visible pixels, expected none"
ok "the pointer is hidden over the field"

# --- The click lifts the ball and launches it; it knocks out lilac brick 2 -------------
launch_and_hit compact 625

# --- Moved away, the window puts its top back to 20 and keeps its left -----------------
xdotool windowmove "$wid" 300 200
x="" y=""
deadline=$(($(date +%s%N) + 2000000000))
while :; do
  read -r x y _ _ <<<"$(geometry)"
  if [ "$x" -eq 300 ] && [ "$y" -eq 20 ]; then break; fi
  [ "$(date +%s%N)" -lt "$deadline" ] ||
    fail "moved to (300, 200), the window stands at ($x, $y) 2 s later, expected (300, 20)"
  sleep 0.1
done
find_content
sleep 0.3
shoot compact-06-moved
# shellcheck disable=SC2046
n="$(unlike_picture compact-06-moved "$background" 20 20 $(lilac 1))"
[ "$n" -ge 1500 ] || fail "after the move the field no longer shows lilac brick 1 at its new place"
ok "moved to (300, 200), the window puts its top back to 20, keeps its left and shows the game"

# --- "X" ends the program --------------------------------------------------------
point_at 878 17  # the close button, 20x20 at (868, 7)
xdotool click 1
expect_exit_0 "the X button"

echo "play compact: all passed"
