#!/usr/bin/env bash
# The Debian package as lintian judges it: no error and no warning, and none
# of the information tags of binaries built or installed carelessly (hardening
# flags missing, the compiler's .comment section left in, uncompressed manual
# pages). Also what it holds: the four commands, PLANNER's as navplanner, no
# hard dependency on SDL or cairo, both recommended with the pictures' font:
# ZOLTRANE loads SDL only for its window, TALVORIN and PLANNER load cairo only
# for a picture.
# Skipped (status 77) where lintian or dpkg-deb is not installed.
# Usage: package_test.sh BUILD_DIR
set -u
build=$1
for tool in lintian dpkg-deb cpack; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool here (scripts/deps.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }

report=$(lintian --display-info "$deb" 2>/dev/null)
grep -E '^[EW]: ' <<<"$report" && fail "lintian reports errors or warnings"
grep -E '^I: .*(hardening-|binary-has-unneeded-section|manual-page)' <<<"$report" &&
  fail "lintian reports a binary or manual page built carelessly"

commands=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep '^\./usr/bin/.' | sed 's|.*/||' | sort | tr '\n' ' ')
[ "$commands" = "navplanner quendra talvorin zoltrane " ] || fail "the package's commands are '$commands'"
depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libsdl2* ]] && fail "the package depends on SDL: $depends"
[[ "$depends" == *cairo* ]] && fail "the package depends on cairo: $depends"
# The precise ephemeris's libraries are linked, so required.
for package in liberfa1 libnova-0.16-0; do
  [[ "$depends" == *"$package"* ]] || fail "the package does not depend on $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in libsdl2-2.0-0 libcairo2 fonts-dejavu-core; do
  [[ "$recommends" == *"$package"* ]] || fail "the package does not recommend $package: $recommends"
done

[ "$failures" = 0 ] && echo "lintian accepts $(basename "$deb")"
[ "$failures" = 0 ]
