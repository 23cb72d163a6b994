// Plane geometry of the sky view.
#include "sky_view.h"

#include <cmath>

namespace nav {

PlaneOffset bearingUnit(double znDeg) {
  const double z = znDeg * kPictureRadPerDeg;
  // Sine is east because bearings start at north.
  return {std::sin(z), std::cos(z)};
}

PlaneOffset alongBearing(double distance, double znDeg) {
  const double z = znDeg * kPictureRadPerDeg;
  return {distance * std::sin(z), distance * std::cos(z)};
}

PlaneOffset skyViewOffset(double rimRadius, float hcDeg, float znDeg) {
  // An altitude of 30 deg lands at two thirds of the rim radius; one below the horizon falls
  // outside it, unclamped.
  const double r = rimRadius * (90.0 - static_cast<double>(hcDeg)) / 90.0;
  return alongBearing(r, static_cast<double>(znDeg));
}

}  // namespace nav
