#!/usr/bin/env bash
# shellcheck disable=SC2317  # run_one and compare_sessions are run by xargs through bash -c
# Runs the same generated sessions of TALVORIN, QUENDRA, ZOLTRANE and PLANNER
# through the programs of two build trees and compares what each run leaves
# behind byte for byte: the screen text, the error text, the exit status, the
# star file and (ZOLTRANE) the picture file ZOLTRANE.PNG. Prints the number of
# differing sessions per program, the first difference, and for ZOLTRANE and
# PLANNER how many sessions reached each kind of result.
#
# Usage: compare_builds.sh BUILD_A BUILD_B
#   BUILD_A, BUILD_B  build directories (holding talvorin/talvorin,
#                     quendra/quendra, zoltrane/zoltrane and planner/planner),
#                     e.g. a RelWithDebInfo and a Debug tree.
# Environment:
#   SESSIONS  sessions per program (default 1500), but a third as many of
#             ZOLTRANE, whose sessions take about five times as long (the
#             picture file is written anew before each reply on the chart)
#   SESSIONS_TALVORIN, SESSIONS_QUENDRA, SESSIONS_ZOLTRANE, SESSIONS_PLANNER
#             sessions of one program, instead of the above
#   PROGRAMS  the programs to compare (default "talvorin quendra zoltrane planner")
#   SEED      seed of the generated sessions (default 1)
#   JOBS      sessions run at once (default: the number of processors)
#   KEEP      a directory to keep the sessions and the differing outputs in
# Exit status: 0 when every session agrees, 1 when any differs, 2 on a usage
# or setup error.
set -u

usage() { echo "usage: $0 BUILD_A BUILD_B" >&2; exit 2; }
[ $# -eq 2 ] || usage
here=$(cd "$(dirname "$0")" && pwd)
sessions=${SESSIONS:-1500}
seed=${SEED:-1}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
programs=${PROGRAMS:-talvorin quendra zoltrane planner}
# ZOLTRANE on the terminal and its picture file alone, never in a chart window.
export ZOLTRANE_NO_WINDOW=1
# The programs and the count of each, as the generator takes them.
names=""
counts=""
for program in $programs; do
  case $program in
    talvorin | quendra | zoltrane | planner) ;;
    *) echo "$0: no program $program" >&2; exit 2 ;;
  esac
  var=SESSIONS_$(echo "$program" | tr '[:lower:]' '[:upper:]')
  count=$sessions
  [ "$program" = zoltrane ] && count=$(( (sessions + 2) / 3 ))
  names="$names${names:+,}$program"
  counts="$counts${counts:+,}$program=${!var:-$count}"
done

# The program of a build tree: its usual place, or wherever the tree holds it.
program_in() {
  local build=$1 name=$2 found
  if [ -x "$build/$name/$name" ]; then
    echo "$(cd "$build/$name" && pwd)/$name"
    return
  fi
  found=$(find "$build" -maxdepth 3 -type f -name "$name" -perm -u+x 2>/dev/null | head -n 1)
  [ -n "$found" ] && echo "$(cd "$(dirname "$found")" && pwd)/$name"
}

# The sessions and the outputs that differ; a temporary directory is removed
# at the end unless some session differed.
work=${KEEP:-}
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work" && work=$(cd "$work" && pwd) || exit 2

python3 "$here/generate_sessions.py" "$work/sessions" --count "$sessions" --counts "$counts" \
  --programs "$names" --seed "$seed" ||
  { echo "could not generate the sessions" >&2; exit 2; }

# One session through one program, in the fresh directory given: the screen,
# then the exit status, the error text and the star file left behind, and a
# line that says so when a picture file was left (the picture itself is moved
# beside the output as OUT.png). Prints HANG when the program did not end in
# time.
run_one() {
  local program=$1 input=$2 out=$3 dir=$4 status
  cd "$dir" || return 1
  timeout 20 "$program" <"$input" >"$out" 2>"$dir/.err"
  status=$?
  cd / || return 1
  printf '\n=== exit status %s; standard error and star file follow\n' "$status" >>"$out"
  cat "$dir/.err" "$dir/STAR2000" >>"$out" 2>/dev/null
  if [ -f "$dir/ZOLTRANE.PNG" ]; then
    printf '\n=== ZOLTRANE.PNG left behind (compared beside this output)\n' >>"$out"
    mv "$dir/ZOLTRANE.PNG" "$out.png"
  fi
  [ "$status" = 124 ] && echo HANG
  return 0
}

# The kinds of result that the outputs given (OUTDIR/NAME.a) reached, a line
# "KINDS program name :: kind kind ..." for each (each kind once), read from
# the screen text: for ZOLTRANE the projections, the visible-star page, stars
# and planets shown or not visible, a second session, the hemisphere
# mismatch; for PLANNER the Sun's and the Moon's events and phases, the lists,
# KESTRILON's match or none; for all, refused replies and the exit status.
result_kinds() {
  local program=$1
  shift
  [ $# -gt 0 ] || return 0
  awk -v program="$program" '
    function tag(name) { seen[name] = 1 }
    function reply(line, prompt) { sub(".*" prompt, "", line); return line }
    function flush(  name, kinds) {
      if (file == "") return
      kinds = ""
      for (name in seen) kinds = kinds " " name
      name = file; sub(/.*\//, "", name); sub(/[.]a$/, "", name)
      print "KINDS " program " " name " ::" kinds
      split("", seen); projection = body = notices = value = at_menu = choice = pending = listing = matched = at_menu_before = ""
    }
    FNR == 1 { flush(); file = FILENAME }
    END { flush() }
    /^=== exit status / { s = $4; sub(/;.*/, "", s); tag("exit-status-" s) }
    /Redo from start/ { tag("reply-refused") }
    program == "zoltrane" {
      if ($0 ~ /MAKE YOUR CHOICE[?] /) projection = reply($0, "MAKE YOUR CHOICE[?] ") + 0
      if ($0 ~ /OBSERVER STARCHART POSITION/)
        tag(projection == 90 ? "chart-north-polar" : projection == -90 ? "chart-south-polar" : "chart-equatorial")
      if ($0 ~ /LAT & POLAR PROJ NOT SAME NAME RERUN/) tag("hemisphere-mismatch-end")
      if ($0 ~ /THE VISIBLE NAVIGATIONAL STARS ON THIS CHART/) tag("visible-list")
      if ($0 ~ /TO CONTINUE LIST, PRESS SPACE BAR/) tag("visible-list-paused")
      if ($0 ~ /ENTER STAR NUMBER FROM 1 TO 58[?]/) body = "star"
      if ($0 ~ /ENTER PLANET NUMBER/) body = "planet"
      if ($0 ~ /NOT VISIBLE THIS CHART/) tag(body "-not-visible")
      if ($0 ~ /HC=.*DEG.*MIN.*ZN=.*DEG/) tag(body "-shown")
      if ($0 ~ /YOU MUST INPUT: DATE/ && ++notices == 2) tag("second-session")
      # (not a star number refused when the visible-star page did not pause: that is a key)
      if ($0 ~ /^ENTER |^USE FOUR DIGITS|[^ ]INVALID |PLEASE USE /) tag("reply-refused")
      if ($0 ~ /GENTLE BREEZES/) tag("signed-off")
      if ($0 ~ /^=== ZOLTRANE.PNG/) tag("picture-written")
    }
    program == "planner" {
      if ($0 ~ /YOUR CHOICE    [?] /) { value = reply($0, "YOUR CHOICE    [?] ") + 0; at_menu = 1 }
      else if ($0 ~ /YOU HAVE ENDED THIS SESSION/ && at_menu) tag("menu-quit")
      if ($0 != "" && $0 !~ /YOUR CHOICE/) at_menu = 0
      if ($0 ~ /ENTER THE DATE, POSITION AND TIME/) choice = value
      if ($0 ~ /VALUES FOR SUN, DATE/) tag("sun-events")
      if ($0 ~ /SUN (ABOVE|BELOW) THE HORIZON ALL DAY/) tag("sun-does-not-rise-and-set")
      if ($0 ~ /NO TWILIGHT TIMES/) tag("sun-no-twilight-times")
      if ($0 ~ /VALUES FOR MOON, DATE/) tag("moon-events")
      if ($0 ~ /MOON (ABOVE|BELOW) THE HORIZON ALL DAY/) tag("moon-does-not-rise-and-set")
      if ($0 ~ /PHASE=/) { p = reply($0, "PHASE="); sub(/;.*/, "", p); gsub(/ /, "-", p); tag("moon-phase-" p) }
      if ($0 ~ /MORNING TWILIGHT,Y\/N[?] [Yy]$/) pending = "sun-morning-list"
      if ($0 ~ /AT SUNSET Y\/N[?] [Yy]$/) pending = "sun-sunset-list"
      if ($0 ~ /EVENING TWILIGHT,Y\/N[?] [Yy]$/) pending = "sun-evening-list"
      if ($0 ~ /HC AND ZN OF VISIBLE STARS/) {
        listing = 1; matched = 0
        tag(choice == 1 ? pending : choice == 3 ? "specific-time-list" : "kestrilon-list")
      }
      if ($0 ~ /MATCH BOTH ALT & AZ/) {
        matched = 1
        tag(index($0, " MATCH BOTH") ? "kestrilon-match-star" : "kestrilon-match-planet-or-moon")
      }
      if ($0 ~ /TO CONTINUE PRESS ANY KEY/) tag("list-paged")
      if ($0 ~ /DO YOU WANT TO CALCULATE ANOTHER DATE/) {
        if (listing && choice == 4 && !matched) tag("kestrilon-no-match")
        listing = 0
      }
      if ($0 ~ /ANOTHER DATE Y\/N[?] [Yy]$/) tag("another-date")
      if ($0 ~ /NEED SEXTANT DATA TO COMPARE/) tag("kestrilon-without-sextant-data")
      if ($0 ~ /C\/Q[?] /) tag($0 ~ /[?] [Cc]$/ ? "kestrilon-data-then-continue" : "kestrilon-quit-without-data")
      if ($0 ~ /^USE TALVORIN FOR SUN-MOON/) tag("sun-moon-time-refused")
      # (keys the lists did not take are refused by the question after them: not counted)
      if ($0 ~ /^ENTER |^USE FOUR DIGITS|YES OR N AS NO;|REENTER THE AZIMUTH/) tag("reply-refused")
      if ($0 ~ /YOUR CHOICE    [?] / && at_menu_before) tag("reply-refused")
      at_menu_before = $0 ~ /YOUR CHOICE    [?] /
      if ($0 ~ /SMOOTH SAILING/) tag("signed-off")
    }
  ' "$@" 2>/dev/null
}

# Compares sessions (their .in files) between the two programs, each run in a
# fresh directory of its own; prints a line "SAME program name" or "DIFF
# program name" for each, with HANG when a run did not end in time, and then
# the KINDS lines of the first program's outputs. Outputs that agree are
# removed.
compare_sessions() {
  local program=$1 a=$2 b=$3 outdir=$4 input name hang base dirs=() outputs=() same=()
  shift 4
  base=$(mktemp -d)
  for input in "$@"; do
    name=${input##*/}
    dirs+=("$base/${name%.in}.a" "$base/${name%.in}.b")
  done
  mkdir "${dirs[@]}" || return 1
  for input in "$@"; do
    name=${input##*/}
    name=${name%.in}
    hang=$(run_one "$a" "$input" "$outdir/$name.a" "$base/$name.a"
           run_one "$b" "$input" "$outdir/$name.b" "$base/$name.b")
    outputs+=("$outdir/$name.a")
    if cmp -s "$outdir/$name.a" "$outdir/$name.b" &&
       { [ ! -f "$outdir/$name.a.png" ] || cmp -s "$outdir/$name.a.png" "$outdir/$name.b.png"; }; then
      echo "SAME $program $name ${hang:+HANG}"
      same+=("$outdir/$name.a" "$outdir/$name.b" "$outdir/$name.a.png" "$outdir/$name.b.png")
    else
      echo "DIFF $program $name ${hang:+HANG}"
    fi
  done
  result_kinds "$program" "${outputs[@]}"
  rm -rf "$base" "${same[@]}"
}
export -f run_one result_kinds compare_sessions

status=0
all_sessions=0
all_differing=0
for program in $programs; do
  a=$(program_in "$1" "$program")
  b=$(program_in "$2" "$program")
  if [ -z "$a" ] || [ -z "$b" ]; then
    echo "$program: not built in both trees (${a:-missing in $1}, ${b:-missing in $2})" >&2
    status=2
    continue
  fi
  outdir="$work/out/$program"
  mkdir -p "$outdir"
  start=$(date +%s)
  find "$work/sessions/$program" -name '*.in' | sort |
    xargs -P "$jobs" -n "$([ "$program" = zoltrane ] && echo 8 || echo 25)" bash -c 'compare_sessions "$@"' _ "$program" "$a" "$b" "$outdir" \
      >"$work/$program.results"
  seconds=$(( $(date +%s) - start ))
  total=$(grep -c '^SAME\|^DIFF' "$work/$program.results")
  differing=$(grep -c '^DIFF' "$work/$program.results")
  hangs=$(grep -c 'HANG' "$work/$program.results")
  echo "$program: $differing of $total sessions differ ($hangs did not end within 20 s; ${seconds} s)"
  all_sessions=$(( all_sessions + total ))
  all_differing=$(( all_differing + differing ))
  if [ "$differing" -gt 0 ]; then
    status=1
    first=$(grep '^DIFF' "$work/$program.results" | awk '{print $3}' | sort | head -n 1)
    a_out="$outdir/$first.a" b_out="$outdir/$first.b"
    position=$(cmp "$a_out" "$b_out" 2>&1 | sed -n 's/.*byte \([0-9]*\), line \([0-9]*\).*/\1 \2/p')
    line=${position#* }
    echo "  first difference: session $first, line ${line:-?} (replies: $work/sessions/$program/$first.in)"
    if cmp -s "$a_out" "$b_out"; then
      echo "  the screen texts and files agree; the pictures differ"
    elif [ -n "$line" ]; then
      from=$(( line > 3 ? line - 3 : 1 ))
      echo "  --- $1"
      sed -n "${from},$(( line + 1 ))p" "$a_out" | cut -c1-160 | cat -v | sed 's/^/  | /'
      echo "  --- $2"
      sed -n "${from},$(( line + 1 ))p" "$b_out" | cut -c1-160 | cat -v | sed 's/^/  | /'
    else
      cmp "$a_out" "$b_out" 2>&1 | sed 's/^/  /'
    fi
    if [ -f "$a_out.png" ] && [ -f "$b_out.png" ] && ! cmp -s "$a_out.png" "$b_out.png"; then
      echo "  ZOLTRANE.PNG of session $first: $(python3 "$here/png_difference.py" "$a_out.png" "$b_out.png" |
        sed '2,$s/^/  /')"
    fi
  fi
  if [ "$program" = zoltrane ] || [ "$program" = planner ]; then
    echo "  sessions reaching each kind of result:"
    sed -n 's/^KINDS .* :: *//p' "$work/$program.results" | tr ' ' '\n' | grep -v '^$' | sort | uniq -c |
      awk '{ printf "    %-34s %6d\n", $2, $1 }'
  fi
done
echo "cross-build: $(( all_sessions - all_differing )) passed, $all_differing failed"
if [ -n "${KEEP:-}" ] || [ $status = 1 ]; then
  trap - EXIT
  echo "sessions and differing outputs (SESSION.a, SESSION.b) kept in $work"
fi
exit $status
