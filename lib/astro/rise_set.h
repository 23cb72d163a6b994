// Rising, meridian transit and setting of the Sun and the Moon for one GMT
// date. The transit by the rise-transit-set method: the body's right ascension
// and declination at 0 h GMT of the day before, the day itself and the day
// after are interpolated to it, and its time is corrected in three rounds (a
// fixed count, no convergence test). The rising and the setting from the
// body's own altitude through the day: the times at which its centre passes
// the standard altitude, climbing on the half day before the transit and
// sinking on the half day after it (the Moon's place, declination and
// parallax, worked out afresh at each step), so that a time is given exactly
// when the body crosses and none when it does not, however fast its
// declination changes. Also the body's altitude curve over the day, from which
// twilight.h finds twilight.
//
// The events of a date are those of one day of the body: its meridian transit
// nearest the first estimate within the GMT date, the rising before that
// transit and the setting after it. So the three belong together even where
// the rising or setting falls on the GMT date before or after (west or east of
// about 90 deg of longitude); every time is counted in hours from 0 h GMT of
// the date, below 0 or from 24 up when it falls on a neighbouring date.
//
// Precision: single throughout, except the Julian days and the sidereal rate
// 360.985647 deg per day, kept in double. Places are geocentric: no
// aberration, no nutation in the Sun's place, no topocentric parallax beyond
// what the Moon's standard altitude allows for.
#pragma once
#include "event_places.h"

namespace nav {

// The altitude of the body's centre at the moment of rising or setting:
// perParallax x hp + offsetDeg [deg].
struct StandardAltitudeRule {
  float perParallax = 0;
  float offsetDeg = 0;
};

// The Sun: refraction and semi-diameter, -0.833333 deg whatever the parallax.
inline constexpr StandardAltitudeRule kSunStandardAltitude{0.0f, -0.833333f};
// The Moon: 0.7275 x hp - 0.5667 deg.
inline constexpr StandardAltitudeRule kMoonStandardAltitude{0.7275f, -0.5667f};

// h0 [deg] of the rule for a horizontal parallax [deg].
float standardAltitude(const StandardAltitudeRule& rule, float hpDeg);

// Where the altitude curve of the rising and setting takes the body's place
// from: the three tabulated days interpolated, or the Moon's theory at each
// time (its declination moves up to 7 deg in a day).
enum class EventBody { Tabulated, Moon };

struct EventInputs {
  EventDay before, day, after;  // dates D - 1, D, D + 1
  float theta0Deg = 0;     // [deg] Greenwich hour angle of Aries at 0 h GMT of D
  float deltaT = 0;     // [s] terrestrial minus universal time
  float latitudeDeg = 0;   // [deg] north positive
  float longitudeDeg = 0;  // [deg] east positive
  StandardAltitudeRule standardAltitude;
  EventBody body = EventBody::Tabulated;
  double jd = 0;  // Julian day of 0 h GMT of D (for the Moon's own places)
  // The precise mode: the three days' places, GHA Aries and Delta T are the
  // precise ephemeris's; for the Moon's curve the precise place less the
  // theory's at the three days (ra [deg], dec [rad]) is interpolated and added
  // to the theory's place at each time. All 0 in the short mode.
  Ephemeris ephemeris = Ephemeris::Short;
  EventDay correctionBefore, correctionDay, correctionAfter;
};

// One half day of an altitude curve against an altitude.
enum class CurveCrossing {
  Crosses,     // the curve passes the altitude: the time is set
  StaysBelow,  // it never climbs to the altitude on this half day
  StaysAbove,  // it never sinks to the altitude on this half day
};

// Whether the body crosses the horizon on the date, judged by the cosine of
// the hour angle of rising from the place of date D.
enum class HorizonCrossing {
  RisesAndSets,
  BelowAllDay,  // the cosine is 1 or more: the body never rises
  AboveAllDay,  // the cosine is -1 or less: the body never sets
};

// The first estimates of the events, before any correction.
struct EventEstimates {
  float h0Deg = 0;   // [deg] standard altitude from the parallax of date D
  float hourAngle0Deg = 0;  // [deg] H0, hour angle of rising and setting, 0..180
  // Transit as a fraction of the day, 0..1; rising and setting a semi-diurnal
  // arc before and after it (-0.5..1.5), so that they belong to that transit.
  float m0 = 0, m1 = 0, m2 = 0;
  HorizonCrossing crossing = HorizonCrossing::RisesAndSets;
};

// The events of the date after three rounds of correction. Times in decimal
// hours from 0 h GMT of the date, not brought into any range: a rising before
// midnight is negative, a setting after it 24 or more. On a day without
// crossing the rise and set values are finite but have no meaning.
struct EventResult {
  float transitHours = 0, riseHours = 0, setHours = 0;  // [h]
  float transitHcDeg = 0;   // [deg] altitude at transit
  float transitDecDeg = 0;  // [deg] declination at transit
  float riseZnDeg = 0, setZnDeg = 0;  // [deg] true azimuth at rising and setting
  float riseDecDeg = 0;     // [deg] declination at rising
  // RisesAndSets when the body rises or sets on its day (either or both, as
  // riseState and setState tell); else below or above all day.
  HorizonCrossing crossing = HorizonCrossing::RisesAndSets;
  CurveCrossing riseState = CurveCrossing::Crosses;  // on the half day before the transit
  CurveCrossing setState = CurveCrossing::Crosses;   // on the half day after it
};

// H0 and the first estimates from the place of date D.
EventEstimates firstEstimates(const EventInputs& in);

// Rising, transit and setting. Never yields an infinity or NaN: a correction
// whose divisor is 0 (a body on the meridian at its rising, or a declination
// of 90 deg) is taken as 0.
// Given:    in  the places of D - 1, D, D + 1 (right ascension [deg],
//               declination [rad], HP [deg]), GHA Aries at 0 h of D [deg],
//               Delta T [s], the position [deg, east positive] and the
//               standard altitude's rule
// Returned: transit, rising and setting [h from 0 h GMT of D], the altitude
//           and declination at transit, the azimuths and the declination at
//           rising [deg], and whether the body crosses the horizon.
// Method:   the transit by the rise-transit-set method (three-point
//           interpolation and three rounds of correction); the rising and
//           setting as the crossings of the altitude curve less the standard
//           altitude on the half days from the lower culminations to the
//           transit, sampled every 10 min and found by halving.
EventResult solveEvents(const EventInputs& in);

// The crossing of a curve with 0 on the half day from `lowEnd` (a lower
// culmination) to `highEnd` (the transit) [h]: climbing through 0 when lowEnd
// lies before highEnd, sinking through it when after. The curve is sampled
// every 10 min from the transit outward and the first change of sign the
// right way is found by halving; with none, the half day stays below or above
// as the curve at the transit does.
struct CurveTime {
  CurveCrossing state = CurveCrossing::Crosses;
  float hours = 0;  // [h] when it crosses
};
template <typename Curve>
CurveTime crossingOnHalfDay(Curve curve, float lowEnd, float highEnd);

// The time [h] from the transit to either lower culmination: 12 h of the
// body's own day (the Moon's, some 12.4 h).
float halfDayHours(const EventInputs& in);

// Inputs of the Sun's and the Moon's events for the date and position of an
// observation (its day is the entered date D; its time of day is not used).
// In the precise mode the places come from the precise ephemeris (the
// Moon's parallax stays the theory's).
EventInputs sunEventInputs(const Observation& obs, Ephemeris ephemeris = Ephemeris::Short);
EventInputs moonEventInputs(const Observation& obs, Ephemeris ephemeris = Ephemeris::Short);
// The Moon's inputs from its places already worked out for the three days.
EventInputs moonEventInputsFrom(const WorkingDays& wd, const Observation& obs, const MoonTriple& m,
                                Ephemeris ephemeris = Ephemeris::Short);

// The body's altitude [deg] at a time [h from 0 h GMT of date D, any sign],
// from the same interpolated place and sidereal time as the events (no
// refraction, no parallax): the altitude curve of the day.
float altitudeAt(const EventInputs& in, float hours);

template <typename Curve>
CurveTime crossingOnHalfDay(Curve curve, float lowEnd, float highEnd) {
  constexpr float kStepHours = 1.0f / 6.0f;
  constexpr int kHalvings = 24;
  CurveTime t;
  const float direction = lowEnd < highEnd ? -1.0f : 1.0f;  // from the transit outward
  const float span = direction * (lowEnd - highEnd);
  float inner = highEnd;
  float innerValue = curve(inner);
  const int steps = static_cast<int>(span / kStepHours) + 1;
  for (int k = 1; k <= steps; ++k) {
    const float outer = k == steps ? lowEnd : highEnd + direction * kStepHours * static_cast<float>(k);
    const float outerValue = curve(outer);
    // Above at the inner end and below at the outer: the crossing the half
    // day has (climbing toward the transit, or sinking away from it).
    if (innerValue >= 0.0f && outerValue < 0.0f) {
      float above = inner, below = outer;
      for (int h = 0; h < kHalvings; ++h) {
        const float middle = 0.5f * (above + below);
        if (curve(middle) < 0.0f) {
          below = middle;
        } else {
          above = middle;
        }
      }
      t.hours = 0.5f * (above + below);
      return t;
    }
    inner = outer;
    innerValue = outerValue;
  }
  t.state = curve(highEnd) < 0.0f ? CurveCrossing::StaysBelow : CurveCrossing::StaysAbove;
  return t;
}

}  // namespace nav
