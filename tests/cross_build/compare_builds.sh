#!/usr/bin/env bash
# shellcheck disable=SC2317  # run_one and compare_sessions are run by xargs through bash -c
# Runs the same generated sessions of TALVORIN and QUENDRA through the programs
# of two build trees and compares what each run leaves behind byte for byte:
# the screen text, the error text, the exit status and the star file. Prints
# the number of differing sessions per program and the first difference.
#
# Usage: compare_builds.sh BUILD_A BUILD_B
#   BUILD_A, BUILD_B  build directories (holding talvorin/talvorin and
#                     quendra/quendra), e.g. a RelWithDebInfo and a Debug tree.
# Environment:
#   SESSIONS  sessions per program (default 2000)
#   SEED      seed of the generated sessions (default 1)
#   JOBS      sessions run at once (default: the number of processors)
#   KEEP      a directory to keep the sessions and the differing outputs in
# Exit status: 0 when every session agrees, 1 when any differs, 2 on a usage
# or setup error.
set -u

usage() { echo "usage: $0 BUILD_A BUILD_B" >&2; exit 2; }
[ $# -eq 2 ] || usage
here=$(cd "$(dirname "$0")" && pwd)
sessions=${SESSIONS:-2000}
seed=${SEED:-1}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}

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

python3 "$here/generate_sessions.py" "$work/sessions" --count "$sessions" --seed "$seed" ||
  { echo "could not generate the sessions" >&2; exit 2; }

# One session through one program, in the fresh directory given: the screen,
# then the exit status, the error text and the star file left behind. Prints
# HANG when the program did not end in time.
run_one() {
  local program=$1 input=$2 out=$3 dir=$4 status
  cd "$dir" || return 1
  timeout 20 "$program" <"$input" >"$out" 2>"$dir/.err"
  status=$?
  cd / || return 1
  printf '\n=== exit status %s; standard error and star file follow\n' "$status" >>"$out"
  cat "$dir/.err" "$dir/STAR2000" >>"$out" 2>/dev/null
  [ "$status" = 124 ] && echo HANG
  return 0
}

# Compares sessions (their .in files) between the two programs, each run in a
# fresh directory of its own; prints a line "SAME program name" or "DIFF
# program name" for each, with HANG when a run did not end in time. Outputs
# that agree are removed.
compare_sessions() {
  local program=$1 a=$2 b=$3 outdir=$4 input name hang base dirs=() same=()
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
    if cmp -s "$outdir/$name.a" "$outdir/$name.b"; then
      echo "SAME $program $name ${hang:+HANG}"
      same+=("$outdir/$name.a" "$outdir/$name.b")
    else
      echo "DIFF $program $name ${hang:+HANG}"
    fi
  done
  rm -rf "$base" "${same[@]}"
}
export -f run_one compare_sessions

status=0
for program in talvorin quendra; do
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
    xargs -P "$jobs" -n 25 bash -c 'compare_sessions "$@"' _ "$program" "$a" "$b" "$outdir" \
      >"$work/$program.results"
  seconds=$(( $(date +%s) - start ))
  total=$(wc -l <"$work/$program.results")
  differing=$(grep -c '^DIFF' "$work/$program.results")
  hangs=$(grep -c 'HANG' "$work/$program.results")
  echo "$program: $differing of $total sessions differ ($hangs did not end within 20 s; ${seconds} s)"
  if [ "$differing" -gt 0 ]; then
    status=1
    first=$(grep '^DIFF' "$work/$program.results" | awk '{print $3}' | sort | head -n 1)
    a_out="$outdir/$first.a" b_out="$outdir/$first.b"
    position=$(cmp "$a_out" "$b_out" 2>&1 | sed -n 's/.*byte \([0-9]*\), line \([0-9]*\).*/\1 \2/p')
    line=${position#* }
    echo "  first difference: session $first, line ${line:-?} (replies: $work/sessions/$program/$first.in)"
    if [ -n "$line" ]; then
      from=$(( line > 3 ? line - 3 : 1 ))
      echo "  --- $1"
      sed -n "${from},$(( line + 1 ))p" "$a_out" | cut -c1-160 | cat -v | sed 's/^/  | /'
      echo "  --- $2"
      sed -n "${from},$(( line + 1 ))p" "$b_out" | cut -c1-160 | cat -v | sed 's/^/  | /'
    else
      cmp "$a_out" "$b_out" 2>&1 | sed 's/^/  /'
    fi
  fi
done
if [ -n "${KEEP:-}" ] || [ $status = 1 ]; then
  trap - EXIT
  echo "sessions and differing outputs (SESSION.a, SESSION.b) kept in $work"
fi
exit $status
