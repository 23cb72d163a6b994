// Rising, meridian transit and setting of the Sun and the Moon for one GMT
// date, by the rise-transit-set method: the body's right ascension and
// declination at 0 h GMT of the day before, the day itself and the day after are
// interpolated to each event, and each event time is corrected in three rounds
// (a fixed count, no convergence test). Also the body's altitude curve over the
// day, from which twilight.h finds twilight.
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

struct EventInputs {
  EventDay before, day, after;  // dates D - 1, D, D + 1
  float theta0Deg = 0;     // [deg] Greenwich hour angle of Aries at 0 h GMT of D
  float deltaT = 0;     // [s] terrestrial minus universal time
  float latitudeDeg = 0;   // [deg] north positive
  float longitudeDeg = 0;  // [deg] east positive
  StandardAltitudeRule standardAltitude;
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
  HorizonCrossing crossing = HorizonCrossing::RisesAndSets;
};

// H0 and the first estimates from the place of date D.
EventEstimates firstEstimates(const EventInputs& in);

// Rising, transit and setting with three rounds of correction. Never yields an
// infinity or NaN: a correction whose divisor is 0 (a body on the meridian at
// its rising, or a declination of 90 deg) is taken as 0.
// Given:    in  the places of D - 1, D, D + 1 (right ascension [deg],
//               declination [rad], HP [deg]), GHA Aries at 0 h of D [deg],
//               Delta T [s], the position [deg, east positive] and the
//               standard altitude's rule
// Returned: transit, rising and setting [h from 0 h GMT of D], the altitude
//           and declination at transit, the azimuths and the declination at
//           rising [deg], and whether the body crosses the horizon.
// Method:   the rise-transit-set method: three-point interpolation of the
//           places to each event and three rounds of correction.
EventResult solveEvents(const EventInputs& in);

// Inputs of the Sun's and the Moon's events for the date and position of an
// observation (its day is the entered date D; its time of day is not used).
EventInputs sunEventInputs(const Observation& obs);
EventInputs moonEventInputs(const Observation& obs);
// The Moon's inputs from its places already worked out for the three days.
EventInputs moonEventInputsFrom(const WorkingDays& wd, const Observation& obs, const MoonTriple& m);

// The body's altitude [deg] at a time [h from 0 h GMT of date D, any sign],
// from the same interpolated place and sidereal time as the events (no
// refraction, no parallax): the altitude curve of the day.
float altitudeAt(const EventInputs& in, float hours);

}  // namespace nav
