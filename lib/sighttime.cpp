/*
 * Turns prompted answers into a sight record and derives Julian day and sidereal time from it.
 * readObservation fills the date and position, readSightTime the time. computeTimeQuantities needs
 * both to have run, since it reads only the record and asks nothing itself.
 */
#include "sighttime.h"

#include <cmath>

#include "console.h"
#include "numbers.h"

namespace nav {

namespace {

// Brings hours into 0..24 as repeated adding or subtracting of 24 would (24
// itself stays), without looping on a huge value.
double reduceHours(double h) {
  if (h > 24.0) {
    double r = std::fmod(h, 24.0);
    // A remainder of 0 becomes 24 because subtraction would stop there: 48 gives 24, while 49
    // gives 1.
    return r == 0.0 ? 24.0 : r;
  }
  if (h < 0.0) {
    double r = std::fmod(h, 24.0);
    return r < 0.0 ? r + 24.0 : 0.0;
  }
  return h;
}

}  // namespace

float decimalDegrees(float degrees, float minutes) { return minutes / 60.0f + degrees; }

TimeQuantities computeTimeQuantities(const Observation& obs) {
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
  // 1992 January 1 counts as month 13 of 1991: a is 19, b is -13, and the sum -13 + 727212 + 428 +
  // 1 + 1720994.5 gives 2448622.5, a half because Julian days begin at noon.
  t.jd = static_cast<double>(b) + truncate(365.25 * static_cast<double>(y)) +
         truncate(30.6001 * (static_cast<double>(m) + 1.0)) + static_cast<double>(obs.day) +
         1720994.5;
  t.t2000 = static_cast<float>((t.jd - 2451545.0) / 36525.0);
  const double t0 = t.t2000;
  t.gmst0 = reduceHours(6.697374558 + 2400.051336 * t0 + 0.000025862 * t0 * t0);
  t.ut = obs.minute / 60.0f + obs.hour + obs.second / 3600.0f;
  // A UT hour is slightly longer in sidereal time, so ut is scaled before it is added to the value
  // at 0 h.
  t.gmst = static_cast<float>(reduceHours(t.gmst0 + 1.002737909 * static_cast<double>(t.ut)));
  t.ghaAries = 15.0f * t.gmst;
  // jd is for 0 h, so the time of day is added separately; 876600 is 24 * 36525, the hours in a
  // Julian century.
  t.t1900 = (t.jd - 2415020.0) / 36525.0 + static_cast<double>(t.ut) / 876600.0;
  return t;
}

void readObservation(Console& c, Observation& obs, const ObservationTexts& x) {
  auto p = [&](const std::string& s) { return padRight(s, x.promptWidth); };
  obs.month = askInRange(c, p(x.month), 1, 12, x.monthReminder);
  obs.day = askInRange(c, p(x.day), 1, 31, x.dayReminder);
  for (;;) {
    obs.yearText = askText(c, p(x.year));
    if (obs.yearText.size() == 4) break;
    printLine(c, x.yearReminder);
  }
  obs.year = static_cast<float>(textValue(obs.yearText));
  obs.latDeg = askInRange(c, p(x.latDeg), -90, 90, x.latDegReminder);
  obs.latMin = askInRange(c, p(x.latMin), -60, 60, x.latMinReminder);
  obs.lonDeg = askInRange(c, p(x.lonDeg), -180, 180, x.lonDegReminder);
  obs.lonMin = askInRange(c, p(x.lonMin), -60, 60, x.lonMinReminder);
  obs.latitude = decimalDegrees(obs.latDeg, obs.latMin);
  obs.longitude = decimalDegrees(obs.lonDeg, obs.lonMin);
}

void readSightTime(Console& c, Observation& obs, const SightTimeTexts& x) {
  auto p = [&](const std::string& s) { return padRight(s, x.promptWidth); };
  obs.hour = askInRange(c, p(x.hour), x.hourLow, 24, x.hourReminder);
  for (;;) {
    obs.minute = x.minuteRanged ? askInRange(c, p(x.minute), 0, 60, x.minuteReminder)
                                : askNumber(c, p(x.minute));
    for (;;) {
      obs.second = askNumber(c, p(x.second));
      if (obs.second >= 0 && obs.second <= 60) return;
      printLine(c, x.secondReminder);
      // Leaves only the inner loop, so the minutes are asked again; without it just the seconds
      // are repeated.
      if (x.secondReasksMinute) break;
    }
  }
}

}  // namespace nav
