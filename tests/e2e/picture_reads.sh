#!/usr/bin/env bash
# What the real programs read of their pictures, under a private Xvfb:
#  - opened and closed, the full edition never opens the obstacle picture
#    (hinternis.bmp: the field shows it only from level 1 on), and the compact
#    edition opens none of the loose picture files (it reads its resource
#    file): strace's record of every file opened;
#  - large files nobody asks for in a copy of the bundle's Resources (four
#    4096x4096 JPEGs and 60 MB of junk) change neither the resident memory
#    two seconds after the window shows nor how soon a run ends that is
#    closed (by the close box) as soon as its window shows;
#  - a broken picture is complained about once: a damaged m1 in a copy of the
#    full edition prints libpng's error once before the game stops on the nil
#    picture, as it always has; a damaged loose m1 beside the compact edition,
#    which never reads it, prints nothing.
# Usage: picture_reads.sh BUILD-DIR
set -euo pipefail

build="$(cd "${1:?usage: picture_reads.sh BUILD-DIR}" && pwd)"
full="$build/Quarrix.app/Contents/MacOS/Quarrix"
compact="$build/QuarrixCompact.app/Contents/MacOS/QuarrixCompact"
closer="$build/tests/x11_close"
shots="$build/e2e-screenshots"
pictures=(ball2.bmp hintergrund.jpg Hintergrund2.jpg hinternis.bmp m1 maus2.bmp b1.bmp e1.bmp g1.bmp
  l1.bmp r1.bmp)

# shellcheck source=play_lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.bash"
need_tools "$full" "$compact" "$closer"
command -v strace >/dev/null || fail "strace is not installed"
start_xvfb

# Starts a command (the program, perhaps under strace) with its output in the
# log and waits for its window; sets program_pid and wid.
start() {
  "$@" >"$program_log" 2>&1 &
  program_pid=$!
  wid="$(timeout 30 xdotool search --sync --onlyvisible --name '^Quarrix' | head -n 1)" || true
  [ -n "$wid" ] || fail "no window of $(basename "${*: -1}") appeared within 30 s"
}

close() { "$closer" "$wid" || fail "could not send the close request"; }

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# --- Files opened ------------------------------------------------------------
opened="$work/openat.log"
# Opens and closes PROGRAM under strace, with every file it opens in $opened.
# LeakSanitizer cannot work under ptrace: a sanitizer build checks for leaks
# in the other runs only.
traced_run() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    start strace -f -qq -e trace=openat -o "$opened" "$1"
  sleep 1
  close
  expect_exit_0 "the close box ($(basename "$1") under strace)" 30 >/dev/null
}

traced_run "$full"
grep -q 'Resources/hintergrund\.jpg"' "$opened" ||
  fail "strace shows no open of hintergrund.jpg: the record is not of the program's opens"
if grep 'hinternis\.bmp' "$opened" >&2; then
  fail "the full edition opened the obstacle picture without drawing a field of level 1 or above"
fi
ok "opened and closed, the full edition never opens hinternis.bmp"

traced_run "$compact"
grep -q 'Resources/QuarrixCompact\.rsrc"' "$opened" ||
  fail "strace shows no open of the resource file: the record is not of the program's opens"
for name in "${pictures[@]}"; do
  if grep "Resources/$name\"" "$opened" >&2; then
    fail "the compact edition opened the loose picture file $name, which it never uses"
  fi
done
ok "the compact edition opens none of the loose picture files"

# --- Large files nobody asks for ---------------------------------------------
copy="$work/Quarrix.app"
cp -r "$build/Quarrix.app" "$copy"
convert -size 4096x4096 gradient:red-blue -quality 90 "$work/large.jpg" ||
  fail "could not make a large JPEG"
for i in 1 2 3 4; do
  # Four pictures with different bytes: a decoder ignores what follows the end.
  { cat "$work/large.jpg" && printf '%s' "$i"; } >"$copy/Contents/Resources/large-$i.jpg"
done
head -c 60M /dev/urandom >"$copy/Contents/Resources/junk"

# Resident memory (MB) of the program two seconds after its window shows,
# then closed: resident PROGRAM.
resident() {
  start "$1"
  sleep 2
  awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$program_pid/status"
  close
  expect_exit_0 "the close box" 30 >/dev/null
}

# Milliseconds from the program's start to its end when the close request is
# sent as soon as its window shows: run_ms PROGRAM.
run_ms() {
  local t0 _
  t0="$(now_ms)"
  start "$1"
  close
  for _ in $(seq 1 3000); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.01
  done
  echo $(($(now_ms) - t0))
  expect_exit_0 "the close box" 30 >/dev/null
}

plain_rss=() copy_rss=() plain_run=() copy_run=()
for _ in 1 2 3; do
  plain_rss+=("$(resident "$full")")
  copy_rss+=("$(resident "$copy/Contents/MacOS/Quarrix")")
  plain_run+=("$(run_ms "$full")")
  copy_run+=("$(run_ms "$copy/Contents/MacOS/Quarrix")")
done
echo "resident MB, bundle as built: ${plain_rss[*]}; with the large files: ${copy_rss[*]}"
echo "start to end in ms, closed once the window shows, bundle as built: ${plain_run[*]};" \
  "with the large files: ${copy_run[*]}"
max() { printf '%s\n' "$@" | sort -n | tail -n 1; }
min() { printf '%s\n' "$@" | sort -n | head -n 1; }
# One decoded 4096x4096 picture alone takes 64 MB.
[ "$(min "${copy_rss[@]}")" -le $(($(max "${plain_rss[@]}") + 25)) ] ||
  fail "the large files raised the resident memory (${copy_rss[*]} MB against ${plain_rss[*]} MB)"
ok "large files nobody asks for leave the resident memory as it is"
[ "$(min "${copy_run[@]}")" -le $(($(max "${plain_run[@]}") + 1000)) ] ||
  fail "with the large files a run closed at once ends later (${copy_run[*]} ms against ${plain_run[*]} ms)"
ok "large files nobody asks for do not delay a run closed at once"

# --- A broken picture ----------------------------------------------------------
broken="$work/Broken.app"
cp -r "$build/Quarrix.app" "$broken"
head -c 100 "$build/Quarrix.app/Contents/Resources/m1" >"$broken/Contents/Resources/m1"
status=0
timeout 30 "$broken/Contents/MacOS/Quarrix" >"$program_log" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "with a broken m1 the full edition ended with status $status, expected 1"
grep -q "picture m1 is nil" "$program_log" || fail "with a broken m1 the game did not report a nil m1"
errors="$(grep -c "libpng error" "$program_log" || true)"
[ "$errors" -eq 1 ] || fail "libpng's error about the broken m1 printed $errors times, expected once"
ok "a broken m1 is complained about once, then the game stops on the nil picture"

compact_copy="$work/QuarrixCompact.app"
cp -r "$build/QuarrixCompact.app" "$compact_copy"
head -c 100 "$build/Quarrix.app/Contents/Resources/m1" >"$compact_copy/Contents/Resources/m1"
start "$compact_copy/Contents/MacOS/QuarrixCompact"
sleep 1
close
expect_exit_0 "the close box (compact edition, broken loose m1)" 30 >/dev/null
if grep "libpng" "$program_log" >&2; then
  fail "the compact edition complained about a loose m1 it never reads"
fi
ok "the compact edition never looks at a broken loose m1"

echo "picture reads: all passed"
