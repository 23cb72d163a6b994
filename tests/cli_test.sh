#!/usr/bin/env bash
# The command line of the programs, one convention for all four:
# - -h, --help and --version, in any order with the program's own flags (the
#   first of them given is done), print to standard output, nothing on
#   standard error, status 0, and start no dialogue; the help's first line is a
#   usage line naming every option, --version names the licence;
# - help or version that cannot be written: one line on standard error,
#   status 1;
# - anything else is refused: nothing on standard output, on standard error a
#   line naming the fault and "Try 'COMMAND --help' for more information.",
#   status 2, no dialogue;
# - every message on standard error begins with the command as invoked (also
#   when started through a link of another name).
# Usage: cli_test.sh VERSION PROGRAM=INSTALLED_COMMAND...
set -u
version=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
unset DISPLAY WAYLAND_DISPLAY
export ZOLTRANE_NO_WINDOW=1

# The program's own flags, and its usage line as COMMAND.
flags_of() {
  case $1 in
    zoltrane) echo --no-window --precise ;;
    talvorin | quendra) echo --precise --show-working ;;
    planner) echo --precise ;;
  esac
}
# Every option of the program as its usage line names it.
options_of() {
  case $1 in
    zoltrane) echo "[--no-window] [--precise]" ;;
    talvorin) echo "[--precise] [--show-working] [--log FILE] [--reduce FILE] [--json] [--gpx OUT] [--sheet PREFIX]" ;;
    quendra) echo "[--precise] [--show-working] [--log FILE]" ;;
    planner) echo "[--precise]" ;;
  esac
}
usage_of() {
  local line="usage: $1" options
  options=$(options_of "$2")
  [ -n "$options" ] && line+=" $options"
  echo "$line [-h | --help] [--version]"
}

# Runs the program with the given arguments in an empty folder, input empty;
# standard output to OUT (a file, or /dev/full).
run_to() {
  local out=$1 program=$2
  shift 2
  rm -rf "$work/cwd" && mkdir "$work/cwd"
  ( cd "$work/cwd" && timeout 10 "$program" "$@" </dev/null >"$out" 2>"$work/err" )
  echo $? >"$work/status"
}
# The usage at the head of a help text: its first line and the indented lines
# that continue it, joined by single spaces.
usage_read() { awk 'NR == 1 { u = $0; next } /^ +\[/ { sub(/^ +/, ""); u = u " " $0; next } { exit } END { print u }' "$1"; }
run() { run_to "$work/out" "$@"; }
status() { cat "$work/status"; }

# Help or version done: status 0, standard output only, no STAR2000.
printed() {
  local what=$1
  [ "$(status)" = 0 ] || fail "$what: status $(status), not 0"
  [ -s "$work/err" ] && fail "$what wrote on standard error: $(cat "$work/err")"
  [ -e "$work/cwd/STAR2000" ] && fail "$what wrote STAR2000"
}

# The arguments refused: status 2, nothing on standard output, on standard
# error a line "COMMAND: ..." and the line pointing to --help.
refused() {
  local program=$1 command=$2 shown
  shift 2
  shown=$(printf '%q ' "$@")
  run "$program" "$@"
  [ "$(status)" = 2 ] || fail "$command $shown: status $(status), not 2"
  [ -s "$work/out" ] && fail "$command $shown wrote on standard output: $(head -3 "$work/out")"
  [ "$(wc -l <"$work/err")" = 2 ] || fail "$command $shown: standard error is not two lines: $(cat "$work/err")"
  [[ "$(head -1 "$work/err")" == "$command: "* ]] ||
    fail "$command $shown: standard error does not begin with '$command: ': $(cat "$work/err")"
  [ "$(tail -1 "$work/err")" = "Try '$command --help' for more information." ] ||
    fail "$command $shown: no pointer to --help: $(cat "$work/err")"
}

for entry in "$@"; do
  program=$(realpath "${entry%%=*}")
  installed=${entry#*=}
  command=$(basename "$program")
  name=$(printf '%s' "$command" | tr '[:lower:]' '[:upper:]')
  flag=$(flags_of "$command")

  # Help, by either name, alone or with the program's flags in any order.
  helps=("-h" "--help" "--help --version")
  [ -n "$flag" ] && helps+=("$flag --help" "--help $flag" "-h $flag $flag")
  for args in "${helps[@]}"; do
    # shellcheck disable=SC2086
    run "$program" $args
    printed "$command $args"
    [ "$(usage_read "$work/out")" = "$(usage_of "$command" "$command")" ] ||
      fail "$command $args: usage '$(usage_read "$work/out")', not '$(usage_of "$command" "$command")'"
    grep -q "^$name " "$work/out" || fail "$command $args does not say what $name does"
    for option in $flag -h --help --version; do
      grep -q "^  .*$option" "$work/out" || fail "$command $args does not describe $option"
    done
    grep -qF "man $installed" "$work/out" || fail "$command $args does not point to 'man $installed'"
    awk 'length($0) > 79 { exit 1 }' "$work/out" || fail "$command $args has lines over 79 characters"
  done

  # The version, alone or with the program's flags, names the licence.
  versions=("--version" "--version --help")
  [ -n "$flag" ] && versions+=("$flag --version" "--version $flag")
  for args in "${versions[@]}"; do
    # shellcheck disable=SC2086
    run "$program" $args
    printed "$command $args"
    want="$installed (celestial-navigation) $version"
    [ "$(head -1 "$work/out")" = "$want" ] || fail "$command $args: '$(head -1 "$work/out")', not '$want'"
    grep -q "MIT licence" "$work/out" || fail "$command $args does not name the licence"
  done

  # Help and version that cannot be written.
  for args in --help --version; do
    run_to /dev/full "$program" $args
    [ "$(status)" = 1 ] || fail "$command $args >/dev/full: status $(status), not 1"
    [ "$(cat "$work/err")" = "$command: cannot write to standard output: No space left on device" ] ||
      fail "$command $args >/dev/full: standard error '$(cat "$work/err")'"
  done

  # Refused: unknown options, a stray word, an empty argument, a bad one next
  # to good ones, an argument with a line break in it.
  refused "$program" "$command" -x
  refused "$program" "$command" --helpx
  refused "$program" "$command" -version
  refused "$program" "$command" -H
  refused "$program" "$command" "$name"
  refused "$program" "$command" ""
  refused "$program" "$command" --help --bad
  refused "$program" "$command" --version extra
  refused "$program" "$command" $'bad\nline'
  # shellcheck disable=SC2086  # each of the program's flags a word of its own
  [ -n "$flag" ] && refused "$program" "$command" $flag --no-such-flag
  [ "$(head -1 "$work/err")" = "$command: unknown option '--no-such-flag'" ] ||
    [ -z "$flag" ] || fail "$command: the unknown option is not named: $(cat "$work/err")"
  # An option that takes a value, given none; a --reduce option without --reduce.
  if [ "$command" = talvorin ] || [ "$command" = quendra ]; then
    refused "$program" "$command" --log
    refused "$program" "$command" --show-working --log
  fi
  if [ "$command" = talvorin ]; then
    refused "$program" "$command" --json
    refused "$program" "$command" --gpx out.gpx
  fi

  # Started by another name, the messages begin with that name: refused
  # arguments, and the end of the input at the first question.
  ln -sf "$program" "$work/other-name"
  refused "$work/other-name" other-name --bad
  run "$work/other-name"
  [ "$(status)" = 1 ] || fail "$command as other-name, no input: status $(status), not 1"
  [[ "$(cat "$work/err")" == "other-name: input ended while a reply was awaited"* ]] ||
    fail "$command as other-name, no input: standard error '$(cat "$work/err")'"
  run "$work/other-name" --help
  [ "$(usage_read "$work/out")" = "$(usage_of other-name "$command")" ] ||
    fail "$command as other-name: usage line '$(head -1 "$work/out")'"

  # The precise ephemeris, by its flag or NAV_PRECISE=1: the line under the
  # banner; neither it nor any other NAV_PRECISE value without the flag.
  if [[ " $flag " == *" --precise "* ]]; then
    banner="PRECISE EPHEMERIS IN USE: ALMANAC-GRADE PLACES TO 0.1'"
    run "$program" --precise
    grep -qxF "$banner" "$work/out" || fail "$command --precise: no line '$banner'"
    NAV_PRECISE=1 run "$program"
    grep -qxF "$banner" "$work/out" || fail "$command with NAV_PRECISE=1: no line '$banner'"
    for value in "" 0 yes; do
      NAV_PRECISE=$value run "$program"
      grep -qF "PRECISE EPHEMERIS" "$work/out" && fail "$command with NAV_PRECISE='$value' is precise"
    done
  fi
done

[ "$failures" = 0 ] && echo "command lines as expected: $*"
[ "$failures" = 0 ]
