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

# Presses at (x, y) in the window, moves by dy in small steps, releases.
drag() {
  local x=$1 y=$2 dy=$3 steps=10 i
  xdotool mousemove --window "$window" "$x" "$y"
  sleep 0.1
  xdotool mousedown 1
  for i in $(seq $steps); do
    xdotool mousemove --window "$window" "$x" "$((y + dy * i / steps))"
    sleep 0.03
  done
  sleep 0.1
  xdotool mouseup 1
}

# The bead's point in the window from the latest "board <bead> at X Y" line after line $2.
bead_point() { await_log "board $1 at " "$2" | sed -E 's/.* at ([0-9-]+) ([0-9-]+)$/\1 \2/'; }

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
eval "$(xdotool getwindowgeometry --shell "$window")"
step=$((HEIGHT / 16))  # about 80 units of the 1280-unit-high reference space

read -r x y < <(bead_point one-bead 0)
mark=$(log_lines)
drag "$x" "$y" "-$step"
await_log "board value 1$" "$mark" >/dev/null

read -r x y < <(bead_point five-bead 0)
mark=$(log_lines)
drag "$x" "$y" "$step"
await_log "board value 6$" "$mark" >/dev/null

# A wide window letterboxes the board; the touches must still land on the beads.
mark=$(log_lines)
xdotool windowsize "$window" 900 700
read -r x y < <(bead_point one-bead "$mark")
eval "$(xdotool getwindowgeometry --shell "$window")"
step=$((HEIGHT / 16))
# The logged point is where the bead is now: against the bar.
mark=$(log_lines)
drag "$x" "$y" "$step"
await_log "board value 5$" "$mark" >/dev/null

grep -E "zorvella: (error|warning):" "$work/log" && fail "the log has errors or warnings"
echo "PASS: dragged beads to 1, 6 and, letterboxed, back to 5"
