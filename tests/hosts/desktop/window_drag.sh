#!/usr/bin/env bash
# Starts the real desktop application on a virtual X server, drags beads of the units column
# with xdotool and reads the board's value from the application's log: a one-bead pushed up to
# the bar counts 1, the five-bead pulled down to it adds 5. Then the window is resized to a
# letterboxed shape and the one-bead is pulled back down, which leaves 5.
# Usage: window_drag.sh path/to/zorvella
set -euo pipefail

binary=$1
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- application log ---" >&2
  cat "$work/log" >&2 || true
  exit 1
}

# Waits up to 20 s for a line matching $1 in the log, after line $2; prints the line.
await_log() {
  local pattern=$1 after=${2:-0} line
  for _ in $(seq 200); do
    line=$(tail -n +"$((after + 1))" "$work/log" | grep -E -m1 "$pattern" || true)
    if [ -n "$line" ]; then
      echo "$line"
      return 0
    fi
    kill -0 "$app_pid" 2>/dev/null || fail "the application exited while waiting for '$pattern'"
    sleep 0.1
  done
  fail "no log line '$pattern'"
}

log_lines() { wc -l < "$work/log"; }

# Presses at (x, y) in the window, moves by dy in small steps, releases. A bead follows a finger
# that a frame saw go down on it and a later frame saw move, so each edge waits for the frame
# that took it: however slow the frames are, the press, the moves and the lift never reach the
# application in one.
drag() {
  local x=$1 y=$2 dy=$3 steps=10 i mark
  xdotool mousemove --window "$window" "$x" "$y"
  mark=$(log_lines)
  xdotool mousedown 1
  await_log "touch 0 began at $x $y$" "$mark" >/dev/null
  mark=$(log_lines)
  for i in $(seq $steps); do
    xdotool mousemove --window "$window" "$x" "$((y + dy * i / steps))"
  done
  await_log "touch 0 moved at $x $((y + dy))$" "$mark" >/dev/null
  xdotool mouseup 1
}

# Waits, after line $1, until a frame of the window's present size is on the screen: the window
# is mapped at that size, start-up is over (its first frame draws every glyph, slowly under
# load), and the latest bead positions logged are where the beads are drawn.
await_presented() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  await_log "frame presented at ${WIDTH}x${HEIGHT}$" "$1" >/dev/null
}

# The bead's point in the window from the latest "board <bead> at X Y" line: the frame of the
# window's present size logged it.
bead_point() {
  grep -E "board $1 at " "$work/log" | tail -1 | sed -E 's/.* at ([0-9-]+) ([0-9-]+)$/\1 \2/'
}

display=""
for n in $(seq 90 160); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A leak report from the X and GL libraries at exit is not the application's concern here.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$binary" --data-dir "$work/data" --log-board >"$work/log" 2>&1 &
app_pid=$!
await_log "board value 0" >/dev/null
window=$(xdotool search --sync --onlyvisible --name '^Zorvella$' | head -1)
[ -n "$window" ] || fail "no window named Zorvella"
await_presented 0
step=$((HEIGHT / 16))  # about 80 units of the 1280-unit-high reference space

read -r x y < <(bead_point one-bead)
mark=$(log_lines)
drag "$x" "$y" "-$step"
await_log "board value 1$" "$mark" >/dev/null

read -r x y < <(bead_point five-bead)
mark=$(log_lines)
drag "$x" "$y" "$step"
await_log "board value 6$" "$mark" >/dev/null

# A wide window letterboxes the board; the touches must still land on the beads.
mark=$(log_lines)
xdotool windowsize --sync "$window" 900 700
await_presented "$mark"
read -r x y < <(bead_point one-bead)
step=$((HEIGHT / 16))
# The logged point is where the bead is now: against the bar.
mark=$(log_lines)
drag "$x" "$y" "$step"
await_log "board value 5$" "$mark" >/dev/null

grep -E "zorvella: (error|warning):" "$work/log" && fail "the log has errors or warnings"
echo "PASS: dragged beads to 1, 6 and, letterboxed, back to 5"
