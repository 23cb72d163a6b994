#!/usr/bin/env bash
# Four programs in one folder, as in a navigator's two (or four) terminal
# windows: each round starts TALVORIN, QUENDRA, ZOLTRANE and PLANNER at the
# same moment in one fresh folder, each on a piped session that writes
# STAR2000 and reads stars back from it several times, and checks that every
# program's screen, standard error and status are those of the same session
# run alone. TALVORIN, QUENDRA and PLANNER lay the file out in 30-byte
# records, ZOLTRANE in 32-byte ones, so a star read from another program's
# file shows as a wrong name or place.
# With HOLD_SECONDS, another process holds STAR2000's lock that long at the
# start of each round (a stalled holder): the programs that run out of
# patience take their own catalogue and say so once on standard error, and
# otherwise still show what they show alone.
# When a round differs, its folder (screens, messages, STAR2000) is kept and
# named at the end.
# Usage: star_file_race_test.sh TALVORIN QUENDRA ZOLTRANE PLANNER [ROUNDS [HOLD_SECONDS]]
set -u
[ $# -ge 4 ] || { echo "usage: $0 TALVORIN QUENDRA ZOLTRANE PLANNER [ROUNDS [HOLD_SECONDS]]"; exit 2; }
programs=("$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")" "$(realpath "$4")")
names=(talvorin quendra zoltrane planner)
rounds=${5:-100}
hold=${6:-}
unset DISPLAY WAYLAND_DISPLAY
export ZOLTRANE_NO_WINDOW=1
if [ -n "$hold" ]; then
  command -v flock >/dev/null || { echo "no flock command: skipped"; exit 77; }
fi

work=$(mktemp -d)
keep=0
trap '[ "$keep" = 1 ] || rm -rf "$work"' EXIT

# The sessions: each chooses stars again and again, so each writes the file
# and reads it back many times while the others do the same.
{
  printf 'Y\n3\n15\n1992\n40\n0\n-70\n0\n0\n0\n0\n'
  for _ in $(seq 40); do
    for star in 53 56 1 22 44 30 9 12 36; do printf '3\n%s\nN\nY\nY\n0\n0\n0\n' "$star"; done
  done
  printf '3\n57\nN\nN\nY\n'
} >"$work/talvorin.in"
{
  printf 'Y\n3\n14\n1992\n40\n0\n-70\n0\n24\n0\n0\nN\n5\n0\n90\n0\n9\nN\n\n\n'
  for _ in $(seq 40); do printf 'I\nY\n24\n0\n0\nY\n5\n0\n90\n\n\n'; done
  printf 'Q\nY\n'
} >"$work/quendra.in"
{
  printf '\n3\n15\n1992\n40\n0\n-70\n0\n16\n0\n0\n90\nS\n\n56\nN\nN\nN\n'
  printf '\n3\n15\n1992\n-33\n-45\n151\n0\n16\n0\n0\n-90\nS\n\n\n53\nN\nN\nY\n'
} >"$work/zoltrane.in"
{
  printf 'Y\n'
  for _ in $(seq 8); do
    for hour in 5 9 13 17 21; do
      printf '3\n3\n4\n1992\n40\n0\n-70\n0\n%s\n0\nK\nY\n' "$hour"
      printf '4\n3\n15\n1992\n40\n0\n-70\n0\n0\n0\nn\nC\n91\n12\n60\n55\n2\n9\n361\n185\nK\nK\nK\nY\n'
    done
  done
  printf '5\nY\n'
} >"$work/planner.in"

# Each session alone, in a folder of its own: the expected screens.
for i in 0 1 2 3; do
  alone="$work/alone-${names[i]}"
  mkdir "$alone"
  ( cd "$alone" && timeout 60 "${programs[i]}" <"$work/${names[i]}.in" >out 2>err; echo $? >status )
  if [ "$(cat "$alone/status")" != 0 ] || [ -s "$alone/err" ]; then
    echo "${names[i]} alone: status $(cat "$alone/status"), expected 0:"; cat "$alone/err"
    exit 1
  fi
done
# The sessions must reach the stars for the race to mean anything.
for check in "talvorin:SIRIUS  *HC=" "quendra:MATCH BOTH ALT & AZ *VINDEMIATRIX" \
             "zoltrane:VEGA  *HC=" "planner:MATCH BOTH ALT & AZ *WASN"; do
  grep -aq "${check#*:}" "$work/alone-${check%%:*}/out" ||
    { echo "${check%%:*} alone: no star result in its session"; exit 1; }
done

mismatched_rounds=0
mismatched_runs=0
declare -A mismatched_of=([talvorin]=0 [quendra]=0 [zoltrane]=0 [planner]=0)
for ((round = 1; round <= rounds; round++)); do
  dir="$work/round"
  rm -rf "$dir"
  mkdir "$dir"
  holder=
  if [ -n "$hold" ]; then
    ( cd "$dir" && exec 9>>STAR2000 && flock -x 9 && exec sleep "$hold" ) </dev/null >/dev/null 2>&1 &
    holder=$!
    until ! flock -n -s "$dir/STAR2000" true 2>/dev/null; do sleep 0.01; done
  fi
  # The four wait at a gate and are let go together.
  pids=()
  for i in 0 1 2 3; do
    ( until [ -e "$dir/go" ]; do :; done
      cd "$dir" && exec timeout 60 "${programs[i]}" <"$work/${names[i]}.in" \
        >"$dir/${names[i]}.out" 2>"$dir/${names[i]}.err" ) &
    pids+=($!)
  done
  : >"$dir/go"
  bad=0
  for i in 0 1 2 3; do
    wait "${pids[i]}"
    status=$?
    name=${names[i]}
    # A program locked out past its patience says so once, and only that.
    grep -v "^$name: STAR2000 is locked by another program; the stars are taken from the built-in catalogue\$" \
      "$dir/$name.err" >"$dir/$name.err-other"
    if [ "$status" != 0 ] || ! cmp -s "$dir/$name.out" "$work/alone-$name/out" ||
       ! cmp -s "$dir/$name.err-other" "$work/alone-$name/err" ||
       [ "$(grep -c "is locked by another program" "$dir/$name.err")" -gt 1 ]; then
      mismatched_runs=$((mismatched_runs + 1))
      mismatched_of[$name]=$((mismatched_of[$name] + 1))
      if [ "$bad" = 0 ] && [ "$mismatched_rounds" -lt 3 ]; then
        echo "round $round: $name differs from its session alone (status $status):"
        head -3 "$dir/$name.err"
        diff -a <(sed 's/\f/^L/g' "$work/alone-$name/out") <(sed 's/\f/^L/g' "$dir/$name.out") |
          head -6
      fi
      bad=1
    fi
  done
  [ -n "$holder" ] && wait "$holder"
  if [ "$bad" = 1 ]; then
    mismatched_rounds=$((mismatched_rounds + 1))
    [ -e "$work/first-round-that-differed" ] || mv "$dir" "$work/first-round-that-differed"
  fi
done
echo "rounds: $rounds, rounds with a mismatch: $mismatched_rounds, mismatched runs: $mismatched_runs" \
  "(talvorin ${mismatched_of[talvorin]}, quendra ${mismatched_of[quendra]}," \
  "zoltrane ${mismatched_of[zoltrane]}, planner ${mismatched_of[planner]})"
if [ "$mismatched_rounds" != 0 ]; then
  keep=1
  echo "the first round that differed, and each session alone, are kept in $work"
fi
[ "$mismatched_rounds" = 0 ]
