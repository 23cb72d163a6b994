// The plotting sheet's plane: positions, crossings and the feet of the
// intercepts in nautical miles east and north of the assumed position, by
// plane sailing about the sheet's middle latitude. Double precision.
#pragma once
#include "sky_view.h"

namespace nav {

// The shortest nautical mile of longitude a plotting sheet takes: that of
// 89.9 deg of latitude, as the fix itself does.
inline constexpr double kMinimumCosLatitude = 0.0017453284;

// The longitude scale of a plotting sheet (plane sailing about a middle
// latitude).
// Given:   middleLatDeg [deg] the sheet's middle latitude
// Returned: cos(middle latitude), never below kMinimumCosLatitude.
double sheetLongitudeScale(double middleLatDeg);

// The latitude [deg] whose cosine is a sheet's longitude scale.
double latitudeOfLongitudeScaleDeg(double cosLatitude);

// Longitude difference lonDeg - fromDeg [deg] brought into -180..180.
double longitudeDifferenceDeg(double lonDeg, double fromDeg);

// Minutes of longitude brought into -180 deg..180 deg (as minutes,
// -10800..10800).
double longitudeMinutesWithinHalfTurn(double minutes);

// The length of a plane offset, sqrt(east^2 + north^2), in its own unit.
double planeLength(PlaneOffset offset);

// A position on a plotting sheet.
// Given:   latDeg, lonDeg              [deg] the position
//          assumedLatDeg, assumedLonDeg [deg] the assumed position, the
//                                      sheet's origin
//          cosLatitude                 the sheet's longitude scale
// Returned: [nmi] east and north of the assumed position (plane sailing: a
//          minute of latitude a mile, a minute of longitude cosLatitude
//          miles).
PlaneOffset sheetMilesOfPosition(double latDeg, double lonDeg, double assumedLatDeg,
                                 double assumedLonDeg, double cosLatitude);

// A crossing of two lines of position on a plotting sheet.
// Given:   latOffsetDeg [deg] northward, lonOffsetDeg [deg] eastward arc along
//          the parallel (fix.h's crossing of two lines)
// Returned: [nmi] east and north of the assumed position.
PlaneOffset crossingMiles(float latOffsetDeg, float lonOffsetDeg);

// The foot of a line of position's intercept, where the line crosses its
// azimuth (the intercept method).
// Given:   interceptDeg [deg] Ho - Hc, positive toward the body
//          znDeg        [deg] the body's true azimuth
// Returned: [nmi] east and north of the assumed position.
PlaneOffset interceptFootMiles(float interceptDeg, float znDeg);

}  // namespace nav
