#!/usr/bin/env bash
# STAR2000 locked by another process for the whole run, as any user who can
# read the file can do (flock -x STAR2000 sleep ...): the program waits for
# the lock a few seconds once per pass over the file, not once per record, then
# reads without it and relies on its check of every record. The session must
# end within the limit (default 3 s) with the screen of the session run
# alone, status 0, and nothing on standard error.
# Usage: star_file_lock_test.sh PROGRAM CASE.in CASE.out [SECONDS]
set -u
program=$(realpath "$1") input=$(realpath "$2") expected=$(realpath "$3")
limit=${4:-3}
unset DISPLAY WAYLAND_DISPLAY
export ZOLTRANE_NO_WINDOW=1
command -v flock >/dev/null || { echo "no flock command: skipped"; exit 77; }

work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1

# The other process takes the exclusive lock and keeps it (the shell becomes
# the sleep, which holds the locked descriptor, so ending it frees the lock).
( exec 9>>STAR2000 && flock -x 9 && exec sleep 120 ) </dev/null >/dev/null 2>&1 &
holder=$!
for _ in $(seq 200); do
  flock -n -s STAR2000 true 2>/dev/null || break
  sleep 0.01
done
if flock -n -s STAR2000 true 2>/dev/null; then echo "the lock was not taken"; exit 1; fi

start=$(date +%s%N)
timeout 60 "$program" <"$input" >actual.out 2>actual.err
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))

# The lock must still have been held at the end, or the case proves nothing.
if flock -n -s STAR2000 true 2>/dev/null; then echo "the lock was given up during the run"; exit 1; fi

ok=1
if [ "$elapsed_ms" -ge $((limit * 1000)) ]; then
  echo "the session took $elapsed_ms ms with STAR2000 locked, more than $limit s"; ok=0
fi
if [ "$status" != 0 ] || [ -s actual.err ]; then
  echo "status $status, expected 0; standard error:"; cat actual.err; ok=0
fi
if ! cmp -s "$expected" actual.out; then
  echo "the screen differs from $expected:"
  diff -u "$expected" actual.out | head -40; ok=0
fi
[ $ok = 1 ] && echo "$(basename "$program") ends in $elapsed_ms ms with STAR2000 locked"
[ $ok = 1 ]
