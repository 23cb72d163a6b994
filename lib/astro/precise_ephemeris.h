// Almanac-grade places: the apparent geocentric place of the Sun, the Moon, the
// four planets and the catalogue's stars on the true equator and equinox of
// the date, and the Greenwich apparent sidereal time, for a GMT taken as UT1.
#pragma once
#include <erfa.h>

#include "bodies.h"
#include "horizon.h"

namespace nav {

// What every place of one instant shares, worked out once for a pass over
// many bodies.
struct PreciseFrame {
  double ut1Jd = 0;          // Julian day (UT1), time of day included
  double ttJd = 0;           // the same in terrestrial time
  double deltaTSeconds = 0;  // [s] TT - UT1
  double equationOfOriginsRad = 0;  // [rad] ERA - GAST
  float ghaAriesDeg = 0;     // [deg] Greenwich apparent sidereal time x 15, 0..360
  eraASTROM astrom{};        // the star-independent parameters of the reduction
};

// The frame of an instant given as a Julian day of UT1.
// Method: TT = UT1 + Delta T from the observed table (and its forecast); the
// IAU 2006/2000A precession-nutation, the Earth's barycentric position and
// velocity, and the equation of the origins by liberfa (eraApci13); GAST as
// the Earth rotation angle less the equation of the origins.
PreciseFrame preciseFrame(double ut1Jd);

// Apparent places (SHA from the true equinox [deg, 0..360), declination [rad]).
// The Sun: liberfa's Earth ephemeris, with annual aberration.
EquatorialPlace preciseSunPlace(const PreciseFrame& frame);
// The Moon: the ELP 2000-82B lunar theory (libnova), at the time the light left
// it; the Earth's own motion then cancels from light time and aberration.
EquatorialPlace preciseMoonPlace(const PreciseFrame& frame);
// A planet: VSOP87 (libnova) with light time, light bending by the Sun and
// annual aberration.
EquatorialPlace precisePlanetPlace(Planet planet, const PreciseFrame& frame);
// A catalogue star (row 1..290): its Hipparcos place, proper motion and
// parallax carried to the date, light bending and aberration (eraAtciq).
EquatorialPlace preciseStarPlace(int row, const PreciseFrame& frame);

// The SHA of a right ascension on the CIO-based (intermediate) frame, from
// the true equinox: 360 - (RA - equation of the origins), in 0..360.
float shaFromIntermediate(double intermediateRaRad, const PreciseFrame& frame);

}  // namespace nav
