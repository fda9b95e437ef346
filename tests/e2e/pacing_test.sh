# Frame pacing under Xvfb: each program, started for real, keeps 55 to 65 frames a second
# for 5 seconds and spends under a quarter of the wall time on the CPU. Frames are counted
# as the main thread's waits for the end of its frame period (one per frame while a frame
# takes less than its period). Skipped in the sanitizer build, whose timings mean nothing.
source "$(dirname "$0")/lib.sh"

grep -q '^SANITIZE:BOOL=ON' "$E2E_BUILD/CMakeCache.txt" && { echo "skipped: sanitizer build"; exit 77; }

e2e_start_display
ticks=$(getconf CLK_TCK)
failed=0
for p in hunt-edges hunt-glyphs hunt-squares hunt-outline hunt-scribble hunt-strokes \
         hunt-flicker hunt-stripes hunt-shaded hunt-wireframe hunt-smoothed fog-chase; do
  [ -x "$E2E_BUILD/$p" ] || continue
  e2e_launch "$p"
  cpu0=$(awk '{ print $14 + $15 }' "/proc/$E2E_PID/stat")
  strace -c -e trace=clock_nanosleep,nanosleep -p "$E2E_PID" -o "$E2E_TMP/strace" &
  tracer=$!
  sleep 5
  kill -INT "$tracer"
  wait "$tracer" 2>/dev/null
  cpu1=$(awk '{ print $14 + $15 }' "/proc/$E2E_PID/stat")
  frames=$(awk '$NF ~ /nanosleep/ { n += $4 } END { print n + 0 }' "$E2E_TMP/strace")
  fps=$(awk "BEGIN { printf \"%.1f\", $frames / 5 }")
  cpu=$(awk "BEGIN { printf \"%.3f\", ($cpu1 - $cpu0) / $ticks / 5 }")
  echo "$p: $fps frames a second, CPU $cpu of wall time"
  awk "BEGIN { exit !($fps >= 55 && $fps <= 65) }" || { echo "FAIL: $p frame rate $fps" >&2; failed=1; }
  awk "BEGIN { exit !($cpu < 0.25) }" || { echo "FAIL: $p CPU $cpu" >&2; failed=1; }
  e2e_escape_exits_zero "$p"
done
exit $failed
