#!/usr/bin/env bash
# Runs one program on a file of replies in a fresh temporary directory and compares
# its output with the expected text. Usage: run_transcript.sh PROGRAM CASE.in CASE.out
# Optional companions: CASE.status holds the expected exit status (0 when absent),
# CASE.err the expected standard error, CASE.setup shell commands run in the
# temporary directory first (to leave a file there, say).
set -u
# No window on a display: the case is the screen text alone.
unset DISPLAY WAYLAND_DISPLAY
program=$1 input=$2 expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
setup=${expected%.out}.setup
if [ -f "$setup" ]; then ( cd "$work" && bash "$setup" ) || { echo "setup failed"; exit 1; }; fi
( cd "$work" && timeout 20 "$program" <"$input" >"$work/actual.out" 2>"$work/actual.err" )
status=$?
want_status=0
status_file=${expected%.out}.status
[ -f "$status_file" ] && want_status=$(cat "$status_file")
ok=1
if ! cmp -s "$expected" "$work/actual.out"; then
  echo "Output differs from $expected (- expected, + actual; ^L marks a screen clear):"
  diff -u <(sed 's/\f/^L/g' "$expected") <(sed 's/\f/^L/g' "$work/actual.out") | head -200
  ok=0
fi
if [ "$status" != "$want_status" ]; then
  echo "Exit status $status, expected $want_status; standard error:"
  cat "$work/actual.err"
  ok=0
fi
err_file=${expected%.out}.err
if [ -f "$err_file" ] && ! cmp -s "$err_file" "$work/actual.err"; then
  echo "Standard error differs from $err_file:"
  diff -u "$err_file" "$work/actual.err"
  ok=0
fi
[ $ok = 1 ] && echo "transcript matches: $(basename "$input")"
[ $ok = 1 ]
