// Polaris's place for a date and the correction from its observed altitude
// to the latitude.
#pragma once

namespace nav {

struct TimeQuantities;

// Polaris for the sight (single precision, degrees).
struct PolarisPlace {
  float shaDeg = 0;          // [deg] sidereal hour angle of the date
  float declinationDeg = 0;  // [deg] of the date
  float polarDistanceDeg = 0;            // [deg] polar distance, 90 - declination
  float lhaDeg = 0;          // [deg] local hour angle (not brought above 0 if negative)
  float correctionDeg = 0;            // [deg] correction: latitude = Ho - c
};

// Polaris's place of the date and the latitude correction for an assumed
// position.
//
// Given:
//   time          the instant (its t2000 and hour angle of Aries are used)
//   latitudeDeg   [deg] assumed latitude, north positive
//   longitudeDeg  [deg] assumed longitude, west negative
// Returned:
//   the place of the date, the local hour angle and the correction c [deg].
//
// Method: the J2000 place (RA 2h 31m 50s, Dec 89 15' 51") carried to the date
// by linear precession (the annual precession in right ascension and
// declination times the years from J2000), the hour angle from the hour angle
// of Aries and the longitude, and the classic first-order pole-star
// correction
//   c = p cos(lha) - p sin(p) sin^2(lha) tan(lat) / 2
// (sin(p) of p in radians, the factor p in degrees). Single precision.
// Leaves out nutation, aberration, proper motion and the higher terms of the
// correction, so the latitude is approximate (about a minute of arc).
PolarisPlace polarisPlace(const TimeQuantities& time, float latitudeDeg, float longitudeDeg);

// Latitude [deg] from Polaris's observed altitude hoDeg [deg]: Ho - c.
inline float polarisLatitudeDeg(float hoDeg, const PolarisPlace& place) { return hoDeg - place.correctionDeg; }

}  // namespace nav
