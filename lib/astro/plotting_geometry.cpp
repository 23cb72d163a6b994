// The plotting sheet's plane by plane sailing.
#include "plotting_geometry.h"

#include <cmath>

namespace nav {

double sheetLongitudeScale(double middleLatDeg) {
  // The floor also catches a NaN latitude, because fmax returns its other argument.
  return std::fmax(std::cos(middleLatDeg * kPictureRadPerDeg), kMinimumCosLatitude);
}

double latitudeOfLongitudeScaleDeg(double cosLatitude) {
  // acos loses the hemisphere: a scale made from -40 deg comes back as +40.
  return std::acos(cosLatitude) / kPictureRadPerDeg;
}

double longitudeDifferenceDeg(double lonDeg, double fromDeg) {
  // remainder drops the nearest whole number of turns, so 179 - (-179) = 358 becomes -2.
  return std::remainder(lonDeg - fromDeg, 360.0);
}

double longitudeMinutesWithinHalfTurn(double minutes) { return std::remainder(minutes, 360.0 * 60.0); }

double planeLength(PlaneOffset offset) { return std::hypot(offset.east, offset.north); }

PlaneOffset sheetMilesOfPosition(double latDeg, double lonDeg, double assumedLatDeg,
                                 double assumedLonDeg, double cosLatitude) {
  // Wrapping comes before scaling, so a sheet across the 180 deg meridian keeps short eastings.
  return {longitudeDifferenceDeg(lonDeg, assumedLonDeg) * 60.0 * cosLatitude,
          (latDeg - assumedLatDeg) * 60.0};
}

PlaneOffset crossingMiles(float latOffsetDeg, float lonOffsetDeg) {
  // No cosLatitude factor here: the longitude offset is already arc along the parallel.
  return {static_cast<double>(lonOffsetDeg) * 60.0, static_cast<double>(latOffsetDeg) * 60.0};
}

PlaneOffset interceptFootMiles(float interceptDeg, float znDeg) {
  return alongBearing(static_cast<double>(interceptDeg) * 60.0, static_cast<double>(znDeg));
}

}  // namespace nav
