#!/usr/bin/env bash
# Builds what is needed and starts one program of the suite in the current
# directory (where it keeps its STAR2000 scratch file). Further arguments go to
# the program (./run.sh TALVORIN --version).
# Usage: ./run.sh TALVORIN|QUENDRA|ZOLTRANE|PLANNER
#
# Several runs may start at once: configuring and building are serialised by a
# lock in the build directory, and each program starts when its build is done.
# The build speaks (on standard error) only when it has something to build.
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=$here/build
usage="usage: $0 TALVORIN|QUENDRA|ZOLTRANE|PLANNER"
[ $# -ge 1 ] || { echo "$usage" >&2; exit 2; }
name=$(printf '%s' "$1" | tr '[:upper:]' '[:lower:]')
shift
case "$name" in
  talvorin|quendra|zoltrane|planner) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
title=$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]')
if [ ! -f "$here/$name/CMakeLists.txt" ]; then
  echo "run.sh: $title is not part of this tree yet (no $name/ folder to build)" >&2
  exit 2
fi

mkdir -p "$build"
exec 9>"$build/.run.lock"
if ! flock -n 9; then
  echo "run.sh: waiting for another build in $build to finish" >&2
  flock 9
fi

"$here/scripts/deps.sh" >&2

# Configure: loudly the first time, quietly afterwards (it then only picks up
# program folders that have appeared since), with its output shown on failure.
announced=0
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "run.sh: building $title for the first time in $build" >&2
  announced=1
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2 \
    || { echo "run.sh: configuring the build failed" >&2; exit 2; }
else
  if ! log=$(cmake -S "$here" -B "$build" 2>&1); then
    printf '%s\n' "$log" >&2
    exit 2
  fi
fi

# Build: lines that only report a target as already built are held back; the
# first line of real work announces the build and everything is shown from then
# on, on standard error.
held=()
status=
while IFS= read -r line; do
  case "$line" in
    *"run.sh build status "*) status=${line##* }; continue ;;
  esac
  if [ $announced = 0 ]; then
    case "$line" in
      "["*"%] Built target "*|"ninja: no work to do."|"Consolidate compiler generated dependencies of target "*)
        held+=("$line"); continue ;;
    esac
    echo "run.sh: building $title" >&2
    [ ${#held[@]} = 0 ] || printf '%s\n' "${held[@]}" >&2
    announced=1
  fi
  printf '%s\n' "$line" >&2
done < <(cmake --build "$build" -j"$(nproc)" --target "$name" 2>&1; echo "run.sh build status $?")
if [ "$status" != 0 ]; then
  echo "run.sh: the build of $title failed" >&2
  exit 2
fi
exe=$build/$name/$name
if [ ! -x "$exe" ]; then
  echo "run.sh: $title has no program to start in this tree yet" >&2
  exit 2
fi
exec 9>&-
exec "$exe" "$@"
