#!/usr/bin/env bash
# Builds everything and runs every test: once in the ordinary build and once
# more with the address and undefined-behaviour sanitizers. The tests and the
# benchmarks are built only when asked (BUILD_TESTING, NAV_BENCHMARKS), as here;
# the benchmarks are built but not run (run build/bench/benchmarks by hand).
set -e
here=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
# The ordinary build is the one ./run.sh uses: take its lock, so that a program
# started meanwhile does not build the same tree at the same time.
mkdir -p "$here/build"
exec 9>"$here/build/.run.lock"
flock 9
"$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DNAV_BENCHMARKS=ON >/dev/null
cmake --build "$here/build" -j"$jobs"
flock -u 9
(cd "$here/build" && ctest --output-on-failure -j"$jobs")
cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DNAV_SANITIZE=ON \
  -DBUILD_TESTING=ON -DNAV_BENCHMARKS=OFF >/dev/null
cmake --build "$here/build-sanitize" -j"$jobs"
(cd "$here/build-sanitize" && ctest --output-on-failure -j"$jobs")
# Both builds print the same digits: a few thousand generated sessions of every
# program through the ordinary and the sanitizer build, compared byte for byte.
"$here/tests/cross_build/compare_builds.sh" "$here/build" "$here/build-sanitize"
# A short fuzzing run of each program's whole session (clang's libFuzzer, with
# the sanitizers); scripts/fuzz.sh with more seconds runs a long one.
"$here/scripts/fuzz.sh" "${FUZZ_SECONDS:-30}"
