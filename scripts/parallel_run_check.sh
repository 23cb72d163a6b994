#!/usr/bin/env bash
# Checks that two ./run.sh started at once on a fresh clone both work: 20 times
# (or RUNS times) it clones the repository into a temporary folder, starts two
# `./run.sh TALVORIN </dev/null` together, each in its own working folder, and
# counts the rounds where both built, started, showed the banner and ended with
# the end-of-input message and status 1. Slow (a full build per round), so it is
# run by hand, not by ctest.
# Usage: scripts/parallel_run_check.sh [REPOSITORY]   (default: this one)
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
repo=${1:-$here}
runs=${RUNS:-20}
banner='***************************  TALVORIN  ****************************'
ready='ARE YOU READY TO ENTER YOUR NAVIGATIONAL DATA AND SIGHT TIME Y/N? '
ended='TALVORIN: input ended while a reply was awaited; session ended'

# One started program: status 1, banner and ready question shown, end-of-input
# message on standard error. Prints what is wrong, if anything.
check_one() {
  local dir=$1 status
  status=$(cat "$dir/status")
  [ "$status" = 1 ] || echo "status $status"
  grep -qF -- "$banner" "$dir/out" || echo "no banner"
  grep -qF -- "$ready" "$dir/out" || echo "no ready question"
  grep -qxF -- "$ended" "$dir/err" || echo "no end-of-input message"
}

good=0
for round in $(seq 1 "$runs"); do
  work=$(mktemp -d)
  if ! git clone -q "$repo" "$work/suite"; then
    echo "round $round: clone failed"
    rm -rf "$work"
    continue
  fi
  for who in a b; do
    mkdir "$work/$who"
    ( cd "$work/$who" && timeout 900 "$work/suite/run.sh" TALVORIN </dev/null >out 2>err
      echo $? >status ) &
  done
  wait
  problems=""
  for who in a b; do
    found=$(check_one "$work/$who")
    [ -z "$found" ] || problems+="$who: $(echo $found) "
  done
  if [ -z "$problems" ]; then
    good=$((good + 1))
    echo "round $round: both good"
    rm -rf "$work"
  else
    echo "round $round: $problems(kept in $work)"
    for who in a b; do
      echo "--- $who standard error (last lines)"
      tail -5 "$work/$who/err"
    done
  fi
done
echo "$good/$runs rounds good"
[ "$good" = "$runs" ]
