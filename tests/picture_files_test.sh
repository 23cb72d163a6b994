#!/usr/bin/env bash
# The temporary pictures of a program that writes pictures:
# - the leftovers of a writer killed outright go at the next start;
# - names planted beforehand for the program's process number hold nothing up
#   (the temporary names are not foreseeable from the process number alone);
# - under a file-size limit (prlimit --fsize) the program says why and goes
#   on, or ends with status 2 when STAR2000 itself cannot be written; never
#   killed by SIGXFSZ, and no temporary file is left behind.
# Usage: picture_files_test.sh PROGRAM SESSION.in PICTURE...
set -u
program=$(realpath "$1") input=$(realpath "$2")
shift 2
pictures=("$@")
unset DISPLAY WAYLAND_DISPLAY
export ZOLTRANE_NO_WINDOW=1
name=$(basename "$program")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ok=1
temporaries() { find "$1" -name '*.tmp' | sort; }

# A writer killed outright: its process number is free again, its pictures'
# temporaries lie in the folder.
mkdir "$work/killed" && cd "$work/killed" || exit 1
sleep 30 &
killed=$!
kill -KILL "$killed"
wait "$killed" 2>/dev/null
for picture in "${pictures[@]}"; do
  head -c 109000 /dev/zero >"$picture.$killed-0.tmp"
  head -c 100 /dev/zero >"$picture.$killed-5d0c11e1a2b3c4d5.tmp"
done
timeout 60 "$program" <"$input" >out 2>err
status=$?
left=$(temporaries .)
if [ "$status" != 0 ] || [ -s err ] || [ -n "$left" ]; then
  echo "after a killed writer: status $status, left: $left"; cat err; ok=0
fi

# Names planted for the process number the program will have.
mkdir "$work/planted" && cd "$work/planted" || exit 1
(
  for picture in "${pictures[@]}"; do
    for n in $(seq 0 99); do echo planted >"$picture.$BASHPID-$n.tmp"; done
  done
  exec "$program" <"$input" >out 2>err
)
status=$?
for picture in "${pictures[@]}"; do
  if [ ! -s "$picture" ] || [ "$(head -c 7 "$picture")" = planted ]; then
    echo "$picture not written beside the planted names"; ok=0
  fi
done
if [ "$status" != 0 ] || [ -s err ]; then echo "planted names: status $status"; cat err; ok=0; fi

# File-size limits below STAR2000, below the pictures, and between.
star_bytes=$( cd "$work/killed" && stat -c %s STAR2000 ) ||
  { echo "the session writes no STAR2000"; exit 1; }
for limit in 1000 5000 50000; do
  dir="$work/limit-$limit"
  mkdir "$dir" && cd "$dir" || exit 1
  # Standard output goes through a pipe, which the limit does not bind.
  prlimit --fsize="$limit" timeout 60 "$program" <"$input" 2>err | cat >out
  status=${PIPESTATUS[0]}
  left=$(temporaries .)
  [ -z "$left" ] || { echo "limit $limit: temporaries left: $left"; ok=0; }
  if [ "$limit" -lt "$star_bytes" ]; then
    want="$name: cannot write STAR2000: File too large; session ended"
    if [ "$status" != 2 ] || [ "$(tail -n 1 err)" != "$want" ]; then
      echo "limit $limit: status $status, expected 2 with '$want':"; cat err; ok=0
    fi
  else
    if [ "$status" != 0 ] || grep -qv ': cannot write [A-Z]*\.\(PNG\|SVG\): File too large' err; then
      echo "limit $limit: status $status, expected 0 with the pictures' messages only:"; cat err; ok=0
    fi
    # The pictures of one drawing are written in order; the first that fails
    # is named, and those after it are not tried.
    failed=0
    for picture in "${pictures[@]}"; do
      grep -q "cannot write $picture: File too large" err && failed=1
      if [ ! -e "$picture" ] && [ "$failed" = 0 ]; then
        echo "limit $limit: $picture neither written nor reported"; ok=0
      fi
    done
  fi
done
[ $ok = 1 ] && echo "$name: leftovers removed, planted names passed by, size limits reported"
[ $ok = 1 ]
