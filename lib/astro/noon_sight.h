// The noon sight: the latitude from the Sun's altitude on or near the
// meridian, how near the meridian a sight must be for it, and the GMT of
// local apparent noon at a longitude.
#pragma once

namespace nav {

struct CalendarInstant;

// Largest ex-meridian reduction error accepted [arcmin].
inline constexpr double kExMeridianToleranceArcmin = 0.2;

// How far from the meridian [deg of local hour angle, either side] a sight
// may be taken at latitude latDeg of a body of declination decDeg for the
// ex-meridian reduction (the meridian altitude taken as Ho plus
// cos(lat) cos(dec) 2 sin^2(t/2) / sin(zenith distance at the meridian)) to
// stay within 0.2' of the latitude. The error grows as t^4 and as the body
// passes nearer the zenith: at 40 deg N the limit is 7.4 deg (29.6 minutes of
// time) with the Sun on the equator, 4.1 deg (16 minutes) at a declination of
// 23 deg N; at 20 deg N with the Sun at 10 deg N, 2.4 deg (9.5 minutes).
// Returns 0 where the body passes within 1 deg of the zenith (its bearing at
// noon is then no guide) or below the horizon.
// Method:   bisection on the hour angle of the reduction's error, worked
//           exactly on the sphere; capped at 15 deg.
double exMeridianLimitDeg(double latDeg, double decDeg);

// The latitude from a sight near the meridian.
struct MeridianLatitude {
  bool nearMeridian = false;  // within exMeridianLimitDeg of the meridian
  double latitudeDeg = 0;     // [deg] north positive (0 unless nearMeridian)
  double limitLhaDeg = 0;     // [deg] the limit at the DR latitude
};

// Given:    hoDeg      [deg] observed altitude of the body's centre
//           decDeg     [deg] declination of the body
//           lhaDeg     [deg] its local hour angle at the DR (0..360)
//           drLatDeg   [deg] dead-reckoning latitude, to choose the side of
//                      the body and the limit
// Returned: the latitude at which that altitude is seen at that hour angle
//           (the solution of sin Ho = sin(lat) sin(dec) + cos(lat) cos(dec)
//           cos(LHA) nearer the DR), when the sight lies within the limit.
MeridianLatitude meridianLatitude(double hoDeg, double decDeg, double lhaDeg, double drLatDeg);

// GMT [h, 0..24] of local apparent noon at longitude lonDeg (east positive)
// on the GMT date of `date` (its time of day is not used): when the Sun's
// local hour angle is 0, by the Sun's place of the library.
double localApparentNoonUtHours(const CalendarInstant& date, double lonDeg);

}  // namespace nav
