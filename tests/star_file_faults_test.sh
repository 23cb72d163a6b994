#!/usr/bin/env bash
# What a program does when STAR2000 is no file it can use: a directory, a
# symbolic link (to /dev/full, to /dev/null, to a file of the user's, or
# dangling), a second name (hard link) of a file of the user's, a FIFO, a file of another user's, or a folder the user cannot
# write. Each must end the session with one line on standard error naming
# STAR2000 and the reason, status 2, and no result on the screen before it;
# no link is followed (the file a link points to is left as it was, a
# dangling link's target is not created). One case runs on a terminal, whose
# mode must be as it was after the program ends.
# Usage: star_file_faults_test.sh PROGRAM SESSION
#   SESSION: a file of replies that reaches the program's use of the stars.
set -u
program=$(realpath "$1") session=$(realpath "$2")
name=$(basename "$program")  # messages begin with the command as invoked
unset DISPLAY WAYLAND_DISPLAY
export ZOLTRANE_NO_WINDOW=1

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"  # the read-only case runs as another user
cp "$session" "$work/session.in"
chmod 644 "$work/session.in"
fail=0

# The session with a good STAR2000 must show stars, or the cases prove nothing.
mkdir "$work/good"
( cd "$work/good" && timeout 20 "$program" <"$work/session.in" >out 2>err )
status=$?
if [ "$status" != 0 ] || ! grep -aq "HC=\|SHA=" "$work/good/out"; then
  echo "the session does not reach the stars (status $status):"; cat "$work/good/err"; exit 1
fi

# check CASE REASON [AS_USER...]: runs the session in folder CASE, set up by
# the caller, and checks the ending.
check() {
  local case=$1 reason=$2
  shift 2
  local dir="$work/$case"
  ( cd "$dir" && timeout 20 "$@" "$program" <"$work/session.in" >"$work/$case.out" \
      2>"$work/$case.err" )
  local status=$?
  local want="$name: cannot open STAR2000: $reason; session ended"
  if [ "$status" != 2 ]; then
    echo "$case: status $status, expected 2"; fail=1
  fi
  if [ "$(cat "$work/$case.err")" != "$want" ]; then
    echo "$case: standard error is not the one line"
    echo "  $want"
    echo "but:"; sed 's/^/  /' "$work/$case.err"; fail=1
  fi
  if grep -aqE "HC=|ZN=|SHA=|MATCH BOTH|INTERCEPT *=|MILES (TOWARD|AWAY)" "$work/$case.out"; then
    echo "$case: a result was shown before the failure:"
    grep -aE "HC=|ZN=|SHA=|MATCH BOTH|INTERCEPT *=|MILES (TOWARD|AWAY)" "$work/$case.out" | head -3; fail=1
  fi
}

not_followed="a symbolic link, not followed"

mkdir -p "$work/directory/STAR2000"
check directory "Is a directory"

mkdir "$work/full"; ln -s /dev/full "$work/full/STAR2000"
check full "$not_followed"

mkdir "$work/null"; ln -s /dev/null "$work/null/STAR2000"
check null "$not_followed"

mkdir "$work/own"; echo keep >"$work/own/target"; ln -s target "$work/own/STAR2000"
check own "$not_followed"
echo keep | cmp -s - "$work/own/target" || { echo "own: the linked file was written"; fail=1; }

mkdir "$work/dangling"; ln -s planted "$work/dangling/STAR2000"
check dangling "$not_followed"
if [ -e "$work/dangling/planted" ]; then echo "dangling: the link's target was created"; fail=1; fi

# A second name of a file of the user's: written through, it would lose the
# logbook's first kilobytes.
mkdir "$work/hardlink"; seq 2000 >"$work/hardlink/logbook.txt"
ln "$work/hardlink/logbook.txt" "$work/hardlink/STAR2000"
check hardlink "a hard link (the file has another name), not written"
seq 2000 | cmp -s - "$work/hardlink/logbook.txt" || { echo "hardlink: the logbook was written"; fail=1; }

mkdir "$work/fifo"; mkfifo "$work/fifo/STAR2000"
check fifo "not a regular file (a FIFO)"

if [ "$(id -u)" = 0 ]; then
  mkdir "$work/theirs"; echo theirs >"$work/theirs/STAR2000"
  chown nobody "$work/theirs/STAR2000"
  check theirs "owned by another user"
  echo theirs | cmp -s - "$work/theirs/STAR2000" || { echo "theirs: the file was written"; fail=1; }
fi

# A folder the user cannot write: as root, run the program as nobody.
mkdir "$work/readonly"; chmod 555 "$work/readonly"
if [ "$(id -u)" != 0 ]; then
  check readonly "Permission denied"
elif command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 &&
     setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$program" 2>/dev/null; then
  check readonly "Permission denied" setpriv --reuid=nobody --regid=nogroup --clear-groups
else
  echo "read-only folder: skipped (running as root, and the program cannot be run as nobody here)"
fi

# On a terminal: the same ending, and the terminal's mode left as it was.
if command -v python3 >/dev/null; then
  mkdir "$work/terminal"; ln -s planted "$work/terminal/STAR2000"
  ( cd "$work/terminal" && timeout 20 python3 - "$program" "$work/session.in" \
      "$work/terminal.err" <<'EOF'
import os, pty, select, subprocess, sys, termios
program, session, err = sys.argv[1:4]
master, slave = pty.openpty()
before = termios.tcgetattr(slave)
with open(err, "wb") as errors:
    child = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=errors,
                             start_new_session=True)
    os.write(master, open(session, "rb").read())
    while True:  # the screen is read and dropped until the program ends
        if select.select([master], [], [], 0.05)[0]:
            os.read(master, 65536)
        elif child.poll() is not None:
            break
after = termios.tcgetattr(slave)
if after != before:
    print("terminal: the terminal's mode was changed")
    sys.exit(3)
sys.exit(child.returncode)
EOF
  )
  status=$?
  want="$name: cannot open STAR2000: $not_followed; session ended"
  if [ "$status" != 2 ]; then echo "terminal: status $status, expected 2"; fail=1; fi
  if [ "$(tr -d '\r' <"$work/terminal.err")" != "$want" ]; then
    echo "terminal: standard error is not the one line:"; cat "$work/terminal.err"; fail=1
  fi
  if [ -e "$work/terminal/planted" ]; then echo "terminal: the link's target was created"; fail=1; fi
fi

[ $fail = 0 ] && echo "STAR2000 faults reported by $name"
[ $fail = 0 ]
