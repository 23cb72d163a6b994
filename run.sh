#!/usr/bin/env bash
# Builds what is needed and starts one program of the suite in the current
# directory (where it keeps its STAR2000 scratch file).
# Usage: ./run.sh TALVORIN|QUENDRA
set -e
here=$(cd "$(dirname "$0")" && pwd)
name=$(echo "${1:-}" | tr '[:upper:]' '[:lower:]')
case "$name" in
  talvorin|quendra) ;;
  *) echo "usage: $0 TALVORIN|QUENDRA" >&2; exit 2 ;;
esac
"$here/scripts/deps.sh" >&2
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target "$name" >/dev/null
exec "$here/build/$name/$name"
