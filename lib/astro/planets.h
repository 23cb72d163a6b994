// Apparent geocentric places of Venus, Mars, Jupiter and Saturn by the calculator
// planet theory: mean orbital elements of the date as cubic polynomials in Julian
// centuries from 1900 January 0.5, the periodic perturbations of Venus, Mars,
// Jupiter and Saturn, Kepler's equation, the Sun's place to turn heliocentric
// coordinates geocentric, one light-time correction, nutation in longitude and
// annual aberration.
//
// Precision: the day count and the centuries are double; the element table, the
// elements, the perturbations and every later quantity are single precision. The
// product of the mean motion and the centuries is rounded to single before its
// whole revolutions are removed, which limits the mean longitudes to about 1E-5 of
// a turn; the result agrees with a double-precision evaluation of the same theory
// to about 0.001 deg. Left out: semi-diameter, parallax, phase and magnitude (the
// sight corrections treat a planet like a star).
#pragma once

#include <array>

#include "bodies.h"
#include "horizon.h"

namespace nav {

struct TimeQuantities;

struct PlanetPosition {
  float longitudeDeg = 0;           // [deg] 0..360, apparent geocentric ecliptic longitude
  float latitudeRad = 0;            // [rad] apparent geocentric ecliptic latitude
  float radius = 0;                 // [AU] heliocentric radius vector r (light-time pass)
  float distance = 0;               // [AU] distance from the Earth Delta (light-time pass)
  float heliocentricLongitudeRad = 0;  // [rad] l, not raised when it falls below 0
};

// Arc sine written as arctan(x / (sqrt(1 - x^2) + 9.999999E-21)); finite at x = +-1
// (and beyond, where it gives +-pi/2).
float arcsinSafe(float x);

// x less its whole turns of the double-precision full circle 6.283185308 [rad].
double reduceTurn(double x);

// Apparent geocentric ecliptic place of the planet for the instant of the sight
// (jd of 0 h and t1900 with the time of day). A value that is none of the four
// planets gives a zero record, as does a time that is not finite. The latitude is formed
// from the geometric longitude (the nutation in longitude does not enter it) and,
// near the line Sun-Earth, from the distance projected on the ecliptic, so it
// stays finite and smooth through opposition and conjunction.
// Given:    planet  Venus, Mars, Jupiter or Saturn
//           t       the instant (jd, t1900)
// Returned: apparent ecliptic longitude [deg] and latitude [rad], the radius
//           vector and the distance [AU], the heliocentric longitude [rad].
// Method:   the calculator planet theory: mean elements as polynomials in
//           the centuries from 1900, Kepler's equation (kepler.h), the
//           periodic perturbations of the outer planets by each other, one
//           light-time pass, the Sun by Newcomb's short solar theory (sun.h)
//           and the nutation in longitude (nutation.h).
PlanetPosition planetPosition(Planet planet, const TimeQuantities& t);

// The four planets at one instant (Venus, Mars, Jupiter, Saturn, in the order
// of kPlanets): what planetPosition gives for each, to the bit, with the work
// they share (the elements, the Sun, the nutation) done once.
std::array<PlanetPosition, 4> planetPositions(const TimeQuantities& t);

// The planet as a body for the horizon coordinates, whichever program places
// it (a sight, the chart's mark, a body list): the apparent ecliptic place of
// the instant turned equatorial with the mean obliquity of the date plus the
// nutation in obliquity; no semi-diameter, no parallax.
// Given:    planet, t  as for planetPosition
// Returned: SHA [deg] and declination [rad].
// Method:   the calculator planet theory (planetPosition), turned equatorial
//           by eclipticToEquatorial.
BodyPosition planetBodyPosition(Planet planet, const TimeQuantities& t);

}  // namespace nav
