# hunt-flicker and hunt-stripes for real under Xvfb: each shows its own look of the start
# view, answers a held arrow key, ends with status 0 on Escape, and exits 1 with no display.
source "$(dirname "$0")/lib.sh"

# Lit fraction of a part of a screenshot: crop WxH+X+Y.
lit_in() {
  convert "$1" -crop "$2" +repage "$E2E_TMP/crop.png"
  e2e_lit_fraction "$E2E_TMP/crop.png"
}

# Number of pixel columns of a crop that are wholly black / wholly lit.
columns_black() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 0 -scale "${2%%x*}x1!" -depth 8 txt:- |
    grep -c 'gray(0)'
}
columns_lit() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 0 -scale "${2%%x*}x1!" -depth 8 txt:- |
    grep -cE 'gray\((255|100%)\)'
}

above() { awk "BEGIN { exit !($1 > $2) }"; }

e2e_no_display_exits_one hunt-flicker
e2e_no_display_exits_one hunt-stripes
e2e_start_display

# hunt-flicker: the left half faces a wall one unit away; about a third of its columns
# are drawn from top to bottom and the others left black, a new third every frame.
e2e_launch hunt-flicker
for i in 1 2 3; do
  e2e_shot "$E2E_TMP/flicker$i.png"
  sleep 0.1
done
e2e_differ "$E2E_TMP/flicker1.png" "$E2E_TMP/flicker2.png" || e2e_fail "hunt-flicker: two frames alike"
full=0 dark_top=0
for i in 1 2 3; do
  left=$(lit_in "$E2E_TMP/flicker$i.png" 320x480+0+0)
  above "$left" 0.03 && above 0.8 "$left" || e2e_fail "hunt-flicker: left half $left lit, want about a third"
  [ "$(columns_black "$E2E_TMP/flicker$i.png" 320x480+0+0)" -gt 0 ] || e2e_fail "hunt-flicker: no black gap"
  [ "$(columns_lit "$E2E_TMP/flicker$i.png" 320x480+0+0)" -gt 0 ] && full=1
  # The right half sees the far wall only: its top rows stay black (but for the one frame
  # in which a new block lands on the player's own cell and every column is drawn red).
  [ "$(lit_in "$E2E_TMP/flicker$i.png" 320x10+320+0)" = "0" ] && dark_top=$((dark_top + 1))
done
[ "$dark_top" -ge 2 ] || e2e_fail "hunt-flicker: far wall reaches the top"
[ "$full" = 1 ] || e2e_fail "hunt-flicker: no column drawn from top to bottom"
# Walking up to the wall ahead brings it near: the right half's columns reach the top.
e2e_hold Up 0.5
near=0
for i in 1 2 3; do
  e2e_shot "$E2E_TMP/near$i.png"
  above "$(lit_in "$E2E_TMP/near$i.png" 320x10+320+0)" 0 && near=1
  sleep 0.1
done
[ "$near" = 1 ] || e2e_fail "hunt-flicker: holding Up did not bring the wall near"
e2e_escape_exits_zero hunt-flicker
echo "hunt-flicker: ok"

# hunt-stripes: walls stay black; the near wall on the left shows only the one-row ceiling
# strips of the even columns along the top edge, the far wall on the right full strips.
e2e_launch hunt-stripes
e2e_shot "$E2E_TMP/stripes.png"
[ "$(lit_in "$E2E_TMP/stripes.png" 600x1+40+240)" = "0" ] || e2e_fail "hunt-stripes: a wall is painted"
[ "$(lit_in "$E2E_TMP/stripes.png" 280x478+40+1)" = "0" ] || e2e_fail "hunt-stripes: near wall shows more than the top row"
top=$(lit_in "$E2E_TMP/stripes.png" 280x1+40+0)
above "$top" 0.4 && above 0.7 "$top" || e2e_fail "hunt-stripes: top row $top lit, want every other strip"
above "$(lit_in "$E2E_TMP/stripes.png" 300x100+330+0)" 0.3 || e2e_fail "hunt-stripes: no ceiling strips on the right"
above "$(lit_in "$E2E_TMP/stripes.png" 300x100+330+380)" 0.3 || e2e_fail "hunt-stripes: no floor strips on the right"
e2e_hold Up 0.5
e2e_shot "$E2E_TMP/stripes-near.png"
e2e_differ "$E2E_TMP/stripes.png" "$E2E_TMP/stripes-near.png" || e2e_fail "hunt-stripes: holding Up changed nothing"
# Up against the wall ahead, the right half's floor strips lie below the buffer.
[ "$(lit_in "$E2E_TMP/stripes-near.png" 300x100+330+380)" = "0" ] || e2e_fail "hunt-stripes: floor strips still show near the wall"
e2e_escape_exits_zero hunt-stripes
echo "hunt-stripes: ok"
