#!/usr/bin/env bash
# Installs the build tools and test libraries when this machine lacks them
# (Debian packages). Does nothing when all are present.
set -e
missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v g++ >/dev/null || missing+=(g++)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev libgmock-dev)
[ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
# ZOLTRANE compresses its chart picture with zlib; the tests read it back with libpng.
[ -f /usr/include/zlib.h ] || missing+=(zlib1g-dev)
[ -f /usr/include/png.h ] || missing+=(libpng-dev)
# ZOLTRANE's chart window (SDL2); its test runs it under a virtual X server,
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
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
