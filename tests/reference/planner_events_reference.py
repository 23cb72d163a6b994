#!/usr/bin/env python3
"""Reference times of PLANNER's precise events (tests/planner_precise_test.cpp),
computed with PyEphem (python3-ephem) alone, the GMT taken as UT.

The horizon convention is PLANNER's: the Sun's centre at -0.8333 deg (34' of
refraction and the semi-diameter), the Moon's centre 34' and a semi-diameter
below the horizon as seen from the surface (0.7275 HP - 0.5667 deg
geocentric). In PyEphem: no atmosphere (pressure 0), horizon -0:34 and the
upper limb. Twilight: the Sun's centre at -6 and -12 deg. Transit: the upper
meridian passage. The day of a date is PLANNER's: the transit within the GMT
date, the rising before it and the setting after it; times in hours from 0 h
GMT of the date (below 0 or from 24 on a neighbouring date).

Usage: /usr/bin/python3 tests/reference/planner_events_reference.py
"""
import ephem

CASES = [  # date, latitude, longitude (east positive)
    ("1957/6/10", 40, -70), ("1968/12/21", -33, 151), ("1979/3/15", 60, 10),
    ("1992/3/15", 40, -70), ("2003/9/23", 12, 100), ("2016/3/5", -45, -60),
    ("2024/7/4", 55, -3),
]


def hours(d, day0):
    return (float(d) - float(day0)) * 24.0


for date, lat, lon in CASES:
    day0 = ephem.Date(date)
    for name, body in (("SUN", ephem.Sun()), ("MOON", ephem.Moon())):
        o = ephem.Observer()
        o.lat, o.lon, o.pressure, o.elevation = str(lat), str(lon), 0, 0
        o.date = day0
        transit = o.next_transit(body)
        o.horizon = "-0:34"
        o.date = transit
        rise = o.previous_rising(body)
        o.date = transit
        sett = o.next_setting(body)
        row = [hours(transit, day0), hours(rise, day0), hours(sett, day0)]
        if name == "SUN":
            for depression in ("-6", "-12"):
                o.horizon = depression
                o.date = transit
                row.append(hours(o.previous_rising(body, use_center=True), day0))
                o.date = transit
                row.append(hours(o.next_setting(body, use_center=True), day0))
        y, m, d = date.split("/")
        print('    {%s, %s, %s, %d, %d, "%s", {%s}},' % (
            y, m, d, lat, lon, name, ", ".join("%.4f" % h for h in row)))
