#!/usr/bin/env bash
# The sight log's files: what a log that cannot be read, or a file that must
# not be written, gives.
# - talvorin --reduce on logs that lack columns, have words for numbers, a
#   time of 25:00, are empty, hold a 100 MB line, are a directory or missing:
#   the message with its line number and why, status 1 when other rows were
#   reduced, 2 when nothing could be;
# - --gpx, --sheet and --log at a symbolic link replace or refuse it, never
#   writing to what it points at; --log at a hard link is refused;
# - a log written by the dialogue (--log) reads back with Python's csv module
#   to the numbers the working shows, its header once however many appends;
# - without the new options the screen is the same to the byte.
# Usage: files_test.sh TALVORIN QUENDRA QUENDRA-REPLIES (the Mimosa transcript case)
set -u
talvorin=$(realpath "$1")
quendra=$(realpath "$2")
mimosa=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

header=date_utc,time_utc,body,hs_deg,ic_arcmin,eye_ft,limb,ap_lat_deg,ap_lon_deg
good=2005-03-15,23:30:00,SIRIUS,32.0,0,9,0,41.3,-69.7
good2=2005-03-15,23:46:00,REGULUS,36.4,0,9,0,41.3,-69.7

# reduce LOG STATUS MESSAGE...: the status, and each message on standard error.
reduce() {
  local log=$1 want=$2
  shift 2
  "$talvorin" --reduce "$log" >out 2>err </dev/null
  local got=$?
  [ "$got" = "$want" ] || fail "$log: status $got, not $want: $(head -c 300 err)"
  local m
  for m in "$@"; do
    grep -qF -- "$m" err || fail "$log: no message '$m': $(head -c 300 err)"
  done
}

printf '%s\n' "date_utc,time_utc,body,hs_deg,eye_ft,limb,ap_lat_deg" "$good" >missing.csv
reduce missing.csv 2 "missing.csv line 1: the header lacks the columns ic_arcmin, ap_lon_deg"
printf '%s\n' "$header" "$good" "2005-03-15,23:31:00,SIRIUS,thirty-two,0,9,0,41.3,-69.7" "$good2" >words.csv
reduce words.csv 1 "words.csv line 3: hs_deg 'thirty-two' is not a number"
grep -q "LEAST SQUARES OF 2 LINES" out || fail "words.csv: the other rows were not reduced: $(cat out)"
printf '%s\n' "$header" "2005-03-15,25:00:00,SIRIUS,32.0,0,9,0,41.3,-69.7" "$good" >late.csv
reduce late.csv 1 "late.csv line 2: time_utc '25:00:00' is no time hh:mm:ss"
printf '%s\n' "$header" "2005-02-29,23:30:00,SIRIUS,32.0,0,9,0,41.3,-69.7" >nodate.csv
reduce nodate.csv 2 "nodate.csv line 2: date_utc '2005-02-29' is no date YYYY-MM-DD" "nothing in nodate.csv could be reduced"
: >empty.csv
reduce empty.csv 2 "empty.csv: the log is empty"
printf '%s\n' "$header" "$good" "2005-03-15,23:30:00,NOSTAR,32.0,0,9,0,41.3,-69.7" >body.csv
reduce body.csv 1 "body.csv line 3: body 'NOSTAR' is none that TALVORIN reduces"
{ printf '%s\n' "$header" "$good"; head -c 100000000 /dev/zero | tr '\0' 'x'; printf '\n%s\n' "$good2"; } >long.csv
reduce long.csv 1 "long.csv line 3: longer than 65536 characters"
grep -q "LEAST SQUARES OF 2 LINES" out || fail "long.csv: the rows around the long line were not reduced"
mkdir folder.csv
reduce folder.csv 2 "cannot read folder.csv: it is no regular file"
reduce absent.csv 2 "cannot read absent.csv: No such file or directory"

# Nothing written through a link: the GPX and the sheet replace a link that
# stands at their names (the file it points at stays as it was); the log
# refuses one.
printf '%s\n' "$header" "$good" "$good2" >two.csv
echo precious >target
ln -s target fix.gpx
ln -s target SHEET.PNG
"$talvorin" --reduce two.csv --gpx fix.gpx --sheet SHEET >out 2>err
[ $? = 0 ] || fail "two.csv with --gpx: status not 0: $(cat err)"
[ "$(cat target)" = precious ] || fail "the GPX or the sheet was written through a link"
[ -L fix.gpx ] && fail "fix.gpx is still the link"
grep -q "<wpt" fix.gpx || fail "fix.gpx holds no waypoint"
ln -s target LOG.CSV
ln target HARD.CSV
sun_replies='Y\n3\n15\n2005\n40\n0\n-70\n0\n16\n0\n0\n1\nY\nN\n35\n12.3\n-1.5\n9\nN\n1\n\nQ\nY\n'
for log in LOG.CSV HARD.CSV folder.csv; do
  printf "$sun_replies" | "$talvorin" --log "$log" >out 2>err
  [ $? = 0 ] || fail "--log $log: the session did not end cleanly"
  grep -qE "^talvorin: (not writing $log: it is|cannot write $log: Is a directory)" err ||
    fail "--log $log: no refusal: $(cat err)"
done
[ "$(cat target)" = precious ] || fail "the log was written through a link"

# The log of the dialogue read back with Python's csv module: the working's
# numbers, the header once after two sessions.
for _ in 1 2; do printf "$sun_replies" | "$talvorin" --log real.csv --show-working >shown 2>err; done
[ -s err ] && fail "--log real.csv: $(cat err)"
/usr/bin/python3 - real.csv shown <<'PY' || fail "real.csv does not read back to the working shown"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline="", encoding="utf-8")))
assert len(rows) == 2 and open(sys.argv[1], "rb").read().count(b"record,date_utc") == 1, rows
shown = {}
for line in open(sys.argv[2]):
    if " = " in line and " DEG " in line:
        name, value = line.rstrip("\n").split(" = ")
        d, m = value.replace(" MIN", "").split(" DEG ")
        shown[name] = (-1 if d.startswith("-") else 1) * (abs(int(d)) + float(m) / 60)
r = rows[0]
assert (r["record"], r["date_utc"], r["time_utc"], r["body"]) == ("sight", "2005-03-15", "16:00:00", "SUN"), r
assert abs(float(r["hs_deg"]) - (35 + 12.3 / 60)) < 1e-6 and float(r["ic_arcmin"]) == -1.5, r
assert float(r["ap_lat_deg"]) == 40 and float(r["ap_lon_deg"]) == -70 and r["limb"] == "1", r
for col, name in [("ho_deg", "HO"), ("gha_deg", "GHA"), ("dec_deg", "DEC"), ("hc_deg", "HC"), ("zn_deg", "ZN"),
                  ("dip_deg", "DIP"), ("refraction_deg", "REFRACTION"), ("semi_diameter_deg", "SEMI-DIAMETER")]:
    assert abs(float(r[col]) - shown[name]) <= 0.051 / 60, (col, r[col], shown[name])
PY
# That log is itself a log to reduce (its fix rows passed over).
"$talvorin" --reduce real.csv >out 2>err
[ $? = 0 ] || fail "--reduce real.csv: $(cat err)"

# Without the new options nothing changes: the same replies, with and without.
printf "$sun_replies" | "$talvorin" >plain 2>/dev/null
printf "$sun_replies" | NAV_SHOW_WORKING=0 "$talvorin" >plain0 2>/dev/null
cmp -s plain plain0 || fail "NAV_SHOW_WORKING=0 changed the screen"
printf "$sun_replies" | NAV_SHOW_WORKING=1 "$talvorin" >env 2>/dev/null
grep -q "^INTERCEPT = 674.3 NM AWAY$" env || fail "NAV_SHOW_WORKING=1 shows no working"
diff <(grep -v -e '^[A-Z -]* = -\?[0-9]* DEG [0-9.]* MIN$' -e '^INTERCEPT = [0-9.]* NM' -e '^$' env) \
  <(grep -v '^$' plain) >/dev/null ||
  fail "the working changed more than its own lines"
# QUENDRA shows and logs the working of the body it found.
"$quendra" --show-working --log q.csv <"$mimosa" >qout 2>qerr
grep -q "^HO = 34 DEG 28.7 MIN$" qout || fail "QUENDRA shows no working: $(cat qerr)"
grep -q "^sight,2023-09-20,18:08:00,MIMOSA,34.550000,.*,-63.800000,120.100000," q.csv ||
  fail "QUENDRA's log: $(cat q.csv)"

echo "$((failures == 0 ? 1 : 0)) passed, $((failures == 0 ? 0 : 1)) failed"
[ "$failures" = 0 ]
