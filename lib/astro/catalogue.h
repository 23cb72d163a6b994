// What the precession of a catalogue place needs of the place itself, worked
// out once: the right ascension and declination, and the annual rates of
// precession with the sine and cosine of the one and the tangent of the other
// in them. A pass over all the stars for one instant then does only the work
// that depends on the date. Beside them, the brightness of the catalogue's
// stars and of the navigational planets, for pictures that size a mark by it
// and for preferring the brighter of two sights.
#pragma once

#include <array>

#include "bodies.h"
#include "horizon.h"
#include "precession.h"
#include "star_file.h"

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

// All the rows' places of the variant, row n at index n - 1 (the rows past
// the variant's last left empty): what cataloguePlace gives for each, for a
// pass over every star.
using CataloguePlaces = std::array<CataloguePlace, kCatalogueRows>;
const CataloguePlaces& cataloguePlaces(const StarFileVariant& variant);

// SHA [deg, not reduced] and declination [rad] of the place precessed to the
// date t2000 [Julian centuries from J2000.0]: what starPosition gives.
EquatorialPlace precessedPlace(const CataloguePlace& place, float t2000);

// Visual magnitude of catalogue rows 1..290 (row n at index n - 1).
extern const float kStarMagnitudes[kCatalogueRows];

// Visual magnitude of star n (1..290); a number outside the catalogue gives
// 6, a star too faint to matter.
float starMagnitude(BodyNumber n);

// A planet's representative visual magnitude over its cycle: Venus -4.0,
// Mars 0.7, Jupiter -2.2, Saturn 0.7. A fixed value: a planet's brightness
// changes with its distance and phase (Mars from -2.9 to +1.8), which no list
// here computes; it only ranks a planet among the stars.
float typicalPlanetMagnitude(Planet planet);

}  // namespace nav
