#!/usr/bin/env bash
# ZOLTRANE on displays that fail it:
# - a display that takes the connection and never answers (a socket that only
#   accepts): no window, the program says why, and the session runs to its
#   end as without a display, at most 10 s later;
# - its window destroyed by another client in mid-session: the session ends as
#   a closed window does (WINDOW CLOSED, status 0), without Xlib's raw message;
# - the X server stopped (SIGSTOP) in mid-session: the program ends within a
#   few seconds with its own message, the page shown last in ZOLTRANE.PNG.
# The last two need Xvfb and xdotool; without them they are skipped.
# Usage: zoltrane_display_faults_test.sh PROGRAM CASES [SUPPRESSIONS]
#   SUPPRESSIONS the leak checker's suppressions for the window's libraries.
set -u
program=$(realpath "$1") cases=$(realpath "$2")
if [ -n "${3:-}" ]; then
  export LSAN_OPTIONS="suppressions=$(realpath "$3"):print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
here=$(cd "$(dirname "$0")" && pwd)
unset ZOLTRANE_NO_WINDOW WAYLAND_DISPLAY DISPLAY
command -v python3 >/dev/null || { echo "no python3: skipped"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -CONT "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap '' PIPE  # a session that has ended takes no more answers
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# A display number nobody uses here.
free_display() {
  local n
  for n in $(seq $((7000 + $$ % 900)) 7999); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] ||
      grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix || { echo "$n"; return; }
  done
}
input=$cases/north_polar_session.in expected=$cases/north_polar_session.out

# --- a display that never answers --------------------------------------------
mkdir "$work/silent" && cd "$work/silent" || exit 1
start=$(now_ms)
ZOLTRANE_NO_WINDOW=1 timeout 60 "$program" <"$input" >alone.out 2>alone.err
alone_ms=$(( $(now_ms) - start ))
rm -f ZOLTRANE.PNG STAR2000
n=$(free_display)
python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind("\0/tmp/.X11-unix/X" + sys.argv[1])
s.listen(64)
held = []
while True:
    held.append(s.accept()[0])
' "$n" &
pids+=($!)
for _ in $(seq 50); do grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix && break; sleep 0.1; done
start=$(now_ms)
DISPLAY=:$n timeout 60 "$program" <"$input" >out 2>err
status=$?
silent_ms=$(( $(now_ms) - start ))
want="$(basename "$program"): no chart window (the display :$n does not answer); the chart is in ZOLTRANE.PNG"
[ "$status" = 0 ] || fail "silent display: status $status"
[ "$(cat err)" = "$want" ] || fail "silent display: standard error is not '$want': $(cat err)"
cmp -s out "$expected" || fail "silent display: the screen differs from the case's"
[ -s ZOLTRANE.PNG ] || fail "silent display: no ZOLTRANE.PNG"
[ "$silent_ms" -le $((alone_ms + 10000)) ] ||
  fail "silent display: $silent_ms ms, more than 10 s over the $alone_ms ms without a display"
echo "silent display: $silent_ms ms (without a display $alone_ms ms)"

# --- a real server --------------------------------------------------------------
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "no Xvfb or xdotool: the window's faults are skipped"
  [ $failures = 0 ]
  exit
fi
n=$(free_display)
Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
pids+=("$server")
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$n" ] || { echo "FAIL: Xvfb :$n did not start"; exit 1; }
export DISPLAY=:$n
to_list=$'\n3\n15\n1992\n40\n0\n-70\n0\n16\n0\n0\n90\nS\n'
rest=$'\n56\nY\n\n53\nN\nY\n\n291\nN\nY\n'

# Starts the session with its answers to the list's pause and waits for the
# window; sets `session` (the program's pid) and `window` (its id).
start_session() {
  local dir=$1
  mkdir "$dir" && cd "$dir" || exit 1
  mkfifo in
  ( timeout 60 "$program" <in >out 2>err; echo $? >status ) &
  session=$!
  exec 8>in
  printf '%s' "$to_list" >&8
  window=
  for _ in $(seq 100); do
    window=$(timeout 5 xdotool search --name '^ZOLTRANE$' 2>/dev/null | head -1)
    [ -n "$window" ] && grep -q "PRESS SPACE BAR" out 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$dir: the window never showed the list"
  return 1
}

# Destroyed by another client.
if start_session "$work/destroyed"; then
  python3 "$here/support/destroy_window.py" "$window" || fail "the window could not be destroyed"
  sleep 0.3
  printf '%s' "$rest" >&8 2>/dev/null
fi
exec 8>&-
wait "$session"
[ "$(cat status 2>/dev/null)" = 0 ] || fail "destroyed window: status $(cat status 2>/dev/null)"
[ "$(tail -n 1 out)" = "WINDOW CLOSED" ] || fail "destroyed window: the screen ends: $(tail -n 2 out)"
if [ -s err ]; then fail "destroyed window: standard error:"; cat err; fi

# The server stopped.
if start_session "$work/stopped"; then
  kill -STOP "$server"
  start=$(now_ms)
  printf '%s' "$rest" >&8
fi
exec 8>&-
wait "$session"
stopped_ms=$(( $(now_ms) - start ))
kill -CONT "$server"
want="$(basename "$program"): the display does not answer; the last page is in ZOLTRANE.PNG; session ended"
[ "$(cat status 2>/dev/null)" = 1 ] || fail "stopped server: status $(cat status 2>/dev/null), expected 1"
[ "$(cat err)" = "$want" ] || fail "stopped server: standard error is not '$want': $(cat err)"
[ -s ZOLTRANE.PNG ] || fail "stopped server: no ZOLTRANE.PNG"
[ "$stopped_ms" -lt 10000 ] || fail "stopped server: ended after $stopped_ms ms"
echo "stopped server: ended after $stopped_ms ms"

[ $failures = 0 ] && echo "ZOLTRANE copes with a silent display, a destroyed window and a stopped server"
[ $failures = 0 ]
