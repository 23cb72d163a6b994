// The Sun's place by Newcomb's solar theory in its short form.
#pragma once
#include "horizon.h"

namespace nav {

struct TimeQuantities;

struct SunState {
  float meanLongitudeDeg = 0;     // [deg] L, not reduced
  float meanAnomalyDeg = 0;       // [deg] M, not reduced
  float meanAnomalyRad = 0;    // [rad] M / 57.29578, not reduced
  float eccentricity = 0;      // e of the Earth's orbit
  float eccentricAnomalyRad = 0;  // [rad] E
  float trueAnomalyRad = 0;       // [rad] nu
  float deltaLongitudeDeg = 0;    // [deg] periodic terms of the longitude
  float deltaRadius = 0;       // [AU] periodic terms of the radius vector
  float longitudeRad = 0;      // [rad] true geocentric longitude, 0..2pi
  float radius = 0;            // [AU] radius vector R
  float semiDiameterDeg = 0;      // [deg] 0.2666 / R
};

// The Sun's geometric place for an instant.
//
// Given:
//   t1900  Julian centuries from 1900 January 0.5, time of day included
// Returned:
//   the mean elements, the Kepler solution, the periodic terms and the true
//   geometric longitude [rad, 0..2pi], radius vector [AU] and semi-diameter
//   [deg] (units per field above).
// Method: Newcomb's short solar theory: mean longitude, mean anomaly and the
// Earth's eccentricity from 1900, Kepler's equation, and the periodic terms
// of Venus, Jupiter and the Moon in longitude and radius vector. No nutation,
// no aberration. Single precision, the centuries in double.
SunState sunPosition(double t1900);

// The Sun as an observed body.
//
// Given:
//   t  the instant
// Returned:
//   SHA and declination [deg] (the geometric longitude turned to the equator
//   with the mean obliquity of the date, no nutation, no aberration),
//   semi-diameter [deg] 0.2666 / R; no horizontal parallax.
// Method: Newcomb's short solar theory (sunPosition).
BodyPosition sunBodyPosition(const TimeQuantities& t);

}  // namespace nav
