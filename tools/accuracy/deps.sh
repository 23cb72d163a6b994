#!/usr/bin/env bash
# Installs what the accuracy measurement needs when this machine lacks it
# (Debian packages): the compiler and CMake for the probe, and Debian's Python
# with PyEphem, NumPy and Matplotlib for the reference and the plots. Not part
# of the suite's own dependencies: only tools/accuracy/run.sh calls it.
set -e
python=${ACCURACY_PYTHON:-/usr/bin/python3}
missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v g++ >/dev/null || missing+=(g++)
if ! "$python" -c 'import ephem, numpy, matplotlib' 2>/dev/null; then
  missing+=(python3 python3-ephem python3-numpy python3-matplotlib)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
