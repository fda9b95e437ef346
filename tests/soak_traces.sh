# A trace must never kill its program: the soak runs with standard output closed, then
# into a reader that takes three bytes and goes away; both must end with status 0.
#   soak_traces.sh SOAK PROGRAM FRAMES
set -u
soak=$1 program=$2 frames=$3

"$soak" "$program" "$frames" >&- || { echo "FAIL: $program with standard output closed: status $?" >&2; exit 1; }

"$soak" "$program" "$frames" | head -c 3 >/dev/null
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || { echo "FAIL: $program into a reader that went away: status $status" >&2; exit 1; }
echo "$program: trace survives a closed standard output and a reader that goes away"
