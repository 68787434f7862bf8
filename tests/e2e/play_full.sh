#!/usr/bin/env bash
# One game of the full edition, played as a player would under a private Xvfb:
# the bare field before NEU, the bricks after it, the paddle following the
# hidden pointer, the launching click, a brick knocked out with the score
# changing, the space key letting the game run and then pausing it, and
# Ctrl+Q ending the program with status 0. Every check looks at screenshots,
# which stay in BUILD-DIR/e2e-shots/full-*.png for people to look at.
# Usage: play_full.sh BUILD-DIR
set -euo pipefail

build="$(cd "${1:?usage: play_full.sh BUILD-DIR}" && pwd)"
program="$build/Quarrix.app/Contents/MacOS/Quarrix"
background="$build/Quarrix.app/Contents/Resources/hintergrund.jpg"
shots="$build/e2e-shots"
content_h=940
# shellcheck source=play_lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.bash"

start_game

# --- Before NEU: the field shows its bare background -----------------------------
# The first paint may come late on a slow build (a sanitizer's): up to 10 s.
bare_field() {
  n="$(unlike_picture "$1" "$background" 20 20 20 20 600 900)"
  [ "$n" -le 200 ]
}
poll 10 full-01-opened bare_field ||
  fail "before NEU the field should show only its background picture; $n pixels differ"
ok "before NEU the field shows its bare background ($n of 540000 pixels off)"

# --- NEU: all 25 bricks appear -----------------------------------------------------
point_at 811 886  # the NEU button, 100x40 at (761, 866)
xdotool click 1
bare_shot=full-01-opened
poll 3 full-02-neu bricks_shown || fail "after NEU no brick shows at $missing"
ok "NEU shows all 25 bricks"

# --- The paddle follows the pointer over the field; the pointer is hidden ------------
paddle_at() {  # the paddle (100x25 at field (mausx, 850)) shows at field x $paddle_x
  local n
  n="$(unlike_picture "$1" "$background" 20 20 "$(fx "$paddle_x")" "$(fy 850)" 100 25)"
  [ "$n" -ge 1500 ]
}
paddle_x=250
point_at "$(fx 300)" "$(fy 500)"
poll 3 full-03-paddle-300 paddle_at ||
  fail "with the pointer at field x 300 no paddle shows at field (250..350, 850..875)"
n="$(unlike_picture full-03-paddle-300 "$background" 20 20 "$(fx 285)" "$(fy 818)" 30 30)"
[ "$n" -ge 300 ] || fail "no ball rests on the paddle at field (285, 818) ($n pixels differ)"
ok "the paddle follows the pointer to field x 300 with the ball resting on it"

visible="$(cursor_pixels)"
[ "$visible" -eq 0 ] || fail "over the field the pointer shows $visible visible pixels, expected none"
point_at 750 600  # the side panel
sleep 0.3
visible="$(cursor_pixels)"
[ "$visible" -gt 0 ] || fail "over the side panel the pointer is still hidden"
ok "the pointer is hidden over the field and shows again outside it"

paddle_x=50
point_at "$(fx 100)" "$(fy 500)"
poll 3 full-04-paddle-100 paddle_at ||
  fail "with the pointer at field x 100 no paddle shows at field (50..150, 850..875)"
n="$(unlike_picture full-04-paddle-100 "$background" 20 20 "$(fx 250)" "$(fy 850)" 100 25)"
[ "$n" -le 20 ] || fail "the paddle's old place at field (250, 850) still differs from the background in $n pixels"
ok "the paddle moves with the pointer to field x 100 and leaves its old place bare"

paddle_x=250
point_at "$(fx 300)" "$(fy 500)"
poll 3 full-05-before-click paddle_at || fail "the paddle did not come back to field x 250"

# --- The click launches the ball, which knocks out lilac brick 2 -----------------------
launch_and_hit full 818

# --- Space: the first press (qq 0) changes nothing, the second pauses ------------------
timeout 5 xdotool windowfocus --sync "$wid" || true
xdotool key space
sleep 0.2
shoot full-08-space-1a
sleep 0.3
shoot full-08-space-1b
n="$(changed full-08-space-1a full-08-space-1b 20 20 600 900)"
[ "$n" -gt 0 ] || fail "after the first space press the ball stands still; it should go on moving"
ok "the first space press leaves the game running ($n field pixels changed in 0.3 s)"

xdotool key space
sleep 0.2
shoot full-09-paused-a
sleep 0.3
shoot full-09-paused-b
n="$(changed full-09-paused-a full-09-paused-b 20 20 600 900)"
[ "$n" -eq 0 ] || fail "after the second space press the field still changes ($n pixels in 0.3 s)"
ok "the second space press pauses the game"

# --- Ctrl+Q ends the program --------------------------------------------------------
timeout 5 xdotool windowfocus --sync "$wid" || true
xdotool key ctrl+q
expect_exit_0 "Ctrl+Q"

echo "play full: all passed"
