# hunt-shaded, hunt-wireframe and hunt-smoothed for real: each start view shows its look,
# holding an arrow key changes the picture, Escape ends it with status 0. hunt-shaded's
# trace on standard output is whole frames of "g," entries, and neither a closed standard
# output nor a trace reader that goes away stops the game.
source "$(dirname "$0")/lib.sh"

# Grey level (red channel, 0 to 255) of one screenshot pixel.
level() {
  convert "$1" -format "%[fx:int(p{$2,$3}.r*255+0.5)]" info:
}

# Number of distinct colours in a screenshot.
colours() {
  convert "$1" -format '%k' info:
}

# Fraction of lit pixels in a region (width x height + left + top) of a screenshot.
region_lit() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 0 -format '%[fx:mean]' info:
}

# Waits for a program started by hand (E2E_PID set) to map its window and draw.
wait_window() {
  local name=$1
  for _ in $(seq 100); do
    xdotool search --name "^$name\$" >/dev/null 2>&1 && break
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "$name exited at start"
    sleep 0.05
  done
  xdotool search --name "^$name\$" >/dev/null 2>&1 || e2e_fail "$name showed no window"
  sleep 0.5
  xdotool mousemove 320 240
}

# Holds Right and checks that the view changed.
turns() {
  local name=$1
  e2e_shot "$E2E_TMP/$name-before.png"
  e2e_hold Right 0.3
  e2e_shot "$E2E_TMP/$name-after.png"
  e2e_differ "$E2E_TMP/$name-before.png" "$E2E_TMP/$name-after.png" ||
    e2e_fail "$name: holding Right changed nothing"
}

e2e_start_display

# --- hunt-shaded: grey strips; the left half faces a wall one unit away, whose columns'
# tops drift apart a little more each column, so the strips there darken to the right:
# white, then 127, 85, 63, ...
e2e_launch hunt-shaded
shot=$E2E_TMP/shaded.png
e2e_shot "$shot"
[ "$(level "$shot" 5 240)" = 255 ] || e2e_fail "hunt-shaded: first strip is not white"
[ "$(level "$shot" 15 240)" = 127 ] || e2e_fail "hunt-shaded: second strip is not grey 127"
[ "$(level "$shot" 25 240)" = 85 ] || e2e_fail "hunt-shaded: third strip is not grey 85"
[ "$(colours "$shot")" -gt 10 ] || e2e_fail "hunt-shaded: too few grey levels"
[ "$(region_lit "$shot" 9x480+631+0)" = 0 ] || e2e_fail "hunt-shaded: drew right of x = 630"
turns hunt-shaded
e2e_escape_exits_zero hunt-shaded
trace=$E2E_TMP/hunt-shaded.out
grep -Eqx '((0|[1-9][0-9]{0,2}),)+' "$trace" || e2e_fail "hunt-shaded: trace is not a run of \"g,\" entries"
[ "$(tr -cd '\n' <"$trace" | wc -c)" -eq 0 ] || e2e_fail "hunt-shaded: trace holds a line end"
entries=$(tr -cd ',' <"$trace" | wc -c)
[ "$entries" -ge 63 ] || e2e_fail "hunt-shaded: only $entries trace entries"
[ $((entries % 63)) -eq 0 ] || e2e_fail "hunt-shaded: $entries trace entries, not whole frames of 63"
awk -v RS=, 'NF && $1 > 255 { exit 1 }' "$trace" || e2e_fail "hunt-shaded: grey level above 255"
[ "$(head -c 10 "$trace")" = "255,127,85" ] || e2e_fail "hunt-shaded: first frame's trace starts $(head -c 10 "$trace")"

# A trace reader that goes away after 10 characters: the game goes on and ends with 0.
"$E2E_BUILD/hunt-shaded" > >(head -c 10 >"$E2E_TMP/head.out") 2>"$E2E_TMP/pipe.err" &
E2E_PID=$!
wait_window hunt-shaded
sleep 2  # a few buffers' worth of frames after the reader has gone
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "hunt-shaded died when its trace reader went away"
turns hunt-shaded
e2e_escape_exits_zero hunt-shaded
[ "$(cat "$E2E_TMP/head.out")" = "255,127,85" ] || e2e_fail "hunt-shaded: piped trace starts $(cat "$E2E_TMP/head.out")"
[ ! -s "$E2E_TMP/pipe.err" ] || e2e_fail "hunt-shaded said: $(cat "$E2E_TMP/pipe.err")"

# Standard output closed.
"$E2E_BUILD/hunt-shaded" >&- 2>"$E2E_TMP/closed.err" &
E2E_PID=$!
wait_window hunt-shaded
turns hunt-shaded
e2e_escape_exits_zero hunt-shaded
[ ! -s "$E2E_TMP/closed.err" ] || e2e_fail "hunt-shaded said: $(cat "$E2E_TMP/closed.err")"

# --- hunt-wireframe: thin white lines on black, and nothing left of the wall corner.
e2e_launch hunt-wireframe
shot=$E2E_TMP/wireframe.png
e2e_shot "$shot"
[ "$(colours "$shot")" -eq 2 ] || e2e_fail "hunt-wireframe: not black and white only"
lit=$(e2e_lit_fraction "$shot")
awk "BEGIN { exit !($lit > 0.001 && $lit < 0.02) }" || e2e_fail "hunt-wireframe: $lit lit, not a wire frame"
[ "$(region_lit "$shot" 320x480+0+0)" = 0 ] || e2e_fail "hunt-wireframe: lines left of the corner"
[ "$(level "$shot" 330 100)" = 255 ] || e2e_fail "hunt-wireframe: no line down to the far wall"
[ "$(level "$shot" 330 380)" = 255 ] || e2e_fail "hunt-wireframe: no mirrored line"
turns hunt-wireframe
e2e_escape_exits_zero hunt-wireframe
[ ! -s "$E2E_TMP/hunt-wireframe.out" ] || e2e_fail "hunt-wireframe wrote to standard output"

# --- hunt-smoothed: white outlines, column 63 empty, the last rectangle's sides running
# off the bottom of the window.
e2e_launch hunt-smoothed
sleep 0.5  # let the outlines settle on the start view
shot=$E2E_TMP/smoothed.png
e2e_shot "$shot"
[ "$(colours "$shot")" -eq 2 ] || e2e_fail "hunt-smoothed: not black and white only"
[ "$(region_lit "$shot" 9x480+631+0)" = 0 ] || e2e_fail "hunt-smoothed: drew right of x = 630"
[ "$(level "$shot" 630 479)" = 255 ] || e2e_fail "hunt-smoothed: last rectangle does not reach the bottom row"
[ "$(level "$shot" 625 479)" = 0 ] || e2e_fail "hunt-smoothed: last rectangle has a bottom edge"
[ "$(region_lit "$shot" 1x480+5+0)" = 0 ] || e2e_fail "hunt-smoothed: the first rectangle's top and bottom edges show"
turns hunt-smoothed
e2e_escape_exits_zero hunt-smoothed
[ ! -s "$E2E_TMP/hunt-smoothed.out" ] || e2e_fail "hunt-smoothed wrote to standard output"

echo "hunt-shaded, hunt-wireframe, hunt-smoothed: ok"
