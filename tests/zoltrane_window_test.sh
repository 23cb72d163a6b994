#!/usr/bin/env bash
# ZOLTRANE's chart window, under a virtual X server:
# - answers piped in: at the visible-star list's pause and at the question
#   after a star is marked, the window shows ZOLTRANE.PNG pixel for pixel; the
#   screen text is the transcript case's, word for word, and the run ends as
#   it does without the window;
# - answers typed into the window (standard input a terminal): keys, Enter,
#   Backspace and the key waits reach the console, and the window again shows
#   ZOLTRANE.PNG at the list's pause;
# - closing the window ends the session with the line WINDOW CLOSED and status
#   0, with answers piped or typed; typed, the terminal is told once that the
#   answers go to the window, and what is typed into the terminal meanwhile
#   never reaches the shell after the program;
# - a lost display connection writes the page shown last to ZOLTRANE.PNG and
#   ends with the program's own message (status 1);
# - on a display of 1600 x 1200 the window opens at twice the picture's size,
#   each pixel of the picture a square of 2 x 2;
# - --no-window and ZOLTRANE_NO_WINDOW=1 open no window and load no SDL.
# Without an X server to be had the test is skipped (status 77).
#
# Usage: zoltrane_window_test.sh PROGRAM PROBE CASES SUPPRESSIONS
#   PROGRAM the built zoltrane, PROBE the built zoltrane_window_probe, CASES the
#   folder of zoltrane's transcript cases, SUPPRESSIONS the leak checker's
#   suppressions for the window's libraries (used when built with sanitizers).
# ZOLTRANE_WINDOW_SHOTS, when set, names a folder to keep the screenshots in.
set -u
program=$(realpath "$1") probe=$(realpath "$2") cases=$(realpath "$3") supp=$(realpath "$4")
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset ZOLTRANE_NO_WINDOW WAYLAND_DISPLAY

if [ "${5:-}" != --inside ]; then
  if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
    echo "SKIP: no X server can be had here (xvfb-run and Xvfb are not installed;" \
         "scripts/deps.sh installs them)"
    exit 77
  fi
  if ! probeout=$(timeout 60 xvfb-run -a -s "-screen 0 640x480x24" true 2>&1); then
    echo "SKIP: the virtual X server does not start here: $probeout"
    exit 77
  fi
  command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (scripts/deps.sh installs it)"; exit 1; }
  command -v script >/dev/null || { echo "FAIL: script (util-linux) is missing"; exit 1; }
  exec timeout 600 xvfb-run -a -s "-screen 0 640x480x24" "$0" "$@" --inside
fi

# --- inside the virtual X server ----------------------------------------------
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The answers of the north polar case, to the list's pause, to the question
# after VEGA is marked, and to the end.
to_list=$'\n3\n15\n1992\n40\n0\n-70\n0\n16\n0\n0\n90\nS\n'
to_mark=$'\n56\n'
to_end=$'Y\n\n53\nN\nY\n\n291\nN\nY\n'
if [ "$to_list$to_mark$to_end" != "$(cat "$cases/north_polar_session.in")"$'\n' ]; then
  fail "the answers here are no longer those of north_polar_session.in"
fi

# Waits (at most 30 s) until FILE holds TEXT; fails when it does not.
wait_for() {
  local file=$1 text=$2 what=$3
  for _ in $(seq 300); do
    grep -qF -- "$text" "$file" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$what: '$text' never appeared; the screen ends: $(tail -c 300 "$file" 2>/dev/null | cat -v)"
  return 1
}

# The window against the picture of the same moment; the screenshot kept.
matches() {
  local dir=$1 shot=$2 what=$3 said
  said=$(cd "$dir" && "$probe" match ZOLTRANE ZOLTRANE.PNG 20 "$work/$shot.png")
  [ $? = 0 ] || fail "$what: $said"
  if [ -n "${ZOLTRANE_WINDOW_SHOTS:-}" ] && [ -f "$work/$shot.png" ]; then
    mkdir -p "$ZOLTRANE_WINDOW_SHOTS" && cp "$work/$shot.png" "$ZOLTRANE_WINDOW_SHOTS/"
  fi
}

# Starts zoltrane in a fresh folder, its input the FIFO DIR/in held open on
# descriptor 3 (for piped answers). ARGS go to the program.
start_piped() {
  local dir=$1
  shift
  mkdir -p "$dir" && mkfifo "$dir/in"
  ( cd "$dir" && exec "$program" "$@" <in >out 2>err ) &
  pid=$!
  pids+=("$pid")
  exec 3>"$dir/in"
}

# The end of a run: its status, and its standard error when it must be the
# end-of-input message.
ended() {
  local dir=$1 pid=$2 want=$3 what=$4 status
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$what: still running"
    kill "$pid"
    return
  fi
  wait "$pid"
  status=$?
  [ "$status" = "$want" ] || fail "$what: exit status $status, expected $want; standard error: $(cat "$dir/err")"
  if [ "$want" = 1 ]; then
    [ "$(cat "$dir/err")" = "zoltrane: input ended while a reply was awaited; session ended" ] ||
      fail "$what: standard error is not the end-of-input message: $(cat "$dir/err")"
  elif [ -s "$dir/err" ]; then
    fail "$what: wrote on standard error: $(cat "$dir/err")"
  fi
}

# 1. Answers piped in.
dir=$work/piped
start_piped "$dir"
wait_for "$dir/out" "STRIKE ANY KEY WHEN READY" "piped" &&
  { "$probe" absent ZOLTRANE >/dev/null && fail "piped: no window named ZOLTRANE is open"; }
printf '%s' "$to_list" >&3
wait_for "$dir/out" "THIS COMPLETES THE LIST, TO CONTINUE PRESS SPACE BAR." "piped" &&
  matches "$dir" list "piped, at the list's pause"
printf '%s' "$to_mark" >&3
wait_for "$dir/out" "DO YOU WANT ANOTHER STAR  (Y/N) ? " "piped" &&
  matches "$dir" chart "piped, at the question after VEGA"
printf '%s' "$to_end" >&3
exec 3>&-
ended "$dir" "$pid" 0 "piped"
cmp -s "$dir/out" "$cases/north_polar_session.out" ||
  fail "piped: the screen text differs from north_polar_session.out:
$(diff <(sed 's/\f/^L/g' "$cases/north_polar_session.out") <(sed 's/\f/^L/g' "$dir/out") | head -20)"

# 2. The window closed while a question waits, answers piped.
dir=$work/closed
start_piped "$dir"
printf '%s' "$to_list$to_mark" >&3
if wait_for "$dir/out" "DO YOU WANT ANOTHER STAR  (Y/N) ? " "closed"; then
  "$probe" close ZOLTRANE || fail "closed: the window could not be asked to close"
fi
ended "$dir" "$pid" 0 "closed"
exec 3>&-
closing=$'DO YOU WANT ANOTHER STAR  (Y/N) ? \nWINDOW CLOSED\n'
tail -c ${#closing} "$dir/out" | cmp -s - <(printf '%s' "$closing") ||
  fail "closed: the screen does not end with the question's line and WINDOW CLOSED: $(tail -c 60 "$dir/out" | cat -v)"

# 3. The window turned off: none opens, the session runs as before.
for off in flag variable; do
  dir=$work/off-$off
  if [ $off = flag ]; then start_piped "$dir" --no-window; else
    export ZOLTRANE_NO_WINDOW=1
    start_piped "$dir"
    unset ZOLTRANE_NO_WINDOW
  fi
  if wait_for "$dir/out" "STRIKE ANY KEY WHEN READY" "off by $off"; then
    said=$("$probe" absent ZOLTRANE) || fail "off by $off: $said"
    grep -q libSDL2 "/proc/$pid/maps" && fail "off by $off: SDL is loaded"
  fi
  exec 3>&-
  ended "$dir" "$pid" 1 "off by $off"
done

# 4. Answers typed into the window, standard input a terminal (script gives
# the program one). Keys typed into that terminal while the window holds the
# dialogue must not reach what runs after the program there (a cat, standing
# for the shell).
dir=$work/typed
mkdir -p "$dir" && mkfifo "$dir/hold"
( cd "$dir" && exec script -qfec "$(printf '%q' "$program") 2>err; echo \$? >status; timeout 3 cat >after" out <hold >/dev/null ) &
pid=$!
pids+=("$pid")
exec 3>"$dir/hold"
type_line() { xdotool type --delay 15 -- "$1" && xdotool key Return; }
if wait_for "$dir/out" "STRIKE ANY KEY WHEN READY" "typed"; then
  window=$(xdotool search --name '^ZOLTRANE$' | head -1)
  xdotool windowfocus "$window"
  xdotool key space
  for reply in 3 15 1992 40 0 -70 0 16 0 0 90 S; do type_line "$reply"; done
  if wait_for "$dir/out" "THIS COMPLETES THE LIST, TO CONTINUE PRESS SPACE BAR." "typed"; then
    matches "$dir" typed-list "typed, at the list's pause"
    # Typed into the terminal: taken by nobody.
    printf 'echo typed-into-the-terminal\n' >&3
    # Any key goes on from the pause; 57, Backspace, 6 is the answer 56.
    xdotool key x
    xdotool type --delay 15 57 && xdotool key BackSpace && type_line 6
    wait_for "$dir/out" "VEGA           HC= 41 DEG    24 MIN     ZN= 290 DEG" "typed"
    wait_for "$dir/out" "DO YOU WANT ANOTHER STAR  (Y/N) ? " "typed" &&
      "$probe" close ZOLTRANE
  fi
fi
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { fail "typed: still running"; kill "$pid"; }
exec 3>&-
[ "$(cat "$dir/status" 2>/dev/null)" = 0 ] || fail "typed: exit status $(cat "$dir/status" 2>/dev/null), expected 0"
[ "$(cat "$dir/err")" = "zoltrane: the answers go to the chart window; keys typed here are not taken" ] ||
  fail "typed: standard error is not the one line about the terminal: $(cat "$dir/err")"
grep -qF "LONGITUDE DEGREES, WEST IS MINUS                          ? -70" "$dir/out" ||
  fail "typed: the answer -70 is not on the screen text"
grep -qF "WINDOW CLOSED" "$dir/out" || fail "typed: no WINDOW CLOSED on the screen"
grep -qF "typed-into-the-terminal" "$dir/out" && fail "typed: the terminal echoed what was typed into it"
[ -s "$dir/after" ] && fail "typed: what was typed into the terminal reached the next command: $(cat "$dir/after")"

# A virtual X server of its own for one case, with a screen of that size:
# its process in `server` and its display in `display`; false when it does
# not start.
start_server() {
  Xvfb -displayfd 5 -screen 0 "$2" -nolisten tcp 5>"$work/$1-display" 2>/dev/null &
  server=$!
  pids+=("$server")
  for _ in $(seq 100); do [ -s "$work/$1-display" ] && break; sleep 0.1; done
  [ -s "$work/$1-display" ] || return 1
  display=:$(head -1 "$work/$1-display")
}

# 5. The display lost: a server of its own, ended while the program waits at
# the list's pause, with the picture file taken away just before.
dir=$work/lost
mkdir -p "$dir"
if start_server lost 640x480x24; then
  DISPLAY=$display start_piped "$dir"
  printf '%s' "$to_list" >&3
  if wait_for "$dir/out" "THIS COMPLETES THE LIST, TO CONTINUE PRESS SPACE BAR." "lost"; then
    sleep 0.5
    cp "$dir/ZOLTRANE.PNG" "$work/lost-page.png" && rm "$dir/ZOLTRANE.PNG"
    kill "$server"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then fail "lost: still running"; kill "$pid"; fi
    wait "$pid"
    status=$?
    [ "$status" = 1 ] || fail "lost: exit status $status, expected 1"
    [ "$(cat "$dir/err")" = "zoltrane: the connection to the display was lost; the last page is in ZOLTRANE.PNG; session ended" ] ||
      fail "lost: standard error is not the program's message: $(cat "$dir/err")"
    cmp -s "$dir/ZOLTRANE.PNG" "$work/lost-page.png" ||
      fail "lost: ZOLTRANE.PNG does not hold the page shown last"
    [ "$(tail -c 1 "$dir/out" | od -An -c | tr -d ' ')" = '\n' ] ||
      fail "lost: the screen's last line is not ended"
  fi
  exec 3>&-
else
  fail "lost: a second virtual X server did not start"
fi

# 6. A large display: the window at twice the picture's size, pixel squares.
dir=$work/large
mkdir -p "$dir"
if start_server large 1600x1200x24; then
  large=$display
  DISPLAY=$large start_piped "$dir"
  printf '%s' "$to_list" >&3
  if wait_for "$dir/out" "THIS COMPLETES THE LIST, TO CONTINUE PRESS SPACE BAR." "large"; then
    said=$(cd "$dir" && DISPLAY=$large "$probe" match ZOLTRANE ZOLTRANE.PNG 20 "$work/large.png") ||
      fail "large: $said"
    [[ "$said" == *", 1280x960" ]] || fail "large: the window is not 1280 x 960: $said"
  fi
  exec 3>&-
  ended "$dir" "$pid" 1 "large"
  kill "$server"
else
  fail "large: a second virtual X server did not start"
fi

[ "$failures" = 0 ] && echo "the chart window shows ZOLTRANE.PNG and takes the answers, piped or typed"
[ "$failures" = 0 ]
