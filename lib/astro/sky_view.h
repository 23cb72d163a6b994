// Plane geometry of the pictures: a bearing as its east and north parts and a
// body at (Hc, Zn) on a zenith-centred view of the sky (plotting_geometry.h
// builds the plotting sheet on the same offsets). Double precision throughout.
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

}  // namespace nav
