#!/usr/bin/env bash
# A program whose screen cannot be written does not report success: with
# standard output full (/dev/full) or closed, it ends with a one-line message
# giving the system's reason on standard error and a non-zero status. A reading pipe that closes early
# ends it quietly by SIGPIPE (status 141), the Unix convention.
# Usage: output_failure_test.sh PROGRAM TRANSCRIPT_DIR
set -u
program=$1 cases=$2
command=$(basename "$program")  # messages begin with the command as invoked
name=$(printf '%s' "$command" | tr '[:lower:]' '[:upper:]')  # the banner's name
input=""
for f in "$cases"/*.in; do
  [ -f "${f%.in}.status" ] && continue  # a case that ends normally
  input=$f
  break
done
[ -n "$input" ] || { echo "no case ending normally in $cases"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() {  # what status err-file reason
  local what=$1 status=$2 err=$3 reason=$4
  if [ "$status" = 0 ]; then echo "$what: status 0, expected a failure"; fail=1; fi
  if ! grep -qx "$command: cannot write to standard output: $reason" "$err"; then
    echo "$what: no message on standard error:"; cat "$err"; fail=1
  fi
  if [ "$(wc -l <"$err")" != 1 ]; then echo "$what: message not one line:"; cat "$err"; fail=1; fi
}
( cd "$work" && timeout 20 "$program" <"$input" >/dev/full 2>"$work/full.err" ); check "full" $? "$work/full.err" "No space left on device"
( cd "$work" && timeout 20 "$program" <"$input" >&- 2>"$work/closed.err" ); check "closed" $? "$work/closed.err" "Bad file descriptor"
# Closed output must not hand its descriptor to STAR2000.
if [ -f "$work/STAR2000" ] && grep -qa "$name" "$work/STAR2000"; then
  echo "closed: the screen went into STAR2000"; fail=1
fi
( cd "$work" && timeout 20 "$program" <"$input" 2>"$work/pipe.err" | head -c 10 >/dev/null; exit "${PIPESTATUS[0]}" )
status=$?
if [ "$status" != 141 ] && [ "$status" != 0 ]; then
  echo "early-closing pipe: status $status, expected 141 (or 0 if all fitted)"; cat "$work/pipe.err"; fail=1
fi
[ $fail = 0 ] && echo "output failures reported by $name"
[ $fail = 0 ]
