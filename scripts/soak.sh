#!/bin/bash
# Long soak of all twelve programs in the sanitizer build: FRAMES frames each (200,000 by
# default) headless with random held keys, then the two trace programs again with
# standard output closed and into a reader that goes away. Stops at the first finding.
#   scripts/soak.sh [FRAMES]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
frames=${1:-200000}
"$here/scripts/setup.sh" --tests
soak="$here/build-sanitize/soak"
for p in hunt-edges hunt-glyphs hunt-squares hunt-outline hunt-scribble hunt-strokes \
         hunt-flicker hunt-stripes hunt-shaded hunt-wireframe hunt-smoothed fog-chase; do
  "$soak" "$p" "$frames" >/dev/null
done
for p in hunt-shaded fog-chase; do
  bash "$here/tests/soak_traces.sh" "$soak" "$p" "$frames"
done
echo "soak: all twelve programs ran $frames frames with no finding"
