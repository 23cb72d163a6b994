// The precession of a J2000.0 place to a date at the annual rates of J2000:
// the rates alone, shared by the catalogue's places, the stars of a date and
// Polaris's latitude.
#pragma once
#include <cmath>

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

}  // namespace nav
