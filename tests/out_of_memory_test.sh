#!/usr/bin/env bash
# A program short of memory ends with its own message and status 3: a whole
# session is run under address-space caps from 64 MB down to 16 MB, and each
# run must end normally (status 0), with "PROGRAM: out of memory; session
# ended" and status 3, or not start at all (the loader's status 127), never
# with a crash or another status.
# Usage: out_of_memory_test.sh PROGRAM SESSION.in
set -u
program=$(realpath "$1") session=$(realpath "$2")
# Its messages begin with the command as invoked.
name=$(basename "$program")
unset DISPLAY WAYLAND_DISPLAY
export ZOLTRANE_NO_WINDOW=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0 short=0
for ((mb = 64; mb >= 16; --mb)); do
  rm -f "$work"/STAR2000 "$work"/ZOLTRANE.PNG* "$work"/ZOLTRANE.SVG*
  ( cd "$work" && ulimit -v $((mb * 1024)) && timeout 20 "$program" <"$session" >out 2>err )
  status=$?
  case $status in
    0 | 127) ;;
    3)
      short=$((short + 1))
      if [ "$(cat "$work/err")" != "$name: out of memory; session ended" ]; then
        echo "$mb MB: status 3 without the one line:"; cat "$work/err"; fail=1
      fi ;;
    *) echo "$mb MB: status $status:"; head -3 "$work/err"; fail=1 ;;
  esac
done
[ $fail = 0 ] && echo "$name short of memory: $short runs ended with status 3 and the message"
[ $fail = 0 ]
