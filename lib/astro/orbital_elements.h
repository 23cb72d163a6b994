// Geocentric places of Venus, Mars, Jupiter and Saturn from a small table of mean
// orbital elements for the epoch 1989 December 31, 0 h GMT (JD 2447891.5): each
// planet and the Earth move on a fixed Keplerian ellipse with constant mean
// motion; one solution of Kepler's equation per body gives the heliocentric
// places, which are turned into a geocentric ecliptic longitude and latitude and
// then into declination and SHA with a fixed obliquity of the ecliptic.
//
// Left out on purpose: every perturbation between the planets, the secular change
// of the elements, precession (the places refer to the equinox of the epoch),
// nutation, aberration, light time, parallax, semi-diameter, phase and magnitude.
// This is the chart and planning theory of the suite; sights of planets are
// reduced with the fuller theory of planets.h.
//
// Precision: single throughout, the day count included. The product of mean
// motion and day count is rounded to single before its whole turns are taken
// off, which keeps the mean motion angles to about 0.0001 deg near 1992 and
// 0.002 deg in the 2040s; the geocentric latitude keeps 0.05" of its formula. The
// day count's last place is 0.7 minutes of time from 2001 to 2012, 1.4 minutes
// to 2034 and 2.8 minutes to 2079. Against the sky the theory itself is far
// coarser: compared with the places of the date of the fuller theory, the
// largest differences are 5' (Venus) to 15' (Jupiter, Saturn) in the early
// 1990s; they grow, mostly with the precession the fixed equinox leaves out
// (50" a year), to about 50' for Venus and Jupiter in the 2040s and 60' to 80'
// for Saturn and Mars.
#pragma once
#include <string>

#include "bodies.h"
#include "horizon.h"
#include "numbers.h"

namespace nav {

// Epoch of the element table: JD of 1989 December 31, 0 h GMT.
inline constexpr double kElementEpochJd = 2447891.5;


// One row of the element table (single precision).
struct PlanetElements {
  float period = 0;               // [years of 365.2422 days] period of revolution
  float longitudeAtEpoch = 0;     // [deg] mean longitude at the epoch
  float perihelionLongitude = 0;  // [deg] longitude of the perihelion
  float eccentricity = 0;         // e
  float semiMajorAxis = 0;        // [AU] a
  float inclination = 0;          // [deg] i, to the ecliptic
  float nodeLongitude = 0;        // [deg] longitude of the ascending node
};

// The Earth on its fixed ellipse.
struct EarthOrbitState {
  float meanMotionAngle = 0;        // [deg] N, 0..360
  float meanAnomaly = 0;            // [rad] M, 0..2pi
  float trueAnomaly = 0;            // [deg] v (negative for an eccentric anomaly beyond pi)
  float heliocentricLongitude = 0;  // [deg] L, 0..360
  float radius = 0;                 // [AU] R
};

// A planet's heliocentric and geocentric place (single precision).
struct PlanetPlace {
  float meanMotionAngle = 0;        // [deg] Np, 0..360
  float meanAnomaly = 0;            // [rad] Mp, 0..2pi
  float trueAnomaly = 0;            // [deg] vp, negative for an eccentric anomaly beyond pi
  float radius = 0;                 // [AU] r
  float heliocentricLongitude = 0;  // [rad] l, not reduced
  float heliocentricLatitude = 0;   // [rad] psi
  float projectedLongitude = 0;     // [deg] l', on the ecliptic, 0..360
  float projectedRadius = 0;        // [AU] r', on the ecliptic
  float geocentricLongitude = 0;    // [deg] lambda, 0..360
  float geocentricLatitude = 0;     // [rad] beta
  float declinationDeg = 0;         // [deg]
  float rightAscension = 0;         // [deg] 0..360
  float shaDeg = 0;                 // [deg] 360 - right ascension
  std::string name;                 // "VENUS", "MARS", "JUPITER" or "SATURN"
};

// The element row of a planet, as stored in the table.
const PlanetElements& planetElements(Planet planet);

// Day count of the elements for a 0 h Julian day and a GMT of day in hours:
// jd - 2447891.5 + hours / 24, in single precision. A count beyond the range of
// single precision is an infinity (whose places are zero records).
float elementDays(double jd, float hours);

// The Earth's place for day count D. A day count that is not finite gives a zero
// record; any finite one, however far from the epoch, gives angles in range.
EarthOrbitState earthOrbit(float days);

// Heliocentric and geocentric place of a planet for day count D, with
// declination and SHA for the fixed obliquity. The geocentric latitude stays
// finite and continuous through heliocentric conjunction and opposition. A day
// count that is not finite gives a zero record carrying the name; any finite
// one gives a finite place (of no meaning far outside the decades around the
// epoch).
PlanetPlace planetFromElements(float days, Planet planet);

// Geocentric ecliptic latitude [rad] of a planet from its place projected on the
// ecliptic (longitude l' [deg], radius r' [AU]), its heliocentric latitude psi
// [rad], its geocentric longitude lambda [deg] and the Earth's heliocentric
// longitude L [deg] and radius R [AU]: arctan(r' tan psi sin(lambda - l') /
// (R sin(l' - L))). Where l' nears L or L + 180 (heliocentric conjunction and
// opposition) that quotient loses its digits and finally has no value; there
// the latitude is its limit, arctan(r' tan psi / rho) with the projected
// geocentric distance rho = sqrt(r'^2 + R^2 - 2 r' R cos(l' - L)).
float geocentricEclipticLatitude(float lonProjDeg, float radiusProj, float psiRad,
                                 float lambdaDeg, float earthLonDeg, float earthRadius);

// The place as a body for the horizon coordinates: SHA, declination [rad]; no
// semi-diameter, no parallax.
BodyPosition planetBodyPosition(const PlanetPlace& place);

}  // namespace nav
