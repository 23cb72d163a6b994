// Rising, transit and setting by interpolation between three days, with the
// short Sun, the Moon at a fixed obliquity, the altitude curve, the printed
// clock times and the Moon's phase.
#include "events.h"

#include <cmath>

#include "horizon.h"
#include "moon.h"
#include "numbers.h"

namespace nav {

namespace {

// Fraction of a day brought into 0..1 by whole days.
float intoDay(float m) {
  return reduceAngle(m, 1.0f, RangePolicy::ZeroToTurnInclusive);
}

// Angle brought into -180..+180 by whole turns.
float intoHalfTurn(float a) {
  return reduceAngle(a, 360.0f, RangePolicy::HalfTurnEitherSide);
}

// Angle brought into 0..360 by whole turns (360 itself stays).
float intoTurn(float a) {
  return reduceAngle(a, 360.0f, RangePolicy::ZeroToTurnInclusive);
}

// Cosine of the hour angle at which a body of declination decRad [rad] stands at
// altitudeDeg [deg] seen from latitude phiRad [rad]. A vanishing divisor (a pole
// of the sky or of the Earth) counts as an infinite cosine of the numerator's
// sign, and 0 / 0 as the body never reaching the altitude, so that the result
// always classifies.
float cosineOfHourAngle(float altitudeDeg, float phiRad, float decRad) {
  const float numerator =
      std::sin(altitudeDeg / kDegPerRad) - std::sin(phiRad) * std::sin(decRad);
  const float divisor = std::cos(phiRad) * std::cos(decRad);
  if (divisor == 0.0f) return numerator < 0.0f ? -2.0f : 2.0f;
  const float c = numerator / divisor;
  return std::isnan(c) ? 2.0f : c;
}

// Hour angle [deg] from its cosine: 180 for c <= -1 (the body stays above the
// altitude), 0 for c >= 1 (it stays below), else the arc cosine written with
// the arc tangent and the constant 1.570796.
float hourAngleFromCosine(float c) {
  if (c <= -1.0f) return 180.0f;
  if (c >= 1.0f) return 0.0f;
  return (1.570796f - std::atan(c / std::sqrt(1.0f - c * c))) * kDegPerRad;
}

HorizonCrossing crossingOf(float c) {
  if (c >= 1.0f) return HorizonCrossing::BelowAllDay;
  if (c <= -1.0f) return HorizonCrossing::AboveAllDay;
  return HorizonCrossing::RisesAndSets;
}

// First, second and third differences of three tabulated values.
struct Differences {
  float a = 0, b = 0, c = 0;
};

Differences differences(float v1, float v2, float v3) {
  Differences d;
  d.a = v2 - v1;
  d.b = v3 - v2;
  d.c = d.b - d.a;
  return d;
}

// Right ascensions run on across 360 -> 0: each difference within a half turn.
Differences raDifferences(float v1, float v2, float v3) {
  Differences d;
  d.a = intoHalfTurn(v2 - v1);
  d.b = intoHalfTurn(v3 - v2);
  d.c = d.b - d.a;
  return d;
}

float interpolate(float middle, const Differences& d, float n) {
  return middle + n * (d.a + d.b + n * d.c) / 2.0f;
}

// The body interpolated to one event estimate m (fraction of the day).
struct EventPoint {
  float theta = 0;  // [deg] hour angle of Aries at the estimate
  float ra = 0;     // [deg]
  float decDeg = 0; // [deg]
  float hp = 0;     // [deg]
  HorizonCoordinates horizon;
};

struct Tabulated {
  Differences ra, dec, hp;
  float dec2Deg = 0;
};

Tabulated tabulate(const EventInputs& in) {
  Tabulated tab;
  tab.ra = raDifferences(in.before.ra, in.day.ra, in.after.ra);
  tab.dec2Deg = in.day.dec * kDegPerRad;
  tab.dec = differences(in.before.dec * kDegPerRad, tab.dec2Deg, in.after.dec * kDegPerRad);
  tab.hp = differences(in.before.hp, in.day.hp, in.after.hp);
  return tab;
}

EventPoint pointAt(const EventInputs& in, const Tabulated& tab, float m) {
  EventPoint p;
  p.theta = static_cast<float>(in.theta0 + 360.985647 * static_cast<double>(m));
  const float n = m + in.deltaT / 86400.0f;  // terrestrial time of the estimate
  p.ra = interpolate(in.day.ra, tab.ra, n);
  p.decDeg = interpolate(tab.dec2Deg, tab.dec, n);
  p.hp = interpolate(in.day.hp, tab.hp, n);
  // Altitude and azimuth from the local hour angle theta + longitude - ra.
  const BodyPosition body = bodyAt(EquatorialPlace{.shaDeg = 0.0f,
                                                   .declinationRad = p.decDeg / kDegPerRad});
  const float lha = p.theta + in.longitude - p.ra;
  p.horizon = horizonCoordinates(body, lha, in.latitude, 0.0f);
  return p;
}

// Correction of a rising or setting estimate: the altitude's excess over the
// standard altitude divided by its rate of change. A divisor of 0 gives no
// correction; a correction of more than a whole day is held to one day (the
// estimate has run across a near-zero sine, and the time means nothing then),
// so that every time stays finite.
float crossingCorrection(const EventInputs& in, const EventPoint& p, float phiRad) {
  const float hourAngle = in.longitude - p.ra + p.theta;
  const float h0 = standardAltitude(in.standardAltitude, p.hp);
  const float divisor = 360.0f * std::cos(p.decDeg / kDegPerRad) * std::cos(phiRad) *
                        std::sin(hourAngle / kDegPerRad);
  if (divisor == 0.0f) return 0.0f;
  const float dm = (p.horizon.hc - h0) / divisor;
  if (std::isnan(dm)) return 0.0f;
  if (dm > 1.0f) return 1.0f;
  if (dm < -1.0f) return -1.0f;
  return dm;
}

struct MoonTriple {
  PlannerMoonPlace before, day, after;
};

MoonTriple moonTriple(const WorkingDays& wd) {
  MoonTriple t;
  t.day = plannerMoonPlace(wd.day);
  t.before = plannerMoonPlace(wd.before);
  t.after = plannerMoonPlace(wd.after);
  return t;
}

EventInputs inputsFor(const WorkingDays& wd, const Observation& obs, const EventDay& before,
                      const EventDay& day, const EventDay& after, StandardAltitudeRule rule) {
  EventInputs in;
  in.before = before;
  in.day = day;
  in.after = after;
  in.theta0 = wd.day.ghaAries;
  in.deltaT = deltaTSeconds(wd.day.jd);
  in.latitude = obs.latitude;
  in.longitude = obs.longitude;
  in.standardAltitude = rule;
  return in;
}

EventInputs moonInputsFrom(const WorkingDays& wd, const Observation& obs, const MoonTriple& m) {
  return inputsFor(wd, obs, m.before.place, m.day.place, m.after.place, kMoonStandardAltitude);
}

MoonPhase phaseFrom(const TimeQuantities& after, float moonLongitudeDeg) {
  return moonPhase(moonLongitudeDeg, plannerSunPosition(after).longitude);
}

}  // namespace

float standardAltitude(const StandardAltitudeRule& rule, float hpDeg) {
  return rule.perParallax * hpDeg + rule.offsetDeg;
}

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
  const float n = static_cast<float>(t.jd - 2451545.0 + static_cast<double>(t.ut / 24.0f));
  const float meanLongitude =
      reduceAngle(280.46f + 0.9856474f * n, 360.0f, RangePolicy::ZeroToTurnInclusive);
  const float meanAnomaly =
      reduceAngle(357.528f + 0.9856003f * n, 360.0f, RangePolicy::ZeroToTurnInclusive);

  // Equation of centre; the first coefficient and the sum are kept in double.
  const float g1 = std::sin(meanAnomaly / kDegPerRad);
  const float g2 = 0.02f * std::sin(2.0f * meanAnomaly / kDegPerRad);
  const float g3 = 0.0003f * std::sin(3.0f * meanAnomaly / kDegPerRad);
  PlannerSunPlace s;
  s.longitude = static_cast<float>(static_cast<double>(meanLongitude) +
                                   1.9156746 * static_cast<double>(g1) +
                                   static_cast<double>(g2) + static_cast<double>(g3));
  s.obliquity = (23.439f - 0.0000004f * n) / kDegPerRad;
  const EquatorialPlace eq = eclipticToEquatorialAt(s.longitude, 0.0f, s.obliquity);
  s.place.ra = 360.0f - eq.shaDeg;
  s.place.dec = eq.declinationRad;
  s.place.hp = 0.0f;
  return s;
}

PlannerMoonPlace plannerMoonPlace(const TimeQuantities& t) {
  const MoonState moon = moonPosition(t);
  const EquatorialPlace eq =
      eclipticToEquatorialAt(moon.longitudeDeg, moon.latitudeRad, kFixedObliquityRad);
  PlannerMoonPlace p;
  p.place.ra = 360.0f - eq.shaDeg;
  p.place.dec = eq.declinationRad;
  p.place.hp = moon.horizontalParallax;
  p.longitude = moon.longitudeDeg;
  return p;
}

EventEstimates firstEstimates(const EventInputs& in) {
  EventEstimates e;
  const float phi = in.latitude / kDegPerRad;
  e.h0 = standardAltitude(in.standardAltitude, in.day.hp);
  const float c = cosineOfHourAngle(e.h0, phi, in.day.dec);
  e.crossing = crossingOf(c);
  e.hourAngle0 = hourAngleFromCosine(c);
  e.m0 = intoDay((in.day.ra - in.longitude - in.theta0) / 360.0f);
  // Rising and setting of the same transit, on whichever date they fall.
  e.m1 = e.m0 - e.hourAngle0 / 360.0f;
  e.m2 = e.m0 + e.hourAngle0 / 360.0f;
  return e;
}

EventResult solveEvents(const EventInputs& in) {
  const EventEstimates est = firstEstimates(in);
  const float phi = in.latitude / kDegPerRad;
  const Tabulated tab = tabulate(in);

  EventResult r;
  r.crossing = est.crossing;
  float m0 = est.m0, m1 = est.m1, m2 = est.m2;
  for (int round = 0; round < 3; ++round) {
    const EventPoint transit = pointAt(in, tab, m0);
    const EventPoint rising = pointAt(in, tab, m1);
    const EventPoint setting = pointAt(in, tab, m2);
    r.transitHc = transit.horizon.hc;
    r.transitDec = transit.decDeg;
    r.riseZn = rising.horizon.zn;
    r.riseDec = rising.decDeg;
    r.setZn = setting.horizon.zn;

    // Transit: the hour angle at the estimate, taken off.
    const float dm0 = -intoHalfTurn(in.longitude - transit.ra + transit.theta) / 360.0f;
    const float dm1 = crossingCorrection(in, rising, phi);
    const float dm2 = crossingCorrection(in, setting, phi);

    r.transit = (m0 + dm0) * 24.0f;
    r.rise = (m1 + dm1) * 24.0f;
    r.set = (m2 + dm2) * 24.0f;
    m0 = r.transit / 24.0f;
    m1 = r.rise / 24.0f;
    m2 = r.set / 24.0f;
  }
  return r;
}

EventInputs sunEventInputs(const Observation& obs) {
  const WorkingDays wd = workingDays(obs.month, obs.day, obs.year);
  const EventDay day = plannerSunPosition(wd.day).place;
  const EventDay before = plannerSunPosition(wd.before).place;
  const EventDay after = plannerSunPosition(wd.after).place;
  return inputsFor(wd, obs, before, day, after, kSunStandardAltitude);
}

EventInputs moonEventInputs(const Observation& obs) {
  const WorkingDays wd = workingDays(obs.month, obs.day, obs.year);
  return moonInputsFrom(wd, obs, moonTriple(wd));
}

float altitudeAt(const EventInputs& in, float hours) {
  return pointAt(in, tabulate(in), hours / 24.0f).horizon.hc;
}

CalendarDate calendarDateOf(double jd) {
  // Whole days from 1970 January 1 (JD 2440587.5), then the proleptic
  // Gregorian calendar by eras of 400 years.
  const long long z = static_cast<long long>(std::floor(jd - 2440587.5)) + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  CalendarDate d;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
  return d;
}

TimeOnItsDate onItsDate(float timeHours) {
  TimeOnItsDate t;
  t.dayOffset = static_cast<int>(std::floor(timeHours / 24.0f));
  t.clockHours = timeHours - 24.0f * static_cast<float>(t.dayOffset);
  if (t.clockHours >= 24.0f) {  // a time a hair below a midnight rounds up to it
    t.clockHours -= 24.0f;
    ++t.dayOffset;
  }
  if (t.clockHours < 0.0f) t.clockHours = 0.0f;
  return t;
}

ClockTime eventClock(float timeHours) {
  const TimeOnItsDate t = onItsDate(timeHours);
  ClockTime c;
  c.dayOffset = t.dayOffset;
  c.hours = static_cast<float>(truncate(t.clockHours));
  c.minutes = static_cast<float>(roundHalfEven((t.clockHours - c.hours) * 60.0f));
  return c;
}

ClockTime twilightClock(float timeHours) {
  const TimeOnItsDate t = onItsDate(timeHours);
  ClockTime c;
  c.dayOffset = t.dayOffset;
  c.hours = static_cast<float>(truncate(t.clockHours));
  c.minutes = static_cast<float>(floorInt((t.clockHours - c.hours) * 60.0f));
  return c;
}

MoonPhase moonPhase(float moonLongitudeDeg, float sunLongitudeDeg) {
  constexpr float kElongationPerDay = 12.413f;  // [deg]
  MoonPhase p;
  p.elongation = intoTurn(intoTurn(moonLongitudeDeg) - sunLongitudeDeg);
  p.age = static_cast<float>(roundHalfEven(p.elongation / kElongationPerDay));
  float next = 0;
  if (p.elongation < 90.0f) {
    p.quarter = MoonQuarter::New;
    next = 90.0f;
  } else if (p.elongation < 180.0f) {
    p.quarter = MoonQuarter::Second;
    next = 180.0f;
  } else if (p.elongation < 270.0f) {
    p.quarter = MoonQuarter::Full;
    next = 270.0f;
  } else {
    p.quarter = MoonQuarter::Fourth;
    next = 359.99f;  // just short of the new moon
  }
  // + 0 turns the -0 of a value just past the boundary into 0.
  p.daysToNext =
      static_cast<float>(roundHalfEven((next - p.elongation) / kElongationPerDay)) + 0.0f;
  return p;
}

MoonPhase moonPhaseAfter(const Observation& obs) {
  const WorkingDays wd = workingDays(obs.month, obs.day, obs.year);
  return phaseFrom(wd.after, plannerMoonPlace(wd.after).longitude);
}

MoonDay moonDay(const Observation& obs) {
  const WorkingDays wd = workingDays(obs.month, obs.day, obs.year);
  const MoonTriple moon = moonTriple(wd);
  MoonDay d;
  d.inputs = moonInputsFrom(wd, obs, moon);
  d.events = solveEvents(d.inputs);
  d.phase = phaseFrom(wd.after, moon.after.longitude);
  return d;
}

}  // namespace nav
