// Transit by interpolation between three days; rising and setting from the
// body's altitude curve.
#include "rise_set.h"

#include <cmath>

#include "horizon.h"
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
  float thetaDeg = 0;  // [deg] hour angle of Aries at the estimate
  float raDeg = 0;     // [deg]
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
  tab.ra = raDifferences(in.before.raDeg, in.day.raDeg, in.after.raDeg);
  tab.dec2Deg = in.day.decRad * kDegPerRad;
  tab.dec = differences(in.before.decRad * kDegPerRad, tab.dec2Deg, in.after.decRad * kDegPerRad);
  tab.hp = differences(in.before.hpDeg, in.day.hpDeg, in.after.hpDeg);
  return tab;
}

EventPoint pointAt(const EventInputs& in, const Tabulated& tab, float m) {
  EventPoint p;
  p.thetaDeg = static_cast<float>(in.theta0Deg + 360.985647 * static_cast<double>(m));
  const float n = m + in.deltaT / 86400.0f;  // terrestrial time of the estimate
  p.raDeg = interpolate(in.day.raDeg, tab.ra, n);
  p.decDeg = interpolate(tab.dec2Deg, tab.dec, n);
  p.hp = interpolate(in.day.hpDeg, tab.hp, n);
  // Altitude and azimuth from the local hour angle theta + longitude - ra.
  const BodyPosition body = bodyAt(EquatorialPlace{.shaDeg = 0.0f,
                                                   .declinationRad = p.decDeg / kDegPerRad});
  const float lha = p.thetaDeg + in.longitudeDeg - p.raDeg;
  p.horizon = horizonCoordinates(body, lha, in.latitudeDeg, 0.0f);
  return p;
}

// Correction of a rising or setting estimate: the altitude's excess over the
// standard altitude divided by its rate of change. A divisor of 0 gives no
// correction; a correction of more than a whole day is held to one day (the
// estimate has run across a near-zero sine, and the time means nothing then),
// so that every time stays finite.
float crossingCorrection(const EventInputs& in, const EventPoint& p, float phiRad) {
  const float hourAngle = in.longitudeDeg - p.raDeg + p.thetaDeg;
  const float h0 = standardAltitude(in.standardAltitude, p.hp);
  const float divisor = 360.0f * std::cos(p.decDeg / kDegPerRad) * std::cos(phiRad) *
                        std::sin(hourAngle / kDegPerRad);
  if (divisor == 0.0f) return 0.0f;
  const float dm = (p.horizon.hcDeg - h0) / divisor;
  if (std::isnan(dm)) return 0.0f;
  if (dm > 1.0f) return 1.0f;
  if (dm < -1.0f) return -1.0f;
  return dm;
}

// The body at a time [h from 0 h GMT of D] for the altitude curve: the
// tabulated place interpolated, or the Moon's own place at that time.
EventPoint curvePointAt(const EventInputs& in, const Tabulated& tab, float hours) {
  if (in.body != EventBody::Moon) return pointAt(in, tab, hours / 24.0f);
  TimeQuantities t;
  t.jd = in.jd;
  t.utHours = hours + in.deltaT / 3600.0f;  // the theory's time is terrestrial
  EventDay place = plannerMoonPlace(t).place;
  if (in.ephemeris == Ephemeris::Precise) {
    const float n = hours / 24.0f + in.deltaT / 86400.0f;
    place.raDeg += interpolate(in.correctionDay.raDeg,
                               differences(in.correctionBefore.raDeg, in.correctionDay.raDeg,
                                           in.correctionAfter.raDeg),
                               n);
    place.decRad += interpolate(in.correctionDay.decRad,
                                differences(in.correctionBefore.decRad, in.correctionDay.decRad,
                                            in.correctionAfter.decRad),
                                n);
  }
  EventPoint p;
  p.thetaDeg = static_cast<float>(in.theta0Deg + 360.985647 * static_cast<double>(hours / 24.0f));
  p.raDeg = place.raDeg;
  p.decDeg = place.decRad * kDegPerRad;
  p.hp = place.hpDeg;
  const BodyPosition body = bodyAt(EquatorialPlace{.shaDeg = 0.0f, .declinationRad = place.decRad});
  p.horizon = horizonCoordinates(body, p.thetaDeg + in.longitudeDeg - p.raDeg, in.latitudeDeg, 0.0f);
  return p;
}

// The centre's altitude less the standard altitude [deg] at a time [h].
float aboveStandard(const EventInputs& in, const Tabulated& tab, float hours) {
  const EventPoint p = curvePointAt(in, tab, hours);
  return p.horizon.hcDeg - standardAltitude(in.standardAltitude, p.hp);
}

EventInputs inputsFor(const WorkingDays& wd, const Observation& obs, const EventDay& before,
                      const EventDay& day, const EventDay& after, StandardAltitudeRule rule) {
  EventInputs in;
  in.before = before;
  in.day = day;
  in.after = after;
  in.theta0Deg = wd.day.ghaAriesDeg;
  in.deltaT = deltaTSeconds(wd.day.jd);
  in.latitudeDeg = obs.latitudeDeg;
  in.longitudeDeg = obs.longitudeDeg;
  in.standardAltitude = rule;
  in.jd = wd.day.jd;
  return in;
}

// The precise place less the theory's [ra deg, dec rad].
EventDay placeCorrection(const EventDay& precise, const EventDay& theory) {
  EventDay d;
  d.raDeg = intoHalfTurn(precise.raDeg - theory.raDeg);
  d.decRad = precise.decRad - theory.decRad;
  return d;
}

// The inputs with the three days' places, GHA Aries and Delta T of the
// precise ephemeris; the parallax stays the theory's. For the Moon's curve,
// the corrections of the theory's places.
EventInputs withPrecisePlaces(EventInputs in, EphemerisBodyKind body, const WorkingDays& wd) {
  const PreciseEventPlaces p = preciseEventPlaces(body, wd);
  in.ephemeris = Ephemeris::Precise;
  in.correctionBefore = placeCorrection(p.before, in.before);
  in.correctionDay = placeCorrection(p.day, in.day);
  in.correctionAfter = placeCorrection(p.after, in.after);
  auto take = [](EventDay& day, const EventDay& precise) {
    day.raDeg = precise.raDeg;
    day.decRad = precise.decRad;
  };
  take(in.before, p.before);
  take(in.day, p.day);
  take(in.after, p.after);
  in.theta0Deg = p.theta0Deg;
  in.deltaT = p.deltaTSeconds;
  return in;
}

}  // namespace

float standardAltitude(const StandardAltitudeRule& rule, float hpDeg) {
  return rule.perParallax * hpDeg + rule.offsetDeg;
}

EventInputs moonEventInputsFrom(const WorkingDays& wd, const Observation& obs, const MoonTriple& m,
                                Ephemeris ephemeris) {
  EventInputs in = inputsFor(wd, obs, m.before.place, m.day.place, m.after.place, kMoonStandardAltitude);
  in.body = EventBody::Moon;
  if (ephemeris == Ephemeris::Precise) return withPrecisePlaces(in, EphemerisBodyKind::Moon, wd);
  return in;
}

float halfDayHours(const EventInputs& in) {
  // The body's hour angle runs at the sidereal rate less its own motion in
  // right ascension [deg per day].
  const Differences ra = raDifferences(in.before.raDeg, in.day.raDeg, in.after.raDeg);
  const float rate = 360.985647f - 0.5f * (ra.a + ra.b);
  return rate > 1.0f ? 12.0f * 360.0f / rate : 12.0f;
}

EventEstimates firstEstimates(const EventInputs& in) {
  EventEstimates e;
  const float phi = in.latitudeDeg / kDegPerRad;
  e.h0Deg = standardAltitude(in.standardAltitude, in.day.hpDeg);
  const float c = cosineOfHourAngle(e.h0Deg, phi, in.day.decRad);
  e.crossing = crossingOf(c);
  e.hourAngle0Deg = hourAngleFromCosine(c);
  e.m0 = intoDay((in.day.raDeg - in.longitudeDeg - in.theta0Deg) / 360.0f);
  // Rising and setting of the same transit, on whichever date they fall.
  e.m1 = e.m0 - e.hourAngle0Deg / 360.0f;
  e.m2 = e.m0 + e.hourAngle0Deg / 360.0f;
  return e;
}

EventResult solveEvents(const EventInputs& in) {
  const EventEstimates est = firstEstimates(in);
  const float phi = in.latitudeDeg / kDegPerRad;
  const Tabulated tab = tabulate(in);

  EventResult r;
  float m0 = est.m0, m1 = est.m1, m2 = est.m2;
  for (int round = 0; round < 3; ++round) {
    const EventPoint transit = pointAt(in, tab, m0);
    const EventPoint rising = pointAt(in, tab, m1);
    const EventPoint setting = pointAt(in, tab, m2);
    r.transitHcDeg = transit.horizon.hcDeg;
    r.transitDecDeg = transit.decDeg;

    // Transit: the hour angle at the estimate, taken off.
    const float dm0 = -intoHalfTurn(in.longitudeDeg - transit.raDeg + transit.thetaDeg) / 360.0f;
    // Rising and setting: first estimates for a day without crossings.
    const float dm1 = crossingCorrection(in, rising, phi);
    const float dm2 = crossingCorrection(in, setting, phi);

    r.transitHours = (m0 + dm0) * 24.0f;
    r.riseHours = (m1 + dm1) * 24.0f;
    r.setHours = (m2 + dm2) * 24.0f;
    m0 = r.transitHours / 24.0f;
    m1 = r.riseHours / 24.0f;
    m2 = r.setHours / 24.0f;
  }

  // The rising and setting where the altitude curve itself crosses.
  const auto curve = [&](float hours) { return aboveStandard(in, tab, hours); };
  const float half = halfDayHours(in);
  const CurveTime rise = crossingOnHalfDay(curve, r.transitHours - half, r.transitHours);
  const CurveTime set = crossingOnHalfDay(curve, r.transitHours + half, r.transitHours);
  r.riseState = rise.state;
  r.setState = set.state;
  if (rise.state == CurveCrossing::Crosses) r.riseHours = rise.hours;
  if (set.state == CurveCrossing::Crosses) r.setHours = set.hours;
  const EventPoint rising = curvePointAt(in, tab, r.riseHours);
  const EventPoint setting = curvePointAt(in, tab, r.setHours);
  r.riseZnDeg = rising.horizon.znDeg;
  r.riseDecDeg = rising.decDeg;
  r.setZnDeg = setting.horizon.znDeg;
  if (rise.state == CurveCrossing::Crosses || set.state == CurveCrossing::Crosses) {
    r.crossing = HorizonCrossing::RisesAndSets;
  } else {
    r.crossing = rise.state == CurveCrossing::StaysBelow ? HorizonCrossing::BelowAllDay
                                                          : HorizonCrossing::AboveAllDay;
  }
  return r;
}

EventInputs sunEventInputs(const Observation& obs, Ephemeris ephemeris) {
  const WorkingDays wd = workingDays(obs.month, obs.day, obs.year);
  const EventDay day = plannerSunPosition(wd.day).place;
  const EventDay before = plannerSunPosition(wd.before).place;
  const EventDay after = plannerSunPosition(wd.after).place;
  const EventInputs in = inputsFor(wd, obs, before, day, after, kSunStandardAltitude);
  if (ephemeris == Ephemeris::Precise) return withPrecisePlaces(in, EphemerisBodyKind::Sun, wd);
  return in;
}

EventInputs moonEventInputs(const Observation& obs, Ephemeris ephemeris) {
  const WorkingDays wd = workingDays(obs.month, obs.day, obs.year);
  return moonEventInputsFrom(wd, obs, moonTriple(wd), ephemeris);
}

float altitudeAt(const EventInputs& in, float hours) {
  return pointAt(in, tabulate(in), hours / 24.0f).horizon.hcDeg;
}

}  // namespace nav
