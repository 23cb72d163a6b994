// Star places for a date: the J2000.0 catalogue place carried to the date by
// linear precession.
#pragma once
#include "horizon.h"
#include "precession.h"
#include "star_file.h"

namespace nav {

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
