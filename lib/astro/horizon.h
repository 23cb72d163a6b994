// The place of a body for the instant of a sight, its conversion from ecliptic to
// equatorial coordinates, and the computed altitude Hc and true azimuth Zn seen
// from the assumed position.
#pragma once

namespace nav {

struct BodyPosition {
  float sha = 0;                 // [deg] sidereal hour angle; may lie outside 0..360
  float declination = 0;         // [rad] north positive
  float semiDiameter = 0;        // [deg] Sun and Moon; 0 for stars and planets
  float horizontalParallax = 0;  // [deg] Moon only
};

struct EquatorialPlace {
  float declination = 0;  // [rad]
  float sha = 0;          // [deg] 0..360
};

struct HorizonCoordinates {
  float gha = 0;  // [deg] 0..360
  float lha = 0;  // [deg] 0..360
  float hc = 0;   // [deg] computed altitude, negative below the horizon
  float z = 0;    // [deg] azimuth angle 0..180
  float zn = 0;   // [deg] true azimuth 0..360 (360 can occur)
};

// Ecliptic longitude [deg] and latitude [rad] to declination and SHA with the mean
// obliquity of the date (jd of 0 h) plus a nutation in obliquity [deg].
EquatorialPlace eclipticToEquatorial(float longitudeDeg, float latitudeRad, double jd,
                                     float deltaEpsDeg);

// The same conversion with a given obliquity of the ecliptic [rad].
EquatorialPlace eclipticToEquatorialAt(float longitudeDeg, float latitudeRad, float obliquityRad);

// Hc and Zn of a body from the hour angle of Aries [deg] and the assumed
// latitude and longitude [deg, west negative].
// Altitude and azimuth cosine are formed in double from the single inputs, so a
// body on the meridian gives Z = 180 (south of the observer) or 0 exactly. A
// body exactly in the zenith or nadir, where the azimuth has no value, gets
// Z = 180 (Zn = 180 at LHA 0). The result is never NaN.
HorizonCoordinates horizonCoordinates(const BodyPosition& body, float ghaAries,
                                      float latitudeDeg, float longitudeDeg);

// The intercept Ho - Hc [deg], positive toward the body: the distance in
// nautical miles, formed in single precision, back in degrees.
float signedIntercept(float hoDeg, float hcDeg);

}  // namespace nav
