"""The working TALVORIN shows (--show-working) for a Sun, a Moon, a star and a
planet sight, against PyEphem: a sight simulated at a known position and time
(the sextant altitude from PyEphem's refracted topocentric altitude, its
semi-diameter and the almanac's dip 0.97' sqrt(ft)) is entered in the
dialogue from that very position, and each line checked against the
reference: GHA, DEC and LHA from PyEphem's apparent geocentric place and
apparent sidereal time; HC and ZN from them by the spherical formulas; the
refraction as PyEphem's refracted less its airless altitude; the semi-diameter
and the Moon's horizontal parallax from PyEphem's radius and distance; HO, the
observed altitude, against the true geocentric altitude at the position (so
the intercept is the ephemeris error alone). Tolerances are the suite's
measured accuracy in 2005 (docs/accuracy.md) with the 0.05' of rounding.
Usage: working_test.py TALVORIN"""
import math
import os
import re
import subprocess
import sys
import tempfile

import ephem

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference  # noqa: E402

DEG = reference.DEG
LAT, LON = 40.0, -70.0
EYE_FT, IC_ARCMIN = 9.0, -1.5

# body, menu replies after the choice, limb, tolerance of the place [arcmin]
CASES = [
    ("SUN", ["1"], 1, 0.7),
    ("MOON", ["2"], -1, 3.5),
    ("SIRIUS", ["3", "53"], 0, 1.1),
    ("JUPITER", ["4", "293"], 0, 1.6),
]

failures = []


def check(what, got, want, tol):
    d = (got - want + 180.0) % 360.0 - 180.0
    if abs(d) * 60.0 > tol:
        failures.append(f"{what}: {got:.4f}, reference {want:.4f} ({d * 60:+.2f}')")


def working(text):
    values = {}
    for line in text.splitlines():
        m = re.fullmatch(r"([A-Z -]+) = (-?)(\d+) DEG (\d+\.\d) MIN", line)
        if m:
            v = int(m.group(3)) + float(m.group(4)) / 60.0
            values[m.group(1)] = -v if m.group(2) else v
        m = re.fullmatch(r"INTERCEPT = (\d+\.\d) NM (TOWARD|AWAY)", line)
        if m:
            values["INTERCEPT"] = float(m.group(1)) * (1 if m.group(2) == "TOWARD" else -1)
    return values


def when_up(name):
    """The first whole hour of 2005 March 15 with the body 25-55 deg up."""
    b = reference.body(name)
    for hour in range(24):
        when = ephem.Date(f"2005/3/15 {hour}:00:00")
        b.compute(reference.observer(LAT, LON, when, False))
        if 25 * DEG < b.alt < 55 * DEG:
            return when
    raise SystemExit(f"{name} is not up that day")


def main(talvorin):
    for name, menu, limb, tol in CASES:
        when = when_up(name)
        y, mo, d, h, mi, s = when.tuple()
        hs = reference.sextant_altitude(name, LAT, LON, when, EYE_FT, IC_ARCMIN, limb)
        hs_deg = math.floor(hs)
        hs_min = (hs - hs_deg) * 60.0
        replies = ["Y", str(mo), str(d), str(y), str(LAT), "0", str(LON), "0", str(h), str(mi), "0"]
        replies += menu + ["Y", "N", str(hs_deg), f"{hs_min:.1f}", str(IC_ARCMIN), str(EYE_FT), "N",
                           str(limb), "", "Q", "Y"]
        with tempfile.TemporaryDirectory() as cwd:
            run = subprocess.run([talvorin, "--show-working"], input="\n".join(replies) + "\n",
                                 capture_output=True, text=True, cwd=cwd)
        w = working(run.stdout)
        if run.returncode != 0 or len(w) != 13:
            failures.append(f"{name}: status {run.returncode}, working {sorted(w)}: {run.stderr}")
            continue
        # The reference at the instant, geocentric and airless.
        b = reference.body(name)
        b.compute(when)
        o = reference.observer(0.0, 0.0, when, False)
        gast = o.sidereal_time() / DEG
        gha = (gast - b.g_ra / DEG) % 360.0
        dec = b.g_dec / DEG
        lha = (gha + LON) % 360.0
        sin_hc = (math.sin(LAT * DEG) * math.sin(dec * DEG) +
                  math.cos(LAT * DEG) * math.cos(dec * DEG) * math.cos(lha * DEG))
        hc = math.asin(sin_hc) / DEG
        zn = math.atan2(-math.cos(dec * DEG) * math.sin(lha * DEG),
                        math.sin(dec * DEG) * math.cos(LAT * DEG) -
                        math.cos(dec * DEG) * math.sin(LAT * DEG) * math.cos(lha * DEG)) / DEG % 360.0
        # The corrections from the topocentric body, refracted and airless.
        top = reference.body(name)
        top.compute(reference.observer(LAT, LON, when, True))
        refracted = top.alt / DEG
        top.compute(reference.observer(LAT, LON, when, False))
        airless = top.alt / DEG
        # The geocentric semi-diameter: the Moon's augmentation is left out.
        sd = b.radius / DEG if name in ("SUN", "MOON") else 0.0
        if name == "MOON":
            hp = math.asin(6378.14 / (b.earth_distance * ephem.meters_per_au / 1000.0)) / DEG
            parallax = hp * math.cos(refracted * DEG)
        elif name == "SUN":
            parallax = 8.794 / 3600.0 * math.cos(refracted * DEG)
        else:
            parallax = 0.0

        check(f"{name} HS", w["HS"], hs, 0.06)
        check(f"{name} INDEX CORRECTION", w["INDEX CORRECTION"], IC_ARCMIN / 60.0, 0.01)
        check(f"{name} DIP", w["DIP"], -reference.dip_arcmin(EYE_FT) / 60.0, 0.06)
        check(f"{name} REFRACTION", w["REFRACTION"], airless - refracted, 0.15)
        check(f"{name} SEMI-DIAMETER", w["SEMI-DIAMETER"], limb * sd, 0.2)
        check(f"{name} PARALLAX", w["PARALLAX"], parallax, 0.3)
        check(f"{name} GHA", w["GHA"], gha, tol)
        check(f"{name} DEC", w["DEC"], dec, tol)
        check(f"{name} LHA", w["LHA"], lha, tol)
        check(f"{name} HC", w["HC"], hc, tol)
        check(f"{name} ZN", w["ZN"], zn, 2 * tol / max(math.cos(hc * DEG), 0.1))
        # Ho is the geocentric altitude the sight was made from; the intercept
        # is what the reduction's place and corrections leave.
        check(f"{name} HO", w["HO"], hc, tol + 0.5)
        if abs(w["INTERCEPT"]) > tol + 0.6:
            failures.append(f"{name} INTERCEPT {w['INTERCEPT']} nm from the true position")
        # The corrections add up from Hs to Ho (to the rounding of each).
        total = sum(w[k] for k in ("HS", "INDEX CORRECTION", "DIP", "REFRACTION", "SEMI-DIAMETER", "PARALLAX"))
        check(f"{name} sum of corrections", total, w["HO"], 0.35)
    for f in failures:
        print("FAIL:", f)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
