// The places of the Sun and the Moon at 0 h GMT of the three days the rising,
// transit and setting are interpolated between: a short Sun, the Moon at a
// fixed obliquity, and Delta T.
#include "event_places.h"

#include <cmath>

#include "horizon.h"
#include "delta_t.h"
#include "moon.h"
#include "numbers.h"

namespace nav {

float deltaTSeconds(double jd) {
  const float t = static_cast<float>((jd - 2415019.5) / 36525.0);
  const float minutes = 1.2053f * t + 0.41f + 0.4992f * t * t;
  return 60.0f * minutes;
}

WorkingDays workingDays(float month, float day, float year) {
  auto at = [&](float d) {
    CalendarInstant date;
    date.month = month;
    date.day = d;
    date.year = year;
    return timeQuantitiesAt(date);
  };
  WorkingDays wd;
  wd.day = at(day);
  wd.before = at(day - 1.0f);
  wd.after = at(day + 1.0f);
  return wd;
}

PlannerSunPlace plannerSunPosition(const TimeQuantities& t) {
  // Days from J2000.0, time of day included.
  const float n = static_cast<float>(t.jd - 2451545.0 + static_cast<double>(t.utHours / 24.0f));
  const float meanLongitude =
      reduceAngle(280.46f + 0.9856474f * n, 360.0f, RangePolicy::ZeroToTurnInclusive);
  const float meanAnomaly =
      reduceAngle(357.528f + 0.9856003f * n, 360.0f, RangePolicy::ZeroToTurnInclusive);

  // Equation of centre; the first coefficient and the sum are kept in double.
  const float g1 = std::sin(meanAnomaly / kDegPerRad);
  const float g2 = 0.02f * std::sin(2.0f * meanAnomaly / kDegPerRad);
  const float g3 = 0.0003f * std::sin(3.0f * meanAnomaly / kDegPerRad);
  PlannerSunPlace s;
  s.longitudeDeg = static_cast<float>(static_cast<double>(meanLongitude) +
                                   1.9156746 * static_cast<double>(g1) +
                                   static_cast<double>(g2) + static_cast<double>(g3));
  s.obliquityRad = (23.439f - 0.0000004f * n) / kDegPerRad;
  const EquatorialPlace eq = eclipticToEquatorialAt(s.longitudeDeg, 0.0f, s.obliquityRad);
  s.place.raDeg = 360.0f - eq.shaDeg;
  s.place.decRad = eq.declinationRad;
  s.place.hpDeg = 0.0f;
  return s;
}

PlannerMoonPlace plannerMoonPlace(const TimeQuantities& t) {
  const MoonState moon = moonPosition(t);
  const EquatorialPlace eq =
      eclipticToEquatorialAt(moon.longitudeDeg, moon.latitudeRad, kFixedObliquityRad);
  PlannerMoonPlace p;
  p.place.raDeg = 360.0f - eq.shaDeg;
  p.place.decRad = eq.declinationRad;
  p.place.hpDeg = moon.horizontalParallaxDeg;
  p.longitudeDeg = moon.longitudeDeg;
  return p;
}

MoonTriple moonTriple(const WorkingDays& wd) {
  MoonTriple t;
  t.day = plannerMoonPlace(wd.day);
  t.before = plannerMoonPlace(wd.before);
  t.after = plannerMoonPlace(wd.after);
  return t;
}

namespace {

EventDay eventDayOf(const BodyPosition& p) {
  EventDay d;
  d.raDeg = reduceAngle(360.0f - p.shaDeg, 360.0f, RangePolicy::ZeroToTurnInclusive);
  d.decRad = p.declinationRad;
  return d;
}

}  // namespace

PreciseEventPlaces preciseEventPlaces(EphemerisBodyKind body, const WorkingDays& wd) {
  const double deltaT = observedDeltaTSeconds(decimalYearOfJulianDay(wd.day.jd));
  // 0 h TT of a day, as the UT1 instant it is.
  auto skyAt = [&](const TimeQuantities& day) {
    SkyInstant sky;
    sky.ephemeris = Ephemeris::Precise;
    sky.time = day;
    sky.precise = preciseFrame(day.jd - deltaT / 86400.0);
    sky.ghaAriesDeg = sky.precise.ghaAriesDeg;
    return sky;
  };
  const SkyInstant day = skyAt(wd.day);
  PreciseEventPlaces p;
  p.before = eventDayOf(bodyPlace(skyAt(wd.before), {.kind = body}));
  p.day = eventDayOf(bodyPlace(day, {.kind = body}));
  p.after = eventDayOf(bodyPlace(skyAt(wd.after), {.kind = body}));
  p.deltaTSeconds = static_cast<float>(deltaT);
  p.theta0Deg = reduceAngle(static_cast<float>(day.ghaAriesDeg + 360.985647 * (deltaT / 86400.0)),
                            360.0f, RangePolicy::ZeroToTurnInclusive);
  return p;
}

}  // namespace nav

