#!/usr/bin/env bash
# Installs the build tools and test libraries when this machine lacks them
# (Debian packages). Does nothing when all are present. Building and installing
# the programs alone needs only the compiler, CMake and the headers of the
# libraries they use (libpng, cairo, SDL2, liberfa, libnova); the rest is for the
# tests and benchmarks.
set -e
missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v g++ >/dev/null || missing+=(g++)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev libgmock-dev)
[ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
# The precise ephemeris (--precise): a fundamental-astronomy library for the
# frame, the Earth and the stars (also the speed peer of QUENDRA's pass), and
# libnova for its lunar theory and VSOP87.
[ -f /usr/include/erfa.h ] || missing+=(liberfa-dev)
[ -f /usr/include/libnova/libnova.h ] || missing+=(libnova-dev)
# ZOLTRANE compresses its chart picture with zlib; PLANNER's and TALVORIN's
# pictures are encoded with libpng, which the tests also read them back with.
[ -f /usr/include/zlib.h ] || missing+=(zlib1g-dev)
[ -f /usr/include/png.h ] || missing+=(libpng-dev)
# PLANNER's sky and TALVORIN's plotting sheet are drawn with cairo (found with
# pkg-config) and labelled in DejaVu Sans.
[ -f /usr/include/cairo/cairo.h ] || missing+=(libcairo2-dev)
command -v pkg-config >/dev/null || missing+=(pkg-config)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ] || missing+=(fonts-dejavu-core)
# ZOLTRANE's chart window (SDL2's headers; the library is loaded at run time,
# Debian's libsdl2-2.0-0 comes with them); its test runs it under a virtual X server,
# looks at it as an X client (Xlib) and types into it (xdotool).
[ -f /usr/include/SDL2/SDL.h ] || missing+=(libsdl2-dev)
[ -f /usr/include/X11/Xlib.h ] || missing+=(libx11-dev)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xauth >/dev/null || missing+=(xauth)
command -v xdotool >/dev/null || missing+=(xdotool)
# The cross-build comparison generates its sessions with Python.
command -v python3 >/dev/null || missing+=(python3)
# The install test formats and renders the manual pages.
command -v groff >/dev/null || missing+=(groff-base)
command -v man >/dev/null || missing+=(man-db)
# The package test makes the .deb (CPack reads the runtime dependencies with
# dpkg-shlibdeps and file) and has lintian judge it.
command -v dpkg-shlibdeps >/dev/null || missing+=(dpkg-dev)
command -v file >/dev/null || missing+=(file)
command -v lintian >/dev/null || missing+=(lintian)
# The sight-log tests check the working and the fix against a precise
# ephemeris (PyEphem, in Debian's own Python) and the GPX file with xmllint.
/usr/bin/python3 -c 'import ephem' 2>/dev/null || missing+=(python3 python3-ephem)
command -v xmllint >/dev/null || missing+=(libxml2-utils)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
