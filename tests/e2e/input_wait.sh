#!/usr/bin/env bash
# The full edition's wait for input, under a private Xvfb with no timer
# running (the game idles before its first launch, so the event loop sleeps
# without a deadline):
#  - a focus loss closes an open drop-down menu within 1 s, with nothing else
#    coming on the X connection;
#  - pointer moves over the field, 20 ms apart, are each taken in soon after
#    they arrive and without a busy loop: strace shows the main thread's
#    ppoll and recvmsg calls, and the read that takes a move in follows the
#    wait that saw it within a few milliseconds, with a few waits per move.
# Screenshots go to the build folder for people to look at.
# Usage: input_wait.sh BUILD-DIR
set -euo pipefail

build="$(cd "${1:?usage: input_wait.sh BUILD-DIR}" && pwd)"
full="$build/Quarrix.app/Contents/MacOS/Quarrix"
shots="$build/e2e-screenshots"
content_h=940
menu_strip=22

# shellcheck source=play_lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.bash"
need_tools "$full"
command -v strace >/dev/null || fail "strace is not installed"
start_xvfb

# The colour (RRGGBB) of window pixel (x, y) in a screenshot of the window.
pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# --- A focus loss closes the open menu ----------------------------------------
start_program "$full"
# A point of the content just under the File menu's title: the drop-down
# covers it while open.
probe_x=12 probe_y=$((menu_strip + 8))
timeout 5 xdotool windowfocus --sync "$wid" || true
sleep 0.3
import -window "$wid" "$shots/wait-before-menu.png"
content="$(pixel "$shots/wait-before-menu.png" $probe_x $probe_y)"
xdotool mousemove --window "$wid" 20 $((menu_strip / 2)) click 1
menu_open() {
  import -window "$wid" "$shots/$1.png" || fail "could not take screenshot $1"
  [ "$(pixel "$shots/$1.png" $probe_x $probe_y)" != "$content" ]
}
menu_closed() { ! menu_open "$1"; }
poll 2 wait-menu-open menu_open || fail "the File menu did not open"
ok "the File menu is open"

# The focus goes to the root window; screenshots send the program nothing.
root="$(xwininfo -root | awk '/Window id:/ {print $4}')"
xdotool windowfocus "$root"
poll 1 wait-focus-lost menu_closed ||
  fail "1 s after the window lost the focus its File menu is still open" \
    "(window pixel ($probe_x, $probe_y) is $(pixel "$shots/wait-focus-lost.png" $probe_x $probe_y)," \
    "the content's is $content)"
ok "a focus loss closes the open menu within 1 s"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""

# --- Pointer moves are taken in at once, without a busy loop --------------------
# The program runs under strace: its main thread's waits (ppoll) and reads of
# the X connection (recvmsg), with start times and durations in seconds.
# LeakSanitizer cannot work under ptrace: a sanitizer build leaves it out here.
trace="$work/trace"
xdotool mousemove 2 2
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  strace -o "$trace" -ttt -T -e trace=ppoll,recvmsg "$full" >"$program_log" 2>&1 &
program_pid=$!
wid="$(timeout 30 xdotool search --sync --onlyvisible --name '^Quarrix' | head -n 1)" || true
[ -n "$wid" ] || fail "no window of the full edition appeared within 30 s"
sleep 1
find_content

moves=60
chain=()
for i in $(seq 0 $((moves - 1))); do
  chain+=(mousemove $((ox + 100 + 5 * i)) $((oy + 500)) sleep 0.02)
done
xdotool mousemove $((ox + 95)) $((oy + 500))
sleep 0.5
from="$(date +%s.%N)"
xdotool "${chain[@]}"
to="$(date +%s.%N)"
sleep 0.3

# Over the moves' time: the waits, the waits that found the connection
# readable after a read (a move came), and for each of those the time until
# the next read that got data.
read -r waits woken median worst <<<"$(
  awk -v from="$from" -v to="$to" '
    $1 < from || $1 > to { next }
    / ppoll\(/ {
      waits++
      if ($0 ~ /revents=POLLIN/ && !seen) {
        seen = 1
        match($0, /<[0-9.]+>$/)
        end = $1 + substr($0, RSTART + 1, RLENGTH - 2)
      }
      next
    }
    / recvmsg\(/ && $0 ~ /\) = [1-9][0-9]* / {
      if (seen) { lat[n++] = ($1 - end) * 1000; seen = 0 }
    }
    END {
      for (i = 0; i < n; i++)
        for (j = i + 1; j < n; j++)
          if (lat[j] < lat[i]) { t = lat[i]; lat[i] = lat[j]; lat[j] = t }
      printf "%d %d %.3f %.3f\n", waits, n, n ? lat[int(n / 2)] : -1, n ? lat[n - 1] : -1
    }' "$trace"
)"
echo "$moves moves: $waits waits, $woken woken by input; from the wake to the read:" \
  "median $median ms, longest $worst ms"
[ "$woken" -ge $((moves / 4)) ] || fail "only $woken of $moves moves woke the wait"
[ "$waits" -le $((5 * moves)) ] ||
  fail "$waits waits for $moves moves: the wait spins while input is there"
awk -v m="$median" 'BEGIN { exit !(m < 5) }' ||
  fail "input that woke the wait was read only after $median ms (median)"
ok "pointer moves are taken in at once ($median ms median), $waits waits for $moves moves"

timeout 5 xdotool windowfocus --sync "$wid" || true
xdotool key ctrl+q
expect_exit_0 "Ctrl+Q"

echo "input wait: all passed"
