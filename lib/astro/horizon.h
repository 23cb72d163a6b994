// The place of a body for the instant of a sight, its conversion from ecliptic to
// equatorial coordinates, and the computed altitude Hc and true azimuth Zn seen
// from the assumed position.
#pragma once
#include <optional>

#include "numbers.h"

namespace nav {

// A body's place on the celestial sphere for the instant of a sight.
struct EquatorialPlace {
  float shaDeg = 0;          // [deg] sidereal hour angle: 0..360 from the ecliptic; a
                             // star's precessed place is not reduced
  float declinationRad = 0;  // [rad] north positive
};

struct BodyPosition {
  float shaDeg = 0;                 // [deg] sidereal hour angle; may lie outside 0..360
  float declinationRad = 0;         // [rad] north positive
  float semiDiameterDeg = 0;        // [deg] Sun and Moon; 0 for stars and planets
  float horizontalParallaxDeg = 0;  // [deg] Moon only
};

// A body at the place, with no semi-diameter and no parallax (a star or a planet).
inline BodyPosition bodyAt(const EquatorialPlace& place) {
  return BodyPosition{.shaDeg = place.shaDeg, .declinationRad = place.declinationRad};
}

struct HorizonCoordinates {
  float ghaDeg = 0;  // [deg] 0..360
  float lhaDeg = 0;  // [deg] 0..360
  float hcDeg = 0;   // [deg] computed altitude, negative below the horizon
  float zDeg = 0;    // [deg] azimuth angle 0..180
  float znDeg = 0;   // [deg] true azimuth 0..360 (360 can occur)
};

// Ecliptic longitude [deg] and latitude [rad] to declination and SHA with the mean
// obliquity of the date (jd of 0 h) plus a nutation in obliquity [deg].
// Given:    longitudeDeg [deg], latitudeRad [rad]  ecliptic place
//           jd            Julian day of 0 h of the date
//           deltaEpsDeg   [deg] nutation in obliquity (0 for the mean equator)
// Returned: SHA [deg, 0..360] and declination [rad].
// Method:   the rotation about the equinox by the obliquity, the mean
//           obliquity by Lieske's IAU 1976 cubic (23.43929167 deg less
//           46.815" T + 0.0006" T^2 - 0.00181" T^3, T in centuries from
//           JD 2451544.0); single precision.
EquatorialPlace eclipticToEquatorial(float longitudeDeg, float latitudeRad, double jd,
                                     float deltaEpsDeg);

// The same conversion with a given obliquity of the ecliptic [rad].
EquatorialPlace eclipticToEquatorialAt(float longitudeDeg, float latitudeRad, float obliquityRad);

// The fixed obliquity of the ecliptic of the shorter theories (the search's
// planets, the planner's Moon for its rising, setting and phase): no change
// with the date and no nutation.
inline constexpr float kFixedObliquityDeg = 23.441884f;
inline constexpr float kFixedObliquityRad = kFixedObliquityDeg / kDegPerRad;

// What Hc and Zn need of the assumed position and the instant, the same for
// every body: worked out once when many bodies are reduced for one sight.
struct ObserverFrame {
  float ghaAriesDeg = 0;      // [deg] hour angle of Aries
  float longitudeDeg = 0;     // [deg] assumed longitude, west negative
  double sinLatitude = 0;  // sine and cosine of the assumed latitude, taken of
  double cosLatitude = 0;  // its value in radians rounded to single
  double latitudeDeg = 0;  // [deg] assumed latitude, north positive
};

// The frame of the hour angle of Aries [deg] and the assumed latitude and
// longitude [deg, west negative].
ObserverFrame observerFrame(float ghaAriesDeg, float latitudeDeg, float longitudeDeg);

// Hc and Zn of a body seen from the frame's position at its instant.
// Altitude and azimuth cosine are formed in double from the single inputs, so a
// body on the meridian gives Z = 180 (south of the observer) or 0 exactly. A
// body exactly in the zenith or nadir, where the azimuth has no value, gets
// Z = 180 (Zn = 180 at LHA 0). The result is never NaN.
HorizonCoordinates horizonCoordinates(const BodyPosition& body, const ObserverFrame& frame);

// The same from the hour angle of Aries [deg] and the assumed latitude and
// longitude [deg, west negative], for a single body.
// Given:    body          SHA [deg] and declination [rad]
//           ghaAries      [deg] Greenwich hour angle of Aries
//           latitudeDeg, longitudeDeg  [deg] assumed position, west negative
// Returned: GHA, LHA, Hc, Z and Zn [deg].
// Method:   the navigational triangle: sin Hc = sin lat sin dec +
//           cos lat cos dec cos LHA, the azimuth angle Z from its cosine,
//           Zn from Z by the side of the meridian.
HorizonCoordinates horizonCoordinates(const BodyPosition& body, float ghaAriesDeg,
                                      float latitudeDeg, float longitudeDeg);

// The lowest altitude that a pass over many bodies keeps, with the sine of an
// altitude a little under it: a body whose sine of the altitude is below that
// is surely under the floor, and its altitude need not be worked out. A pass
// that wants only altitudes near one value also gives the sine of an altitude
// a little over the highest it wants.
// The same bounds in degrees pass over a body whose altitude cannot reach the
// floor (or stays above the ceiling) at any hour angle, by its declination
// alone, before any of its trigonometry.
struct AltitudeFloor {
  float degrees = 0;            // [deg] bodies at or above it are kept
  double surelyBelowSine = -2;  // -2: no sine is surely below (floor at the nadir)
  double surelyAboveSine = 2;   // 2: none is surely above (no ceiling)
  double surelyBelowDeg = -180;  // [deg] -180: no altitude is surely below
  double surelyAboveDeg = 180;   // [deg] 180: none is surely above
};

AltitudeFloor altitudeFloor(float degrees);

// The floor [deg] for a pass that looks only at altitudes from lowDeg to
// highDeg [deg]: a body surely outside them (by the sine of its altitude, with
// a margin far beyond any rounding) is passed over before its altitude is
// worked out; one at or above the floor and not surely outside is kept, so the
// caller still compares the altitudes themselves.
AltitudeFloor altitudeWindow(float floorDeg, float lowDeg, float highDeg);

// The altitude of one body of a pass, with what its azimuth needs.
struct HorizonAltitude {
  HorizonCoordinates h;  // gha, lha and hc; z and zn not yet
  double sinDec = 0;
  double sinHc = 0;  // clamped to -1..+1
  double hcRad = 0;
};

// The hour angles and the altitude of a body seen from the frame, or nothing
// for a body under the floor (or surely outside its window). A body whose
// upper culmination (90 - |lat - dec|) is surely under the floor, or whose
// lower culmination (|lat + dec| - 90) is surely over the ceiling, is passed
// over before its hour angles and its altitude are worked out.
std::optional<HorizonAltitude> horizonAltitudeAbove(const BodyPosition& body,
                                                    const ObserverFrame& frame,
                                                    const AltitudeFloor& floor);

// The azimuth angle and true azimuth after the altitude: the coordinates that
// horizonCoordinates gives for the body, to the bit.
HorizonCoordinates withAzimuth(const HorizonAltitude& altitude, const ObserverFrame& frame);

// Hc and Zn from the frame for a pass over many bodies that keeps only those
// at or above the floor: a body below it gives nothing, and its azimuth (and,
// well below, its altitude) is not worked out; any other body gets the same
// coordinates as horizonCoordinates gives, to the bit.
std::optional<HorizonCoordinates> horizonCoordinatesAbove(const BodyPosition& body,
                                                          const ObserverFrame& frame,
                                                          const AltitudeFloor& floor);

// The intercept Ho - Hc [deg], positive toward the body: the distance in
// nautical miles, formed in single precision, back in degrees.
float signedIntercept(float hoDeg, float hcDeg);

}  // namespace nav
