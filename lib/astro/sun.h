// The Sun's place by Newcomb's solar theory in its short form, the Kepler solver
// shared with the planets, and the nutation in longitude and obliquity.
#pragma once
#include "horizon.h"

namespace nav {

struct TimeQuantities;

struct SunState {
  float meanLongitude = 0;     // [deg] L, not reduced
  float meanAnomaly = 0;       // [deg] M, not reduced
  float meanAnomalyRad = 0;    // [rad] M / 57.29578, not reduced
  float eccentricity = 0;      // e of the Earth's orbit
  float eccentricAnomaly = 0;  // [rad] E
  float trueAnomaly = 0;       // [rad] nu
  float deltaLongitude = 0;    // [deg] periodic terms of the longitude
  float deltaRadius = 0;       // [AU] periodic terms of the radius vector
  float longitudeRad = 0;      // [rad] true geocentric longitude, 0..2pi
  float radius = 0;            // [AU] radius vector R
  float semiDiameter = 0;      // [deg] 0.2666 / R
};

struct KeplerSolution {
  float eccentricAnomaly = 0;  // [rad] E
  float trueAnomaly = 0;       // [rad] nu
};

struct Nutation {
  float meanLongitudeSun = 0;  // [deg] L, 0..360
  float node = 0;              // [deg] Omega, 0..360
  float deltaPsi = 0;          // [deg] nutation in longitude
  float deltaEps = 0;          // [deg] nutation in obliquity
};

// Kepler's equation by Newton's method from E = M reduced to one turn.
KeplerSolution solveKepler(float meanAnomalyRad, float eccentricity);

// The Sun for t1900 (centuries from 1900 January 0.5, time of day included).
SunState sunPosition(double t1900);

// Nutation for the 0 h day count jd (the time of day is not used).
Nutation nutation(double jd);

// The Sun as an observed body: SHA, declination (mean obliquity of the date, no
// nutation, no aberration), semi-diameter; no horizontal parallax.
BodyPosition sunBodyPosition(const TimeQuantities& t);

}  // namespace nav
