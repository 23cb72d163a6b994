// What the precession of a catalogue place needs of the place itself, worked
// out once: the right ascension and declination, and the annual rates of
// precession with the sine and cosine of the one and the tangent of the other
// in them. A pass over all the stars for one instant then does only the work
// that depends on the date.
#pragma once

#include "bodies.h"
#include "horizon.h"
#include "stars.h"

namespace nav {

// The J2000.0 place of one star with its annual precession (single
// precision, each value rounded as the precession of the date forms it).
struct CataloguePlace {
  float raHours = 0;  // [h] right ascension, as radians x 57.29578 / 15
  float decDeg = 0;   // [deg] declination, as radians x 57.29578
  Precession annualRate;  // [s of time, arcsec] a year: 3.0742 + 1.33589 sin(ra)
                          // tan(dec), 20.0383 cos(ra)
};

// The place of a record (hours, minutes, seconds of right ascension and the
// signed degrees, minutes, seconds of declination, each to radians).
CataloguePlace cataloguePlaceOf(const StarRecord& record);

// The place of catalogue row n (1..variant.rows) as this program's copy holds
// it, worked out on the first call for the variant's catalogue and kept for
// the life of the process. The same values, to the bit, as cataloguePlaceOf
// gives for the record the program writes for star n. Throws std::out_of_range
// for a number outside the variant's rows.
const CataloguePlace& cataloguePlace(const StarFileVariant& variant, BodyNumber n);

// SHA [deg, not reduced] and declination [rad] of the place precessed to the
// date t2000 [Julian centuries from J2000.0]: what starPosition gives.
EquatorialPlace precessedPlace(const CataloguePlace& place, float t2000);

}  // namespace nav
