/*
 * Widens the single-precision corrections to double, changing signs and merging terms so they
 * simply add, and separately recovers a declination from altitude and azimuth.
 */
#include "sight_working.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nav {

SightWorking sightWorking(const SightCorrections& k, const BodyPosition& body,
                          const HorizonCoordinates& h) {
  SightWorking w;
  w.hsDeg = k.hsDeg;
  w.indexCorrectionDeg = k.icDeg;
  // The correction step holds the dip as a positive amount, so its sign turns here.
  w.dipDeg = -static_cast<double>(k.dipDeg);
  w.refractionDeg = static_cast<double>(k.refractionDeg) + k.airSeaDeg;
  w.semiDiameterDeg = k.semiDiameterDeg;
  w.parallaxDeg = static_cast<double>(k.sunParallaxDeg) + k.moonParallaxDeg;
  w.hoDeg = k.hoDeg;
  w.ghaDeg = h.ghaDeg;
  w.declinationDeg = static_cast<double>(body.declinationRad) * (180.0 / std::numbers::pi);
  w.lhaDeg = h.lhaDeg;
  w.hcDeg = h.hcDeg;
  w.znDeg = h.znDeg;
  // One degree of altitude is 60 nm: 0.1 deg gives 6.
  w.interceptNm = static_cast<double>(signedIntercept(k.hoDeg, h.hcDeg)) * 60.0;
  return w;
}

double declinationFromHorizon(double latDeg, double hcDeg, double znDeg) {
  constexpr double rad = std::numbers::pi / 180.0;
  const double s = std::sin(latDeg * rad) * std::sin(hcDeg * rad) +
                   std::cos(latDeg * rad) * std::cos(hcDeg * rad) * std::cos(znDeg * rad);
  // Rounding can carry the sum just past 1, where asin gives NaN.
  return std::asin(std::clamp(s, -1.0, 1.0)) / rad;
}

}  // namespace nav
