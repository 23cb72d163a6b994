// The places the rising, transit and setting are interpolated between: the
// Sun by a short theory and the Moon at a fixed obliquity at 0 h GMT of the
// date before, the date and the date after, and Delta T.
//
// Precision: single throughout, except the Julian days and the Sun's
// equation-of-centre coefficient 1.9156746, kept in double.
#pragma once
#include "body_place.h"
#include "time_quantities.h"

namespace nav {

// A body's place at 0 h GMT of one date.
struct EventDay {
  float raDeg = 0;   // [deg] right ascension, 0..360
  float decRad = 0;  // [rad] declination
  float hpDeg = 0;   // [deg] horizontal parallax (Moon only; 0 for the Sun)
};

// Delta T [s] for the Julian day of 0 h of the date: a quadratic in centuries
// from 1900 January 0.0.
float deltaTSeconds(double jd);

// The time quantities of 0 h GMT of the dates D - 1, D and D + 1. The day
// count is linear in the day, so day 0 is the last day of the month before and
// a day beyond the month's end runs on into the next month.
struct WorkingDays {
  TimeQuantities before, day, after;
};
WorkingDays workingDays(float month, float day, float year);

// The Sun by the short solar theory of the almanacs (mean longitude and mean
// anomaly linear in the days from J2000, a three-term equation of centre,
// obliquity linear in time), for jd + ut.
//
// Given:   t  the instant (jd and ut are used)
// Returned: the ecliptic longitude [deg], the obliquity [rad], and the right
//          ascension [deg] and declination [rad] (hp 0).
struct PlannerSunPlace {
  float longitudeDeg = 0;  // [deg] ecliptic longitude, not reduced to 0..360
  float obliquityRad = 0;  // [rad]
  EventDay place;       // ra, dec; hp 0
};
PlannerSunPlace plannerSunPosition(const TimeQuantities& t);

// The Moon by the lunar theory of the sight reductions for jd + ut, turned into
// right ascension and declination with the fixed obliquity 23.441884 deg and no
// nutation in obliquity.
//
// Given:   t  the instant (jd and ut are used)
// Returned: right ascension [deg], declination [rad], horizontal parallax
//          [deg], and the theory's ecliptic longitude [deg].
// Method: the short Brown lunar series (moon.h).
struct PlannerMoonPlace {
  EventDay place;       // ra, dec, hp
  float longitudeDeg = 0;  // [deg] ecliptic longitude (nutation included), as the theory gives it
};
PlannerMoonPlace plannerMoonPlace(const TimeQuantities& t);

// The Moon's places at 0 h GMT of D - 1, D and D + 1.
struct MoonTriple {
  PlannerMoonPlace before, day, after;
};
MoonTriple moonTriple(const WorkingDays& wd);

// The same three days in the precise ephemeris, for the Sun or the Moon.
// Given:    body  EphemerisBodyKind::Sun or ::Moon
//           wd    the working days (their Julian days of 0 h GMT)
// Returned: the apparent right ascension [deg] and declination [rad] at 0 h
//           terrestrial time of each day (hp 0: the short theory's is kept),
//           the apparent GHA of Aries at 0 h GMT of D [deg], and Delta T [s]
//           from the observed table.
// Method:   the places are tabulated in terrestrial time as the short ones
//           are taken to be, so the interpolation to a GMT instant (which adds
//           Delta T) reads them alike; GHA Aries at 0 h GMT of D is that of
//           0 h TT carried back over Delta T at the sidereal rate.
struct PreciseEventPlaces {
  EventDay before, day, after;
  float theta0Deg = 0;
  float deltaTSeconds = 0;
};
PreciseEventPlaces preciseEventPlaces(EphemerisBodyKind body, const WorkingDays& wd);

}  // namespace nav
