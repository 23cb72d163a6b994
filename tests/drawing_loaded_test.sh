#!/usr/bin/env bash
# Cairo is loaded only when a picture is drawn: a TALVORIN session that draws
# none never loads it; a PLANNER list loads it and writes PLANNER.PNG; and where
# cairo cannot be loaded (hidden in a mount namespace of the test's own) the
# list is printed all the same, the pictures of an earlier list are taken away,
# standard error says why, and the session ends as it would.
# Usage: drawing_loaded_test.sh TALVORIN PLANNER TRANSCRIPTS
set -u
talvorin=$1
planner=$2
transcripts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The libraries a run loads, as the dynamic loader reports them.
mkdir "$work/talvorin" "$work/planner" "$work/hidden"
(cd "$work/talvorin" &&
  LD_DEBUG=files "$talvorin" <"$transcripts/talvorin/sirius_session.in" >screen.txt 2>loader.txt)
grep -q 'SIRIUS  *HC=' "$work/talvorin/screen.txt" || fail "TALVORIN's SIRIUS session printed no result"
grep -q 'file=libcairo' "$work/talvorin/loader.txt" && fail "TALVORIN loaded cairo for a session without a picture"

answers=$transcripts/planner/sun_morning_list.in
(cd "$work/planner" && LD_DEBUG=files,libs "$planner" <"$answers" >screen.txt 2>loader.txt)
planner_status=$?
grep -q 'file=libcairo' "$work/planner/loader.txt" || fail "PLANNER drew its list's picture without loading cairo"
[ "$(head -c 8 "$work/planner/PLANNER.PNG" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "PLANNER wrote no PNG picture"

# The file the loader took cairo from, hidden behind an empty one.
library=$(sed -n 's/.*trying file=\(\/[^ ]*libcairo\.so\.2\)$/\1/p' "$work/planner/loader.txt" | tail -1)
if [ -z "$library" ] || ! unshare -m true 2>/dev/null; then
  echo "note: cairo cannot be hidden here (no private mount namespace); that case is not run"
else
  echo "an earlier sky" >"$work/hidden/PLANNER.PNG"
  echo "an earlier sky" >"$work/hidden/PLANNER.SVG"
  (cd "$work/hidden" &&
    unshare -m sh -c 'mount --bind /dev/null "$1" && exec "$2"' sh "$library" "$planner" \
      <"$answers" >screen.txt 2>errors.txt)
  hidden_status=$?
  [ "$hidden_status" = "$planner_status" ] ||
    fail "without cairo PLANNER ended with status $hidden_status, not $planner_status"
  cmp -s "$work/planner/screen.txt" "$work/hidden/screen.txt" ||
    fail "without cairo PLANNER's screen differs"
  grep -q '^PLANNER: cannot draw the picture without cairo: ' "$work/hidden/errors.txt" ||
    fail "without cairo PLANNER does not say why there is no picture: $(cat "$work/hidden/errors.txt")"
  [ -e "$work/hidden/PLANNER.PNG" ] || [ -e "$work/hidden/PLANNER.SVG" ] &&
    fail "without cairo PLANNER left a picture of an earlier list"
  grep -q 'the earlier picture is removed$' "$work/hidden/errors.txt" ||
    fail "without cairo PLANNER does not say the earlier picture is gone"
fi

[ "$failures" = 0 ] && echo "cairo is loaded only for a picture, and its absence only costs the picture"
[ "$failures" = 0 ]
