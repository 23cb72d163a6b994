// Star places for a date: the J2000.0 catalogue place carried to the date by
// linear precession.
#pragma once
#include <cmath>

#include "horizon.h"
#include "star_file.h"

namespace nav {

// Precession of a J2000.0 place to a date: the annual rates of J2000, in right
// ascension 3.0742 s + 1.33589 s sin(ra) tan(dec) and in declination
// 20.0383" cos(ra), times the years from J2000.0 (negative before), in single
// precision. Shared by the catalogue stars and by Polaris's latitude.
struct Precession {
  float rightAscensionSec;  // [s of time]
  float declinationArcsec;     // [arcsec]
};

// Given:   sinRa, cosRa  sine and cosine of the J2000.0 right ascension
//          tanDec       tangent of the J2000.0 declination
//          years        [Julian years] from J2000.0
// Returned: the precession [s of time] in right ascension and [arcsec] in
//          declination over those years.
// Method: linear precession at the annual rates of J2000.
// The same from the sine and cosine of the right ascension and the tangent of
// the declination, for a place whose values are written out once (Polaris).
inline Precession annualPrecessionOf(float sinRa, float cosRa, float tanDec, float years) {
  return Precession{(3.0742f + 1.33589f * sinRa * tanDec) * years, 20.0383f * cosRa * years};
}

// The same from the place itself: raRad, decRad [rad] of J2000.0.
inline Precession annualPrecession(float raRad, float decRad, float years) {
  return annualPrecessionOf(std::sin(raRad), std::cos(raRad), std::tan(decRad), years);
}

// A catalogue star's place for a date.
//
// Given:
//   place  the star's record: J2000.0 right ascension (h m s) and declination
//          (d m s, each part signed)
//   t2000  [Julian centuries] from J2000.0
// Returned:
//   SHA [deg] and declination [rad] of the date.
// Method: linear precession: the J2000.0 catalogue place carried to the date
// with the annual precession in right ascension (3.0742 s + 1.33589 s
// sin(ra) tan(dec)) and in declination (20.0383" cos(ra)), linear in the years.
// Single precision throughout (SHA to about 3e-5 deg). The rates are those of
// J2000 held constant, so the error grows with the square of the years and with
// tan(dec) near the pole; proper motion (up to about 2" a year for the bright
// stars here), nutation and aberration (each up to about 20") are left out.
// SHA is 360 - RA in degrees, not reduced: it may come out at or above 360.
EquatorialPlace starPosition(const StarRecord& place, float t2000);

}  // namespace nav
