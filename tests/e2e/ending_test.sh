# How a program ends other than by Escape, for a block hunt program and for fog-chase (each
# has its own loop): an interrupt, a termination, a hang-up or a quit, during play or
# during set-up, ends it by that same signal and nothing is said (a hang-up ignored from
# the start, as under nohup, stays ignored), even when the program is stuck on a frozen
# display or (hunt-shaded) on a trace reader that stopped reading; the window's close
# button ends it with status 0; a display that goes away ends it within two seconds with
# status 1 and one line; an unreachable display is named in the set-up line.
# Usage: ending_test.sh BUILD_DIR [PROGRAM...]   (hunt-edges and fog-chase if none named)
source "$(dirname "$0")/lib.sh"

# A quit dumps core where core dumps are enabled: none are left behind here.
ulimit -c 0

programs=("${@:2}")
[ ${#programs[@]} -gt 0 ] || programs=(hunt-edges fog-chase)

# Checks the status and what the program said on standard error (nothing, or one line).
expect() {
  local p=$1 when=$2 want=$3 line=${4:-}
  [ "$status" = "$want" ] || e2e_fail "$p, $when: status $status, want $want ($(head -c 300 "$E2E_TMP/$p.err"))"
  if [ -z "$line" ]; then
    [ -s "$E2E_TMP/$p.err" ] && e2e_fail "$p, $when: said $(head -c 300 "$E2E_TMP/$p.err")"
  else
    [ "$(cat "$E2E_TMP/$p.err")" = "$line" ] || e2e_fail "$p, $when: said '$(cat "$E2E_TMP/$p.err")', want '$line'"
  fi
  return 0
}

# Copies of one program, each sent a case's signals where it cannot come round to its loop
# test. A case is one signal, or two joined by '+', the second sent 0.2 s after the first.
# `copies` maps each case to its copy's pid; a copy's output is $E2E_TMP/<program>.<case>.out
# and .err.
declare -A copies=()
trap 'kill -CONT "$E2E_XVFB_PID" 2>/dev/null; kill -KILL "${copies[@]}" 2>/dev/null; e2e_cleanup' EXIT

start_copies() {
  local p=$1 c
  for c in "${@:2}"; do
    "$E2E_BUILD/$p" >"$E2E_TMP/$p.$c.out" 2>"$E2E_TMP/$p.$c.err" &
    copies[$c]=$!
  done
}

# Sends the copies their signals. Each must end by its last signal, silently, within two
# seconds of its first; a second signal ends its copy at once, without the grace the
# first one gives an orderly end.
end_copies() {
  local p=$1 when=$2 c
  for c in "${!copies[@]}"; do kill "-${c%+*}" "${copies[$c]}"; done
  sleep 0.2
  for c in "${!copies[@]}"; do [[ $c = *+* ]] && kill "-${c#*+}" "${copies[$c]}"; done
  sleep 0.5
  for c in "${!copies[@]}"; do
    if [[ $c = *+* ]] && kill -0 "${copies[$c]}" 2>/dev/null; then
      e2e_fail "$p, $when, SIG${c/+/ then SIG}: still running 0.5 s after the second signal"
    fi
  done
  sleep 1.3
  for c in "${!copies[@]}"; do
    E2E_PID=${copies[$c]}
    e2e_end_status 0
    expect "$p.$c" "$when, SIG${c/+/ then SIG}" $((128 + $(kill -l "${c#*+}")))
  done
  copies=()
}

# A display number that no server holds.
free_display() {
  local n=77
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo ":$n"
}

for p in "${programs[@]}"; do
  e2e_start_display

  # Each signal during play. Before the termination, fog-chase runs past its first fog
  # move: the digit it wrote must reach standard output, as it does when Escape ends it.
  for sig in INT TERM HUP QUIT; do
    e2e_launch "$p"
    [ "$p$sig" = fog-chaseTERM ] && sleep 2
    kill "-$sig" "$E2E_PID"
    e2e_end_status 2
    expect "$p" "SIG$sig during play" $((128 + $(kill -l "$sig")))
    if [ "$p$sig" = fog-chaseTERM ]; then
      [[ "$(cat "$E2E_TMP/$p.out")" =~ ^[123]+$ ]] || e2e_fail "$p, SIG$sig: trace '$(cat "$E2E_TMP/$p.out")' was lost"
    fi
  done

  # Each signal at moments from the program's first instants to its first frames, the
  # program started as from a terminal: a script's background job ignores SIGINT, and
  # one that came before the program takes the signal over would be lost. The moments
  # count from the program's start, not from the shell's fork.
  program=$(readlink -f "$E2E_BUILD/$p")
  for sig in INT TERM HUP; do
    for delay in 0.01 0.05 0.1 0.2 0.4; do
      env --default-signal=INT "$program" >"$E2E_TMP/$p.out" 2>"$E2E_TMP/$p.err" &
      E2E_PID=$!
      until [ "$(readlink "/proc/$E2E_PID/exe")" = "$program" ] || ! kill -0 "$E2E_PID" 2>/dev/null; do :; done
      sleep "$delay"
      kill "-$sig" "$E2E_PID"
      e2e_end_status 2
      expect "$p" "SIG$sig ${delay}s after start" $((128 + $(kill -l "$sig")))
    done
  done

  # The display stops answering (a stalled network) during play, then during set-up: the
  # program waits on it, and a stop signal still ends it.
  start_copies "$p" INT TERM HUP QUIT INT+TERM
  for _ in $(seq 200); do
    [ "$(xdotool search --name "^$p\$" 2>/dev/null | wc -l)" -ge ${#copies[@]} ] && break
    sleep 0.05
  done
  sleep 0.5
  kill -STOP "$E2E_XVFB_PID"
  sleep 0.3
  end_copies "$p" "display frozen during play"
  kill -CONT "$E2E_XVFB_PID"
  kill -STOP "$E2E_XVFB_PID"
  start_copies "$p" INT TERM
  sleep 0.5
  end_copies "$p" "display frozen during set-up"
  kill -CONT "$E2E_XVFB_PID"

  # Started under nohup, the program stays deaf to hang-ups; termination still ends it.
  (trap '' HUP; exec "$E2E_BUILD/$p" >"$E2E_TMP/$p.out" 2>"$E2E_TMP/$p.err") &
  E2E_PID=$!
  sleep 0.5
  kill -HUP "$E2E_PID"
  sleep 0.5
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "$p under nohup ended on a hang-up"
  kill -TERM "$E2E_PID"
  e2e_end_status 2
  expect "$p" "SIGTERM under nohup" 143

  # The close button, as a window manager reports it.
  e2e_launch "$p"
  for window in $(xdotool search --name "^$p\$"); do
    "$E2E_BUILD/wm_close" "$window" || e2e_fail "could not send the close request"
  done
  e2e_end_status 2
  expect "$p" "close button" 0

  # The display goes away at some moment of play: killed outright or asked to end.
  for run in $(seq 10); do
    [ $run -gt 1 ] && e2e_start_display
    e2e_launch "$p"
    sleep "0.$((RANDOM % 5))"
    if [ $((run % 2)) -eq 0 ]; then kill -KILL "$E2E_XVFB_PID"; else kill -TERM "$E2E_XVFB_PID"; fi
    { wait "$E2E_XVFB_PID"; } 2>/dev/null
    E2E_XVFB_PID=
    e2e_end_status 2
    expect "$p" "display gone (run $run)" 1 "$p: lost the display $DISPLAY"
  done

  # A display that cannot be reached.
  unreachable=$(free_display)
  DISPLAY=$unreachable "$E2E_BUILD/$p" >/dev/null 2>"$E2E_TMP/$p.err"
  status=$?
  expect "$p" "DISPLAY=$unreachable" 1 "$p: cannot initialise the Allegro library: cannot connect to display $unreachable"

  echo "$p: ok"
done

# A trace reader that holds the pipe open and never reads: once the pipe is full (about
# 5 s of hunt-shaded, the fastest trace) the game waits in its write, and a stop signal
# still ends it. Each copy's .out is a FIFO held open here.
e2e_start_display
stalled=(INT TERM QUIT)
for c in "${stalled[@]}"; do
  mkfifo "$E2E_TMP/hunt-shaded.$c.out"
  exec {fd}<>"$E2E_TMP/hunt-shaded.$c.out"
done
start_copies hunt-shaded "${stalled[@]}"
# True while the program's main thread waits in a write to a full pipe (the kernel's name for
# that wait is pipe_write, or anon_pipe_write on newer kernels).
waits_on_pipe() { [[ $(cat "/proc/$1/wchan" 2>/dev/null) = *pipe_write ]]; }
for c in "${!copies[@]}"; do
  for _ in $(seq 300); do
    waits_on_pipe "${copies[$c]}" && break
    sleep 0.05
  done
  waits_on_pipe "${copies[$c]}" || e2e_fail "hunt-shaded, SIG$c: never waited on its full pipe"
done
end_copies hunt-shaded "trace reader stalled"
echo "hunt-shaded, trace reader stalled: ok"
