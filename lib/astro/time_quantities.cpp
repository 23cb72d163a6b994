/*
 * Turns a calendar instant into the day count, sidereal time, the hour angle of Aries and the
 * centuries from 1900 and 2000. The work is done in timeQuantitiesAt; computeTimeQuantities
 * reaches it with the date and time fields of an Observation, which observationAt fills from an
 * instant and a position.
 */
#include "time_quantities.h"

#include <cmath>
#include <string>

#include "numbers.h"

namespace nav {

namespace {

// Brings hours into 0..24 as repeated adding or subtracting of 24 would (24
// itself stays), without looping on a huge value.
double reduceHours(double h) {
  if (h > 24.0) {
    double r = std::fmod(h, 24.0);
    // A positive multiple of 24 ends at 24, not 0: 48 gives 24.
    return r == 0.0 ? 24.0 : r;
  }
  if (h < 0.0) {
    double r = std::fmod(h, 24.0);
    // -1 gives 23 and -24 gives 0.
    return r < 0.0 ? r + 24.0 : 0.0;
  }
  return h;
}

}  // namespace

// Both parts must carry the sign: -40 and -30 give -40.5.
float decimalDegrees(float degrees, float minutes) { return minutes / 60.0f + degrees; }

TimeQuantities timeQuantitiesAt(const CalendarInstant& obs) {
  TimeQuantities t;
  // Month and year of the day count: January and February count as months 13
  // and 14 of the year before.
  float m = obs.month, y = obs.year;
  if (obs.month < 3) {
    m = obs.month + 12;
    y = obs.year - 1;
  }
  // Gregorian correction, always applied.
  float a = static_cast<float>(truncate(y / 100.0f));
  float b = 2.0f - a + static_cast<float>(truncate(a / 4.0f));
  // Day count at 0h: 2000 January 1 has m = 13, y = 1999, b = -13, so -13 + 730134 + 428 + 1 +
  // 1720994.5 = 2451544.5.
  t.jd = static_cast<double>(b) + truncate(365.25 * static_cast<double>(y)) +
         truncate(30.6001 * (static_cast<double>(m) + 1.0)) + static_cast<double>(obs.day) +
         1720994.5;
  t.t2000 = static_cast<float>((t.jd - 2451545.0) / 36525.0);
  const double t0 = t.t2000;
  t.gmst0Hours = reduceHours(6.697374558 + 2400.051336 * t0 + 0.000025862 * t0 * t0);
  t.utHours = obs.minute / 60.0f + obs.hour + obs.second / 3600.0f;
  // Sidereal time runs faster than UT by this factor, and the sum can pass 24, so it is reduced
  // again.
  t.gmstHours = static_cast<float>(reduceHours(t.gmst0Hours + 1.002737909 * static_cast<double>(t.utHours)));
  t.ghaAriesDeg = 15.0f * t.gmstHours;
  // Unlike t2000, this includes the time of day; 876600 is the hours in 36525 days.
  t.t1900 = (t.jd - 2415020.0) / 36525.0 + static_cast<double>(t.utHours) / 876600.0;
  return t;
}

Observation observationAt(const CalendarInstant& instant, float latDeg, float latMin,
                          float lonDeg, float lonMin) {
  Observation o;
  o.month = instant.month;
  o.day = instant.day;
  o.year = instant.year;
  o.yearText = std::to_string(static_cast<int>(instant.year));
  o.hour = instant.hour;
  o.minute = instant.minute;
  o.second = instant.second;
  o.latDeg = latDeg;
  o.latMin = latMin;
  o.lonDeg = lonDeg;
  o.lonMin = lonMin;
  o.latitudeDeg = decimalDegrees(latDeg, latMin);
  o.longitudeDeg = decimalDegrees(lonDeg, lonMin);
  return o;
}

TimeQuantities computeTimeQuantities(const Observation& obs) {
  return timeQuantitiesAt(CalendarInstant{obs.month, obs.day, obs.year, obs.hour, obs.minute,
                                          obs.second});
}

}  // namespace nav
