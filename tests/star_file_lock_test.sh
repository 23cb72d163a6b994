#!/usr/bin/env bash
# STAR2000 locked by another process for the whole run, as any user who can
# read the file can do (flock -x STAR2000 sleep ...). The program waits for the
# lock a few seconds in all of its run, however many passes it makes over the
# stars, and never reads or writes the file without the lock: the stars come
# from its own catalogue, so the screen is that of the session run alone, and
# it says once on standard error that the file was busy. The file, which the
# holder keeps, must be left as it was.
# Usage: star_file_lock_test.sh PROGRAM SESSION.in [SESSION.out]
# Without SESSION.out the screen expected is that of the session run alone.
set -u
program=$(realpath "$1") input=$(realpath "$2")
expected=${3:+$(realpath "$3")}
limit_ms=3500
unset DISPLAY WAYLAND_DISPLAY
export ZOLTRANE_NO_WINDOW=1
command -v flock >/dev/null || { echo "no flock command: skipped"; exit 77; }

work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
name=$(basename "$program")

if [ -z "$expected" ]; then
  mkdir alone
  ( cd alone && timeout 60 "$program" <"$input" >out 2>err ) ||
    { echo "the session alone ends with status $?"; cat alone/err; exit 1; }
  expected=$work/alone/out
fi

# The other process takes the exclusive lock and keeps it (the shell becomes
# the sleep, which holds the locked descriptor, so ending it frees the lock).
printf 'the holder of the lock writes here\n' >STAR2000
cp STAR2000 held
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
if [ "$elapsed_ms" -ge "$limit_ms" ]; then
  echo "the session took $elapsed_ms ms with STAR2000 locked, more than $limit_ms ms"; ok=0
fi
busy="$name: STAR2000 is locked by another program; the stars are taken from the built-in catalogue"
if [ "$status" != 0 ] || [ "$(cat actual.err)" != "$busy" ]; then
  echo "status $status, expected 0; standard error, expected the one line '$busy':"
  cat actual.err; ok=0
fi
if ! cmp -s held STAR2000; then
  echo "STAR2000 was written while another process held its lock"; ok=0
fi
if ! cmp -s "$expected" actual.out; then
  echo "the screen differs from $expected:"
  diff -u "$expected" actual.out | head -40; ok=0
fi
[ $ok = 1 ] && echo "$name ends in $elapsed_ms ms with STAR2000 locked"
[ $ok = 1 ]
