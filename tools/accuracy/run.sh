#!/usr/bin/env bash
# Regenerates the accuracy notes, docs/accuracy.md with its plots in
# docs/accuracy/: installs what is missing (deps.sh), builds the accuracy probe
# (the computation library and the probe alone) in its own build directory,
# then measures the library against the reference ephemeris.
#
# Usage: tools/accuracy/run.sh [options of make_accuracy.py, e.g. --quick]
# ACCURACY_BUILD_DIR names another build directory (default build-accuracy/ at
# the top of the tree); ACCURACY_PYTHON another Python with PyEphem.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${ACCURACY_BUILD_DIR:-$root/build-accuracy}
python=${ACCURACY_PYTHON:-/usr/bin/python3}
export ACCURACY_PYTHON=$python

"$here/deps.sh"
mkdir -p "$build"
log=$build/accuracy-build.log
if ! { cmake -S "$here" -B "$build" &&
       cmake --build "$build" -j"$(nproc)" --target accuracy_probe; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the accuracy probe did not build (log above, kept in $log)" >&2
  exit 1
fi
exec "$python" "$here/make_accuracy.py" --probe "$build/accuracy_probe" --out "$root/docs" "$@"
