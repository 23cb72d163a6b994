#!/usr/bin/env bash
# End of input at every question: replays each transcript case of one program
# cut after every line (once with the last kept line ended, once without its
# line end), each in a fresh temporary directory, and checks that the program
# - ends with status 1,
# - says so on standard error in one line of its own that starts with its name,
# - leaves standard output as the uncut run shows it up to the wait: a prefix of
#   the uncut run's output (one extra line end allowed, for a message that is
#   put on a line of its own on the screen), ending at a question ("? ") or at
#   a key prompt,
# - leaves nothing in the directory but STAR2000 (and ZOLTRANE.PNG when
#   ZOLTRANE.PNG is named as allowed).
# Cases whose .status names a status other than 0 or 1 are skipped.
#
# Usage: input_ends_everywhere.sh PROGRAM NAME TRANSCRIPT_DIR [ALLOWED_FILE...]
#   PROGRAM the built executable, NAME the command its messages begin with (talvorin),
#   ALLOWED_FILE files besides STAR2000 the program may leave (ZOLTRANE.PNG).
set -u
# ZOLTRANE opens a chart window where a display is at hand; these runs need none.
export ZOLTRANE_NO_WINDOW=1

# --- one cut run -------------------------------------------------------------
# --one COUNT ALLOWED_FILE... PROGRAM NAME CASE.in KEEP ENDED FULL.out
if [ "${1:-}" = --one ]; then
  count=$2
  shift 2
  allowed=(STAR2000 "${@:1:count}")
  shift "$count"
  program=$1 name=$2 input=$3 keep=$4 ended=$5 full=$6
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/run"
  what="$(basename "$input") cut after line $keep$([ "$ended" = 0 ] && echo ' (no line end)')"
  setup=${input%.in}.setup
  if [ -f "$setup" ]; then ( cd "$work/run" && bash "$setup" ) || { echo "FAIL $what: setup failed"; exit 1; }; fi
  head -n "$keep" "$input" >"$work/cut"
  if [ "$ended" = 0 ]; then truncate -s -1 "$work/cut"; fi
  ( cd "$work/run" && timeout 10 "$program" <"$work/cut" >"$work/out" 2>"$work/err" )
  status=$?
  problems=()
  [ "$status" = 1 ] || problems+=("exit status $status, expected 1")

  # Standard error: exactly one non-empty line, the program's own, ended.
  mapfile -t lines < <(grep -v '^$' "$work/err")
  if [ ${#lines[@]} != 1 ] || [[ "${lines[0]}" != "$name: input ended"* ]]; then
    problems+=("standard error is not one line starting '$name: input ended': $(head -c 300 "$work/err")")
  elif [ -n "$(tail -c 1 "$work/err")" ]; then
    problems+=("standard error does not end its line")
  fi

  # Standard output: the uncut run's output up to the wait.
  size=$(stat -c %s "$work/out")
  if ! cmp -s -n "$size" "$work/out" "$full"; then
    # One line end the uncut run does not have there may stand at the end.
    if [ "$(tail -c 1 "$work/out" | od -An -c | tr -d ' ')" = '\n' ] &&
       cmp -s -n $((size - 1)) "$work/out" "$full"; then
      truncate -s -1 "$work/out"
    else
      where=$(cmp "$work/out" "$full" 2>&1 | head -1)
      problems+=("standard output departs from the uncut run's ($where); its end: $(tail -c 200 "$work/out" | cat -v)")
    fi
  fi
  # (a line end after the question is the message's own, as above)
  tail_text=$(tail -c 3 "$work/out" | od -An -tx1 | tr -d ' \n')
  if [[ "$tail_text" != *3f20 && "$tail_text" != 3f200a ]] && ! grep -q 'KEY\|SPACE BAR' <<<"$(tail -c 300 "$work/out" | tr '\f' '\n' | tail -n 2)"; then
    problems+=("standard output does not end at a question or a key prompt: ...$(tail -c 160 "$work/out" | cat -v)")
  fi

  # Nothing left behind but the allowed files.
  for entry in "$work/run"/* "$work/run"/.[!.]*; do
    [ -e "$entry" ] || continue
    base=$(basename "$entry")
    ok=0
    for a in "${allowed[@]}"; do [ "$base" = "$a" ] && ok=1; done
    [ $ok = 1 ] || problems+=("left $base in the directory")
  done

  if [ ${#problems[@]} -gt 0 ]; then
    echo "FAIL $what:"
    printf '  %s\n' "${problems[@]}"
    exit 1
  fi
  exit 0
fi

# --- all cuts of all cases ---------------------------------------------------
program=$(realpath "$1") name=$2 dir=$(realpath "$3")
shift 3
allowed=("$@")
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
refs=$(mktemp -d)
trap 'rm -rf "$refs"' EXIT
jobs=$refs/jobs
: >"$jobs"
cases=0
runs=0
for input in "$dir"/*.in; do
  [ -f "$input" ] || continue
  case_name=$(basename "$input" .in)
  status_file=${input%.in}.status
  if [ -f "$status_file" ] && [ "$(cat "$status_file")" != 0 ] && [ "$(cat "$status_file")" != 1 ]; then
    echo "skipped $case_name (status $(cat "$status_file"))"
    continue
  fi
  # The uncut run, in a directory of its own, gives the reference output.
  mkdir "$refs/$case_name"
  setup=${input%.in}.setup
  if [ -f "$setup" ]; then ( cd "$refs/$case_name" && bash "$setup" ); fi
  ( cd "$refs/$case_name" && timeout 20 "$program" <"$input" >"$refs/$case_name.out" 2>/dev/null )
  lines=$(wc -l <"$input")
  # A last line without a line end counts as a line too.
  [ -n "$(tail -c 1 "$input")" ] && lines=$((lines + 1))
  for ((keep = 0; keep < lines; keep++)); do
    printf '%s\0' "$program" "$name" "$input" "$keep" 1 "$refs/$case_name.out" >>"$jobs"
    if [ $keep -gt 0 ]; then
      printf '%s\0' "$program" "$name" "$input" "$keep" 0 "$refs/$case_name.out" >>"$jobs"
    fi
    runs=$((runs + 1 + (keep > 0)))
  done
  cases=$((cases + 1))
done
# Each job is six NUL-ended fields; run eight at a time.
failed=0
xargs -0 -n 6 -P 8 bash "$self" --one "${#allowed[@]}" "${allowed[@]}" <"$jobs" \
  >"$refs/report" 2>&1 || failed=1
cat "$refs/report"
if [ $failed = 1 ] || grep -q '^FAIL' "$refs/report"; then
  echo "$(grep -c '^FAIL' "$refs/report") of $runs cut runs of $cases cases failed"
  exit 1
fi
echo "all $runs cut runs of $cases cases end as they should"
