# shellcheck shell=bash disable=SC2154  # build, shots, content_h: the caller's
# Helpers for the play tests (play_full.sh, play_compact.sh): a private Xvfb,
# one program under test, screenshots of the whole screen and pixel checks in
# the window's content coordinates. Sourced, not run; ctest runs only *.sh.
#
# The caller sets: build (the build folder), shots (where screenshots go) and
# content_h (the window's content height), then calls start_xvfb.

work="$(mktemp -d)"
xvfb_pid=""
program_pid=""
program_log="$work/program.log"
ox=0 oy=0  # screen position of the content's top-left corner
wid=""

cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  {
    echo "FAIL: $*"
    if [ -s "$program_log" ]; then
      echo "--- the program's output:"
      cat "$program_log"
    fi
    echo "--- screenshots are in $shots"
  } >&2
  exit 1
}

ok() { echo "ok: $*"; }

need_tools() {
  local f tool
  for f in "$@"; do
    [ -x "$f" ] || fail "$f is not built"
  done
  for tool in Xvfb xdotool xwininfo import convert compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done
  mkdir -p "$shots"
}

# A display of our own: Xvfb picks a free number and writes it to fd 3.
# -noreset: without it the server starts afresh whenever its last client
# leaves, and a pointer parked by xdotool before the program connects would
# spring back to the screen's centre, over the field.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  local _
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  export QUARRIX_NO_MESSAGE_BOX=1
  echo "Xvfb on $DISPLAY"
}

# Starts the program in the background with the pointer parked in the screen's
# corner, away from where the window opens; sets program_pid and wid.
start_program() {
  xdotool mousemove 2 2
  "$1" >"$program_log" 2>&1 &
  program_pid=$!
  wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^Quarrix' | head -n 1)" || true
  [ -n "$wid" ] || fail "no window of $(basename "$1") appeared within 20 s"
  sleep 1  # let it paint
}

# Prints "x y width height" of the program's window on the screen.
geometry() {
  xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# Finds the content's top-left corner on the screen: the content is the bottom
# content_h rows of the window (a menu strip, if any, lies above it).
find_content() {
  local x y w h
  read -r x y w h <<<"$(geometry)"
  [ "$w" -eq 900 ] || fail "window is $w wide, expected 900"
  [ "$h" -ge "$content_h" ] || fail "window is $h high, less than its content's $content_h"
  ox=$x
  oy=$((y + h - content_h))
  echo "content 900x$content_h at screen ($ox, $oy), $((h - content_h)) px of menu strip above it"
}

# Screenshot of the whole screen, as a player sees it: shoot NAME.
shoot() {
  import -window root "$shots/$1.png" || fail "could not take screenshot $1"
}

# Pointer to content point (x, y).
point_at() { xdotool mousemove $((ox + $1)) $((oy + $2)); }

# Colours (RRGGBB) of content points: colours SHOT x1 y1 x2 y2 ...
colours() {
  local shot="$shots/$1.png" fmt=""
  shift
  while [ $# -ge 2 ]; do
    fmt+="%[hex:p{$((ox + $1)),$((oy + $2))}] "
    shift 2
  done
  convert "$shot" -format "$fmt" info: | sed 's/\([0-9A-Fa-f]\{6\}\)[0-9A-Fa-f]*/\1/g'
}

# Largest channel difference (0..255) of two RRGGBB colours.
colour_distance() {
  local a=$1 b=$2 d m=0 i
  for i in 0 2 4; do
    d=$((16#${a:i:2} - 16#${b:i:2}))
    d=${d#-}
    [ "$d" -gt "$m" ] && m=$d
  done
  echo "$m"
}

# Pixels of the content rectangle (x, y, w, h) that differ by more than 10%
# between two screenshots: changed SHOT-A SHOT-B x y w h.
changed() {
  local out
  out="$(compare -metric AE -fuzz 10% -extract "$5x$6+$((ox + $3))+$((oy + $4))" \
    "$shots/$1.png" "$shots/$2.png" null: 2>&1)" || true
  [[ "$out" =~ ^[0-9]+$ ]] || fail "compare of $1 and $2 failed: $out"
  echo "$out"
}

# Waits until CHECK (a shell function that gets the name of a fresh
# screenshot and returns 0 when it shows what is wanted) succeeds, taking a
# screenshot about every 0.1 s for at most SECONDS: poll SECONDS NAME CHECK.
poll() {
  local seconds=$1 name=$2 check=$3 deadline
  deadline=$(($(date +%s%N) + seconds * 1000000000))
  while :; do
    shoot "$name"
    if "$check" "$name"; then return 0; fi
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Pixels of the content rectangle (x, y, w, h) of a screenshot that differ by
# more than 10% from the same rectangle of a picture placed at content
# (px, py): unlike_picture SHOT PICTURE px py x y w h.
unlike_picture() {
  local shot="$shots/$1.png" pic=$2 px=$3 py=$4 x=$5 y=$6 w=$7 h=$8 out
  convert "$shot" -crop "${w}x${h}+$((ox + x))+$((oy + y))" +repage "$work/a.png" ||
    fail "could not crop $shot"
  convert "$pic" -crop "${w}x${h}+$((x - px))+$((y - py))" +repage "$work/b.png" ||
    fail "could not crop $pic"
  out="$(compare -metric AE -fuzz 10% "$work/a.png" "$work/b.png" null: 2>&1)" || true
  [[ "$out" =~ ^[0-9]+$ ]] || fail "compare of $1 and $pic failed: $out"
  echo "$out"
}

# Waits at most SECONDS (default 15) for the program to end; its exit status
# must be 0 and it must have printed no X error: expect_exit_0 HOW [SECONDS].
expect_exit_0() {
  local how="$1" seconds="${2:-15}" _ status=0
  for _ in $(seq 1 $((seconds * 10))); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program still runs $seconds s after $how"
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status after $how (expected 0)"
  if grep -q "X Error" "$program_log"; then fail "an X error after $how"; fi
  ok "$how ends the program with status 0"
}

# The pointer's look from tests/x11_cursor: the number of pixels of the
# current cursor image that are not fully transparent.
cursor_pixels() {
  local out
  out="$("$build/tests/x11_cursor")" || fail "x11_cursor could not read the cursor"
  echo "${out##* }"
}

# The field canvas lies at content (20, 20): fx and fy turn field coordinates
# into content coordinates.
fx() { echo $((20 + $1)); }
fy() { echo $((20 + $1)); }

# Centres of the 25 bricks in content coordinates, as "x y" pairs.
brick_centres=()
for i in 0 1 2 3 4; do
  for row in "9 5" "61 40" "9 75" "61 110" "9 145"; do
    read -r left top <<<"$row"
    brick_centres+=("$(fx $((107 * i + left + 50)))" "$(fy $((top + 15)))")
  done
done

# Content rectangle "x y w h" of lilac brick I (the lowest row).
lilac() { echo "$(fx $((107 * $1 + 9))) $(fy 145) 100 30"; }

# Poll check: every brick centre of the screenshot differs clearly from the
# same point of the bare field's screenshot $bare_shot; names the first
# that does not in $missing, for the caller's failure message.
bare_shot=""
missing=""
bricks_shown() {
  local -a was now
  read -r -a was <<<"$(colours "$bare_shot" "${brick_centres[@]}")"
  read -r -a now <<<"$(colours "$1" "${brick_centres[@]}")"
  local k d
  for k in "${!was[@]}"; do
    d="$(colour_distance "${was[k]}" "${now[k]}")"
    if [ "$d" -lt 60 ]; then
      # shellcheck disable=SC2034
      missing="brick centre (${brick_centres[2 * k]}, ${brick_centres[2 * k + 1]}): expected a brick's colour, got ${now[k]} (bare field: ${was[k]})"
      return 1
    fi
  done
}

# The click launches the ball from the paddle under field x 300: it rises
# straight up and knocks out lilac brick 2 alone, and the units digit changes.
# launch_and_hit PREFIX REST_Y: PREFIX names the screenshots (PREFIX-launched,
# PREFIX-brick-hit) and PREFIX-02-neu is the screenshot taken after NEU;
# REST_Y is the ball's top while it rests on the paddle.
launch_and_hit() {
  local prefix="$1" rest_y="$2" i n
  xdotool click 1
  ball_gone() {
    local n
    n="$(unlike_picture "$1" "$background" 20 20 "$(fx 285)" "$(fy "$rest_y")" 30 30)"
    [ "$n" -le 20 ]
  }
  poll 2 "$prefix-launched" ball_gone || fail "after the click the ball still rests at field (285, $rest_y)"
  ok "the click launches the ball off the paddle"

  hit_check() {
    local n
    # shellcheck disable=SC2046
    n="$(unlike_picture "$1" "$background" 20 20 $(lilac 2))"
    [ "$n" -le 20 ] || return 1
    n="$(changed "$prefix-02-neu" "$1" 791 340 30 60)"
    [ "$n" -ge 20 ]
  }
  poll 3 "$prefix-brick-hit" hit_check || {
    # shellcheck disable=SC2046
    fail "within 3 s of the launch lilac brick 2 at content ($(lilac 2)) did not vanish" \
      "($(unlike_picture "$prefix-brick-hit" "$background" 20 20 $(lilac 2)) pixels unlike the background)" \
      "or the units digit did not change ($(changed "$prefix-02-neu" "$prefix-brick-hit" 791 340 30 60) pixels changed)"
  }
  for i in 1 3; do
    # shellcheck disable=SC2046
    n="$(unlike_picture "$prefix-brick-hit" "$background" 20 20 $(lilac "$i"))"
    [ "$n" -ge 1500 ] || fail "lilac brick $i vanished too, only brick 2 was in the ball's way"
  done
  ok "the ball rises straight up, knocks out lilac brick 2 alone and the units digit changes"
}

# The play tests' start: tools checked, a private Xvfb, $program started and
# its content area found ($program, $background set by the caller).
start_game() {
  need_tools "$program" "$build/tests/x11_cursor"
  [ -f "$background" ] || fail "$background is missing"
  start_xvfb
  start_program "$program"
  find_content
}
