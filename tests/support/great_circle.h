// The great-circle distance between two places, for tests that measure a fix
// from the true position.
#pragma once
#include <cmath>
#include <numbers>

namespace nav {

// [nm] between (lat1, lon1) and (lat2, lon2) [deg].
inline double greatCircleNm(double lat1, double lon1, double lat2, double lon2) {
  constexpr double rad = std::numbers::pi / 180.0;
  const double c = std::sin(lat1 * rad) * std::sin(lat2 * rad) +
                   std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::cos((lon2 - lon1) * rad);
  return std::acos(std::fmin(1.0, std::fmax(-1.0, c))) / rad * 60.0;
}

}  // namespace nav
