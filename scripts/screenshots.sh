#!/bin/bash
# Starts each program under a private Xvfb, plays a short fixed key sequence and writes a
# screenshot of its window to docs/<program>.png (640x480).
#   scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$here/docs}
source "$here/tests/e2e/lib.sh" "$build"
mkdir -p "$out"

programs="hunt-edges hunt-glyphs hunt-squares hunt-outline hunt-scribble hunt-strokes
          hunt-flicker hunt-stripes hunt-shaded hunt-wireframe hunt-smoothed fog-chase"

e2e_start_display
status=0
for p in $programs; do
  if [ ! -x "$build/$p" ]; then
    echo "screenshots: $p is not built" >&2
    status=1
    continue
  fi
  e2e_launch "$p"
  # Turn a little right, toward the corridor that runs down from the start cell.
  e2e_hold Right 0.1
  sleep 0.3
  window=$(xdotool search --name "^$p\$" | head -n1)
  import -window "$window" -define png:compression-level=9 "$out/$p.png"
  e2e_escape_exits_zero "$p"
  echo "screenshots: $out/$p.png"
done
exit $status
