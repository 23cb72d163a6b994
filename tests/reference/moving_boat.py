#!/usr/bin/env python3
"""Reference values of the moving-boat tests (tests/moving_boat_test.cpp).

A simulated boat sails a rhumb line at constant course and speed; at each
sight's GMT the body's altitude at the boat's true position is taken from
PyEphem: its apparent geocentric right ascension and declination of the date
and the apparent sidereal time, by the spherical formula in double precision
(airless and geocentric, as an observed altitude Ho is once corrected). The
noon cases give the Sun's altitude at a true latitude and an hour angle from
the meridian, with the Sun's declination of that instant.

Run: /usr/bin/python3 tests/reference/moving_boat.py
"""
import math

import ephem


def rhumb(lat, lon, course, dist_nm):
    """Position [deg] after dist_nm along a rhumb line on the sphere."""
    c = math.radians(course)
    p1 = math.radians(lat)
    dphi = dist_nm / 60.0 * math.cos(c)
    p2 = p1 + math.radians(dphi)
    dpsi = math.log(math.tan(math.pi / 4 + p2 / 2) / math.tan(math.pi / 4 + p1 / 2))
    q = math.radians(dphi) / dpsi if abs(dpsi) > 1e-12 else math.cos(p1)
    dlon = math.degrees(math.radians(dist_nm / 60.0) * math.sin(c) / q)
    return math.degrees(p2), lon + dlon


def place(body, when):
    """GHA and declination [deg] of a body at a GMT (ephem date)."""
    g = ephem.Observer()
    g.lat, g.lon, g.elevation, g.pressure = "0", "0", 0, 0
    g.date = when
    body.compute(when)
    gast = math.degrees(g.sidereal_time())
    return (gast - math.degrees(body.g_ra)) % 360.0, math.degrees(body.g_dec)


def altitude(gha, dec, lat, lon):
    lha = math.radians(gha + lon)
    d, p = math.radians(dec), math.radians(lat)
    s = math.sin(d) * math.sin(p) + math.cos(d) * math.cos(p) * math.cos(lha)
    return math.degrees(math.asin(s))


def track(start_lat, start_lon, start, course, speed, sights):
    print(f"// start {start_lat} {start_lon} at {start}, course {course}, speed {speed} kn")
    t0 = ephem.Date(start)
    for name, body, gmt in sights:
        t = ephem.Date(gmt)
        hours = (t - t0) * 24.0
        lat, lon = rhumb(start_lat, start_lon, course, speed * hours)
        gha, dec = place(body, t)
        print(f"  {{\"{name}\", \"{gmt}\", {lat:.6f}, {lon:.6f}, {altitude(gha, dec, lat, lon):.6f}}},")


print("// sun-run-sun")
track(36.0, -20.0, "2026/6/15 08:00:00", 65.0, 6.5,
      [("Sun", ephem.Sun(), "2026/6/15 08:00:00"), ("Sun", ephem.Sun(), "2026/6/15 12:30:00")])
print("// sun-run-sun, southern winter")
track(-34.5, 18.0, "2026/7/20 07:40:00", 300.0, 5.0,
      [("Sun", ephem.Sun(), "2026/7/20 07:40:00"), ("Sun", ephem.Sun(), "2026/7/20 11:10:00")])
print("// three stars at morning twilight")
track(36.5, -19.5, "2026/6/16 05:00:00", 200.0, 6.0,
      [("Vega", ephem.star("Vega"), "2026/6/16 05:00:00"),
       ("Schedar", ephem.star("Schedar"), "2026/6/16 05:12:00"),
       ("Fomalhaut", ephem.star("Fomalhaut"), "2026/6/16 05:25:00")])

print("// noon: true latitude, longitude, hour angle [deg], Sun's declination, Ho")
sun = ephem.Sun()
for lat, date, lha in [(60.0, "2026/6/21 12:00:00", 3.0), (40.0, "2026/3/20 12:00:00", -5.0),
                       (15.0, "2026/6/21 12:00:00", 1.5), (-20.0, "2026/6/21 12:00:00", -4.0),
                       (-45.0, "2026/12/21 12:00:00", 2.0), (-60.0, "2026/9/23 12:00:00", 0.0),
                       (5.0, "2026/12/21 12:00:00", 2.5), (-10.0, "2026/12/21 12:00:00", -1.0)]:
    gha, dec = place(sun, ephem.Date(date))
    lon = (lha - gha + 180.0) % 360.0 - 180.0
    print(f"  {{{lat}, {lon:.6f}, {lha}, {dec:.6f}, {altitude(gha, dec, lat, lon):.6f}}},  // {date}")

print("// three stars at one instant, the boat still")
track(36.5, -19.5, "2026/6/16 05:10:00", 0.0, 0.0,
      [(n, ephem.star(n), "2026/6/16 05:10:00") for n in ("Vega", "Schedar", "Fomalhaut")])
print("// DR of the sun-run-sun advanced by the run (rhumb line)")
print(rhumb(36.0 + 5 / 60.0, -(20.0 + 10 / 60.0), 65.0, 6.5 * 4.5))
print(rhumb(-(34.5 - 8 / 60.0), 18.0 + 6 / 60.0, 300.0, 5.0 * 3.5))
print("// local apparent noon at 36 N 20 W, 15 June 2026 (the Sun's transit)")
o = ephem.Observer()
o.lat, o.lon, o.pressure, o.date = "36", "-20", 0, "2026/6/15 00:00"
print(o.next_transit(ephem.Sun()))
