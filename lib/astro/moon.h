// The Moon's geocentric place by the short form of Brown's lunar theory
// published for pocket calculators: six fundamental arguments from 1900
// January 0.5 with their secular terms and additive corrections, and three
// trigonometric series (50 terms in longitude, 45 in latitude, a constant and
// 30 terms in horizontal parallax).
#pragma once
#include "horizon.h"

namespace nav {

struct TimeQuantities;

struct MoonState {
  // The six arguments after the additive corrections [deg], not reduced to 0..360.
  float meanLongitudeDeg = 0;       // L'
  float meanAnomalySunDeg = 0;      // M
  float meanAnomalyDeg = 0;         // M'
  float elongationDeg = 0;          // D
  float argumentOfLatitudeDeg = 0;  // F
  float nodeDeg = 0;                // Omega (negative for dates after about 1970)
  float e = 0;                   // eccentricity factor of the Earth's orbit
  float sigmaLongitudeDeg = 0;      // [deg] sum of the longitude series
  float longitudeDeg = 0;        // [deg] geocentric ecliptic longitude, nutation included
  float latitudeSeriesDeg = 0;      // [deg] B, sum of the latitude series
  float latitudeRad = 0;         // [rad] geocentric ecliptic latitude beta
  float horizontalParallaxDeg = 0;  // [deg] HP
  float semiDiameterDeg = 0;        // [deg] 0.2725 x HP
  float deltaPsiDeg = 0;            // [deg] nutation in longitude of the date
  float deltaEpsDeg = 0;            // [deg] nutation in obliquity of the date
};

// The Moon for the instant of the sight (jd of the date plus ut). Day count and
// centuries in double; each revolution count d / P rounded to single before its
// whole revolutions are removed (the arguments move in steps of about 0.044 deg
// near 1992, which is part of the results); the series summed in single. The
// place is geocentric: no topocentric parallax, no aberration.
// Given:    t  the instant (jd of 0 h, ut and t1900 are used)
// Returned: the arguments, the series' sums, the ecliptic longitude [deg] and
//           latitude [rad], HP and semi-diameter [deg], the nutation [deg]
//           (units per field above).
// Method:   the short Brown lunar series for pocket calculators; the
//           nutation by the short series of nutation.h.
MoonState moonPosition(const TimeQuantities& t);

// The Moon as an observed body: SHA and declination with the mean obliquity of
// the date plus the nutation in obliquity, semi-diameter and horizontal
// parallax [deg].
// Given:    t  the instant
// Returned: SHA [deg], declination [rad], semi-diameter and HP [deg].
// Method:   the short Brown lunar series (moonPosition), turned equatorial by
//           eclipticToEquatorial.
BodyPosition moonBodyPosition(const TimeQuantities& t);

}  // namespace nav
