#!/usr/bin/env python3
"""Writes piped answer files for TALVORIN, QUENDRA, ZOLTRANE and PLANNER, one reply per line.

Each session is a random but plausible run of the dialogue: dates, assumed
positions and times; stars, the Sun, the Moon and the planets reduced to Hc
and Zn and to intercepts; latitude by Polaris; series of pair fixes; charts
of the three projections with stars and planets marked on them; the Sun's and
the Moon's events of a day, body lists and the identification of a sighted
body; and now and then a hostile reply (a letter for a number, a comma, a
value out of range, a wrong menu choice) that the program must refuse and ask
again. Sextant altitudes and azimuth estimates of stars and of the Sun are
worked from a rough sky, so that most intercepts are small, most fixes meet,
most QUENDRA sights are identified and most KESTRILON sights match.

The files depend only on the seed and the session number: the same command
always writes the same bytes, and a program's sessions do not depend on the
other programs or on the counts.

Usage: generate_sessions.py OUTDIR [--count N] [--counts PROGRAM=N,...]
                            [--programs PROGRAM,...] [--seed S]
Writes OUTDIR/<program>/NNNNN.in for each program chosen (all four unless
--programs says otherwise), --count sessions each unless --counts gives a
program its own number.
"""

import argparse
import math
import os
import random

# J2000 right ascension (h, m, s) and declination (d, m, s) of the navigational
# stars 1-58 in the order of their numbers (58 is Polaris). A component's sign
# is the declination's sign.
STARS = [
    (2, 58, 16, -40, -18, -17), (1, 37, 43, -57, -14, -12), (12, 26, 36, -63, -5, -56),
    (6, 58, 38, -28, -58, -20), (4, 35, 55, 16, 30, 33), (12, 54, 2, 55, 57, 35),
    (13, 47, 42, 49, 18, 48), (22, 8, 14, -46, -57, -40), (5, 36, 13, -1, -12, -7),
    (9, 27, 35, -8, -39, -31), (15, 34, 41, 26, 42, 53), (0, 8, 23, 29, 5, 26),
    (19, 50, 47, 8, 52, 6), (0, 26, 17, -42, -18, -22), (16, 29, 24, -26, -25, -55),
    (14, 15, 40, 19, 10, 57), (16, 48, 40, -69, -1, -39), (8, 22, 31, -59, -30, -34),
    (5, 25, 8, 6, 20, 59), (5, 55, 10, 7, 24, 26), (6, 23, 57, -52, -41, -44),
    (5, 16, 41, 45, 59, 53), (20, 41, 26, 45, 16, 49), (11, 49, 4, 14, 34, 19),
    (0, 43, 35, -17, -59, -12), (11, 3, 44, 61, 45, 3), (5, 26, 18, 28, 36, 27),
    (17, 56, 36, 56, 29, 20), (21, 44, 11, 9, 52, 30), (22, 57, 39, -29, -37, -20),
    (12, 31, 10, -57, -6, -47), (12, 15, 48, -17, -32, -31), (14, 3, 49, -60, -22, -22),
    (2, 7, 10, 23, 27, 45), (18, 24, 10, -34, -23, -5), (14, 50, 42, 74, 9, 19),
    (23, 4, 46, 15, 12, 19), (3, 2, 17, 4, 5, 23), (14, 6, 41, -36, -22, -12),
    (9, 13, 12, -69, -43, -2), (3, 24, 19, 49, 51, 40), (18, 55, 16, -26, -17, -48),
    (20, 25, 39, -56, -44, -6), (7, 45, 19, 28, 1, 34), (7, 39, 18, 5, 13, 30),
    (17, 34, 56, 12, 33, 36), (10, 8, 22, 11, 58, 2), (5, 14, 32, -8, -12, -6),
    (14, 39, 37, -60, -50, -2), (17, 10, 23, -15, -43, -30), (0, 40, 30, 56, 32, 15),
    (17, 33, 36, -37, -6, -14), (6, 45, 9, -16, -42, -58), (13, 25, 12, -11, -9, -41),
    (9, 8, 0, -43, -25, -57), (18, 36, 56, 38, 47, 1), (14, 50, 53, -16, -2, -30),
    (2, 31, 50, 89, 15, 51),
]

# Replies that no number question accepts ("Redo from start"), and texts that
# are not an answer to a yes/no or letter question.
NOT_A_NUMBER = ["X", "12,5", "5X", "1E39", "--3", "N"]
NOT_A_LETTER = ["", "X", "YES", "maybe", "0", "Q,Y"]
# Four-digit years far from any almanac; they are accepted like any other.
ODD_YEARS = ["0000", "0001", "0800", "1582", "1700", "3000", "9999"]


def julian_day(year, month, day, hours):
    """Day count of a Gregorian date and hour."""
    if month < 3:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return (math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + b
            - 1524.5 + hours / 24.0)


def gha_aries(jd):
    """Greenwich hour angle of Aries [deg]."""
    return (280.46061837 + 360.98564736629 * (jd - 2451545.0)) % 360.0


def star_place(number, jd):
    """Rough SHA and declination [deg] of a navigational star for the date."""
    rh, rm, rs, dd, dm, ds = STARS[number - 1]
    sign = -1.0 if min(dd, dm, ds) < 0 else 1.0
    ra = 15.0 * (rh + rm / 60.0 + rs / 3600.0)
    dec = sign * (abs(dd) + abs(dm) / 60.0 + abs(ds) / 3600.0)
    years = (jd - 2451545.0) / 365.25
    a, d = math.radians(ra), math.radians(dec)
    ra += 15.0 * (3.0742 + 1.33589 * math.sin(a) * math.tan(d)) * years / 3600.0
    dec += 20.0383 * math.cos(a) * years / 3600.0
    return (360.0 - ra) % 360.0, dec


def sun_place(jd):
    """Rough SHA and declination [deg] of the Sun."""
    n = jd - 2451545.0
    mean_longitude = 280.460 + 0.9856474 * n
    anomaly = math.radians(357.528 + 0.9856003 * n)
    lam = math.radians(mean_longitude + 1.915 * math.sin(anomaly) + 0.020 * math.sin(2 * anomaly))
    eps = math.radians(23.439 - 0.0000004 * n)
    ra = math.degrees(math.atan2(math.cos(eps) * math.sin(lam), math.cos(lam)))
    dec = math.degrees(math.asin(math.sin(eps) * math.sin(lam)))
    return (360.0 - ra) % 360.0, dec


def altitude_azimuth(sha, dec, gha_aries_deg, lat, lon):
    """Altitude and true azimuth [deg] of a body for an observer (east positive)."""
    lha = math.radians(gha_aries_deg + sha + lon)
    phi, d = math.radians(lat), math.radians(dec)
    sin_h = math.sin(phi) * math.sin(d) + math.cos(phi) * math.cos(d) * math.cos(lha)
    h = math.asin(max(-1.0, min(1.0, sin_h)))
    zn = math.degrees(math.atan2(-math.cos(d) * math.sin(lha),
                                 math.sin(d) * math.cos(phi) - math.cos(d) * math.sin(phi) * math.cos(lha)))
    return math.degrees(h), zn % 360.0


def sextant_reading(h_obs, height_of_eye, index_correction_min):
    """Sextant altitude [deg] that corrects to about the given observed altitude."""
    dip = 0.97 * math.sqrt(max(height_of_eye, 0.0)) / 60.0
    refraction = 1.0 / 60.0 / math.tan(math.radians(h_obs + 7.31 / (h_obs + 4.4)))
    return h_obs + dip + refraction - index_correction_min / 60.0


def number_text(rng, value, decimals):
    """A typed number: whole or with a few decimals, sometimes with spaces round it."""
    text = ("%d" % round(value)) if decimals == 0 else ("%.*f" % (decimals, value))
    if text.startswith("-0") and float(text) == 0:
        text = text[1:]
    if rng.random() < 0.03:
        text = " " + text + " "
    return text


class Session:
    """The replies of one session and the dialogue's memory that shapes them."""

    def __init__(self, rng, hostility):
        self.rng = rng
        self.hostility = hostility
        self.lines = []
        # The answer to the weather question is only asked until it is yes.
        self.weather_ever_yes = False
        self.pair_mode = False
        self.designated = 0  # lines designated in the current fix
        self.sights = 0
        self.index_correction = 0.0  # [arcmin] as last entered
        self.height_of_eye = 0.0  # [ft] as last entered
        self.lat = self.lon = 0.0
        self.date = (2000, 1, 1)
        self.hours = 0.0

    def say(self, text):
        self.lines.append(str(text))

    def hostile(self):
        return self.rng.random() < self.hostility

    # Questions and their refusals.
    def number(self, text, low=None, high=None):
        """A number question, asked again after a reply that is no number or out of range."""
        while self.hostile():
            if low is not None and self.rng.random() < 0.5:
                self.say(self.rng.choice([low - 1 - self.rng.randint(0, 20), high + 1 + self.rng.randint(0, 99)]))
            else:
                self.say(self.rng.choice(NOT_A_NUMBER))
        self.say(text)

    def choice(self, answer, wrong=NOT_A_LETTER):
        """A letter question, asked again after any other reply."""
        while self.hostile():
            self.say(self.rng.choice(wrong))
        self.say(answer if self.rng.random() < 0.8 else answer.lower())

    def free_text(self, text):
        """A text question: only a comma is refused."""
        text = str(text)
        if self.hostile():
            self.say(text + ",0")
        self.say(text)

    # Parts of the dialogue shared by both programs.
    def observation(self):
        rng = self.rng
        year = rng.randint(1990, 2040) if rng.random() < 0.9 else rng.randint(1800, 2200)
        month = rng.randint(1, 12)
        day = rng.randint(1, 28 if month == 2 else 30)
        self.number(month, 1, 12)
        self.number(day, 1, 31)
        while self.hostile():
            self.say(rng.choice(["92", "20245", "", "1,99", "199"]))  # not four characters
        odd = rng.random() < 0.03
        self.say(rng.choice(ODD_YEARS) if odd else year)
        self.date = (year, month, day) if not odd else None
        if rng.random() < 0.05:
            lat = rng.choice([90.0, -90.0, 89.99, 0.0, -0.01])
        else:
            lat = rng.uniform(-70.0, 70.0)
        lon = rng.uniform(-180.0, 180.0)
        self.lat, self.lon = lat, lon
        self.degrees_minutes(lat, 90)
        self.degrees_minutes(lon, 180)

    def degrees_minutes(self, value, limit):
        degrees = int(value)
        minutes = (value - degrees) * 60.0
        self.number(degrees, -limit, limit)
        self.number(number_text(self.rng, minutes, self.rng.choice([0, 1, 1, 2])), -60, 60)

    def sky(self, hours):
        """Day count and hour angle of Aries of the sight, or None for an odd year."""
        if self.date is None:
            return None
        jd = julian_day(*self.date, hours)
        return jd, gha_aries(jd)


class Talvorin(Session):
    def run(self, sights):
        self.choice("Y")  # ready
        self.navigational_data()
        self.sight_time()
        while True:
            step = self.body()
            if step == "done":
                return
            if step == "quit-or-more":
                if self.sights >= sights:
                    self.quit()
                    return
                self.more()
            elif step == "series-over":
                if self.sights >= sights:
                    self.say("Q")
                    self.choice("Y")
                    return
                self.say("S")
                self.choice("Y")  # ready
                self.navigational_data()
                self.sight_time()

    def navigational_data(self):
        self.observation()

    def sight_time(self):
        rng = self.rng
        hour = rng.randint(0, 24) if rng.random() < 0.95 else rng.choice([0, 24])
        minute = rng.randint(0, 59)
        second = rng.randint(0, 59) if rng.random() < 0.9 else rng.choice([0, 60, 59.5])
        self.hours = hour + minute / 60.0 + second / 3600.0
        self.number(hour, 0, 24)
        while True:
            self.number(minute if rng.random() > 0.02 else rng.choice([75, -3]))
            if self.hostile():
                self.say(rng.choice([61, -1, 60.5]))  # the minute is asked again
                continue
            self.number(second)
            break

    def more(self):
        """After a sight: another with the same data or new data."""
        if self.rng.random() < 0.7:
            self.choice("Y")  # same data except for sight time
            self.sight_time()
        else:
            self.choice("N")  # same data? no: quit confirmation
            self.choice("N")  # not sure: new data
            self.navigational_data()
            self.sight_time()

    def quit(self):
        self.choice("N")
        self.choice("Y")

    def body(self):
        """One body from the menu to its intercept or latitude; returns where the dialogue stands."""
        rng = self.rng
        while self.hostile():
            self.say(rng.choice(["5", "0", "", "SUN", "1.0", "3,"]))
        kind = rng.choices(["sun", "moon", "star", "planet", "polaris"], [20, 12, 45, 15, 8])[0]
        sky = self.sky(self.hours)
        target = None  # SHA and declination of a body whose altitude is worked
        polaris_latitude = False
        if kind == "sun":
            self.say("1")
            if sky:
                target = sun_place(sky[0])
        elif kind == "moon":
            self.say("2")
        elif kind == "planet":
            self.say("4")
            while self.hostile():
                self.say(rng.choice(["290", "295", "X", "", "292.5"]))
            planet = rng.randint(291, 294)
            self.say(planet if rng.random() < 0.9 else "%d.0" % planet)
        else:
            self.say("3")
            while self.hostile():
                self.say(rng.choice(["0", "59", "X", "0.5", "", "58.6"]))
            if kind == "polaris":
                self.say("58" if rng.random() < 0.9 else "58.0")
                while self.hostile():
                    self.say(rng.choice(["Al", "aL", "X", "", "LOP"]))
                polaris_latitude = rng.random() < 0.75
                self.say(rng.choice(["AL", "al"] if polaris_latitude else ["OP", "op"]))
                star = 58
            else:
                star = rng.randint(1, 57)
                typed = str(star)
                if rng.random() < 0.05:
                    typed = rng.choice(["%d.4" % star, "%d.5" % (star - 1) if star % 2 == 0 else str(star),
                                        " %d" % star])
                self.say(typed)
            if sky:
                target = star_place(star, sky[0])
        if not polaris_latitude:
            if not self.pair_mode:
                if rng.random() < 0.1:
                    self.choice("N")  # no intercept
                    return self.additional_bodies()
                self.choice("Y")
        self.sight_data(target, sky, limb=kind in ("sun", "moon"))
        self.sights += 1
        if polaris_latitude:
            return self.additional_bodies()
        self.say(rng.choice(["", " ", "K"]))  # strike any key
        if not self.pair_mode:
            roll = rng.random()
            if roll < 0.3:
                self.choice("P", ["", "X", "F", "Y"])
                self.pair_mode = True
            elif roll < 0.85:
                self.choice("I", ["", "X", "Y", "PI"])
                return "quit-or-more"
            else:
                self.choice("Q", ["", "X", "N"])
                if rng.random() < 0.3:
                    self.choice("N")  # not sure: new data
                    self.navigational_data()
                    self.sight_time()
                    return "body"
                self.choice("Y")
                return "done"
        return self.designation()

    def additional_bodies(self):
        if self.rng.random() < 0.8:
            self.choice("Y")
            return "quit-or-more"
        self.choice("N")  # no more bodies: quit confirmation
        self.choice("N")  # not sure: new data
        self.navigational_data()
        self.sight_time()
        return "body"

    def designation(self):
        rng = self.rng
        # Mostly first, second and third in turn; now and then out of turn.
        slot = rng.choice("FSTT") if rng.random() < 0.15 else "FST"[min(self.designated, 2)]
        self.choice(slot, ["", "X", "1", "FIRST"])
        if slot != "T":
            self.designated += 1
            return "quit-or-more"
        self.designated = 0
        while True:
            if rng.random() < 0.1:
                self.say(rng.choice(["", "99", "X", "21"]))  # any other reply works pair 12
                pick = "other"
            else:
                pick = rng.choice(["12", "13", "23", "33", "33"])
                self.say(pick)
            if pick == "33":
                break
            if rng.random() < 0.5:
                self.choice("P", ["", "X", "S"])
                continue
            self.choice("Q", ["", "X", "S"])
            break
        while self.hostile():
            self.say(rng.choice(["", "X", "N", "Y"]))
        return "series-over"

    def sight_data(self, target, sky, limb):
        rng = self.rng
        still_valid = self.sights > 0 and rng.random() < 0.3
        if self.sights == 0 and rng.random() < 0.02:
            still_valid = True  # nothing entered before: the data stay empty
        self.choice("Y" if still_valid else "N")
        if not still_valid:
            self.index_correction = rng.choice([0.0, round(rng.uniform(-4, 4), 1)])
            self.height_of_eye = rng.choice([round(rng.uniform(0, 40), 1), 9, 6])
        ic, hoe = self.index_correction, self.height_of_eye
        hs = None
        if target and sky:
            h, _ = altitude_azimuth(target[0], target[1], sky[1], self.lat, self.lon)
            if h > 3.0 and rng.random() < 0.85:
                hs = sextant_reading(h + rng.uniform(-0.15, 0.15), hoe, ic)
        if hs is None:
            hs = rng.uniform(-2.0, 89.0) if rng.random() < 0.97 else rng.choice([0.0, 90.0, 120.0])
        degrees = int(hs)
        self.free_text(str(degrees))
        self.free_text(number_text(rng, (hs - degrees) * 60.0, 1))
        if not still_valid:
            self.free_text(number_text(rng, ic, 1))
            while self.hostile():
                self.say(rng.choice(["-5", "-0.1"]))  # the height is asked again
            self.free_text(number_text(rng, hoe, 1) if rng.random() < 0.98 else rng.choice(["X", ""]))
            if not self.weather_ever_yes:
                yes = rng.random() < 0.4
                self.choice("Y" if yes else "N")
                self.weather_ever_yes = yes
            if self.weather_ever_yes:
                air = rng.randint(-20, 100)
                self.free_text(air)
                self.free_text(air + rng.randint(-15, 15))
                self.free_text(number_text(rng, rng.uniform(28.5, 31.0), 2) if rng.random() < 0.97 else "0")
        if limb:
            self.free_text(rng.choice(["1", "-1", "1", "-1", "0", "2"]))
        else:
            self.free_text(rng.choice(["0", "0", "0", "1", ""]))


class Quendra(Session):
    """QUENDRA's answers. The search may or may not name a body, and it may
    pause its list once; the replies after a search are chosen so that both
    outcomes lead to the same next question (a refused reply on the way)."""

    def run(self, sights):
        self.choice("Y")  # ready
        self.new_series()
        while True:
            self.sight_time()
            self.sight_data()
            self.sights += 1
            self.say("")  # a pause of the list, or the key after the intercept
            self.say("")
            last = self.sights >= sights
            if last and not self.pair_mode:
                # The pairs question refuses N, takes Q; another date takes N,
                # then the quit question refuses Q.
                self.say("N")
                self.say("Q")
                self.say("Y")
                return
            if self.pair_mode and (last or self.designated >= 2 or self.rng.random() < 0.15):
                # The designation refuses N, takes T; another date takes N, then
                # the quit question refuses T and the replies of the fixes.
                self.say("N")
                self.say("T")
                self.designated = 0
                if self.fix_dialogue(last):
                    return
                continue
            if self.pair_mode or self.rng.random() < 0.35:
                # The pairs question (or the designation) refuses Y and takes P
                # (or refuses it); another date takes Y, then the question of the
                # same data refuses P and the designation.
                self.say("Y")
                self.say("P")
                self.pair_mode = True
                slot = "FS"[self.designated] if self.rng.random() < 0.85 else self.rng.choice("FSfs")
                self.say(slot)
                self.designated += 1
            else:
                # The pairs question refuses Y, takes I; another date takes Y,
                # then the question of the same data refuses I.
                self.say("Y")
                self.say("I")
            if self.rng.random() < 0.8:
                self.say("Y")  # same data except for the time
            else:
                self.say("N")
                self.navigational_data()

    def new_series(self):
        self.weather_ever_yes = False
        self.pair_mode = False
        self.designated = 0
        self.navigational_data()

    def navigational_data(self):
        self.observation()

    def fix_dialogue(self, last):
        """After a third line: pairs and the series question. Returns True at
        the end of the session. No reply here is Y or N, so that a quit
        question reached instead (the body not found) refuses them all."""
        rng = self.rng
        while True:
            pick = rng.choice(["12", "13", "23", "33", "33", "99"])
            self.say(pick)
            if pick == "33":
                break
            if rng.random() < 0.5:
                self.choice("P", ["", "X", "S"])
                continue
            self.choice("Q", ["", "X", "S"])
            break
        if last:
            self.say("Q")
            self.say("Y")
            return True
        if rng.random() < 0.5:
            self.say("S")  # another series (a quit question reached instead ends here)
            self.say("Y")  # ready
            self.new_series()
        else:
            # Quit? no: another date? yes: same data? no: new data.
            self.say("Q")
            self.say("N")
            self.say("Y")
            self.say("N")
            self.navigational_data()
        return False

    def sight_time(self):
        rng = self.rng
        hour = rng.randint(1, 24)
        minute = rng.randint(0, 59)
        second = rng.randint(0, 59) if rng.random() < 0.9 else rng.choice([0, 60, 59.5])
        self.hours = hour + minute / 60.0 + second / 3600.0
        self.number(hour, 1, 24)
        self.number(minute, 0, 60)
        self.number(second, 0, 60)

    def sight_data(self):
        rng = self.rng
        still_valid = self.sights > 0 and rng.random() < 0.3
        self.choice("Y" if still_valid else "N")
        if not still_valid:
            self.index_correction = rng.choice([0.0, round(rng.uniform(-4, 4), 1)])
            self.height_of_eye = rng.choice([round(rng.uniform(0, 40), 1), 9, 6])
        ic, hoe = self.index_correction, self.height_of_eye
        hs = azimuth = None
        sky = self.sky(self.hours)
        if sky and rng.random() < 0.8:
            # A star above the horizon, seen about where it stands.
            for _ in range(20):
                h, zn = altitude_azimuth(*star_place(rng.randint(1, 58), sky[0]), sky[1], self.lat, self.lon)
                if h > 5.0:
                    hs = sextant_reading(h + rng.uniform(-0.3, 0.3), hoe, ic)
                    # The estimate is compared without wrapping round north.
                    off = rng.uniform(-10.0, 10.0)
                    azimuth = zn + off if 0.0 <= zn + off < 360.0 else zn - off
                    break
        if hs is None:
            hs = rng.uniform(-2.0, 89.0)
            azimuth = rng.uniform(0.0, 360.0)
        degrees = int(hs)
        self.free_text(str(degrees))
        self.free_text(number_text(rng, (hs - degrees) * 60.0, 1))
        self.free_text(number_text(rng, azimuth, rng.choice([0, 0, 1])))
        if not still_valid:
            self.free_text(number_text(rng, ic, 1))
            while self.hostile():
                self.say(rng.choice(["-5", "-0.1"]))
            self.free_text(number_text(rng, hoe, 1))
            if not self.weather_ever_yes:
                yes = rng.random() < 0.4
                self.choice("Y" if yes else "N")
                self.weather_ever_yes = yes
            if self.weather_ever_yes:
                air = rng.randint(-20, 100)
                self.free_text(air)
                self.free_text(air + rng.randint(-15, 15))
                self.free_text(number_text(rng, rng.uniform(28.5, 31.0), 2))


# Replies to a year question that are refused: not four digits.
NOT_A_YEAR = ["92", "19A2", "", "20245", "1,99", "199"]


def four_digit_year(rng):
    """A year of four digits, mostly of the late twentieth and early twenty-first century."""
    roll = rng.random()
    if roll < 0.9:
        return "%d" % rng.randint(1950, 2049)
    if roll < 0.97:
        return "%d" % rng.randint(1900, 2100)
    return "%d" % rng.randint(1800, 2200)


def month_day(rng):
    """A month and a day; now and then a day past the month's end, which counts on."""
    month = rng.randint(1, 12)
    last = 28 if month == 2 else (30 if month in (4, 6, 9, 11) else 31)
    day = rng.randint(1, last) if rng.random() < 0.97 else rng.randint(last, 31)
    return month, day


YES_NO_WRONG = ["", "X", "YES", "0", "Y,N"]


class Zoltrane(Session):
    """ZOLTRANE's answers: one chart or two, each of a projection that suits
    the latitude (now and then one that does not, which ends the program), with
    stars and planets named on it. The visible-star page pauses once when it
    holds more than fifteen stars: its two keys are always given, and when it
    does not pause the second is refused as a star number."""

    def run(self, size):
        charts = 1 + (size >= 6)
        self.say("")  # strike any key when ready
        for k in range(charts):
            if not self.chart_session():
                return  # the projection did not suit the latitude: the program has ended
            last = k == charts - 1
            self.choice("Y" if last else "N", YES_NO_WRONG)  # end of the session?
            if not last:
                self.say("")  # the data notice's key

    def data_entry(self):
        rng = self.rng
        month, day = month_day(rng)
        self.number(month, 1, 12)
        self.number(day, 1, 31)
        while self.hostile():
            self.say(rng.choice(NOT_A_YEAR))
        year = four_digit_year(rng)
        self.say(year)
        self.date = (int(year), month, day)
        if rng.random() < 0.05:
            lat = rng.choice([90.0, -90.0, 89.99, -89.5, 0.0, -0.5, 0.25])
        else:
            lat = rng.uniform(-75.0, 75.0)
        lon = rng.uniform(-180.0, 180.0) if rng.random() < 0.97 else rng.choice([180.0, -180.0, 0.0])
        self.lat, self.lon = lat, lon
        self.degrees_minutes(lat, 90)
        self.degrees_minutes(lon, 180)
        hour = rng.randint(1, 24)
        minute = rng.randint(0, 59) if rng.random() < 0.97 else 60
        second = rng.randint(0, 59) if rng.random() < 0.9 else rng.choice([0, 60, 59.5])
        self.hours = hour + minute / 60.0 + second / 3600.0
        self.number(hour, 1, 24)
        self.number(minute, 0, 60)
        self.number(second, 0, 60)

    def projection(self):
        """The projection reply; returns False when it does not suit the latitude."""
        rng = self.rng
        lat_degrees = int(self.lat)  # only the degrees field is checked
        roll = rng.random()
        if roll < 0.04 and lat_degrees != 0:
            kind = "south" if lat_degrees > 0 else "north"
        elif roll < 0.4:
            kind = "equatorial"
        elif lat_degrees != 0:
            kind = "north" if lat_degrees > 0 else "south"
        else:
            kind = rng.choice(["north", "south"])
        while self.hostile():
            self.say(rng.choice(["45", "1", "-45", "180", "9O", "89.9", "9,0"]))  # no chart: asked again
        texts = {"north": ["90", "90", "90", " 90", "90.0"], "south": ["-90", "-90", "-90.0"],
                 "equatorial": ["0", "0", "0", "0.0", "", "X"]}
        self.say(rng.choice(texts[kind]))
        return (kind != "north" or lat_degrees >= 0) and (kind != "south" or lat_degrees <= 0)

    def chart_session(self):
        """Data, projection, the bodies and the end question's reply; False when the program ended."""
        rng = self.rng
        self.data_entry()
        if not self.projection():
            return False
        if rng.random() < 0.7:
            self.choice("S", ["", "X", "STAR", "1", "PS"])
            for n in range(rng.choice([1, 1, 2, 3])):
                if n:
                    self.choice("Y", YES_NO_WRONG)  # another star
                self.star()
            self.choice("N", YES_NO_WRONG)  # no other star
            if rng.random() < 0.5:
                self.choice("N", YES_NO_WRONG)  # no planet
                return True
            self.choice("Y", YES_NO_WRONG)  # a planet
        else:
            self.choice("P", ["", "X", "PLANET", "291", "SP"])
        for n in range(rng.choice([1, 1, 2])):
            if n:
                self.choice("Y", YES_NO_WRONG)  # another planet
            self.planet()
        self.choice("N", YES_NO_WRONG)  # no other planet
        return True

    def star(self):
        rng = self.rng
        self.say("")  # the visible-star page: its pause, or a refused star number
        self.say("")  # the key after the list
        while self.hostile():
            self.say(rng.choice(["0", "59", "58.6", "X", "", "-3", "0.4", "1,5"]))
        star = rng.randint(1, 58)
        typed = str(star)
        if rng.random() < 0.05:
            typed = rng.choice(["%d.0" % star, " %d" % star, "%d.4" % star if star < 58 else "58",
                                "%d.6" % (star - 1) if star > 1 else "1"])
        self.say(typed)

    def planet(self):
        rng = self.rng
        self.say("")  # the key of the planet-number page
        while self.hostile():
            wrong = rng.choice(["295", "290", "291.5", "X", "", "VENUS", "29,1"])
            self.say(wrong)
            if "," not in wrong:  # a comma is refused in place, other replies show the page again
                self.say("")
        planet = rng.randint(291, 294)
        self.say(planet if rng.random() < 0.9 else "%d.0" % planet)


class Planner(Session):
    """PLANNER's answers: planning runs from the menu, each ending at the
    another-date question, at the quit confirmation (KESTRILON without sextant
    data, the menu's quit) or at the ready question (the Sun or the Moon asked
    for a time other than 0 h). A list pauses at the foot of each screen: as
    many keys are given as the longest list could take, and the question after
    the list refuses those it leaves."""

    def run(self, size):
        rng = self.rng
        runs = 1 + size // 3
        done = 0
        stands = "ready"
        if rng.random() < 0.03:
            self.choice("N")  # not ready: the quit confirmation
            stands = "quit"
        while True:
            if stands in ("ready", "another-date"):
                if done < runs:
                    self.choice("Y")
                    stands = self.planning_run()
                    done += 1
                elif stands == "another-date" and rng.random() < 0.2:
                    self.choice("Y")
                    self.menu_choice(5)
                    stands = "quit"
                else:
                    self.choice("N")
                    stands = "quit"
            else:  # the quit confirmation: only Y ends, any other reply asks for another date
                if done >= runs:
                    self.say(rng.choice(["Y", "Y", "y"]))
                    return
                self.say(rng.choice(["N", "n", "N", "X", ""]))
                stands = "another-date"

    def menu_choice(self, value):
        rng = self.rng
        while self.hostile():
            self.say(rng.choice(["0", "6", "ABC", "", "-2", "2.5", "3,5", "1E1"]))  # asked again silently
        self.say(str(value) if rng.random() < 0.9 else rng.choice([" %d" % value, "%d.0" % value, "%d " % value]))

    def planning_run(self):
        """From the menu to where the run leaves the dialogue."""
        rng = self.rng
        choice = rng.choices([1, 2, 3, 4, 5], [27, 22, 22, 26, 3])[0]
        self.menu_choice(choice)
        if choice == 5:
            return "quit"
        time_refused = choice < 3 and rng.random() < 0.06
        self.planning_data(choice, time_refused)
        if time_refused:
            return "ready"
        if choice == 4 and not self.sextant_data():
            return "quit"
        if choice == 1:
            self.sun()
        elif choice >= 3:
            # A list of the 58 stars pauses at most four times, of all 290 at most thirteen.
            self.keys(4 if choice == 3 else 13)
        return "another-date"

    def keys(self, count):
        for _ in range(count):
            self.say("")

    def degrees_minutes(self, value, limit):
        degrees = int(value)
        minutes = number_text(self.rng, (value - degrees) * 60.0, self.rng.choice([0, 1, 1, 2]))
        if abs(float(minutes)) > 59.99:
            minutes = "59.9" if value > 0 else "-59.9"
        self.number(degrees, -limit, limit)
        self.number(minutes, -59.99, 59.99)

    def planning_data(self, choice, time_refused):
        rng = self.rng
        month, day = month_day(rng)
        self.number(month, 1, 12)
        self.number(day, 1, 31)
        while self.hostile():
            self.say(rng.choice(NOT_A_YEAR))
        year = four_digit_year(rng)
        self.say(year)
        self.date = (int(year), month, day)
        if rng.random() < 0.05:
            lat = rng.choice([85.0, -85.0, 78.5, -78.5, 66.6, -66.6, 0.0, -0.5])
        else:
            lat = rng.uniform(-70.0, 70.0)
        lon = rng.uniform(-180.0, 180.0)
        if choice == 1:
            lat = self.clear_of_the_sun_limits(lat, julian_day(int(year), month, day, 0.0))
        self.lat, self.lon = lat, lon
        self.degrees_minutes(lat, 90)
        self.degrees_minutes(lon, 180)
        if choice < 3:
            hour, minute = 0, "0"
            if time_refused:
                hour, minute = rng.choice([(rng.randint(1, 24), "0"), (0, "0.5"), (rng.randint(1, 23), "30")])
        else:
            hour = rng.randint(0, 24)
            minute = number_text(rng, rng.uniform(0.0, 59.9), rng.choice([0, 1]))
            if float(minute) > 59.99:
                minute = "59.9"
        self.hours = hour + float(minute) / 60.0
        self.number(hour, 0, 24)
        self.number(minute, 0, 59.99)

    def clear_of_the_sun_limits(self, lat, jd):
        """The latitude, moved toward the equator until the day is clearly one
        of sunrise and sunset or clearly not, and likewise of twilight times:
        the morning list is asked for only when the Sun rises, sets and sinks
        below -6 degrees, the sunset list only when it rises and sets."""
        dec = sun_place(jd)[1]
        while True:
            highest = 90.0 - abs(lat - dec)
            lowest = abs(lat + dec) - 90.0
            limits = [highest + 0.833333, lowest + 0.833333, lowest + 6.0]
            if all(abs(limit) > 1.0 for limit in limits):
                break
            lat -= math.copysign(1.0, lat)
        self.sun_sets = lowest < -0.833333 < highest
        self.twilight_times = self.sun_sets and lowest < -6.0
        return lat

    def sextant_data(self):
        """KESTRILON's sextant data; False when the navigator quits without them."""
        rng = self.rng
        if rng.random() < 0.85:
            self.say(rng.choice(["Y", "Y", "y"]))
        else:
            self.say(rng.choice(["N", "n", "X", ""]))  # no data (N is answered with a notice)
            if rng.random() < 0.5:
                self.say(rng.choice(["C", "c"]))
            else:
                self.say(rng.choice(["Q", "q", "X", ""]))
                return False
        ic = rng.choice([0.0, round(rng.uniform(-4, 4), 1)])
        hoe = rng.choice([round(rng.uniform(0, 40), 1), 9, 6, 0])
        hs = azimuth = None
        sky = self.sky(self.hours)
        if rng.random() < 0.75:
            # A star above the horizon, sighted about where it stands.
            for _ in range(20):
                h, zn = altitude_azimuth(*star_place(rng.randint(1, 58), sky[0]), sky[1], self.lat, self.lon)
                if 3.0 < h < 85.0:
                    ha = h + rng.uniform(-0.35, 0.35)
                    hs = ha - ic / 60.0 + 0.97 * math.sqrt(hoe) / 60.0
                    off = rng.uniform(-10.0, 10.0)
                    azimuth = zn + off if 0.0 <= zn + off <= 360.0 else zn - off
                    break
        if hs is None:
            hs = rng.uniform(0.0, 89.0)
            azimuth = rng.uniform(0.0, 360.0)
        degrees = int(hs)
        minutes = number_text(rng, (hs - degrees) * 60.0, 1)
        if float(minutes) > 59.99:
            minutes = "59.9"
        self.number(degrees, 0, 90)
        self.number(minutes, 0, 59.99)
        self.number(number_text(rng, ic, 1))  # any number
        self.number(number_text(rng, hoe, 1))  # any number
        self.number(number_text(rng, azimuth, rng.choice([0, 0, 1])), 0, 360)
        return True

    def sun(self):
        rng = self.rng
        if self.twilight_times:
            morning = rng.random() < 0.5
            self.choice("Y" if morning else "N", YES_NO_WRONG)  # list at morning twilight?
            if morning:
                self.keys(4)
        if self.sun_sets:
            sunset = rng.random() < 0.4
            self.choice("Y" if sunset else "N", YES_NO_WRONG)  # list at sunset?
            if sunset:
                self.keys(4)


PROGRAMS = {"talvorin": Talvorin, "quendra": Quendra, "zoltrane": Zoltrane, "planner": Planner}


def session_lines(program, seed, number):
    rng = random.Random("%s/%d/%d" % (program, seed, number))
    hostility = rng.choice([0.0, 0.0, 0.03, 0.08, 0.2])
    session = PROGRAMS[program](rng, hostility)
    session.run(rng.choice([1, 1, 2, 3, 3, 4, 6, 9]))
    return session.lines


def program_list(text):
    names = [name.strip().lower() for name in text.split(",") if name.strip()]
    for name in names:
        if name not in PROGRAMS:
            raise argparse.ArgumentTypeError("no program %s" % name)
    return names


def count_list(text):
    counts = {}
    for item in filter(None, (part.strip() for part in text.split(","))):
        name, _, number = item.partition("=")
        name = name.strip().lower()
        if name not in PROGRAMS or not number.strip().isdigit():
            raise argparse.ArgumentTypeError("not PROGRAM=N: %s" % item)
        counts[name] = int(number)
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("outdir")
    parser.add_argument("--count", type=int, default=1500, help="sessions per program")
    parser.add_argument("--counts", type=count_list, default={},
                        help="sessions of single programs, e.g. zoltrane=500,planner=800")
    parser.add_argument("--programs", type=program_list, default=list(PROGRAMS),
                        help="programs to write sessions for, e.g. zoltrane,planner")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    for program in args.programs:
        directory = os.path.join(args.outdir, program)
        os.makedirs(directory, exist_ok=True)
        for n in range(args.counts.get(program, args.count)):
            with open(os.path.join(directory, "%05d.in" % n), "w", newline="\n") as f:
                f.write("".join(line + "\n" for line in session_lines(program, args.seed, n)))


if __name__ == "__main__":
    main()
