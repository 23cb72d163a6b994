#!/usr/bin/env python3
"""Measures the suite's computations against a precise ephemeris.

Drives the built library through tools/accuracy/accuracy_probe (requests on
its standard input, the library's answers on its standard output), computes
the same quantities with PyEphem, and writes docs/accuracy.md with the plots
in docs/accuracy/.

What is compared, per decade from 1950 to 2050:
  - Hc of the Sun, the Moon, the 58 navigational stars and the four planets
    (as a sight of them is reduced, and as the chart and the body lists take
    them), against Hc worked out from PyEphem's apparent geocentric place and
    apparent sidereal time, at random positions;
  - the Moon of a body list against the Moon as seen (topocentric);
  - rising, transit and setting of the Sun and the Moon, civil and nautical
    twilight to 70 deg of latitude (polar winters included), and every time
    as PLANNER prints it (a clock time of 0 to 24 h on its own date);
  - the fix from three simulated simultaneous sights;
  - the identification of real sights by QUENDRA and KESTRILON.

Usage: make_accuracy.py --probe PATH [--out DIR] [--quick]
"""

import argparse
import datetime as dt
import itertools
import math
import os
import subprocess
import sys
import tempfile
import time

import numpy as np

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import ephem  # noqa: E402

# The 58 navigational stars in catalogue order (1..57 alphabetical, 58
# Polaris), by the names PyEphem's star catalogue knows them under.
STAR_NAMES = [
    "Acamar", "Achernar", "Acrux", "Adhara", "Aldebaran", "Alioth", "Alkaid",
    "Alnair", "Alnilam", "Alphard", "Alphecca", "Alpheratz", "Altair", "Ankaa",
    "Antares", "Arcturus", "Atria", "Avior", "Bellatrix", "Betelgeuse",
    "Canopus", "Capella", "Deneb", "Denebola", "Diphda", "Dubhe", "Elnath",
    "Eltanin", "Enif", "Fomalhaut", "Gacrux", "Gienah", "Hadar", "Hamal",
    "Kaus Australis", "Kochab", "Markab", "Menkar", "Menkent", "Miaplacidus",
    "Mirfak", "Nunki", "Peacock", "Pollux", "Procyon", "Rasalhague", "Regulus",
    "Rigel", "Rigil Kentaurus", "Sabik", "Schedar", "Shaula", "Sirius",
    "Spica", "Suhail", "Vega", "Zubenelgenubi", "Polaris",
]
PLANET_NAMES = ["Venus", "Mars", "Jupiter", "Saturn"]
# Further catalogue stars (numbers 59..290) that PyEphem's catalogue also
# holds, for the sights of the identification; each is checked against the
# catalogue place before it is sighted.
FURTHER_STARS = {
    59: "Caph", 60: "Algenib", 68: "Mirach", 76: "Almach", 82: "Algol", 85: "Alcyone",
    88: "Zaurak", 101: "Nihal", 102: "Mintaka", 103: "Arneb", 108: "Alnitak", 109: "Saiph",
    111: "Menkalinan", 115: "Mirzam", 117: "Alhena", 130: "Castor", 154: "Algieba",
    160: "Merak", 166: "Phecda", 170: "Megrez", 178: "Mimosa", 181: "Vindemiatrix",
    184: "Mizar", 198: "Izar", 212: "Unukalhai", 232: "Rasalgethi", 243: "Cebalrai",
    254: "Sheliak", 255: "Sulafat", 265: "Tarazed", 269: "Sadr", 275: "Alderamin",
    276: "Alfirk", 280: "Sadalmelik", 289: "Scheat",
}

DECADES = [(1950 + 10 * k, 1959 + 10 * k) for k in range(10)]
DECADES[-1] = (2040, 2050)  # the last one takes 2050 in


def decade_label(d):
    return "%d-%d" % DECADES[d] if DECADES[d][1] == 2050 else "%ds" % DECADES[d][0]


# Body classes of the Hc comparison.
SUN, MOON, STAR, PLANET, PLANETLIST, MOONLIST = range(6)
CLASS_TITLES = {
    SUN: "Sun",
    MOON: "Moon",
    STAR: "Stars (58)",
    PLANET: "Planets, sights",
    PLANETLIST: "Planets, chart and lists",
}

MIN_ALTITUDE = 5.0  # [deg] bodies lower than this are not compared
MAX_POSITION_LATITUDE = 70.0  # [deg] assumed positions for Hc
EVENT_LATITUDE = 60.0  # [deg] positions for rising and setting
MATCH_HOURS = 3.0  # a library event this far from any reference event is unmatched
FIX_OFFSETS = [0.0, 5.0, 10.0, 20.0, 30.0, 60.0]  # [nautical miles] assumed position off the true one
FIX_LATITUDE_BANDS = [(0, 30), (30, 50), (50, 70)]
FIX_MIN_ALT, FIX_MAX_ALT = 15.0, 70.0  # [deg] bodies chosen for a simulated fix
IDENTIFICATION_TOLERANCE = 33.0  # [arcmin] 0.55 deg
ID_MIN_ALT, ID_MAX_ALT = 10.0, 75.0  # [deg] bodies sighted for the identification
ID_HEIGHT_OF_EYE = 9.0  # [ft]
ID_AZIMUTH_ERROR = 3.0  # [deg] the azimuth estimate is off by up to this, either way
ID_TEMPERATURE, ID_PRESSURE = 10.0, 1013.5  # [deg C, mbar] 50 F and 29.93 inHg
TWIN_SEPARATION = 1.0  # [arcmin] catalogue rows this close are one star
# The period [days] the lunar theory divides the day count by for the Moon's
# mean longitude, and the mean motion of the theory it stands for [deg a
# Julian century]: the two differ, so the mean longitude drifts.
MOON_LONGITUDE_PERIOD = 27.3215828
MOON_MEAN_MOTION = 481267.8831


def moon_drift_arcsec_per_year():
    return (360.0 * 36525.0 / MOON_LONGITUDE_PERIOD - MOON_MEAN_MOTION) / 100.0 * 3600.0


# ---------------------------------------------------------------------------
# Sampling


def random_instant(rng, decade):
    """A whole-second GMT instant, uniform over the decade."""
    y0, y1 = DECADES[decade]
    start = dt.datetime(y0, 1, 1)
    seconds = (dt.datetime(y1 + 1, 1, 1) - start).total_seconds()
    return start + dt.timedelta(seconds=int(rng.integers(0, int(seconds))))


def random_latitude(rng, limit):
    """A latitude [deg] uniform over the sphere's area within +-limit."""
    s = math.sin(math.radians(limit))
    return math.degrees(math.asin(rng.uniform(-s, s)))


def year_fraction(t):
    start = dt.datetime(t.year, 1, 1)
    return t.year + (t - start).total_seconds() / (dt.datetime(t.year + 1, 1, 1) - start).total_seconds()


def date_fields(t):
    return "%d %d %d" % (t.month, t.day, t.year)


def instant_fields(t):
    return "%d %d %d %d %d %d" % (t.month, t.day, t.year, t.hour, t.minute, t.second)


# ---------------------------------------------------------------------------
# The reference


class Reference:
    """PyEphem's bodies, made once."""

    def __init__(self):
        self.sun = ephem.Sun()
        self.moon = ephem.Moon()
        self.planets = [getattr(ephem, n)() for n in PLANET_NAMES]
        self.stars = [ephem.star(n) for n in STAR_NAMES]
        self.greenwich = ephem.Observer()
        self.greenwich.lat, self.greenwich.lon = "0", "0"
        self.greenwich.elevation = 0
        self.greenwich.pressure = 0

    def sidereal_deg(self, t):
        """Greenwich apparent sidereal time [deg]."""
        self.greenwich.date = ephem.Date(t)
        return math.degrees(self.greenwich.sidereal_time())

    def places(self, t):
        """Apparent geocentric RA and declination [deg] of every body, in the
        order Sun, Moon, stars 1..58, planets 1..4."""
        d = ephem.Date(t)
        bodies = [self.sun, self.moon] + self.stars + self.planets
        ra = np.empty(len(bodies))
        dec = np.empty(len(bodies))
        for k, b in enumerate(bodies):
            b.compute(d)
            ra[k] = math.degrees(b.g_ra)
            dec[k] = math.degrees(b.g_dec)
        return ra, dec

    def moon_delta_t_earlier(self, t):
        """The Moon's apparent geocentric RA and declination [deg] at the
        universal time Delta T before t, that is at the terrestrial time equal
        to the universal time t; its ecliptic longitude [deg] of the date; and
        that date."""
        d = ephem.Date(t)
        when = ephem.Date(d - ephem.delta_t(d) / 86400.0)
        self.moon.compute(when)
        lon = ecliptic_longitude(math.degrees(self.moon.g_ra), math.degrees(self.moon.g_dec), when)
        return math.degrees(self.moon.g_ra), math.degrees(self.moon.g_dec), lon, float(when)

    def moon_seen(self, t, lat, lon):
        """The Moon's altitude [deg] seen from the position: topocentric, no
        refraction."""
        o = ephem.Observer()
        o.lat, o.lon = str(lat), str(lon)
        o.elevation = 0
        o.pressure = 0
        o.date = ephem.Date(t)
        self.moon.compute(o)
        return math.degrees(self.moon.alt)


def ecliptic_longitude(ra, dec, when):
    """Ecliptic longitude [deg] of the date of an RA and declination [deg] of
    the date."""
    eq = ephem.Equatorial(math.radians(ra), math.radians(dec), epoch=ephem.Date(when))
    return math.degrees(ephem.Ecliptic(eq, epoch=ephem.Date(when)).lon)


def altitude_azimuth(gha, dec, lat, lon):
    """Altitude and true azimuth [deg] of places (GHA, dec) seen from
    positions (lat, lon), all in degrees, in double precision."""
    lha = np.radians(gha + lon)
    d, p = np.radians(dec), np.radians(lat)
    s = np.sin(d) * np.sin(p) + np.cos(d) * np.cos(p) * np.cos(lha)
    h = np.degrees(np.arcsin(np.clip(s, -1, 1)))
    az = np.degrees(np.arctan2(-np.cos(d) * np.sin(lha),
                               np.sin(d) * np.cos(p) - np.cos(d) * np.sin(p) * np.cos(lha)))
    return h, np.mod(az, 360.0)


def separation_arcmin(gha1, dec1, gha2, dec2):
    """Great-circle distance [arcmin] between two places in degrees."""
    a1, d1, a2, d2 = map(np.radians, (gha1, dec1, gha2, dec2))
    s = np.sin((d2 - d1) / 2) ** 2 + np.cos(d1) * np.cos(d2) * np.sin((a2 - a1) / 2) ** 2
    return np.degrees(2 * np.arcsin(np.sqrt(np.clip(s, 0, 1)))) * 60.0


# ---------------------------------------------------------------------------
# The probe


def run_probe(probe, lines):
    """Answers of the probe, one list of fields per request line."""
    with tempfile.TemporaryFile("w+") as req, tempfile.TemporaryFile("w+") as out:
        req.write("\n".join(lines) + "\n")
        req.seek(0)
        subprocess.run([probe], stdin=req, stdout=out, check=True)
        out.seek(0)
        answers = [line.split() for line in out]
    if len(answers) != len(lines):
        sys.exit("accuracy: the probe gave %d answers to %d requests" % (len(answers), len(lines)))
    bad = [(q, a) for q, a in zip(lines, answers) if a[0] == "ERROR"]
    if bad:
        sys.exit("accuracy: the probe refused %d requests, e.g. %r: %s"
                 % (len(bad), bad[0][0], " ".join(bad[0][1])))
    return answers


def catalogue_differences(probe, ref):
    """The catalogue's J2000.0 place of each star against the reference's
    [arcmin], with the parts in right ascension [s of time] and declination
    [arcsec]. At 2000 January 1 the catalogue place is not moved at all, so
    this is the catalogue itself. A star far off means the two lists name
    different stars, which stops the run."""
    lines = ["HC STAR %d 1 1 2000 0 0 0 0 0" % n for n in range(1, 59)]
    answers = run_probe(probe, lines)
    out = []
    for n, a in enumerate(answers, start=1):
        star = ref.stars[n - 1]
        star.compute("2000/1/1 00:00", epoch="2000")
        ra_lib, dec_lib = 360.0 - float(a[2]), float(a[3])
        ra_ref, dec_ref = math.degrees(star.a_ra), math.degrees(star.a_dec)
        sep = float(separation_arcmin(ra_lib, dec_lib, ra_ref, dec_ref))
        if sep > 600.0:
            sys.exit("accuracy: catalogue star %d is %.1f' from %s" % (n, sep, STAR_NAMES[n - 1]))
        dra = ((ra_lib - ra_ref + 180.0) % 360.0 - 180.0) * 240.0
        out.append((n, sep, dra, (dec_lib - dec_ref) * 3600.0))
    return out


# ---------------------------------------------------------------------------
# Hc of every body


def measure_hc(probe, ref, rng, instants_per_decade, positions_per_instant):
    """Hc differences library - reference [arcmin] with their class, body,
    decade, year and the place difference [arcmin]. For the Moon also the
    place difference from the reference taken Delta T earlier: the lunar
    theory runs on GMT as if it were terrestrial time, and this sets that part
    of its error aside."""
    lines, meta = [], []
    moon_tt = []  # (GHA, dec) of the Moon Delta T earlier
    seen = []  # the Moon as seen, for the list Moon
    for d in range(len(DECADES)):
        for _ in range(instants_per_decade):
            t = random_instant(rng, d)
            gast = ref.sidereal_deg(t)
            ra, dec = ref.places(t)
            gha = gast - ra
            lat = np.array([random_latitude(rng, MAX_POSITION_LATITUDE)
                            for _ in range(positions_per_instant)])
            lon = rng.uniform(-180.0, 180.0, positions_per_instant)
            h, az = altitude_azimuth(gha[:, None], dec[:, None], lat[None, :], lon[None, :])
            tt = ref.moon_delta_t_earlier(t)
            bodies = [(SUN, 0, 0), (MOON, 0, 1)]
            bodies += [(STAR, n, 1 + n) for n in range(1, 59)]
            bodies += [(PLANET, k, 59 + k) for k in range(1, 5)]
            bodies += [(PLANETLIST, k, 59 + k) for k in range(1, 5)]
            bodies += [(MOONLIST, 0, 1)]
            names = {SUN: "SUN", MOON: "MOON", STAR: "STAR", PLANET: "PLANET",
                     PLANETLIST: "PLANETLIST", MOONLIST: "MOONLIST"}
            when = instant_fields(t)
            yf = year_fraction(t)
            for cls, index, row in bodies:
                for j in range(positions_per_instant):
                    if h[row, j] < MIN_ALTITUDE:
                        continue
                    lines.append("HC %s %d %s %.6f %.6f" % (names[cls], index, when, lat[j], lon[j]))
                    meta.append((cls, index, d, yf, h[row, j], gha[row], dec[row], az[row, j]))
                    seen.append(ref.moon_seen(t, lat[j], lon[j]) if cls == MOONLIST else math.nan)
                    moon_tt.append((gast - tt[0], tt[1], tt[2], tt[3]) if cls == MOON
                                   else (math.nan,) * 4)
    answers = run_probe(probe, lines)
    a = np.array([[float(x) for x in ans[1:6]] for ans in answers])
    m = np.array(meta)
    # The same sights reduced in the precise mode (its bodies: the Sun, the
    # Moon, the stars and the planets of a sight).
    precise_rows = [k for k, line in enumerate(lines) if line.split()[1] in ("SUN", "MOON", "STAR", "PLANET")]
    precise = run_probe(probe, ["PRECISE" + lines[k] for k in precise_rows])
    p = np.full((len(lines), 5), math.nan)
    for k, ans in zip(precise_rows, precise):
        p[k] = [float(x) for x in ans[1:6]]
    lib_gha = np.mod(a[:, 0] + a[:, 1], 360.0)
    result = {
        "cls": m[:, 0].astype(int),
        "body": m[:, 1].astype(int),
        "decade": m[:, 2].astype(int),
        "year": m[:, 3],
        "dhc": (a[:, 3] - m[:, 4]) * 60.0,
        "place": separation_arcmin(lib_gha, a[:, 2], m[:, 5], m[:, 6]),
        "dhc_seen": (a[:, 3] - np.array(seen)) * 60.0,
        "dhc_precise": (p[:, 3] - m[:, 4]) * 60.0,
        "dzn_precise": (np.mod(p[:, 4] - m[:, 7] + 180.0, 360.0) - 180.0),
        "dzn": (np.mod(a[:, 4] - m[:, 7] + 180.0, 360.0) - 180.0),
    }
    tt = np.array(moon_tt)
    result["place_tt"] = separation_arcmin(lib_gha, a[:, 2], tt[:, 0], tt[:, 1])
    # the Moon's ecliptic longitude, library - reference Delta T earlier [arcmin]
    lon_tt = np.full(len(a), math.nan)
    for k in np.flatnonzero(result["cls"] == MOON):
        lib = ecliptic_longitude(360.0 - a[k, 1], a[k, 2], tt[k, 3])
        lon_tt[k] = ((lib - tt[k, 2] + 180.0) % 360.0 - 180.0) * 60.0
    result["lon_tt"] = lon_tt
    return result


# ---------------------------------------------------------------------------
# Rising, transit, setting and twilight


def nearest_event(obs, body, method, when, use_center):
    """The reference event of the kind nearest to the date `when` [ephem
    date], or None when the body does not cross the horizon there. The search
    starts an hour either side of `when` as well: the search of the reference
    can pass over an event that lies within seconds of where it starts."""
    found = []
    for start in (when - 1.0 / 24, when, when + 1.0 / 24):
        obs.date = start
        for direction in ("previous_", "next_"):
            fn = getattr(obs, direction + method)
            try:
                if method == "transit":
                    found.append(float(fn(body)))
                else:
                    found.append(float(fn(body, use_center=use_center)))
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                pass
    if not found:
        return None
    return min(found, key=lambda x: abs(x - when))


def crosses_horizon(obs, body, day0, use_center):
    """Whether the body rises or sets within the GMT day beginning at day0."""
    obs.date = day0
    for method in ("next_rising", "next_setting"):
        try:
            t = getattr(obs, method)(body, use_center=use_center)
            if float(t) < day0 + 1.0:
                return True
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            pass
    return False


def sun_altitude(obs, sun, when):
    """The Sun's geometric altitude [deg] at the date `when`."""
    obs.date = when
    sun.compute(obs)
    return math.degrees(sun.alt)


def twilight_crossing(obs, sun, transit, depression, morning):
    """The reference time [ephem date] at which the Sun's centre passes the
    depression [deg] on the half day before (morning) or after the transit,
    or None when it does not pass it there; and the margin [deg] by which the
    Sun's altitude at the transit and at the lower culmination clears the
    depression (small: a grazing day, on which a small error of the Sun's
    place moves the time much or decides whether it exists)."""
    lower = transit + (-0.5 if morning else 0.5)
    high = sun_altitude(obs, sun, transit) - depression
    low = sun_altitude(obs, sun, lower) - depression
    margin = min(abs(high), abs(low))
    if (high >= 0) == (low >= 0):
        return None, margin
    # The reference's own search, started at the transit; its time must lie
    # on the half day.
    obs.horizon = str(depression)
    obs.date = transit
    try:
        fn = obs.previous_rising if morning else obs.next_setting
        t = float(fn(sun, use_center=True))
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None, margin
    if abs(t - transit) > 0.5 + 1.0 / 48:
        return None, margin
    return t, margin


TWILIGHT_KINDS = [("Civil begins", -6.0, True), ("Civil ends", -6.0, False),
                  ("Nautical begins", -12.0, True), ("Nautical ends", -12.0, False)]
GRAZING_DEG = 0.25  # [deg] a twilight day this near to grazing is counted apart
TWILIGHT_LATITUDE = 70.0  # [deg]


def winter_day(rng, decade, north):
    """A random date within 40 days of the winter solstice of the hemisphere."""
    y0, y1 = DECADES[decade]
    year = int(rng.integers(y0, y1 + 1))
    solstice = dt.datetime(year, 12, 21) if north else dt.datetime(year, 6, 21)
    return solstice + dt.timedelta(days=int(rng.integers(-40, 41)))


def printed_time_faults(fields, times):
    """How many printed times lie outside 0..24 h, and how many do not stand
    for the library's time on its own date: fields are the printed hours and
    minutes, times the library's [h from 0 h of the date]."""
    outside = wrong = 0
    for (hours, minutes), t in zip(fields, times):
        if not (0 <= hours <= 23 and 0 <= minutes <= 59):
            outside += 1
        shown = hours + minutes / 60.0
        clock = t % 24.0
        if min(abs(shown - clock), 24.0 - abs(shown - clock)) > 1.0 / 60 + 1e-6:
            wrong += 1
    return outside, wrong


def measure_events(probe, ref, rng, days_per_decade):
    """Event time differences library - reference [minutes] per event kind,
    with the twilights measured to 70 deg of latitude, polar winters included,
    and a check of every time as printed."""
    cases, lines = [], []
    for d in range(len(DECADES)):
        for k in range(days_per_decade):
            t = random_instant(rng, d)
            lat = random_latitude(rng, EVENT_LATITUDE)
            lon = rng.uniform(-180.0, 180.0)
            for body in ("SUN", "MOON"):
                lines.append("EVENTS %s %s %.6f %.6f" % (body, date_fields(t), lat, lon))
                cases.append((d, body, t, lat, lon, "events"))
            # Twilight further out: any date to 70 deg, and the polar winter
            # from 60 to 70 deg (the Sun low or not rising at all).
            if k % 2 == 0:
                t = random_instant(rng, d)
                lat = random_latitude(rng, TWILIGHT_LATITUDE)
            else:
                north = bool(rng.integers(0, 2))
                t = winter_day(rng, d, north)
                lat = rng.uniform(60.0, TWILIGHT_LATITUDE) * (1 if north else -1)
            lon = rng.uniform(-180.0, 180.0)
            lines.append("EVENTS SUN %s %.6f %.6f" % (date_fields(t), lat, lon))
            cases.append((d, "SUN", t, lat, lon, "twilight"))
    answers = run_probe(probe, lines)
    kinds = ["Sun rise", "Sun transit", "Sun set"] + [k for k, _, _ in TWILIGHT_KINDS] + \
            ["Moon rise", "Moon transit", "Moon set"]
    diffs = {k: [] for k in kinds}  # (decade, minutes, latitude, grazing)
    unmatched = {k: 0 for k in kinds}
    crossing_disagree = {"SUN": 0, "MOON": 0}
    no_crossing = {"SUN": 0, "MOON": 0}
    tw_exist = {k: {"agree": 0, "grazing": 0, "other": 0} for k, _, _ in TWILIGHT_KINDS}
    polar = {"days": 0, "with_civil": 0}
    printed = {"times": 0, "outside": 0, "wrong": 0, "off_date": 0}
    for (d, body, t, lat, lon, purpose), a in zip(cases, answers):
        v = [float(x) for x in a[1:]]
        crossing, transit, rise, sett = v[0:4]
        tw = [(int(v[4 + 2 * k]), v[5 + 2 * k]) for k in range(4)]
        shown = [(v[12 + 2 * k], v[13 + 2 * k]) for k in range(7)]
        obs = ephem.Observer()
        obs.lat, obs.lon = str(lat), str(lon)
        obs.elevation = 0
        obs.pressure = 0
        day0 = float(ephem.Date(dt.datetime(t.year, t.month, t.day)))
        if body == "SUN":
            b, use_center, horizon, prefix = ref.sun, True, "-0:50", "Sun "
        else:
            b, use_center, horizon, prefix = ref.moon, False, "-0:34", "Moon "
        obs.horizon = horizon

        # Every time PLANNER prints: the transit, rising and setting when the
        # body crosses the horizon, the twilights that exist.
        # A day on which the body crosses on one half day only prints the
        # time of that one.
        rises = crossing == 0 and int(v[26]) == 0
        sets = crossing == 0 and int(v[27]) == 0
        times = [transit] + ([rise] if rises else []) + ([sett] if sets else [])
        fields = [shown[0]] + ([shown[1]] if rises else []) + ([shown[2]] if sets else [])
        if body == "SUN":
            for k in range(4):
                if tw[k][0] == 0:
                    times.append(tw[k][1])
                    fields.append(shown[3 + k])
        outside, wrong = printed_time_faults(fields, times)
        printed["times"] += len(times)
        printed["outside"] += outside
        printed["wrong"] += wrong
        printed["off_date"] += sum(1 for x in times if x < 0 or x >= 24)

        if purpose == "events":
            events = [("transit", transit, "transit")]
            if rises:
                events.append(("rising", rise, "rise"))
            if sets:
                events.append(("setting", sett, "set"))
            if crossing != 0:
                no_crossing[body] += 1
            if (crossing == 0) != crosses_horizon(obs, b, day0, use_center):
                crossing_disagree[body] += 1
            for method, hours, name in events:
                when = day0 + hours / 24.0
                r = nearest_event(obs, b, method, when, use_center)
                key = prefix + name
                if r is None or abs(r - when) * 24.0 > MATCH_HOURS:
                    unmatched[key] += 1
                    continue
                diffs[key].append((d, (when - r) * 1440.0, lat, 0))
        if body != "SUN":
            continue

        # Twilight: the reference's crossings on the half days of its own
        # transit nearest the library's.
        ref_transit = nearest_event(obs, b, "transit", day0 + transit / 24.0, True)
        if purpose == "twilight" and crossing == 1:
            polar["days"] += 1
            polar["with_civil"] += tw[0][0] == 0
        for k, (key, depression, morning) in enumerate(TWILIGHT_KINDS):
            r, margin = twilight_crossing(obs, b, ref_transit, depression, morning)
            grazing = margin < GRAZING_DEG
            lib = tw[k]
            if (lib[0] == 0) == (r is not None):
                tw_exist[key]["agree"] += 1
            else:
                tw_exist[key]["grazing" if grazing else "other"] += 1
            if lib[0] == 0 and r is not None:
                diffs[key].append((d, (day0 + lib[1] / 24.0 - r) * 1440.0, lat, int(grazing)))
    out = {k: np.array(v, dtype=float).reshape(-1, 4) for k, v in diffs.items()}
    return {"diffs": out, "unmatched": unmatched, "kinds": kinds,
            "crossing_disagree": crossing_disagree, "no_crossing": no_crossing,
            "tw_exist": tw_exist, "polar": polar, "printed": printed,
            "days": days_per_decade * len(DECADES)}


# ---------------------------------------------------------------------------
# The fix from simulated sights


def choose_three(h, az):
    """Indices of three bodies between the altitude limits whose lines cross
    best (largest smallest |sin| of the azimuth differences), or None."""
    ok = np.flatnonzero((h >= FIX_MIN_ALT) & (h <= FIX_MAX_ALT))
    if len(ok) < 3:
        return None
    best, best_q = None, -1.0
    for tri in itertools.combinations(ok, 3):
        z = np.radians(az[list(tri)])
        q = min(abs(math.sin(z[0] - z[1])), abs(math.sin(z[0] - z[2])), abs(math.sin(z[1] - z[2])))
        if q > best_q:
            best, best_q = tri, q
    return best


def measure_fix(probe, ref, rng, cases_per_decade, left_out_stars):
    """Fix errors [nautical miles] of the three-line average and of each pair.
    Stars whose catalogue place is wrong (left_out_stars) are not sighted."""
    lines, meta = [], []
    for d in range(len(DECADES)):
        made = 0
        while made < cases_per_decade:
            t = random_instant(rng, d)
            lat = rng.uniform(-FIX_LATITUDE_BANDS[-1][1], FIX_LATITUDE_BANDS[-1][1])
            lon = rng.uniform(-180.0, 180.0)
            gast = ref.sidereal_deg(t)
            ra, dec = ref.places(t)
            # stars and the planets by the sight theory: rows 2..63 of the places
            rows = list(range(2, 64))
            h, az = altitude_azimuth(gast - ra[rows], dec[rows], lat, lon)
            for n in left_out_stars:
                h[n - 1] = -90.0
            tri = choose_three(h, az)
            if tri is None:
                continue
            made += 1
            sights = []
            for k in tri:
                row = rows[k]
                body = "STAR %d" % (row - 1) if row <= 59 else "PLANET %d" % (row - 59)
                sights.append("%s %.9f" % (body, h[k]))
            for offset in FIX_OFFSETS:
                bearing = rng.uniform(0.0, 2 * math.pi)
                ap_lat = lat + offset * math.cos(bearing) / 60.0
                ap_lon = lon + offset * math.sin(bearing) / (60.0 * math.cos(math.radians(lat)))
                ap_lon = (ap_lon + 180.0) % 360.0 - 180.0
                lines.append("FIX %s %.6f %.6f %s" % (instant_fields(t), ap_lat, ap_lon, " ".join(sights)))
                meta.append((d, lat, lon, offset))
    answers = run_probe(probe, lines)
    m = np.array(meta)
    errs = []
    for (d, lat, lon, offset), a in zip(meta, answers):
        v = [float(x) for x in a[1:]]
        row = []
        for p in range(4):  # average, 12, 13, 23
            held, flat, flon = v[3 * p:3 * p + 3]
            if not held:
                row.append(math.nan)
                continue
            dn = (flat - lat) * 60.0
            de = ((flon - lon + 180.0) % 360.0 - 180.0) * 60.0 * math.cos(math.radians(lat))
            row.append(math.hypot(dn, de))
        errs.append(row)
    return {"decade": m[:, 0].astype(int), "lat": m[:, 1], "offset": m[:, 3],
            "err": np.array(errs), "cases": cases_per_decade * len(DECADES)}


# ---------------------------------------------------------------------------
# Identification of real sights


def catalogue_places_2000(probe):
    """GHA-free J2000.0 places [deg] of catalogue rows 1..290 as (RA, dec)."""
    lines = ["HC CATALOGUE %d 1 1 2000 0 0 0 0 0" % n for n in range(1, 291)]
    return [(360.0 - float(a[2]), float(a[3])) for a in run_probe(probe, lines)]


def twin_rows(places):
    """For each catalogue number, the numbers of the rows that stand at the
    same place (within TWIN_SEPARATION), itself included."""
    ra = np.array([p[0] for p in places])
    dec = np.array([p[1] for p in places])
    twins = {}
    for n in range(1, 291):
        sep = separation_arcmin(ra[n - 1], dec[n - 1], ra, dec)
        twins[n] = {int(k) + 1 for k in np.flatnonzero(sep < TWIN_SEPARATION)}
    return twins


def sighted_stars(ref, places, left_out):
    """(number, PyEphem body) of the catalogue stars that may be sighted: the
    navigational stars whose catalogue place is right and the further stars
    PyEphem holds, each within 1' of the catalogue at J2000.0."""
    out = [(n, ref.stars[n - 1]) for n in range(1, 59) if n not in left_out]
    for n, name in sorted(FURTHER_STARS.items()):
        star = ephem.star(name)
        star.compute("2000/1/1 00:00", epoch="2000")
        sep = float(separation_arcmin(places[n - 1][0], places[n - 1][1],
                                      math.degrees(star.a_ra), math.degrees(star.a_dec)))
        if sep < 1.0:
            out.append((n, star))
    return out


def measure_identification(probe, ref, rng, sights_per_decade, left_out, dr_miles=0.0):
    """Real sights of random stars and planets, and the body each of QUENDRA
    and KESTRILON takes for them; the DR the programs are given lies dr_miles
    from the true position in a random direction."""
    places = catalogue_places_2000(probe)
    twins = twin_rows(places)
    stars = sighted_stars(ref, places, left_out)
    bodies = stars + [(291 + k, ref.planets[k]) for k in range(4)]
    dip = 0.97 * math.sqrt(ID_HEIGHT_OF_EYE) / 60.0  # [deg]
    lines, meta = [], []
    for d in range(len(DECADES)):
        made = 0
        while made < sights_per_decade:
            t = random_instant(rng, d)
            lat = random_latitude(rng, MAX_POSITION_LATITUDE)
            lon = rng.uniform(-180.0, 180.0)
            o = ephem.Observer()
            o.lat, o.lon = str(lat), str(lon)
            o.elevation = 0
            o.date = ephem.Date(t)
            up = []
            for n, body in bodies:
                o.pressure = 0
                body.compute(o)
                if ID_MIN_ALT <= math.degrees(body.alt) <= ID_MAX_ALT:
                    up.append((n, body))
            if not up:
                continue
            n, body = up[int(rng.integers(0, len(up)))]
            o.pressure, o.temp = ID_PRESSURE, ID_TEMPERATURE
            body.compute(o)
            hs = math.degrees(body.alt) + dip  # refracted, dip added back
            hs_deg = math.floor(hs)
            hs_min = round((hs - hs_deg) * 60.0, 1)
            estimate = round((math.degrees(body.az) + rng.uniform(-ID_AZIMUTH_ERROR, ID_AZIMUTH_ERROR)) % 360.0, 1)
            bearing = rng.uniform(0.0, 2.0 * math.pi)
            dr_lat = lat + dr_miles / 60.0 * math.cos(bearing)
            dr_lon = lon + dr_miles / 60.0 * math.sin(bearing) / math.cos(math.radians(lat))
            dr_lon = (dr_lon + 180.0) % 360.0 - 180.0
            lines.append("IDENTIFY %s %.6f %.6f %d %.1f 0 %g %.1f"
                         % (instant_fields(t), dr_lat, dr_lon, hs_deg, hs_min, ID_HEIGHT_OF_EYE,
                            estimate))
            meta.append((d, n, body.name))
            made += 1
    answers = run_probe(probe, lines)
    result = {"decade": [], "body": [], "name": [], "quendra": [], "kestrilon": [],
              "q_fits": [], "k_fits": [], "stars": len(stars)}
    for (d, n, name), a in zip(meta, answers):
        right = twins.get(n, {n})
        result["decade"].append(d)
        result["body"].append(n)
        result["name"].append(name)
        result["quendra"].append((int(a[1]), int(a[1]) in right, a[5].replace("_", " ")))
        result["kestrilon"].append((int(a[3]), int(a[3]) in right, a[6].replace("_", " ")))
        result["q_fits"].append(int(a[2]))
        result["k_fits"].append(int(a[4]))
    result["twins"] = sorted({tuple(sorted(v)) for v in twins.values() if len(v) > 1})
    return result


def identification_rates(idr, program, select=None):
    """Share named right [%], the count of sights, and how many found no fit."""
    picks = idr[program]
    keep = [k for k in range(len(picks)) if select is None or select(k)]
    if not keep:
        return math.nan, 0, 0
    right = sum(1 for k in keep if picks[k][1])
    none = sum(1 for k in keep if picks[k][0] == 0)
    return 100.0 * right / len(keep), len(keep), none


def identification_section(idr, sights_per_decade):
    """The lines of the identification section of the report."""
    L = []
    w = L.append
    q = identification_rates(idr, "quendra")
    k = identification_rates(idr, "kestrilon")
    planet = lambda i: idr["body"][i] > 290
    star = lambda i: idr["body"][i] <= 290
    several = lambda i: idr["q_fits"][i] > 1
    w("## Identification of unknown bodies")
    w("")
    w("**Method.** Per decade %d real sights, each of a random body at a random GMT "
      "instant (whole seconds) and a random position within %.0f deg of the equator: "
      "among the %d catalogue stars that PyEphem also holds (the navigational stars whose "
      "catalogue place is right and the further stars found within 1' of the catalogue) "
      "and the four planets, one of those that the reference puts %.0f to %.0f deg above "
      "the horizon as seen from the position. The sextant altitude Hs is the reference's "
      "altitude as seen (topocentric, with PyEphem's refraction for %.0f C and %.1f mbar, "
      "QUENDRA's standard weather) plus the dip for a height of eye of %g ft, rounded to "
      "0.1'; the index correction is 0; the azimuth estimate is the reference's azimuth off "
      "by up to %g deg either way at random, rounded to 0.1 deg. The probe runs QUENDRA's "
      "search (the sight corrected to Ho with the standard weather) and KESTRILON's "
      "comparison (the apparent altitude against a list of all 290 stars, the planets and "
      "the Moon) and reports the body each takes. A sight is named right when the body "
      "taken is the one sighted or a row of the catalogue at the same place (within %g': "
      "%s)."
      % (sights_per_decade, MAX_POSITION_LATITUDE, idr["stars"], ID_MIN_ALT, ID_MAX_ALT,
         ID_TEMPERATURE, ID_PRESSURE, ID_HEIGHT_OF_EYE, ID_AZIMUTH_ERROR, TWIN_SEPARATION,
         ", ".join("/".join(str(n) for n in t) for t in idr["twins"])))
    w("")
    rows = []
    for title, sel in (("all sights", None), ("stars", star), ("planets", planet),
                       ("more than one body fits QUENDRA's sight", several)):
        rq = identification_rates(idr, "quendra", sel)
        rk = identification_rates(idr, "kestrilon", sel)
        rows.append([title, str(rq[1]), fmt(rq[0], 1), str(rq[2]), fmt(rk[0], 1), str(rk[2])])
    w(table(["sights", "count", "QUENDRA named right, %", "QUENDRA no fit",
             "KESTRILON named right, %", "KESTRILON no fit"], rows))
    w("")
    rows = []
    for d in range(len(DECADES)):
        sel = lambda i, d=d: idr["decade"][i] == d
        rows.append([decade_label(d), fmt(identification_rates(idr, "quendra", sel)[0], 1),
                     fmt(identification_rates(idr, "kestrilon", sel)[0], 1)])
    w("By decade, named right (%):")
    w("")
    w(table(["decade", "QUENDRA", "KESTRILON"], rows))
    w("")
    misses = {}
    for program in ("quendra", "kestrilon"):
        for i, (taken, right, name) in enumerate(idr[program]):
            if not right:
                misses.setdefault(program, []).append(
                    "%s as %s" % (idr["name"][i], "no body" if taken == 0 else name))
    for program, title in (("quendra", "QUENDRA"), ("kestrilon", "KESTRILON")):
        if program in misses:
            shown = misses[program][:12]
            w("%s's misses%s: %s." % (title, " (the first 12)" if len(misses[program]) > 12 else "",
                                      "; ".join(shown)))
            w("")
    w("QUENDRA compares the observed altitude Ho (refraction and dip taken off) with the "
      "planets of the perturbation theory; KESTRILON compares the apparent altitude (dip "
      "taken off, refraction not) with the geometric Hc of its list, and takes its planets "
      "and Moon as PLANNER's lists do, so its misses come from the refraction left in "
      "(5' at 10 deg) and from the places of its planets and Moon.")
    w("")
    return L, q, k


# ---------------------------------------------------------------------------
# Statistics and writing


def stats(x):
    x = np.asarray(x, dtype=float)
    x = x[np.isfinite(x)]
    if len(x) == 0:
        return math.nan, math.nan, 0
    return float(np.max(np.abs(x))), float(np.sqrt(np.mean(x * x))), len(x)


def fmt(x, digits=2):
    return "-" if not math.isfinite(x) else ("%.*f" % (digits, x))


def table(header, rows):
    out = ["| " + " | ".join(header) + " |", "|" + "|".join("---:" if i else "---" for i in range(len(header))) + "|"]
    out += ["| " + " | ".join(r) + " |" for r in rows]
    return "\n".join(out)


def per_year_max(years, values, first=1950, last=2050):
    edges = np.arange(first, last + 2)
    idx = np.clip(np.floor(years).astype(int) - first, 0, len(edges) - 2)
    out = np.full(len(edges) - 1, np.nan)
    for k in range(len(out)):
        sel = idx == k
        if np.any(sel):
            out[k] = np.max(np.abs(values[sel]))
    return edges[:-1] + 0.5, out


def plot_hc(hc, path):
    fig, ax = plt.subplots(figsize=(11, 5))
    for cls, style in ((SUN, "C1"), (MOON, "C0"), (STAR, "C2"), (PLANET, "C3"), (PLANETLIST, "C4")):
        sel = hc["cls"] == cls
        x, y = per_year_max(hc["year"][sel], hc["dhc"][sel])
        ax.plot(x, y, color=style, label=CLASS_TITLES[cls])
    ax.axhline(IDENTIFICATION_TOLERANCE, color="k", ls="--", lw=0.8)
    ax.text(1951, IDENTIFICATION_TOLERANCE * 1.08, "identification tolerance 0.55\u00b0", fontsize=8)
    ax.set_yscale("log")
    ax.set_xlim(1950, 2051)
    ax.set_xlabel("year")
    ax.set_ylabel("largest |Hc error| in the year [arcmin]")
    ax.set_title("Computed altitude against the reference ephemeris")
    ax.grid(True, which="both", alpha=0.3)
    ax.legend(fontsize=8, loc="upper left", bbox_to_anchor=(1.01, 1.0))
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)


def plot_planets(hc, path):
    fig, axes = plt.subplots(1, 2, figsize=(11, 4.5), sharey=True)
    for ax, cls in zip(axes, (PLANET, PLANETLIST)):
        for k, name in enumerate(PLANET_NAMES, start=1):
            sel = (hc["cls"] == cls) & (hc["body"] == k)
            x, y = per_year_max(hc["year"][sel], hc["dhc"][sel])
            ax.plot(x, y, label=name)
        ax.axhline(IDENTIFICATION_TOLERANCE, color="k", ls="--", lw=0.8)
        ax.set_yscale("log")
        ax.set_xlim(1950, 2051)
        ax.set_xlabel("year")
        ax.set_title(CLASS_TITLES[cls])
        ax.grid(True, which="both", alpha=0.3)
    axes[0].set_ylabel("largest |Hc error| in the year [arcmin]")
    axes[1].legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)


def plot_stars(hc, path, left_out):
    sel = (hc["cls"] == STAR) & ~np.isin(hc["body"], list(left_out))
    first = sel & (hc["decade"] == 0)
    last = sel & (hc["decade"] == len(DECADES) - 1)
    mid = sel & ((hc["decade"] == 4) | (hc["decade"] == 5))
    names, a, b, c = [], [], [], []
    kept = [n for n in range(1, 59) if n not in left_out]
    for n in kept:
        names.append(STAR_NAMES[n - 1])
        a.append(stats(hc["dhc"][first & (hc["body"] == n)])[0])
        b.append(stats(hc["dhc"][mid & (hc["body"] == n)])[0])
        c.append(stats(hc["dhc"][last & (hc["body"] == n)])[0])
    order = np.argsort(np.nan_to_num(np.maximum(a, c)))[::-1]
    x = np.arange(len(kept))
    fig, ax = plt.subplots(figsize=(12, 4.8))
    ax.bar(x - 0.27, np.array(a)[order], 0.27, label=decade_label(0))
    ax.bar(x, np.array(b)[order], 0.27, label="1990-2009")
    ax.bar(x + 0.27, np.array(c)[order], 0.27, label=decade_label(len(DECADES) - 1))
    ax.set_xticks(x)
    ax.set_xticklabels([names[i] for i in order], rotation=90, fontsize=7)
    ax.set_ylabel("largest |Hc error| [arcmin]")
    title = "Navigational stars: largest Hc error, worst first"
    if left_out:
        title += " (without %s: wrong catalogue place)" % ", ".join(STAR_NAMES[n - 1] for n in sorted(left_out))
    ax.set_title(title)
    ax.grid(True, axis="y", alpha=0.3)
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)


def plot_events(ev, path):
    fig, ax = plt.subplots(figsize=(11, 5))
    centres = [(a + b) / 2 for a, b in DECADES]
    for k in ev["kinds"]:
        arr = ev["diffs"][k]
        ys = [stats(arr[arr[:, 0] == d, 1])[0] if len(arr) else math.nan for d in range(len(DECADES))]
        ax.plot(centres, ys, marker="o", ms=3, label=k,
                ls="-" if k.startswith("Sun") else ("--" if k.startswith("Moon") else ":"))
    ax.set_xlabel("decade")
    ax.set_yscale("log")
    ax.set_ylabel("largest |time error| in the decade [minutes]")
    ax.set_title("Rising, transit, setting, civil and nautical twilight")
    ax.grid(True, which="both", alpha=0.3)
    ax.legend(fontsize=8, loc="upper left", bbox_to_anchor=(1.01, 1.0))
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)


def plot_fix(fx, path):
    fig, ax = plt.subplots(figsize=(9, 5))
    for lo, hi in FIX_LATITUDE_BANDS:
        band = (np.abs(fx["lat"]) >= lo) & (np.abs(fx["lat"]) < hi)
        mx = [stats(fx["err"][band & (fx["offset"] == o), 0])[0] for o in FIX_OFFSETS]
        rm = [stats(fx["err"][band & (fx["offset"] == o), 0])[1] for o in FIX_OFFSETS]
        line, = ax.plot(FIX_OFFSETS, mx, marker="o", label="latitude %d-%d\u00b0, largest" % (lo, hi))
        ax.plot(FIX_OFFSETS, rm, marker=".", ls="--", color=line.get_color(), label="latitude %d-%d\u00b0, RMS" % (lo, hi))
    ax.set_xlabel("distance of the assumed position from the true one [nautical miles]")
    ax.set_ylabel("fix error [nautical miles]")
    ax.set_title("Fix from three bodies (average of the three crossings)")
    ax.grid(True, alpha=0.3)
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)


# ---------------------------------------------------------------------------
# The report


def decade_rows(values_by_decade, digits=2):
    return [[decade_label(d)] + [fmt(v, digits) for v in vals] for d, vals in enumerate(values_by_decade)]


def hc_tables(hc, good_star):
    """Per decade and class: largest |error|, RMS error and largest place
    error [arcmin]; the star class without the stars of wrong catalogue
    places."""
    classes = [SUN, MOON, STAR, PLANET, PLANETLIST]
    mx, rms, place, count = [], [], [], 0
    for d in range(len(DECADES)):
        a, b, c = [], [], []
        for cls in classes:
            sel = (hc["cls"] == cls) & (hc["decade"] == d)
            if cls == STAR:
                sel &= good_star
            m, r, n = stats(hc["dhc"][sel])
            a.append(m)
            b.append(r)
            c.append(stats(hc["place"][sel])[0])
            count += n
        mx.append(a)
        rms.append(b)
        place.append(c)
    return classes, mx, rms, place, count


def overall(hc, cls, decades, extra=None, key="dhc"):
    sel = (hc["cls"] == cls) & np.isin(hc["decade"], decades)
    if extra is not None:
        sel &= extra
    return stats(hc[key][sel])


def write_report(path, args, hc, ev, fx, catalogue, left_out, idr):
    good_star = ~np.isin(hc["body"], list(left_out)) | (hc["cls"] != STAR)
    classes, mx, rms, place, count = hc_tables(hc, good_star)
    n_dec = len(DECADES)
    all_dec = list(range(n_dec))
    first_last = [0, n_dec - 1]
    img = "accuracy"  # the plots, beside this page

    sun = overall(hc, SUN, all_dec)
    moon = overall(hc, MOON, all_dec)
    moon_tt_first = overall(hc, MOON, [0], key="place_tt")
    moon_tt_last = overall(hc, MOON, [n_dec - 1], key="place_tt")
    star_mid = overall(hc, STAR, [4, 5], good_star)
    star_ends = overall(hc, STAR, first_last, good_star)
    pert = overall(hc, PLANET, all_dec)
    list_planets = overall(hc, PLANETLIST, all_dec)
    list_planets_last = overall(hc, PLANETLIST, [n_dec - 1])
    list_seen = overall(hc, MOONLIST, all_dec, key="dhc_seen")
    list_geocentric = overall(hc, MOONLIST, all_dec)
    list_planet = {}
    for k in range(1, 5):
        list_planet[k] = [overall(hc, PLANETLIST, [d], hc["body"] == k)[0] for d in all_dec]
    titles = dict(CLASS_TITLES)
    titles[STAR] = "Stars (%d of 58)" % (58 - len(left_out))

    L = []
    w = L.append
    w("# Accuracy of the computations")
    w("")
    w("How far the suite's computed altitudes, event times and fixes lie from a precise "
      "ephemeris, decade by decade from 1950 to 2050. Everything on this page, numbers and "
      "plots, is made by one command, `tools/accuracy/run.sh`, which builds a small driver of "
      "the computation library (`tools/accuracy/accuracy_probe`), asks it for its results and "
      "sets them against the reference (`tools/accuracy/make_accuracy.py`). The samples are "
      "random but drawn from a fixed seed (%d), so a run on the same code gives the same page."
      % args.seed)
    w("")
    w("## In short")
    w("")
    w("- **Sun**: Hc within %.1f' (RMS %.2f') throughout; the Sun's place leaves out "
      "aberration (20\") and nutation (up to 17\")." % (sun[0], sun[1]))
    w("- **Moon**: Hc within %.1f' (RMS %.2f'). The theory runs on GMT, not on terrestrial "
      "time (the Moon moves 0.5\" in a second of the 30 to 110 s between the two); with that "
      "part set aside its place is within %.1f' in the 1950s and %.1f' in 2040-2050: the "
      "single-precision steps of its arguments (about 0.022 deg until the mid-1970s, 0.044 "
      "deg after) and a mean longitude that falls behind by %.2f\" a year from 1900 (%.1f' "
      "by 2050), from its period of %.7f days."
      % (moon[0], moon[1], moon_tt_first[0], moon_tt_last[0], abs(moon_drift_arcsec_per_year()),
         abs(moon_drift_arcsec_per_year()) * 150 / 60.0, MOON_LONGITUDE_PERIOD))
    w("- **Stars**: Hc within %.1f' (RMS %.2f') in 1990-2009, growing to %.1f' (RMS %.2f') "
      "at the ends of the century: the catalogue's J2000 places are precessed linearly, "
      "without proper motion, nutation or aberration.%s"
      % (star_mid[0], star_mid[1], star_ends[0], star_ends[1], catalogue_fault_sentence(catalogue, left_out)))
    w("- **Planets for sights** (the perturbation theory): Hc within %.1f' (RMS %.2f')."
      % (pert[0], pert[1]))
    w("- **Planets of ZOLTRANE's chart, PLANNER's lists and identification**: the same "
      "theory as the sights, Hc within %.1f' (RMS %.2f'). Mended: they came from fixed "
      "orbital elements of 1989, without perturbations or precession, which drifted to "
      "14' (median) and 109' at worst by 2050, more than the identification's 0.55 deg."
      % (list_planets[0], list_planets[1]))
    w("- **The Moon of PLANNER's lists** is the Moon as seen from the position, its parallax "
      "in altitude applied: within %.1f' (RMS %.2f') of the reference Moon as seen. Mended: "
      "the list gave the geocentric Moon, about a degree too high." % (list_seen[0], list_seen[1]))
    w("- **Rising, transit, setting**: %s." % events_summary(ev))
    w("- **Fix** from three simultaneous sights: %s." % fix_summary(fx))
    id_lines, id_q, id_k = identification_section(idr, args.id_sights)
    w("- **Identification** of real sights of stars and planets %.0f-%.0f deg up (refracted, "
      "dip for %g ft, azimuth estimate up to %g deg off): QUENDRA names the sighted body "
      "in %.1f %% of %d sights, KESTRILON in %.1f %%."
      % (ID_MIN_ALT, ID_MAX_ALT, ID_HEIGHT_OF_EYE, ID_AZIMUTH_ERROR, id_q[0], id_q[1], id_k[0]))
    w("")

    w("## Method")
    w("")
    w("**Reference.** PyEphem %s (Debian's `python3-ephem`), a general astronomy library "
      "built on XEphem's libastro: VSOP87 for the planets, the IAU 1980 nutation, annual "
      "aberration and light time; its documentation puts its accuracy at about 1 arc second, "
      "%.0f times below the largest error of even the best class measured here (the Sun's). "
      "Star places are PyEphem's "
      "catalogue of bright stars (Hipparcos, with proper motion). The reference works in "
      "terrestrial time with its own model of Delta T (%.0f s in 1950, %.0f s in 2000, %.0f s "
      "in 2050); past the present that is a forecast, and an error of 30 s in it would move "
      "the Moon by 15\", a quarter of an arc minute."
      % (ephem.__version__, sun[0] * 60.0, ephem.delta_t("1950/1/1"), ephem.delta_t("2000/1/1"),
         ephem.delta_t("2050/1/1")))
    w("")
    w("**Hc.** For a GMT instant and a position the probe makes the library's calls as the "
      "programs make them: the Sun's and the Moon's body positions as TALVORIN reduces "
      "them; a navigational star read from the catalogue row and precessed to the date; a "
      "planet by the perturbation theory turned equatorial with the obliquity and nutation "
      "of the date (TALVORIN's sight of a planet); a planet as ZOLTRANE marks it and as a "
      "PLANNER list line shows it (the same theory: the mark's place, the line's Hc); and "
      "the Moon of a body list (PLANNER), which is the Moon as seen from the position. Each "
      "place goes through `horizonCoordinates` with the library's hour angle of Aries. The "
      "reference Hc comes from PyEphem's apparent geocentric right ascension and declination "
      "of the date and its apparent sidereal time, by the spherical formula in double "
      "precision. Both are geocentric and airless: refraction, dip, semi-diameter and the "
      "Moon's parallax belong to the sextant corrections, which are not measured here (the "
      "Moon of a list is set against PyEphem's topocentric Moon instead, see below). "
      "The error is library minus reference, in minutes of arc (one minute is a nautical "
      "mile on the line of position). The *place error* is the great-circle distance "
      "between the library's Greenwich hour angle and declination and the reference's; no "
      "Hc error can exceed it.")
    w("")
    w("**Sampling.** Per decade %d random GMT instants (whole seconds), each with %d "
      "random positions spread evenly over the sphere within %.0f deg of the equator. A "
      "body is compared wherever the reference puts it %.0f deg or more above the horizon. "
      "That gives %d Hc comparisons in all (a catalogue row whose J2000 place is wrong is "
      "not counted). The last decade runs to the end of 2050."
      % (args.instants, args.positions, MAX_POSITION_LATITUDE, MIN_ALTITUDE, count))
    w("")
    w("**Events.** Per decade %d random GMT dates, each at a random position within %.0f "
      "deg of the equator, for the Sun and the Moon as PLANNER computes them. Each time is "
      "set against the reference event of the same kind nearest to it: the Sun's centre at "
      "-50' (refraction and semi-diameter, the library's standard altitude), the Moon's "
      "upper limb at -34' seen from the position (which the library's 0.7275 HP - 34' "
      "stands for), the meridian passage, and the Sun's centre at -6 deg for civil "
      "twilight; PyEphem's own refraction is turned off."
      % (args.event_days, EVENT_LATITUDE))
    w("")
    w("**Fix.** Per decade %d simulated fixes: a true position at a random latitude within "
      "%.0f deg and a random instant; three bodies among the navigational stars and the "
      "planets standing %.0f to %.0f deg high, chosen so that their lines cross at the best "
      "angles; the observed altitude Ho of each is the reference altitude at the true "
      "position (already corrected: no sextant error, no refraction). The library reduces "
      "the three simultaneous sights from an assumed position %s nautical miles from the "
      "true one in a random direction (`horizonCoordinates`, `signedIntercept`, "
      "`crossLines`, `fixPosition`), and the fix, the average of the three crossings as "
      "well as each pair alone, is measured from the true position in nautical miles. With "
      "the assumed position on the true one only the ephemeris errors remain; further off, "
      "the plane solution of the crossing adds its own."
      % (args.fix_cases, FIX_LATITUDE_BANDS[-1][1], FIX_MIN_ALT, FIX_MAX_ALT,
         ", ".join("%g" % o for o in FIX_OFFSETS)))
    w("")

    w("## Computed altitude Hc")
    w("")
    w("Largest |Hc error| in each decade, arc minutes:")
    w("")
    w(table(["decade"] + [titles[c] for c in classes], decade_rows(mx)))
    w("")
    w("RMS Hc error, arc minutes:")
    w("")
    w(table(["decade"] + [titles[c] for c in classes], decade_rows(rms)))
    w("")
    w("Largest place error, arc minutes (the bound of the Hc error from any position):")
    w("")
    w(table(["decade"] + [titles[c] for c in classes], decade_rows(place)))
    w("")
    w("![Hc error by year](%s/hc_by_year.png)" % img)
    w("")

    w("## Planets")
    w("")
    w("Largest |Hc error| per planet, arc minutes. The theory (mean elements of the "
      "date with the main perturbations, light time, nutation and aberration) stays near an "
      "arc minute, for a sight as for ZOLTRANE's marks and PLANNER's lists, which take the "
      "planets from it as a sight does.")
    w("")
    header = ["decade"] + ["%s, sights" % n for n in PLANET_NAMES] + ["%s, chart and lists" % n for n in PLANET_NAMES]
    rows = []
    for d in all_dec:
        r = [overall(hc, PLANET, [d], hc["body"] == k)[0] for k in range(1, 5)]
        r += [list_planet[k][d] for k in range(1, 5)]
        rows.append(r)
    w(table(header, decade_rows(rows, 1)))
    w("")
    w("![Planet Hc error by year](%s/planets.png)" % img)
    w("")

    w("## Stars")
    w("")
    w("The catalogue holds J2000.0 mean places to whole seconds; `starPosition` moves them "
      "to the date with the annual precession of J2000 held constant, so its error grows "
      "with the square of the years and with tan(dec) near the pole, and proper motion (up "
      "to %.1f\" a year here), nutation and aberration (each up to about 20\") are left out."
      % max_proper_motion())
    w("")
    w("Catalogue places that differ from the reference's J2000.0 place by more than the "
      "rounding to whole seconds (at most 0.13'):")
    w("")
    rows = []
    for n, sep, dra, ddec in catalogue:
        if n in left_out:
            worst = overall(hc, STAR, all_dec, hc["body"] == n)[0]
            rows.append([str(n), STAR_NAMES[n - 1].upper(), "%+.1f s" % dra, "%+.0f\"" % ddec,
                         "%.1f'" % sep, "%.1f'" % worst])
    w(table(["star", "name", "RA, catalogue - reference", "Dec, catalogue - reference",
             "place", "largest Hc error"], rows))
    w("")
    w("These two rows are left out of the star columns above and of the simulated fixes.")
    w("")
    w("The other stars with the largest errors (largest |Hc error|, arc minutes):")
    w("")
    worst = []
    for n in range(1, 59):
        if n in left_out:
            continue
        worst.append((overall(hc, STAR, all_dec, hc["body"] == n)[0], n))
    worst.sort(reverse=True)
    rows = []
    for _, n in worst[:6]:
        rows.append([STAR_NAMES[n - 1]] + [fmt(overall(hc, STAR, [d], hc["body"] == n)[0], 2)
                                           for d in (0, 2, 4, 5, 7, n_dec - 1)])
    w(table(["star"] + [decade_label(d) for d in (0, 2, 4, 5, 7, n_dec - 1)], rows))
    w("")
    w("![Star Hc error](%s/stars.png)" % img)
    w("")

    w("## The Moon")
    w("")
    w("The lunar theory takes the GMT of the sight for the time of its series, which run on "
      "terrestrial time: the Moon is placed where it stood Delta T earlier. Its arguments "
      "are revolution counts rounded to single precision, which move in steps of about "
      "0.022 deg until the mid-1970s and 0.044 deg after, so that the mean longitude can be "
      "off by half a step. And the period by which the day count is turned into the mean "
      "longitude, %.7f days, is %.1E days longer than that of the mean motion of the theory "
      "(%.4f deg a century, a period of %.8f days): the mean longitude falls behind by "
      "%.2f\" a year from 1900, which the mean error of the longitude shows. Largest errors "
      "per decade, arc minutes, the mean longitude error and the reference's Delta T:"
      % (MOON_LONGITUDE_PERIOD, MOON_LONGITUDE_PERIOD - 360.0 * 36525.0 / MOON_MEAN_MOTION,
         MOON_MEAN_MOTION, 360.0 * 36525.0 / MOON_MEAN_MOTION, abs(moon_drift_arcsec_per_year())))
    w("")
    rows = []
    for d in all_dec:
        y0, y1 = DECADES[d]
        rows.append([fmt(overall(hc, MOON, [d])[0]), fmt(overall(hc, MOON, [d], key="place")[0]),
                     fmt(overall(hc, MOON, [d], key="place_tt")[0]),
                     "%+.2f" % mean_of(hc, MOON, [d], "lon_tt"),
                     "%.0f-%.0f s" % (ephem.delta_t("%d/1/1" % y0), ephem.delta_t("%d/12/31" % y1))])
    w(table(["decade", "Hc", "place", "place, Delta T set aside",
             "mean longitude error, Delta T set aside", "Delta T"],
            [[decade_label(d)] + r for d, r in enumerate(rows)]))
    w("")
    w("### The Moon of the body lists")
    w("")
    w("PLANNER's lists (and the identification that compares a sight with them) give the "
      "Moon as seen from the position: the Moon of a sight, its geocentric Hc less the "
      "parallax in altitude, the horizontal parallax times the cosine of the altitude as "
      "seen (about 1 deg on the horizon), as TALVORIN applies it to a sight of the Moon. "
      "Against PyEphem's topocentric Moon (airless, the Earth's figure included) it is "
      "within %.1f'; against the geocentric reference it stands lower by the parallax, up to "
      "%.0f'. (Mended: the list gave the geocentric Moon, up to a degree above the Moon "
      "the navigator sees.)" % (list_seen[0], list_geocentric[0]))
    w("")
    rows = []
    for d in all_dec:
        g = overall(hc, MOONLIST, [d])
        s = overall(hc, MOONLIST, [d], key="dhc_seen")
        rows.append([g[0], g[1], s[0], s[1]])
    w(table(["decade", "largest, geocentric", "RMS, geocentric", "largest, as seen", "RMS, as seen"],
            decade_rows(rows, 1)))
    w("")

    w("## Rising, transit, setting and twilight")
    w("")
    w("Largest |time error| per decade, minutes of time (PLANNER prints whole minutes):")
    w("")
    rows = []
    for d in all_dec:
        r = []
        for k in ev["kinds"]:
            arr = ev["diffs"][k]
            r.append(stats(arr[arr[:, 0] == d, 1])[0] if len(arr) else math.nan)
        rows.append(r)
    w(table(["decade"] + ev["kinds"], decade_rows(rows, 2)))
    w("")
    w("Over the century:")
    w("")
    rows = []
    for k in ev["kinds"]:
        m, r, n = stats(ev["diffs"][k][:, 1])
        rows.append([k, str(n), fmt(m), fmt(r), str(ev["unmatched"][k])])
    w(table(["event", "compared", "largest, min", "RMS, min", "no reference event within %g h" % MATCH_HOURS], rows))
    w("")
    w(events_notes(ev))
    w("")
    w(twilight_section(ev))
    w("")
    w("![Event time error](%s/events.png)" % img)
    w("")

    w("## Fix from simulated sights")
    w("")
    w("Distance of the fix from the true position, nautical miles, all offsets of the "
      "assumed position together:")
    w("")
    rows = []
    for d in all_dec:
        sel = fx["decade"] == d
        a = stats(fx["err"][sel, 0])
        b = stats(fx["err"][sel & (fx["offset"] == 0), 0])
        c = stats(fx["err"][sel, 1:].ravel())
        rows.append([a[0], a[1], b[0], c[0]])
    w(table(["decade", "average of 3, largest", "average of 3, RMS",
             "assumed position on the true one, largest", "single pair, largest"],
            decade_rows(rows, 2)))
    w("")
    w("By the distance of the assumed position and the latitude (average of the three "
      "crossings, largest and RMS):")
    w("")
    rows = []
    for o in FIX_OFFSETS:
        r = ["%g nm" % o]
        for lo, hi in FIX_LATITUDE_BANDS:
            band = (np.abs(fx["lat"]) >= lo) & (np.abs(fx["lat"]) < hi) & (fx["offset"] == o)
            m, rm, _ = stats(fx["err"][band, 0])
            r.append("%s / %s" % (fmt(m), fmt(rm)))
        rows.append(r)
    w(table(["offset"] + ["latitude %d-%d deg" % b for b in FIX_LATITUDE_BANDS], rows))
    w("")
    w(fix_notes(fx))
    w("")
    w("![Fix error](%s/fix.png)" % img)
    w("")

    L.extend(id_lines)

    w("## Known limits")
    w("")
    w("- The planets of sights, of ZOLTRANE's chart and of PLANNER's lists are within "
      "%.1f' (%.1f' in 2040-2050)."
      % (max(pert[0], list_planets[0]), list_planets_last[0]))
    w("- The Moon of PLANNER's lists is the Moon as seen, within %.1f': the Moon's own "
      "error and a spherical Earth for its parallax." % list_seen[0])
    w("- Star places are the J2000 catalogue precessed linearly, without proper motion, "
      "nutation or aberration: %.1f' at worst in 1990-2009, %.1f' at the ends of the "
      "century. %s"
      % (star_mid[0], star_ends[0], catalogue_fault_text(catalogue, left_out, long=True)))
    w("- The Sun carries no aberration and no nutation (%.1f' at worst). The Moon keeps its "
      "arguments in single precision, runs on GMT without Delta T and its mean longitude "
      "falls behind by %.2f\" a year (%.1f' at worst, growing through the century as all "
      "three grow)." % (sun[0], abs(moon_drift_arcsec_per_year()), moon[0]))
    w("- %s" % fix_limit_text(fx))
    w("- Not measured here: the sextant corrections (refraction, dip, semi-diameter, "
      "parallax), latitude by Polaris, and the bodies' rising and setting azimuths.")
    w("")
    w("Sample: %d Hc comparisons, %d event days, %d simulated fixes, seed %d."
      % (count, ev["days"], fx["cases"], args.seed))
    w("")
    with open(path, "w") as f:
        f.write("\n".join(L))


def mean_of(hc, cls, decades, key):
    sel = (hc["cls"] == cls) & np.isin(hc["decade"], decades) & np.isfinite(hc[key])
    return float(np.mean(hc[key][sel])) if np.any(sel) else math.nan


def max_proper_motion():
    """Largest total proper motion [arcsec a year] of the 58 stars in the
    reference catalogue."""
    best = 0.0
    for n in STAR_NAMES:
        s = ephem.star(n)
        best = max(best, math.hypot(s._pmra, s._pmdec) / 1000.0)
    return best


def catalogue_fault_text(catalogue, left_out, long=False):
    parts = []
    for n, sep, dra, ddec in catalogue:
        if n not in left_out:
            continue
        name = STAR_NAMES[n - 1].upper()
        if abs(ddec) >= abs(dra) * 15.0:
            parts.append("%s's declination is %.0f' %s (%+.0f\")"
                         % (name, abs(ddec) / 60.0, "too far north" if ddec > 0 else "too far south", ddec))
        else:
            parts.append("%s's right ascension is %.1f s of time %s (%.1f')"
                         % (name, abs(dra), "too large" if dra > 0 else "too small", sep))
    if not parts:
        return "none" if not long else ""
    text = " and ".join(parts)
    if long:
        return ("Two rows of the catalogue carry wrong places, so that every Hc of those stars "
                "is off by about as much: %s." % text)
    return text


def catalogue_fault_sentence(catalogue, left_out):
    """The summary's sentence on wrong catalogue rows; every row checked when none is."""
    text = catalogue_fault_text(catalogue, left_out)
    if text == "none":
        return (" Every navigational row of the catalogue agrees with the reference's J2000 "
                "place to within 0.5'.")
    return " Catalogue rows with a wrong place: %s." % text


TWILIGHT_KEYS = ("Civil begins", "Civil ends", "Nautical begins", "Nautical ends")


def twilight_stats(ev, key, grazing=None):
    arr = ev["diffs"][key]
    if grazing is not None and len(arr):
        arr = arr[arr[:, 3] == grazing]
    return stats(arr[:, 1] if len(arr) else [])


def events_summary(ev):
    sun = max(stats(ev["diffs"][k][:, 1])[0] for k in ("Sun rise", "Sun transit", "Sun set"))
    moon = max(stats(ev["diffs"][k][:, 1])[0] for k in ("Moon rise", "Moon transit", "Moon set"))
    civil = max(twilight_stats(ev, k, 0)[0] for k in TWILIGHT_KEYS[:2])
    nautical = max(twilight_stats(ev, k, 0)[0] for k in TWILIGHT_KEYS[2:])
    pr = ev["printed"]
    return ("the Sun's within %.1f min, the Moon's within %.1f min; civil twilight within "
            "%.1f min and nautical within %.1f min to %g deg of latitude, polar winters "
            "included, on every day that does not graze the depression (within %.2f deg); "
            "%d of %d printed times outside 0-24 h"
            % (sun, moon, civil, nautical, TWILIGHT_LATITUDE, GRAZING_DEG, pr["outside"],
               pr["times"]))


def events_notes(ev):
    notes = []
    unmatched = sum(ev["unmatched"].values())
    if unmatched:
        notes.append("%d library times had no reference event of their kind within %g h."
                     % (unmatched, MATCH_HOURS))
    dis = ev["crossing_disagree"]
    if dis["SUN"] or dis["MOON"]:
        notes.append("On %d Sun days and %d Moon days the library and the reference disagreed "
                     "on whether the body rises or sets on the date at all."
                     % (dis["SUN"], dis["MOON"]))
    else:
        notes.append("The library and the reference agreed on every sampled day on whether the "
                     "body rises and sets (%d Sun days and %d Moon days without rising or "
                     "setting in the library)."
                     % (ev["no_crossing"]["SUN"], ev["no_crossing"]["MOON"]))
    notes.append("The events of a date are those of one day of the body: its transit on the "
                 "date, the rising before it and the setting after it, with the twilights "
                 "before the rising and after the setting; west or east of about 90 deg a "
                 "rising, setting or twilight falls on the date before or after and is printed "
                 "as the clock time with that date. On a date without the Moon's transit the "
                 "next transit is given, on the next date.")
    return " ".join(notes)


def twilight_section(ev):
    L = []
    w = L.append
    w("### Twilight")
    w("")
    w("Found on the Sun's own altitude curve, whether or not the Sun rises: the Sun's "
      "centre at -6 deg (civil) and -12 deg (nautical), against the reference's crossings "
      "on the half day before and after its transit. Sampled on the event days (to %g deg "
      "of latitude), on as many days at any date to %g deg, and on as many in the polar "
      "winter from 60 to %g deg (within 40 days of the winter solstice). A grazing day is "
      "one on which the Sun's altitude at the transit or at the lower culmination lies "
      "within %.2f deg of the depression: there a small error of the Sun's place moves the "
      "time much, or decides whether the time exists."
      % (EVENT_LATITUDE, TWILIGHT_LATITUDE, TWILIGHT_LATITUDE, GRAZING_DEG))
    w("")
    rows = []
    for k in TWILIGHT_KEYS:
        m, r, n = twilight_stats(ev, k, 0)
        mg, _, ng = twilight_stats(ev, k, 1)
        ex = ev["tw_exist"][k]
        rows.append([k, str(n), fmt(m), fmt(r), str(ng), fmt(mg), str(ex["agree"]),
                     str(ex["grazing"]), str(ex["other"])])
    w(table(["twilight", "compared", "largest, min", "RMS, min", "grazing days", "largest, grazing",
             "time exists in both or neither", "exists in one only, grazing",
             "exists in one only, not grazing"], rows))
    w("")
    p = ev["polar"]
    pr = ev["printed"]
    w("Of the polar-winter and high-latitude twilight days, %d had no sunrise; on %d of them "
      "civil twilight still has its times (the Sun's centre above -6 deg at noon)."
      % (p["days"], p["with_civil"]))
    w("")
    w("Printed times: %d times checked as PLANNER prints them (transit; rising and setting "
      "when the body crosses the horizon; every twilight that exists), %d of them on the date "
      "before or after. %d printed outside 0-24 h, %d not the library's time on the date it "
      "is printed with (to the printed minute)."
      % (pr["times"], pr["off_date"], pr["outside"], pr["wrong"]))
    return "\n".join(L)


def fix_stats_at(fx, offset, band):
    lo, hi = band
    sel = (np.abs(fx["lat"]) >= lo) & (np.abs(fx["lat"]) < hi) & (fx["offset"] == offset)
    return stats(fx["err"][sel, 0])


def fix_summary(fx):
    zero = stats(fx["err"][fx["offset"] == 0, 0])
    low = fix_stats_at(fx, FIX_OFFSETS[-1], FIX_LATITUDE_BANDS[0])
    high = fix_stats_at(fx, FIX_OFFSETS[-1], FIX_LATITUDE_BANDS[-1])
    return ("%.1f nm at worst (RMS %.2f) with the assumed position on the true one; from an "
            "assumed position %g nm away, %.1f nm (RMS %.1f) in latitudes %d-%d deg and %.1f nm "
            "(RMS %.1f) in latitudes %d-%d deg"
            % (zero[0], zero[1], FIX_OFFSETS[-1], low[0], low[1], *FIX_LATITUDE_BANDS[0], high[0],
               high[1], *FIX_LATITUDE_BANDS[-1]))


def fix_notes(fx):
    high = fix_stats_at(fx, FIX_OFFSETS[-1], FIX_LATITUDE_BANDS[-1])
    low = fix_stats_at(fx, FIX_OFFSETS[-1], FIX_LATITUDE_BANDS[0])
    ratio = high[1] / FIX_OFFSETS[-1]
    if high[1] > 3.0 * max(low[1], 0.1):
        return ("The error grows in proportion to the distance of the assumed position, and "
                "most in high latitudes: at %g nm it is %.2f nm RMS near the equator but %.1f nm "
                "RMS (%.0f%% of the offset) at %d-%d deg. That is the signature of a longitude "
                "offset added in degrees of arc without division by the cosine of the latitude: "
                "an east-west miss of x miles puts the fix x (1 - cos lat) miles off."
                % (FIX_OFFSETS[-1], low[1], high[1], 100 * ratio, *FIX_LATITUDE_BANDS[-1]))
    growth = max(fix_stats_at(fx, FIX_OFFSETS[-1], b)[1] - fix_stats_at(fx, 0.0, b)[1]
                 for b in FIX_LATITUDE_BANDS)
    return ("The error hardly depends on the distance of the assumed position or on the "
            "latitude: from %g nm off the RMS error grows by at most %.2f nm over that of a "
            "reduction from the true position, the part of the plane solution of the crossing. "
            "The rest are the errors of the bodies' places, one nautical mile for each minute "
            "of Hc error, enlarged where two lines cross at a narrow angle; the largest come "
            "at the ends of the century with the stars' places."
            % (FIX_OFFSETS[-1], max(growth, 0.0)))


def fix_limit_text(fx):
    high = fix_stats_at(fx, FIX_OFFSETS[-1], FIX_LATITUDE_BANDS[-1])
    low = fix_stats_at(fx, FIX_OFFSETS[-1], FIX_LATITUDE_BANDS[0])
    if high[1] > 3.0 * max(low[1], 0.1):
        return ("The fix adds the longitude offset of the crossing in degrees of arc, not "
                "divided by the cosine of the latitude: from an assumed position %g nm off, "
                "fixes at %d-%d deg are %.1f nm off at worst. Work from an assumed position "
                "close to the expected one." % (FIX_OFFSETS[-1], *FIX_LATITUDE_BANDS[-1], high[0]))
    zero = stats(fx["err"][fx["offset"] == 0, 0])
    return ("The fix inherits the errors of the bodies' places: %.1f nm at worst even from "
            "the true position, and within %.1f nm from an assumed position %g nm off in any "
            "latitude up to %d deg."
            % (zero[0], max(high[0], low[0], fix_stats_at(fx, FIX_OFFSETS[-1], FIX_LATITUDE_BANDS[1])[0]),
               FIX_OFFSETS[-1], FIX_LATITUDE_BANDS[-1][1]))


# ---------------------------------------------------------------------------


# PLANNER's precise events are checked by its own test against PyEphem, not
# sampled here; the page says so and gives that test's figures.
PLANNER_PRECISE = (
    "PLANNER takes `--precise` too: its lists, KESTRILON, the best sights and the sky "
    "picture from the same places, and its rising, transit, setting and twilight times "
    "from the precise places of the day (the Moon's altitude curve as the short series "
    "corrected by the difference of the precise and short places, interpolated through "
    "the day). Checked by `tests/planner_precise_test.cpp` against PyEphem's rising and "
    "setting (pressure 0, horizon -0:34, the Sun's centre and the Moon's upper limb; "
    "twilight the Sun's centre at -6 and -12 deg) on seven dates from 1957 to 2024 at "
    "latitudes 45 S to 60 N: every time within 0.18 min. The list lines' Hc are within "
    "0.1' and Zn within 0.1 deg of PyEphem (1957, 1988, 2016). This page's sampled event "
    "tables are of the short theories only; the Moon's phase and age stay those of the "
    "short series in both modes.")


def precise_section(hc, good_star):
    """Both modes side by side: TALVORIN's Hc without and with --precise,
    per body and decade, on the same sights."""
    classes = [(SUN, "Sun"), (MOON, "Moon"), (STAR, "stars"), (PLANET, "planets")]
    header = ["decade"] + ["%s %s" % (name, mode) for _, name in classes for mode in ("short", "precise")]
    rows, worst, worst_zn = [], {}, {}
    for d in range(len(DECADES)):
        row = [decade_label(d)]
        for cls, name in classes:
            sel = (hc["cls"] == cls) & (hc["decade"] == d)
            if cls == STAR:
                sel &= good_star
            for key in ("dhc", "dhc_precise"):
                row.append(fmt(stats(hc[key][sel])[0]))
        rows.append(row)
    for cls, name in classes:
        sel = hc["cls"] == cls
        if cls == STAR:
            sel &= good_star
        moon_years = sel & (hc["year"] >= 1955) & (hc["year"] < 2025)
        worst[name] = (stats(hc["dhc_precise"][sel])[0], stats(hc["dhc_precise"][moon_years])[0])
        worst_zn[name] = stats(hc["dzn_precise"][sel])[0]
    text = ["", "## The precise mode", "",
            "`--precise` (or `NAV_PRECISE=1`) takes TALVORIN's, QUENDRA's, ZOLTRANE's and PLANNER's places "
            "from the precise ephemeris: IAU 2006/2000A precession-nutation and apparent sidereal time "
            "and the Sun from liberfa, the Moon (ELP 2000-82B) and the planets (VSOP87) from "
            "libnova with light time, aberration and light bending, the stars from their "
            "Hipparcos places, proper motion and parallax, and TT = UT1 + Delta T from the "
            "observed table (a forecast of 0.5 s a year past 2025). Largest |Hc error| "
            "[arcmin] of TALVORIN's sights, the short theories and the precise mode on the "
            "same sights, against the reference above:", "",
            table(header, rows), "",
            "Over all decades the precise mode's largest |Hc error| is: "
            + "; ".join("%s %s' (%s' from 1955 to 2025)" % (n, fmt(w[0]), fmt(w[1]))
                        for n, w in worst.items())
            + ". Its largest |Zn error| is "
            + "; ".join("%s %s deg" % (n, fmt(z, 3)) for n, z in worst_zn.items()) + ".",
            "",
            "Past 2025 the reference's own Delta T runs ahead of the forecast (PyEphem's "
            "model reaches about 107 s by 2050, the forecast 82 s); the Moon moves 0.5\" "
            "for each second, so the Moon's figures from 2025 are those of the two "
            "forecasts' difference, not of either ephemeris. Up to 2025, where Delta T is "
            "observed, both agree within a second.", "",
            PLANNER_PRECISE, ""]
    return "\n".join(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", required=True, help="the built accuracy_probe")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "docs"),
                        help="folder of accuracy.md (the plots go to its accuracy/ folder)")
    parser.add_argument("--seed", type=int, default=1950)
    parser.add_argument("--instants", type=int, default=200, help="Hc instants per decade")
    parser.add_argument("--positions", type=int, default=8, help="positions per Hc instant")
    parser.add_argument("--event-days", type=int, default=150, help="event days per decade")
    parser.add_argument("--fix-cases", type=int, default=60, help="simulated fixes per decade")
    parser.add_argument("--id-sights", type=int, default=300,
                        help="identification sights per decade")
    parser.add_argument("--quick", action="store_true", help="a small sample, for a trial run")
    args = parser.parse_args()
    if args.quick:
        args.instants, args.positions, args.event_days, args.fix_cases = 20, 4, 15, 6
        args.id_sights = 30
    out = os.path.abspath(args.out)
    figs = os.path.join(out, "accuracy")
    os.makedirs(figs, exist_ok=True)

    started = time.time()
    rng = np.random.default_rng(args.seed)
    ref = Reference()
    catalogue = catalogue_differences(args.probe, ref)
    left_out = {n for n, sep, _, _ in catalogue if sep > 0.5}
    print("accuracy: Hc ...", flush=True)
    hc = measure_hc(args.probe, ref, rng, args.instants, args.positions)
    print("accuracy: rising and setting ...", flush=True)
    ev = measure_events(args.probe, ref, rng, args.event_days)
    print("accuracy: fixes ...", flush=True)
    fx = measure_fix(args.probe, ref, rng, args.fix_cases, left_out)
    print("accuracy: identification ...", flush=True)
    idr = measure_identification(args.probe, ref, rng, args.id_sights, left_out)
    measured = time.time()

    good = ~np.isin(hc["body"], list(left_out)) | (hc["cls"] != STAR)
    plot_hc({k: v[good] for k, v in hc.items()}, os.path.join(figs, "hc_by_year.png"))
    plot_planets(hc, os.path.join(figs, "planets.png"))
    plot_stars(hc, os.path.join(figs, "stars.png"), left_out)
    plot_events(ev, os.path.join(figs, "events.png"))
    plot_fix(fx, os.path.join(figs, "fix.png"))
    plotted = time.time()

    write_report(os.path.join(out, "accuracy.md"), args, hc, ev, fx, catalogue, left_out, idr)
    with open(os.path.join(out, "accuracy.md"), "a", encoding="utf-8") as f:
        f.write(precise_section(hc, good))
    print("accuracy: wrote %s and %s/*.png (measured in %.0f s, plotted in %.0f s)"
          % (os.path.join(out, "accuracy.md"), figs, measured - started, plotted - measured))


if __name__ == "__main__":
    main()
