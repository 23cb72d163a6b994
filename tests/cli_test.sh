#!/usr/bin/env bash
# The command line of the programs: --help and --version print to standard
# output and end with status 0; any other argument gets a one-line usage
# message on standard error, status 2, and no dialogue.
# Usage: cli_test.sh VERSION PROGRAM...
set -u
version=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program with the given arguments in an empty folder, input closed.
run() {
  local program=$1
  shift
  rm -rf "$work/cwd" && mkdir "$work/cwd"
  ( cd "$work/cwd" && timeout 10 "$program" "$@" </dev/null >"$work/out" 2>"$work/err" )
  echo $? >"$work/status"
}

# The program refuses its arguments: status 2, nothing on standard output, one
# line on standard error naming the program and ending with the usage.
refused() {
  local program=$1 command usage shown line
  shift
  command=$(basename "$program")
  usage="usage: $command [--help | --version]"
  shown=$(printf '%q ' "$@")
  run "$program" "$@"
  [ "$(cat "$work/status")" = 2 ] || fail "$command $shown: status $(cat "$work/status"), not 2"
  [ -s "$work/out" ] && fail "$command $shown wrote on standard output"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$command $shown: standard error is not one line: $(cat "$work/err")"
  line=$(cat "$work/err")
  [[ "$line" == "$command: "*"; $usage" ]] || fail "$command $shown: standard error '$line'"
}

for program in "$@"; do
  program=$(realpath "$program")
  command=$(basename "$program")
  usage="usage: $command [--help | --version]"

  run "$program" --help
  [ "$(cat "$work/status")" = 0 ] || fail "$command --help: status $(cat "$work/status")"
  [ -s "$work/err" ] && fail "$command --help wrote on standard error: $(cat "$work/err")"
  [ "$(head -1 "$work/out")" = "$usage" ] || fail "$command --help does not begin with '$usage'"
  name=$(printf '%s' "$command" | tr '[:lower:]' '[:upper:]')
  grep -q "^$name " "$work/out" || fail "$command --help does not say what $name does"
  grep -qF "man $command" "$work/out" || fail "$command --help does not point to its manual page"
  awk 'length($0) > 79 { exit 1 }' "$work/out" || fail "$command --help has lines over 79 characters"
  [ -e "$work/cwd/STAR2000" ] && fail "$command --help wrote STAR2000"

  run "$program" --version
  [ "$(cat "$work/status")" = 0 ] || fail "$command --version: status $(cat "$work/status")"
  [ -s "$work/err" ] && fail "$command --version wrote on standard error: $(cat "$work/err")"
  want="$command (celestial-navigation) $version"
  [ "$(cat "$work/out")" = "$want" ] || fail "$command --version printed '$(cat "$work/out")', not '$want'"

  # Refused: unknown options, a stray word, an empty argument, two arguments
  # (even two good ones), an argument with a line break in it.
  refused "$program" -h
  refused "$program" --helpx
  refused "$program" -version
  refused "$program" TALVORIN
  refused "$program" ""
  refused "$program" --help --version
  refused "$program" --version extra
  refused "$program" $'bad\nline'
done

[ "$failures" = 0 ] && echo "command lines as expected: $*"
[ "$failures" = 0 ]
