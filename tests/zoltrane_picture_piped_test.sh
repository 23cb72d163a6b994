#!/usr/bin/env bash
# ZOLTRANE reading a file of answers: a wait whose answer is already there
# writes no picture, yet the picture at the end is the one a navigator typing
# the same answers one by one is left with, and fewer pictures are written.
# Usage: zoltrane_picture_piped_test.sh ZOLTRANE ANSWERS
set -eu
zoltrane=$1
answers=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ZOLTRANE_NO_WINDOW=1
mkdir "$work/piped" "$work/typed"

# All the answers at once, from a file.
(cd "$work/piped" && "$zoltrane" <"$answers" >screen.txt 2>/dev/null)

# The same answers one at a time, each after the program has had time to wait
# for it; the pictures written are counted by their changes of inode.
(
  cd "$work/typed"
  while IFS= read -r line; do
    sleep 0.15
    if [ -e ZOLTRANE.PNG ]; then stat -c %i ZOLTRANE.PNG >>inodes.txt; fi
    printf '%s\n' "$line"
  done <"$answers" | "$zoltrane" >screen.txt 2>/dev/null
)

cmp -s "$work/piped/screen.txt" "$work/typed/screen.txt" ||
  { echo "FAIL: the screen differs between piped and typed answers"; exit 1; }
cmp -s "$work/piped/ZOLTRANE.PNG" "$work/typed/ZOLTRANE.PNG" ||
  { echo "FAIL: the final picture differs between piped and typed answers"; exit 1; }
typed=$(sort -u "$work/typed/inodes.txt" | wc -l)
[ "$typed" -ge 3 ] ||
  { echo "FAIL: answers typed one by one saw only $typed pictures"; exit 1; }
echo "the final picture is the same; typed answers saw $typed pictures written on the way"
