"""talvorin --reduce on a simulated sight log, against PyEphem: a boat on a
true track (course 070, 6 knots) takes runs of five sights of four stars and
a planet over 40 minutes; each sextant altitude is PyEphem's refracted
altitude at the boat's true position then (dip for 9 ft), with Gaussian
sextant noise of 0.5' (a fixed seed) and one 5' blunder. The log gives the
dead-reckoning position at the first sight as the assumed position of every
sight, and the course and speed. The running fix must lie within 1 mile of
the boat's true position at the last sight, the blunder must be dropped and
nothing else, and the 95 % ellipse must hold the truth. The same log is read
back through the table, the JSON and the GPX (validated by xmllint against
the GPX 1.1 subset of tests/workbook/gpx11_subset.xsd).
Usage: reduce_test.py TALVORIN"""
import csv
import json
import math
import os
import random
import subprocess
import sys
import tempfile

import ephem

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
import reference  # noqa: E402

DEG = reference.DEG
START = ephem.Date("2005/3/15 23:30:00")  # evening twilight off Cape Cod
TRUE_LAT, TRUE_LON = 41.2, -69.6          # the boat at the first sight
COURSE, SPEED = 70.0, 6.0
DR_OFF = (7.0, -5.0)  # [nm] north, east: the DR's error at the first sight
BODIES = ["SIRIUS", "CAPELLA", "REGULUS", "5", "SATURN"]  # 5: Aldebaran by its number
BLUNDER = ("CAPELLA", 2)  # the third sight of Capella read 5' high

failures = []


def fail(text):
    failures.append(text)


def true_position(minutes):
    d = SPEED * minutes / 60.0
    lat = TRUE_LAT + d * math.cos(COURSE * DEG) / 60.0
    lon = TRUE_LON + d * math.sin(COURSE * DEG) / 60.0 / math.cos((TRUE_LAT + lat) / 2 * DEG)
    return lat, lon


def distance_nm(lat1, lon1, lat2, lon2):
    dn = (lat2 - lat1) * 60.0
    de = (lon2 - lon1) * 60.0 * math.cos((lat1 + lat2) / 2 * DEG)
    return math.hypot(dn, de), dn, de


def simulated_log(path):
    rng = random.Random(2005)
    ap_lat = TRUE_LAT + DR_OFF[0] / 60.0
    ap_lon = TRUE_LON + DR_OFF[1] / 60.0 / math.cos(TRUE_LAT * DEG)
    rows = []
    for k, name in enumerate(BODIES):
        for i in range(5):
            minutes = k * 8 + i * 1.5
            when = ephem.Date(START + minutes * ephem.minute)
            lat, lon = true_position(minutes)
            hs = reference.sextant_altitude("Aldebaran" if name == "5" else name, lat, lon, when, 9.0, 0.0, 0)
            hs += rng.gauss(0.0, 0.5) / 60.0
            if (name, i) == BLUNDER:
                hs += 5.0 / 60.0
            y, mo, d, h, mi, s = ephem.Date(when).tuple()
            s = round(s)
            if s == 60:
                mi, s = mi + 1, 0
            rows.append({"time_utc": f"{h:02d}:{mi:02d}:{s:02d}", "date_utc": f"{y:04d}-{mo:02d}-{d:02d}",
                         "body": name.capitalize() if k % 2 else name, "hs_deg": f"{hs:.5f}",
                         "ic_arcmin": "0", "eye_ft": "9", "limb": "0", "ap_lat_deg": f"{ap_lat:.5f}",
                         "ap_lon_deg": f"{ap_lon:.5f}", "course_deg": f"{COURSE}", "speed_kn": f"{SPEED}"})
    # The columns in an order of their own, as a navigator's spreadsheet might have them.
    columns = ["body", "date_utc", "time_utc", "hs_deg", "limb", "eye_ft", "ic_arcmin",
               "ap_lon_deg", "ap_lat_deg", "speed_kn", "course_deg"]
    with open(path, "w", newline="") as f:
        w = csv.DictWriter(f, columns)
        w.writeheader()
        w.writerows(rows)
    return rows


def main(talvorin):
    with tempfile.TemporaryDirectory() as cwd:
        log = os.path.join(cwd, "sights.csv")
        simulated_log(log)
        run = subprocess.run([talvorin, "--reduce", log, "--json", "--gpx", "fix.gpx", "--sheet", "SHEET"],
                             capture_output=True, text=True, cwd=cwd)
        if run.returncode != 0:
            fail(f"status {run.returncode}: {run.stderr}")
        result = json.loads(run.stdout)
        fix = result["fix"]
        # The truth at the fix's instant (that of the last run's middle).
        t = fix["time_utc"]
        at = ephem.Date(f"{t[0:4]}/{t[5:7]}/{t[8:10]} {t[11:19]}")
        truth = true_position((at - START) / ephem.minute)
        off, dn, de = distance_nm(truth[0], truth[1], fix["lat_deg"], fix["lon_deg"])
        if off > 1.0:
            fail(f"fix {off:.2f} nm from the truth")
        dropped = [(s["body"], s["time"]) for s in result["sights"] if s["dropped"]]
        if len(dropped) != 1 or dropped[0][0] != "CAPELLA":
            fail(f"dropped {dropped}, not the one blunder of Capella")
        # The truth inside the 95 % ellipse: its offset along and across the major axis.
        major, minor = fix["ellipse_nm"]
        a = fix["ellipse_deg"] * DEG
        along = de * math.sin(a) + dn * math.cos(a)
        across = de * math.cos(a) - dn * math.sin(a)
        if (along / major) ** 2 + (across / minor) ** 2 > 1.0:
            fail(f"the truth ({dn:.2f} N, {de:.2f} E nm) lies outside the ellipse {major} x {minor} at {fix['ellipse_deg']}")
        if not fix["time_utc"].endswith("Z") or len(result["sights"]) != 25:
            fail(f"fix time {fix['time_utc']}, {len(result['sights'])} sights")
        for picture in ("SHEET.PNG", "SHEET.SVG", "fix.gpx"):
            if not os.path.getsize(os.path.join(cwd, picture)):
                fail(f"{picture} not written")
        lint = subprocess.run(["xmllint", "--noout", "--schema", os.path.join(here, "gpx11_subset.xsd"),
                               os.path.join(cwd, "fix.gpx")], capture_output=True, text=True)
        if lint.returncode != 0:
            fail("GPX does not validate: " + lint.stderr)
        with open(os.path.join(cwd, "fix.gpx")) as f:
            gpx = f.read()
        if f"<name>FIX {fix['time_utc'][11:16]}</name>" not in gpx or gpx.count("<trk>") != len(BODIES):
            fail("GPX lacks the FIX waypoint or a line's track")
        # The table: the same fix, the blunder named.
        table = subprocess.run([talvorin, "--reduce", log], capture_output=True, text=True, cwd=cwd)
        if table.returncode != 0 or "RUNNING FIX OF 5 LINES" not in table.stdout or \
                table.stdout.count("DROPPED") != 2:
            fail("table:\n" + table.stdout + table.stderr)
    for f in failures:
        print("FAIL:", f)
    print(f"fix {off:.2f} nm from the truth; ellipse {major} x {minor} nm")
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
