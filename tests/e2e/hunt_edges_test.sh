# hunt-edges for real: the start view shows the far wall's edges, holding an arrow key
# changes the picture, Escape ends it with status 0; without a display it exits 1.
source "$(dirname "$0")/lib.sh"

e2e_no_display_exits_one hunt-edges

e2e_start_display
e2e_launch hunt-edges
e2e_shot "$E2E_TMP/start.png"
lit=$(e2e_lit_fraction "$E2E_TMP/start.png")
awk "BEGIN { exit !($lit > 0.001) }" || e2e_fail "start view is blank ($lit lit)"
# The left half faces a wall one unit away: nothing shows there above the score markers
# (rows 465 and 475 carry one when the first block landed on the start cell and was
# collected at once).
convert "$E2E_TMP/start.png" -crop 320x460+0+0 +repage "$E2E_TMP/left.png"
[ "$(e2e_lit_fraction "$E2E_TMP/left.png")" = "0" ] || e2e_fail "left half of the start view is not black"

e2e_hold Right 0.3
e2e_shot "$E2E_TMP/turned.png"
e2e_differ "$E2E_TMP/start.png" "$E2E_TMP/turned.png" || e2e_fail "holding Right changed nothing"

e2e_escape_exits_zero hunt-edges
echo "hunt-edges: ok"
