# The screenshot script for the README: twelve images of 640x480, none of them blank.
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: $0 BUILD_DIR}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bash "$here/scripts/screenshots.sh" "$build" "$out" >/dev/null || { echo "FAIL: screenshot script failed" >&2; exit 1; }
count=0
for png in "$out"/*.png; do
  size=$(identify -format '%wx%h' "$png")
  [ "$size" = "640x480" ] || { echo "FAIL: $png is $size" >&2; exit 1; }
  lit=$(convert "$png" -colorspace Gray -threshold 0 -format '%[fx:mean]' info:)
  [ "$lit" != "0" ] || { echo "FAIL: $png is blank" >&2; exit 1; }
  count=$((count + 1))
done
[ "$count" -eq 12 ] || { echo "FAIL: $count screenshots, want 12" >&2; exit 1; }
echo "screenshots: twelve non-blank 640x480 images"
