#!/usr/bin/env python3
"""Reference values of the precise ephemeris tests (tests/precise_ephemeris_test.cpp),
computed with PyEphem (python3-ephem) alone: for each instant (the GMT taken as
UT, PyEphem's own Delta T) the apparent geocentric right ascension and
declination of the date (g_ra, g_dec) and Greenwich apparent sidereal time;
for the sights, Hc and Zn worked out from them by the spherical triangle in
double precision at a position where the body stands well up.

Usage: /usr/bin/python3 tests/reference/precise_reference.py
"""
import math

import ephem

INSTANTS = ["1957/6/10 04:00:00", "1988/12/21 22:30:00", "2016/3/5 09:15:00"]
BODIES = [("SUN", ephem.Sun), ("MOON", ephem.Moon), ("VENUS", ephem.Venus),
          ("MARS", ephem.Mars), ("JUPITER", ephem.Jupiter), ("SATURN", ephem.Saturn)]
STARS = [(14, "Ankaa"), (16, "Arcturus"), (49, "Rigil Kentaurus"), (53, "Sirius"), (58, "Polaris")]


def gast(d):
    g = ephem.Observer()
    g.lat, g.lon, g.pressure = "0", "0", 0
    g.date = d
    return math.degrees(g.sidereal_time())


def hc_zn(gha, dec, lat, lon):
    lha = math.radians(gha + lon)
    la, de = math.radians(lat), math.radians(dec)
    s = math.sin(la) * math.sin(de) + math.cos(la) * math.cos(de) * math.cos(lha)
    hc = math.asin(s)
    cz = (math.sin(de) - math.sin(la) * s) / (math.cos(la) * math.cos(hc))
    z = math.degrees(math.acos(max(-1, min(1, cz))))
    zn = z if math.sin(lha) < 0 else 360 - z
    return math.degrees(hc), zn


for t in INSTANTS:
    d = ephem.Date(t)
    g = gast(d)
    print('    // %s UT (Delta T %.2f s)' % (t, ephem.delta_t(d)))
    print('    {%s, "GAST", %.7f, 0, 0, 0, 0, 0},' % (', '.join(str(int(x)) for x in t.replace('/', ' ').replace(':', ' ').split()), g))
    bodies = [(n, c()) for n, c in BODIES] + [("STAR %d" % k, ephem.star(n)) for k, n in STARS]
    for name, b in bodies:
        b.compute(d)
        ra, dec = math.degrees(b.g_ra), math.degrees(b.g_dec)
        # A position 30 deg from the point under the body, on its meridian's side.
        gha = (g - ra) % 360
        lat = max(-60.0, min(60.0, dec - 30.0 if dec > 0 else dec + 30.0))
        lon = -gha if gha <= 180 else 360 - gha
        lon = ((lon + 20.0 + 180.0) % 360.0) - 180.0
        lat, lon = float(round(lat)), float(round(lon))  # whole degrees, as typed
        hc, zn = hc_zn(gha, dec, lat, lon)
        print('    {%s, "%s", %.7f, %.7f, %.0f, %.0f, %.5f, %.3f},' % (', '.join(str(int(x)) for x in t.replace('/', ' ').replace(':', ' ').split()), name, ra, dec, lat, lon, hc, zn))
