# hunt-glyphs, hunt-squares, hunt-outline, hunt-scribble and hunt-strokes for real: each
# starts, shows its own look of the start view (the left half faces a wall one unit away,
# the right half the far wall), walks up to the wall when Up is held, and ends with status 0 on
# Escape; without a display each exits 1 with its message.
source "$(dirname "$0")/lib.sh"

# The lit pixels of a screenshot above the score markers (rows 0 to 459), one "x y r g b"
# line each.
lit_pixels() {
  convert "$1" -depth 8 txt:- | awk -F'[,:() ]+' '
    NR > 1 && $2 < 460 {
      r = $3; g = ($4 == "" || $4 ~ /#/) ? $3 : $4; b = ($5 == "" || $5 ~ /#/) ? $3 : $5
      if (r + g + b > 0) print $1, $2, r, g, b
    }'
}

# Counts the lit pixels (read from standard input) for which the awk condition holds.
count_where() {
  awk "BEGIN { n = 0 } $1 { n++ } END { print n }"
}

# The first lit row right of pixel column 360 (the far wall's top), or 460 if none.
far_wall_top() {
  awk 'BEGIN { t = 460 } $1 >= 360 && $2 < t { t = $2 } END { print t }' "$1"
}

e2e_start_display
for name in hunt-glyphs hunt-squares hunt-outline hunt-scribble hunt-strokes; do
  e2e_no_display_exits_one "$name"

  e2e_launch "$name"
  e2e_shot "$E2E_TMP/start.png"
  e2e_shot "$E2E_TMP/again.png"
  lit_pixels "$E2E_TMP/start.png" >"$E2E_TMP/start.txt"
  total=$(wc -l <"$E2E_TMP/start.txt")
  left=$(count_where '$1 < 320' <"$E2E_TMP/start.txt")
  white=$(count_where '$3 == 255 && $4 == 255 && $5 == 255' <"$E2E_TMP/start.txt")
  right=$(count_where '$1 >= 360' <"$E2E_TMP/start.txt")
  [ "$right" -gt 0 ] || e2e_fail "$name: the far wall does not show"

  case $name in
    hunt-glyphs)
      # White characters 8 pixels wide: the last two pixel columns of every column slot
      # stay black; the near wall is a dense field of "x".
      [ "$white" -eq "$total" ] || e2e_fail "$name: $((total - white)) pixels are not white"
      slack=$(count_where '$1 % 10 >= 8' <"$E2E_TMP/start.txt")
      [ "$slack" -eq 0 ] || e2e_fail "$name: $slack pixels in the last two columns of a slot"
      [ "$left" -gt 30000 ] || e2e_fail "$name: the near wall shows only $left pixels"
      ;;
    hunt-squares)
      # Grey squares by distance (red ones where the target block stands) that almost
      # cover the near wall, jittered anew every frame.
      odd=$(count_where '!(($3 == $4 && $4 == $5 && $3 <= 128) || ($3 == 255 && $4 == 0 && $5 == 0))' <"$E2E_TMP/start.txt")
      [ "$odd" -eq 0 ] || e2e_fail "$name: $odd pixels neither grey nor red"
      [ "$left" -gt 100000 ] || e2e_fail "$name: the near wall shows only $left pixels"
      e2e_differ "$E2E_TMP/start.png" "$E2E_TMP/again.png" || e2e_fail "$name: the squares stand still"
      ;;
    hunt-outline)
      # The near wall's columns are only their side edges, every tenth pixel column, full
      # height; the picture is steady.
      [ "$white" -eq "$total" ] || e2e_fail "$name: $((total - white)) pixels are not white"
      [ "$left" -eq $((32 * 460)) ] || e2e_fail "$name: near wall has $left pixels, want $((32 * 460))"
      off=$(count_where '$1 < 320 && $1 % 10 != 0' <"$E2E_TMP/start.txt")
      [ "$off" -eq 0 ] || e2e_fail "$name: $off near-wall pixels off the side edges"
      e2e_differ "$E2E_TMP/start.png" "$E2E_TMP/again.png" && e2e_fail "$name: the outline moves by itself"
      ;;
    hunt-scribble)
      # White outlines whose ends wander: near-vertical side edges that leave the tenth
      # pixel columns, different in every frame.
      [ "$white" -eq "$total" ] || e2e_fail "$name: $((total - white)) pixels are not white"
      off=$(count_where '$1 < 320 && $1 % 10 != 0' <"$E2E_TMP/start.txt")
      [ "$off" -gt 1000 ] || e2e_fail "$name: the side edges do not wander ($off pixels)"
      e2e_differ "$E2E_TMP/start.png" "$E2E_TMP/again.png" || e2e_fail "$name: the outlines stand still"
      ;;
    hunt-strokes)
      # Only top and bottom strokes: the near wall's lie far off the screen, so the left
      # half is black; the far wall's strokes wander in every frame.
      [ "$white" -eq "$total" ] || e2e_fail "$name: $((total - white)) pixels are not white"
      [ "$left" -eq 0 ] || e2e_fail "$name: $left pixels lit in front of the near wall"
      e2e_differ "$E2E_TMP/start.png" "$E2E_TMP/again.png" || e2e_fail "$name: the strokes stand still"
      ;;
  esac

  # Walking up to the far wall (the player stays in the start cell all the way, so no
  # target block can come between): its columns grow past the top of the screen, and
  # the strokes of hunt-strokes leave the screen altogether.
  e2e_hold Up 0.6
  e2e_shot "$E2E_TMP/near.png"
  lit_pixels "$E2E_TMP/near.png" >"$E2E_TMP/near.txt"
  before=$(far_wall_top "$E2E_TMP/start.txt")
  after=$(far_wall_top "$E2E_TMP/near.txt")
  if [ "$name" = hunt-strokes ]; then
    [ "$after" -eq 460 ] || e2e_fail "$name: holding Up left a stroke on row $after"
  else
    [ "$after" -le $((before - 10)) ] || e2e_fail "$name: holding Up left the wall's top at row $after (was $before)"
  fi

  e2e_escape_exits_zero "$name"
  echo "$name: ok (far wall's top row $before, then $after)"
done
