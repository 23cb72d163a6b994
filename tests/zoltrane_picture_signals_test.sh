#!/usr/bin/env bash
# ZOLTRANE ended by a signal while it writes its picture: INT, TERM and HUP
# must never leave a temporary picture (ZOLTRANE.PNG.<pid>-<random>.tmp) in the
# folder, and a ZOLTRANE started later removes the temporary pictures that
# writers killed outright (KILL) left, and no other file.
# Each run is a long session that writes the picture hundreds of times, ended
# by the signal after a random while; the runs are many, so that some signals
# land while a picture is being written.
# Usage: zoltrane_picture_signals_test.sh ZOLTRANE [RUNS-PER-SIGNAL]
set -u
program=$(realpath "$1")
runs=${2:-30}
unset DISPLAY WAYLAND_DISPLAY
export ZOLTRANE_NO_WINDOW=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  printf '\n3\n15\n1992\n40\n0\n-70\n0\n16\n0\n0\n90\nS\n\n56\n'
  for _ in $(seq 100); do printf 'Y\n\n53\nY\n\n56\n'; done
  printf 'N\nN\nY\n'
} >"$work/long.in"
fail=0

# How long the whole session takes, to spread the signals over it.
mkdir "$work/whole"
start=$(date +%s%N)
( cd "$work/whole" && timeout 60 "$program" <"$work/long.in" >/dev/null 2>&1 )
whole_us=$(( ($(date +%s%N) - start) / 1000 ))
[ -f "$work/whole/ZOLTRANE.PNG" ] || { echo "the session wrote no picture"; exit 1; }

for signal in INT TERM HUP; do
  left=0
  for ((run = 1; run <= runs; run++)); do
    dir="$work/$signal-$run"
    mkdir "$dir"
    ( cd "$dir" && exec "$program" <"$work/long.in" >/dev/null 2>&1 ) &
    pid=$!
    # Somewhere after the chart is drawn and before the session ends.
    sleep "$(awk -v r="$RANDOM" -v w="$whole_us" 'BEGIN { printf "%.6f", (0.1 + 0.8 * r / 32767) * w / 1e6 }')"
    kill -"$signal" "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if compgen -G "$dir/ZOLTRANE.PNG.*.tmp" >/dev/null; then left=$((left + 1)); fi
  done
  if [ "$left" -gt 0 ]; then
    echo "$signal: $left of $runs runs left a temporary picture"; fail=1
  fi
done

# Leftovers of writers that are gone are removed at start; a live writer's,
# a link, another picture's and a name of another form are kept.
mkdir "$work/leftovers"
cd "$work/leftovers" || exit 1
sleep 60 & live=$!
true & gone=$!
wait "$gone"
for name in "ZOLTRANE.PNG.$gone-0.tmp" "ZOLTRANE.PNG.$gone-12.tmp" "ZOLTRANE.PNG.$live-0.tmp" \
            "OTHER.PNG.$gone-0.tmp" "ZOLTRANE.PNG.$gone.tmp" "ZOLTRANE.PNG.x$gone-0.tmp"; do
  echo leftover >"$name"
done
echo keep >target
ln -s target "ZOLTRANE.PNG.$gone-1.tmp"
timeout 20 "$program" <"$work/long.in" >/dev/null 2>&1
for name in "ZOLTRANE.PNG.$gone-0.tmp" "ZOLTRANE.PNG.$gone-12.tmp"; do
  [ -e "$name" ] && { echo "leftovers: $name was not removed"; fail=1; }
done
for name in "ZOLTRANE.PNG.$live-0.tmp" "OTHER.PNG.$gone-0.tmp" "ZOLTRANE.PNG.$gone.tmp" \
            "ZOLTRANE.PNG.x$gone-0.tmp" "ZOLTRANE.PNG.$gone-1.tmp" target; do
  [ -e "$name" ] || { echo "leftovers: $name was removed"; fail=1; }
done
kill "$live" 2>/dev/null
cd "$work" || exit 1

[ $fail = 0 ] && echo "no temporary picture left by INT, TERM, HUP; leftovers of KILL removed at start"
[ $fail = 0 ]
