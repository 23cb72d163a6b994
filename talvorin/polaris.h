// Latitude by Polaris: the question that offers it, Polaris's place for the
// date, the correction from observed altitude to latitude, and the line that
// shows the result.
#pragma once
#include <string>

namespace nav {

class Console;
struct TimeQuantities;

// Asks whether a sight of Polaris gives an approximate latitude or an ordinary
// line of position; returns "AL", "al", "OP" or "op" exactly as typed.
std::string polarisQuestion(Console& console);

// True when the answer to the Polaris question chose the latitude.
bool polarisLatitudeChosen(const std::string& answer);

// Polaris for the sight (single precision, degrees).
struct PolarisPlace {
  float sha = 0;          // [deg] sidereal hour angle of the date
  float declination = 0;  // [deg] of the date
  float p = 0;            // [deg] polar distance, 90 - declination
  float lha = 0;          // [deg] local hour angle (not brought above 0 if negative)
  float c = 0;            // [deg] correction: latitude = Ho - c
};

// Place of Polaris carried from its J2000 place (RA 2h 31m 50s, Dec 89 15' 51")
// by the annual precession in right ascension and declination times the years
// from J2000, then its hour angle from the hour angle of Aries and the assumed
// longitude [deg, west negative], and the correction
//   c = p cos(lha) - p sin(p) sin^2(lha) tan(lat) / 2
// (sin(p) of p in radians, the factor p in degrees). Single precision.
// Leaves out: nutation, aberration, proper motion, and the higher terms of
// the correction, so the latitude is approximate (about a minute of arc).
PolarisPlace polarisPlace(const TimeQuantities& time, float latitudeDeg, float longitudeDeg);

// Latitude [deg] = Ho - c, printed on the "APPROXIMATE LATITUDE BY POLARIS="
// line as whole degrees and the remaining minutes; returns the latitude.
float polarisLatitude(Console& console, float hoDeg, const PolarisPlace& place);

}  // namespace nav
