#!/usr/bin/env python3
"""Rising and setting of the Sun and the Moon at 60 to 72 deg of latitude
against the reference ephemeris (PyEphem): on random days of every month, both
hemispheres, whether each printed event exists in the real sky, whether one
is missing, and how far the times are off.

The reference is the real altitude curve: the Sun's centre against -50', the
Moon's upper limb against -34', topocentric, without refraction of its own
(pressure 0), sampled every 5 min across the half days of the library's own
transit and its crossings found by halving. A crossing within 10 min of a
half day's end (a lower culmination) may fall on either side of it: such days
are counted apart, not as faults.

Usage: high_latitude_events.py --probe build-accuracy/accuracy_probe [--days N]
"""
import argparse
import datetime as dt
import math
import subprocess

import ephem
import numpy as np

EDGE_HOURS = 10.0 / 60


def reference_curve(body, lat, lon, day0):
    obs = ephem.Observer()
    obs.lat, obs.lon = str(lat), str(lon)
    obs.elevation = 0
    obs.pressure = 0
    b = ephem.Sun() if body == "SUN" else ephem.Moon()

    def f(hours):
        obs.date = day0 + hours / 24.0
        b.compute(obs)
        alt = math.degrees(b.alt)
        if body == "SUN":
            return alt + 50.0 / 60
        return alt + 34.0 / 60 + math.degrees(b.radius)

    def azimuth(hours):
        obs.date = day0 + hours / 24.0
        b.compute(obs)
        return math.degrees(b.az)

    return f, azimuth


def crossings(f, start, end, step=5.0 / 60):
    """(hours, climbing) of every crossing of f with 0 between start and end."""
    out = []
    n = max(1, int(math.ceil((end - start) / step)))
    xs = [start + (end - start) * k / n for k in range(n + 1)]
    prev = f(xs[0])
    for a, b in zip(xs, xs[1:]):
        cur = f(b)
        if (prev < 0) != (cur < 0):
            lo, hi, flo = a, b, prev
            for _ in range(16):
                mid = 0.5 * (lo + hi)
                fm = f(mid)
                if (fm < 0) == (flo < 0):
                    lo, flo = mid, fm
                else:
                    hi = mid
            out.append((0.5 * (lo + hi), cur >= 0))
        prev = cur
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--probe", required=True)
    ap.add_argument("--days", type=int, default=600)
    ap.add_argument("--seed", type=int, default=26)
    args = ap.parse_args()
    rng = np.random.default_rng(args.seed)
    cases = []
    for k in range(args.days):
        year = int(rng.integers(1950, 2051))
        month = k % 12 + 1
        day = int(rng.integers(1, 29))
        lat = rng.uniform(60.0, 72.0) * (1 if k % 2 == 0 else -1)
        lon = rng.uniform(-180.0, 180.0)
        for body in ("SUN", "MOON"):
            cases.append((body, year, month, day, lat, lon))
    req = "".join("EVENTS %s %d %d %d %.6f %.6f\n" % (b, m, d, y, la, lo)
                  for b, y, m, d, la, lo in cases)
    answers = subprocess.run([args.probe], input=req, capture_output=True, text=True,
                             check=True).stdout.splitlines()
    stats = {b: {"events": 0, "extra": 0, "missing": 0, "edge": 0, "diffs": [], "zn": []}
             for b in ("SUN", "MOON")}
    faults = []
    for (body, y, m, d, lat, lon), line in zip(cases, answers):
        v = line.split()[1:]
        crossing = int(float(v[0]))
        transit, rise, sett = float(v[1]), float(v[2]), float(v[3])
        rise_state, set_state = int(v[26]), int(v[27])
        if crossing != 0:
            rise_state = set_state = 1
        half = 12.0 if body == "SUN" else 12.42
        day0 = float(ephem.Date(dt.datetime(y, m, d)))
        f, azimuth = reference_curve(body, lat, lon, day0)
        st = stats[body]
        for name, lib_state, lib_time, lo, hi, climbing in (
                ("rise", rise_state, rise, transit - half, transit, True),
                ("set", set_state, sett, transit, transit + half, False)):
            ref = [t for t, up in crossings(f, lo - 0.5, hi + 0.5) if up == climbing]
            inside = [t for t in ref if lo + EDGE_HOURS <= t <= hi - EDGE_HOURS]
            near_edge = [t for t in ref if abs(t - lo) < EDGE_HOURS or abs(t - hi) < EDGE_HOURS]
            where = "%s %s %d-%02d-%02d %.3f %.3f" % (body, name, y, m, d, lat, lon)
            if lib_state == 0:
                st["events"] += 1
                cands = [t for t in ref if abs(t - lib_time) < 1.0]
                if not cands:
                    if near_edge or abs(lib_time - lo) < EDGE_HOURS or abs(lib_time - hi) < EDGE_HOURS:
                        st["edge"] += 1
                    else:
                        st["extra"] += 1
                        faults.append("printed, not real: " + where + " lib %.3f" % lib_time)
                    continue
                r = min(cands, key=lambda t: abs(t - lib_time))
                st["diffs"].append((lib_time - r) * 60.0)
                if abs(lib_time - r) * 60 > 2:
                    faults.append("off %.1f min: %s" % ((lib_time - r) * 60, where))
            elif inside:
                st["missing"] += 1
                faults.append("missing: " + where + " ref %.3f" % inside[0])
            elif near_edge:
                st["edge"] += 1
    print("| Body | events printed | not in the real sky | missing | near a lower culmination "
          "| max abs min | RMS min | over 2 min |")
    print("|---|---|---|---|---|---|---|---|")
    for body in ("SUN", "MOON"):
        st = stats[body]
        x = np.abs(np.array(st["diffs"]))
        print("| %s | %d | %d | %d | %d | %.2f | %.2f | %d |" % (
            body.title(), st["events"], st["extra"], st["missing"], st["edge"],
            x.max() if len(x) else 0, math.sqrt((x ** 2).mean()) if len(x) else 0,
            int((x > 2).sum())))
    print()
    print("%d days at 60 to 72 deg, seed %d" % (args.days, args.seed))
    for line in faults:
        print("-", line)


if __name__ == "__main__":
    main()
