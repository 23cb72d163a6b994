// Plane geometry of the pictures: a bearing as its east and north parts, a
// body at (Hc, Zn) on a zenith-centred view of the sky, and positions on a
// plotting sheet in nautical miles from the assumed position. Double
// precision throughout.
#pragma once

namespace nav {

// Degrees to radians in double precision, as the pictures take it.
inline constexpr double kPictureRadPerDeg = 3.14159265358979323846 / 180.0;

// East and north parts on a plane; their unit is the caller's (pixels, nautical
// miles, or none for a unit bearing).
struct PlaneOffset {
  double east = 0;
  double north = 0;
};

// The unit vector of a bearing.
// Given:   znDeg [deg] true bearing, clockwise from north
// Returned: {sin Zn, cos Zn} (east, north).
PlaneOffset bearingUnit(double znDeg);

// A distance laid off along a bearing.
// Given:   distance (any unit), znDeg [deg] true bearing
// Returned: {distance sin Zn, distance cos Zn} (east, north), in the unit of
//          the distance.
PlaneOffset alongBearing(double distance, double znDeg);

// A body's point on a zenith-centred view of the sky (azimuthal equidistant
// projection about the zenith: zenith at the centre, horizon on the rim, the
// distance from the centre proportional to the zenith distance).
// Given:   rimRadius  radius of the horizon circle (any unit, e.g. pixels)
//          hcDeg      [deg] altitude
//          znDeg      [deg] true azimuth
// Returned: the point's east and north offsets from the centre, in the unit
//          of rimRadius.
PlaneOffset skyViewOffset(double rimRadius, float hcDeg, float znDeg);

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
