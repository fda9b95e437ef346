# fog-chase for real: the start view is white dust, dense on the left where the wall is one
# unit away and sparse down the corridor; walking up to the far wall fills the right half;
# the fog's trace gains a digit about every 100 frames; Escape ends it with status 0, also
# when the trace goes to a pipe whose reader has gone or to a closed standard output;
# without a display it exits 1 with one line.
source "$(dirname "$0")/lib.sh"

e2e_no_display_exits_one fog-chase

e2e_start_display

# Lit pixels in a region of a screenshot (geometry WxH+X+Y).
lit_in() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 0 -format '%[fx:round(mean*w*h)]' info:
}
# Pure white pixels in a screenshot.
white_in() {
  convert "$1" -fill black +opaque white -colorspace Gray -threshold 0 -format '%[fx:round(mean*w*h)]' info:
}
now() { date +%s.%N; }

t0=$(now)
e2e_launch fog-chase
e2e_shot "$E2E_TMP/start.png"
left=$(lit_in "$E2E_TMP/start.png" 320x480+0+0)
right=$(lit_in "$E2E_TMP/start.png" 320x480+320+0)
white=$(white_in "$E2E_TMP/start.png")
[ "$left" -gt 200 ] || e2e_fail "start view: only $left dust pixels where the near wall is"
[ "$right" -lt $((left / 3)) ] || e2e_fail "start view: corridor side not sparse ($right against $left)"
[ "$white" -eq $((left + right)) ] || e2e_fail "start view: $white white of $((left + right)) lit pixels"

# Up the corridor of row 1 until the wall stops the walk: the wall fills the whole view.
e2e_hold Up 1.5
e2e_shot "$E2E_TMP/walked.png"
left=$(lit_in "$E2E_TMP/walked.png" 320x480+0+0)
right=$(lit_in "$E2E_TMP/walked.png" 320x480+320+0)
[ "$right" -gt $((left / 3)) ] || e2e_fail "holding Up: the right half stayed sparse ($right against $left)"
e2e_differ "$E2E_TMP/start.png" "$E2E_TMP/walked.png" || e2e_fail "holding Up changed nothing"

sleep 4
t1=$(now)
e2e_escape_exits_zero fog-chase
trace=$(cat "$E2E_TMP/fog-chase.out")
[[ "$trace" =~ ^[123]+$ ]] || e2e_fail "trace is not a run of digits 1 to 3: '$trace'"
[ "$(wc -c <"$E2E_TMP/fog-chase.out")" -eq "${#trace}" ] || e2e_fail "trace has more than digits"
# At 60 frames a second one digit comes every 1.67 s; the window opened after t0, so the
# run held fewer frames than (t1 - t0) x 60, and never runs faster than that.
most=$(awk "BEGIN { print int(($t1 - $t0) * 60 / 100) }")
least=$(awk "BEGIN { print int(($t1 - $t0 - 1.5) * 60 / 100 * 0.6) }")
[ "${#trace}" -le "$most" ] || e2e_fail "trace has ${#trace} digits, at most $most due"
[ "${#trace}" -ge "$least" ] || e2e_fail "trace has ${#trace} digits, at least $least due"

# The trace must never end the game: run with the trace going nowhere, past the first fog
# move (its digit reaches the stream when the program ends), then Escape.
run_plumbed() {
  local how=$1 status pid
  rm -f "$E2E_TMP/status"
  case $how in
    "a pipe whose reader has gone")
      ("$E2E_BUILD/fog-chase" 2>"$E2E_TMP/plumbed.err"; echo $? >"$E2E_TMP/status") | true &
      pid=$!
      ;;
    "standard output closed")
      ("$E2E_BUILD/fog-chase" >&- 2>"$E2E_TMP/plumbed.err"; echo $? >"$E2E_TMP/status") &
      pid=$!
      ;;
  esac
  for _ in $(seq 100); do
    xdotool search --name '^fog-chase$' >/dev/null 2>&1 && break
    [ -s "$E2E_TMP/status" ] && e2e_fail "$how: ended at start: $(cat "$E2E_TMP/plumbed.err")"
    sleep 0.05
  done
  xdotool mousemove 320 240
  sleep 2.5
  e2e_hold Escape 0.2
  for _ in $(seq 100); do
    [ -s "$E2E_TMP/status" ] && break
    sleep 0.05
  done
  status=$(cat "$E2E_TMP/status" 2>/dev/null)
  [ "$status" = 0 ] || e2e_fail "$how: status '${status:-still running}', want 0"
  [ -s "$E2E_TMP/plumbed.err" ] && e2e_fail "$how: said $(cat "$E2E_TMP/plumbed.err")"
  wait "$pid"
}
run_plumbed "a pipe whose reader has gone"
run_plumbed "standard output closed"

echo "fog-chase: ok"
