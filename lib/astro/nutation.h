// Nutation in longitude and obliquity, the two largest terms of each.
#pragma once

namespace nav {

struct Nutation {
  float meanLongitudeSunDeg = 0;  // [deg] L, the Sun's mean longitude, 0..360
  float nodeDeg = 0;           // [deg] Omega, the Moon's mean ascending node, 0..360
  float deltaPsiDeg = 0;        // [deg] nutation in longitude
  float deltaEpsDeg = 0;        // [deg] nutation in obliquity
};

// Nutation for a date.
//
// Given:
//   jd  Julian day of 0 h UT of the date (the time of day is not used)
// Returned:
//   L and Omega [deg], the nutation in longitude and in obliquity [deg].
// Method: the short nutation series of the classic almanac: the Sun's mean
// longitude and the Moon's node from 1900 January 0.5,
//   dPsi = (-17.2" sin Omega - 1.3" sin 2L), dEps = (9.2" cos Omega + 0.5" cos 2L).
// Single precision, the centuries T0 counted in single precision.
Nutation nutation(double jd);

}  // namespace nav
