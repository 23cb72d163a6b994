#!/usr/bin/env bash
# Minutes whose sign disagrees with their degrees take the degrees' sign: a
# session run with latitude 40 and minutes -3, longitude -70 and minutes 2
# must show exactly what the same session shows with 3 and -2, apart from
# the replies themselves as typed. Where the program echoes the position, the
# echo shows the minutes as taken.
# Usage: minutes_sign_test.sh PROGRAM SESSION.in LATMIN_LINE LONMIN_LINE [ECHO]
#   *_LINE: the 1-based lines of the session holding the minutes replies (the
#   degrees before them are 40 and -70); ECHO: a text the output must hold.
set -u
program=$(realpath "$1") session=$2 lat_line=$3 lon_line=$4 echo_text=${5:-}
unset DISPLAY WAYLAND_DISPLAY
export ZOLTRANE_NO_WINDOW=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # run NAME LATMIN LONMIN
  sed -e "${lat_line}s/.*/$2/" -e "${lon_line}s/.*/$3/" "$session" >"$work/$1.in"
  mkdir "$work/$1"
  ( cd "$work/$1" && timeout 20 "$program" <"$work/$1.in" >"$work/$1.out" 2>&1 )
}
run agreeing 3 -2 || { echo "the session with minutes of the degrees' sign failed"; exit 1; }
run disagreeing -3 2 || { echo "the session with minutes of the other sign failed"; exit 1; }
# The replies as typed: "? 3" and "? -2" against "? -3" and "? 2".
sed -e '/MINUTES/s/? -3$/? 3/' -e '/MINUTES/s/? 2$/? -2/' "$work/disagreeing.out" >"$work/disagreeing.shown"
if ! cmp -s "$work/agreeing.out" "$work/disagreeing.shown"; then
  echo "minutes of the other sign than their degrees change the session:"
  diff "$work/agreeing.out" "$work/disagreeing.shown" | head -20
  exit 1
fi
if [ -n "$echo_text" ] && ! grep -qF -- "$echo_text" "$work/disagreeing.out"; then
  echo "the position is not echoed as taken: no '$echo_text'"
  exit 1
fi
echo "minutes take the sign of their degrees in $(basename "$program")"
