#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix and checks what lands
# there: the programs (and nothing else) in bin/ under their installed names,
# each runnable from there; a gzipped manual page for each in share/man/man1/
# that formats without a warning and renders with man; the notes, the
# machine-readable copyright file and changelog.Debian.gz in
# share/doc/celestial-navigation/.
# Usage: install_test.sh CMAKE BUILD_DIR PROGRAM_NAME...
set -u
cmake=$1 build=$2
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"; rm -f "$prefix.log"
  echo "FAIL: cmake --install"
  exit 1
fi
rm -f "$prefix.log"

installed=$(cd "$prefix/bin" 2>/dev/null && ls | sort | tr '\n' ' ')
expected=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
[ "$installed" = "$expected" ] || fail "bin/ holds '$installed', not '$expected'"

for command in "$@"; do
  program=$prefix/bin/$command
  [ -x "$program" ] || { fail "$program is not an executable"; continue; }
  "$program" --version </dev/null | grep -q "^$command (celestial-navigation) " ||
    fail "installed $command does not tell its version"

  page=$prefix/share/man/man1/$command.1.gz
  [ -f "$page" ] || { fail "no manual page $page"; continue; }
  gzip -t "$page" || fail "$page is not gzipped"
  warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$command.1 formats with warnings: $warnings"
  rendered=$(MANWIDTH=80 man -l "$page" 2>"$prefix/man.err")
  [ $? = 0 ] && [ ! -s "$prefix/man.err" ] || fail "man -l $command.1: $(cat "$prefix/man.err")"
  # What every page must tell a navigator.
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" LIMITS; do
    grep -q "^$section" <<<"$rendered" || fail "$command.1 has no $section section"
  done
  grep -q "^ *$command - " <<<"$rendered" || fail "$command.1 NAME line does not name $command"
  files=STAR2000
  [ "$command" = zoltrane ] && files+=" ZOLTRANE.PNG"
  for text in $files --help --version accuracy.md; do
    grep -qF -- "$text" <<<"$rendered" || fail "$command.1 does not mention $text"
  done
done

doc=$prefix/share/doc/celestial-navigation
[ -f "$doc/README.md" ] || fail "no README.md in share/doc/celestial-navigation/"
head -1 "$doc/copyright" 2>/dev/null |
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "no machine-readable copyright file in share/doc/celestial-navigation/"
grep -q '^License: Expat$' "$doc/copyright" 2>/dev/null || fail "the copyright file names no MIT (Expat) licence"
zcat "$doc/changelog.Debian.gz" 2>/dev/null | head -1 | grep -q '^celestial-navigation (' ||
  fail "no changelog.Debian.gz in share/doc/celestial-navigation/"

[ "$failures" = 0 ] && echo "installed as expected: $*"
[ "$failures" = 0 ]
