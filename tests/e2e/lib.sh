# Helpers for end-to-end tests: a private Xvfb, programs started for real in it, keys
# held with xdotool, screenshots of the 640x480 window at the top-left corner.
# Usage: source it, then `e2e_start_display`; everything is cleaned up on exit.
set -u

E2E_BUILD=${1:?usage: $0 BUILD_DIR}
E2E_TMP=$(mktemp -d)
E2E_XVFB_PID=
E2E_PID=

e2e_cleanup() {
  [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null
  [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb on a free display and exports DISPLAY. The server keeps running as it is when
# its last client leaves (as a desktop's does, which always has one): by default it would
# start over and refuse whoever connects in that instant, such as the next program.
e2e_start_display() {
  exec 9>"$E2E_TMP/display"
  Xvfb -displayfd 9 -screen 0 800x600x24 -br -nolisten tcp -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$E2E_TMP/display" ] && break
    sleep 0.05
  done
  exec 9>&-
  [ -s "$E2E_TMP/display" ] || e2e_fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
}

# Starts a program in the background with its output in $E2E_TMP/<name>.out and .err;
# waits until its window is mapped and shows a drawn frame (every program's start view
# lights some pixels; the root behind a new window is black), and puts the pointer over it.
e2e_launch() {
  local name=$1
  "$E2E_BUILD/$name" >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err" &
  E2E_PID=$!
  for _ in $(seq 100); do
    xdotool search --name "^$name\$" >/dev/null 2>&1 && break
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "$name exited at start: $(cat "$E2E_TMP/$name.err")"
    sleep 0.05
  done
  for _ in $(seq 100); do
    e2e_shot "$E2E_TMP/launch.png"
    [ "$(e2e_lit_fraction "$E2E_TMP/launch.png")" != "0" ] && break
    sleep 0.1
  done
  sleep 0.3
  xdotool mousemove 320 240
}

# Screenshot of the window area into the given file.
e2e_shot() {
  import -window root -crop 640x480+0+0 +repage "$1"
}

# Holds a key for the given seconds.
e2e_hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

# Fraction of the screenshot's pixels that are not black.
e2e_lit_fraction() {
  convert "$1" -colorspace Gray -threshold 0 -format '%[fx:mean]' info:
}

# True when two images differ anywhere.
e2e_differ() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" != "0" ]
}

# Waits up to the given seconds for the program started as E2E_PID to end and sets
# `status` to its exit status (128 + n for signal n), or to "running" after killing it.
e2e_end_status() {
  local seconds=$1 running=
  for _ in $(seq $((seconds * 20))); do
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$E2E_PID" 2>/dev/null && { running=1; kill -KILL "$E2E_PID"; }
  { wait "$E2E_PID"; } 2>/dev/null
  status=$?
  [ -n "$running" ] && status=running
  E2E_PID=
}

# Presses Escape and checks that the program ends with status 0 within 5 seconds.
e2e_escape_exits_zero() {
  local name=$1 status
  e2e_hold Escape 0.2
  e2e_end_status 5
  [ "$status" != running ] || e2e_fail "$name did not end on Escape"
  [ "$status" -eq 0 ] || e2e_fail "$name ended with status $status"
}

# With no display the program must end with status 1 and one line naming the failure.
e2e_no_display_exits_one() {
  local name=$1 status
  env -u DISPLAY "$E2E_BUILD/$name" >/dev/null 2>"$E2E_TMP/nodisplay.err"
  status=$?
  [ "$status" -eq 1 ] || e2e_fail "$name without a display: status $status, want 1"
  grep -q "^$name: cannot " "$E2E_TMP/nodisplay.err" || e2e_fail "$name without a display said: $(cat "$E2E_TMP/nodisplay.err")"
  [ "$(wc -l <"$E2E_TMP/nodisplay.err")" -eq 1 ] || e2e_fail "$name: more than one line on standard error"
}
