#!/usr/bin/env bash
# The real programs on the SDL backend under a private Xvfb, played by the
# probe (bench/probe/sdl_probe.cpp): first the time from the process's start
# to the first frame, both editions against a bare SDL2 program showing the
# same frame (bench/probe/first_frame.cpp, FIRST_FRAME_RUNS runs each,
# interleaved, default 20); then tick rate, tick intervals, CPU, time to the
# first frame and memory, for both editions; 10 s runs, then 60 s runs for the
# memory after a minute.
# Usage: scripts/bench-probe.sh [build-dir]   (default: build/, RelWithDebInfo)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  "$here/scripts/build.sh" "$build"
else
  cmake --build "$build" --target sdl_probe_full sdl_probe_compact bare_sdl first_frame
fi
probes="$build/bench/SdlProbe.app/Contents/MacOS"
for p in "$probes/sdl_probe_full" "$probes/sdl_probe_compact" "$build/bench/bare_sdl" \
         "$build/bench/first_frame"; do
  [ -x "$p" ] || { echo "bench-probe: $p is not built"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "bench-probe: Xvfb is not installed"; exit 1; }

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "bench-probe: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
export QUARRIX_NO_MESSAGE_BOX=1

echo "bench-probe: Xvfb on $DISPLAY; $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
echo
echo "== first frame from the process's start: ${FIRST_FRAME_RUNS:-20} runs each, interleaved"
# The programs' own complaints (no audio device ...) once, not once a run.
if ! "$build/bench/first_frame" "${FIRST_FRAME_RUNS:-20}" "$build/bench/bare_sdl" \
     "$probes/sdl_probe_full --first-frame" "$probes/sdl_probe_compact --first-frame" \
     2>"$work/first_frame.err"; then
  status=1
  cat "$work/first_frame.err"
else
  sort -u "$work/first_frame.err"
fi
# CPU time (user + system, all threads, those that ended included) of a
# process, in milliseconds.
cpu_ms() { awk '{print ($14 + $15) * 1000 / '"$(getconf CLK_TCK)"'}' "/proc/$1/stat"; }
# CPU time of the process's live threads in nanoseconds (finer than cpu_ms).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{t += $1} END {print t}'; }
rss_mb() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# Idle, with an audio device open: SDL's "disk" driver plays into /dev/null
# at the device's pace (this machine has no sound card). The program starts,
# its CPU is read after 2 s, then over IDLE_SECONDS (default 20) from the 5th
# second, and its resident memory at the end; the bare SDL2 program with a
# silent audio device is measured the same way.
idle_seconds="${IDLE_SECONDS:-20}"
echo
echo "== idle with an audio device open (SDL's disk driver), ${idle_seconds} s from the 5th second"
for program in "$build/bench/bare_sdl --idle $((idle_seconds + 10))" \
  "$build/Quarrix.app/Contents/MacOS/Quarrix" "$build/QuarrixCompact.app/Contents/MacOS/QuarrixCompact"; do
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null $program >"$work/idle.log" 2>&1 &
  pid=$!
  sleep 2
  first=$(cpu_ms "$pid")
  sleep 3
  before=$(cpu_ns "$pid")
  sleep "$idle_seconds"
  after=$(cpu_ns "$pid")
  rss=$(rss_mb "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -i "audio\|sound" "$work/idle.log" | sort -u || true
  awk -v name="$(basename "${program%% *}")" -v first="$first" -v b="$before" -v a="$after" \
    -v s="$idle_seconds" -v rss="$rss" 'BEGIN {
      printf "  %-16s CPU in the first 2 s %4.0f ms; idle %.3f %% of a core; resident %s MB\n",
             name, first, (a - b) / (s * 1e7), rss }'
done

for run in "sdl_probe_full 10" "sdl_probe_compact 10" "sdl_probe_full 60" "sdl_probe_compact 60"; do
  set -- $run
  echo
  echo "== $1 $2 s (load average $(cut -d' ' -f1-3 /proc/loadavg))"
  "$probes/$1" "$2" || status=$?
done
echo
echo "bench-probe: done; load average $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$status"
