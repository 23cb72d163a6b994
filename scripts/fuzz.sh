#!/usr/bin/env bash
# Fuzzes each program's whole session: builds the fuzz targets with clang,
# libFuzzer and the address and undefined-behaviour sanitizers in build-fuzz,
# then runs each for the given seconds (default 60) on a corpus that starts from
# the program's transcript cases. Fails on the first crash, hang, sanitizer
# report or failed check; the input that caused it is left in
# build-fuzz/artifacts/<program>/ (replay it: build-fuzz/tests/fuzz/fuzz_<program> FILE).
#
# Usage: scripts/fuzz.sh [SECONDS-PER-PROGRAM] [PROGRAM...]
# (PROGRAM may also be sight_log: the sight log's reader and its reduction.)
# FUZZ_WORKERS=N runs N fuzzing processes per program at once (default 1);
# FUZZ_MAX_LEN=BYTES bounds an input (default 16384: sessions of hundreds of
# replies; the harness expands a run marker into lines of many kilobytes).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(talvorin quendra zoltrane planner)
workers=${FUZZ_WORKERS:-1}
max_len=${FUZZ_MAX_LEN:-16384}
build=$here/build-fuzz

"$here/scripts/fuzz_deps.sh"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON -DNAV_FUZZ=ON -DNAV_BENCHMARKS=OFF -DNAV_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
targets=()
for program in "${programs[@]}"; do
  { [ -f "$here/$program/CMakeLists.txt" ] || [ "$program" = sight_log ]; } && targets+=("fuzz_$program")
done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

# The sessions' files go to a memory file system where there is one: the
# pictures and star files of thousands of runs a second would wait on a disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

failed=()
for program in "${programs[@]}"; do
  fuzzer=$build/tests/fuzz/fuzz_$program
  [ -x "$fuzzer" ] || { echo "no fuzz target for $program"; failed+=("$program"); continue; }
  corpus=$build/corpus/$program
  artifacts=$build/artifacts/$program
  mkdir -p "$corpus" "$artifacts"
  # Seeds: the transcript cases, and longer runs that reach deeper screens.
  for seed in "$here/tests/transcripts/$program"/*.in "$here/tests/fuzz/seeds/$program"/*; do
    [ -f "$seed" ] && cp -n "$seed" "$corpus/seed_$(basename "$seed" .in)"
  done
  # A hang ends a run after 5 s. ZOLTRANE writes its chart picture at every
  # wait (a 640 x 480 PNG, a few milliseconds under the sanitizers), so an
  # input of thousands of replies that scroll its pages takes some seconds
  # without hanging: 30 s for it.
  timeout=5
  [ "$program" = zoltrane ] && timeout=30
  options=(-max_total_time="$seconds" -max_len="$max_len" -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1
           -dict="$here/tests/fuzz/replies.dict" -artifact_prefix="$artifacts/")
  [ "$workers" -gt 1 ] && options+=(-fork="$workers")
  echo "== fuzzing $program for $seconds s ($workers at once)"
  log=$build/fuzz_$program.log
  if (cd "$build" && "$fuzzer" "${options[@]}" "$corpus") >"$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)' "$log" || true
    grep -E '^#[0-9]+' "$log" | tail -n 1
  else
    echo "fuzzing $program FAILED; the end of $log:"
    tail -n 60 "$log"
    failed+=("$program")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed for: ${failed[*]}"
  exit 1
fi
echo "fuzzing found nothing in ${programs[*]}"
