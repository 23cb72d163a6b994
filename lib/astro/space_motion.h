// The space motion of the catalogue's stars: each row's Hipparcos place at
// J2000.0, proper motion and parallax, for carrying a star to the date with
// the full precession-nutation.
#pragma once
#include "bodies.h"

namespace nav {

struct StarSpaceMotion {
  double raDeg = 0;            // [deg] ICRS right ascension at J2000.0 (TT)
  double decDeg = 0;           // [deg] ICRS declination at J2000.0
  double pmRaCosDecMasYr = 0;  // [mas/yr] proper motion in right ascension times cos(dec)
  double pmDecMasYr = 0;       // [mas/yr] proper motion in declination
  double parallaxMas = 0;      // [mas] as the catalogue gives it; negative for a few poor pairs
};

// Rows 1..290 of the catalogue at [0..289].
extern const StarSpaceMotion kStarSpaceMotion[kCatalogueRows];

}  // namespace nav
