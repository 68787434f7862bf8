#!/usr/bin/env bash
# Quitting while every core is busy: each way of ending the programs (Ctrl+Q,
# the close box and File > Beenden in the full edition; "X" and the close box
# in the compact one) is taken QUARRIX_QUIT_ROUNDS times (default 6) with
# QUARRIX_QUIT_LOAD busy loops running (default one per core). Every run must end with status 0 and print no X
# error: under load the X server used to run our window's destruction before
# a request SDL had sent to it on another connection, and Xlib's default error
# handler then ended the program with status 1.
# Usage: quit_under_load.sh BUILD-DIR
set -euo pipefail

build="$(cd "${1:?usage: quit_under_load.sh BUILD-DIR}" && pwd)"
full="$build/Quarrix.app/Contents/MacOS/Quarrix"
compact="$build/QuarrixCompact.app/Contents/MacOS/QuarrixCompact"
closer="$build/tests/x11_close"
shots="$build/e2e-screenshots"
rounds="${QUARRIX_QUIT_ROUNDS:-6}"
menu_strip=22

# shellcheck source=play_lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.bash"
need_tools "$full" "$compact" "$closer"
start_xvfb

busy=()
stop_load() {
  local pid
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  busy=()
}
trap 'stop_load; cleanup' EXIT
load="${QUARRIX_QUIT_LOAD:-$(nproc)}"
for _ in $(seq 1 "$load"); do
  (while :; do :; done) &
  busy+=($!)
done
echo "$load busy loops running"

# Starts a program and waits until its window shows; sets program_pid and wid.
start() {
  "$1" >"$program_log" 2>&1 &
  program_pid=$!
  wid="$(timeout 30 xdotool search --sync --onlyvisible --name '^Quarrix' | head -n 1)" || true
  [ -n "$wid" ] || fail "no window of $(basename "$1") appeared within 30 s"
  sleep 0.3
}

quit_ctrl_q() {
  timeout 5 xdotool windowfocus --sync "$wid" || true
  xdotool key ctrl+q
}
quit_close_box() { "$closer" "$wid" || fail "could not send the close request"; }
quit_menu() {
  xdotool mousemove --window "$wid" 20 $((menu_strip / 2)) click 1
  sleep 0.3
  xdotool mousemove --window "$wid" 40 $((menu_strip + 11)) click 1
}
quit_x() {
  xdotool mousemove --window "$wid" 878 17 mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

for way in "$full quit_ctrl_q Ctrl+Q" "$full quit_close_box the-close-box" \
  "$full quit_menu File>Beenden" "$compact quit_x the-X-button" \
  "$compact quit_close_box the-compact-close-box"; do
  read -r program quit how <<<"$way"
  for round in $(seq 1 "$rounds"); do
    start "$program"
    "$quit"
    expect_exit_0 "$how (round $round)" 30 >/dev/null
  done
  ok "$how ends $(basename "$program") with status 0 in $rounds of $rounds runs under load"
done
# The cause, seen directly: the program sends no event to its own window.
# Through xtrace's proxy display each request is logged; pointer moves over
# the window while no timer is due used to make SDL wake its waiter with such
# a message every time.
if command -v xtrace >/dev/null; then
  proxy=":$((${DISPLAY#:} + 100))"
  for way in "$full quit_ctrl_q Ctrl+Q" "$full quit_menu File>Beenden" "$compact quit_x the-X-button"; do
    read -r program quit how <<<"$way"
    xtrace -n -s -d "$DISPLAY" -D "$proxy" -o "$work/xtrace.log" -- "$program" >"$program_log" 2>&1 &
    program_pid=$!
    wid="$(timeout 30 xdotool search --sync --onlyvisible --name '^Quarrix' | head -n 1)" || true
    [ -n "$wid" ] || fail "no window of $(basename "$program") appeared within 30 s under xtrace"
    for x in 200 240 280 320 360; do
      xdotool mousemove --window "$wid" "$x" 400
      sleep 0.1
    done
    "$quit"
    expect_exit_0 "$how under xtrace" 30 >/dev/null
    sends="$(grep -c "SendEvent.*destination=$(printf '0x%08x' "$wid")" "$work/xtrace.log" || true)"
    [ "$sends" -eq 0 ] || fail "$(basename "$program") sent $sends events to its own window ($how)"
  done
  ok "no program sends an event to its own window"
else
  echo "xtrace is not installed: the direct check of the cause is left out"
fi
echo "quit under load: all passed"
