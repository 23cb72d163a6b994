// Ecliptic to equatorial coordinates, the hour angles, the computed altitude and
// azimuth from the assumed position, and the result and intercept lines.
#include "horizon.h"

#include <cmath>

#include "numbers.h"

namespace nav {

// Mean obliquity of the date (a cubic in centuries counted from JD 2451544.0,
// one day before J2000.0) plus the nutation in obliquity; single precision.
// No aberration or nutation in longitude is applied here: the caller includes
// them in the longitude if the theory of the body calls for it.
EquatorialPlace eclipticToEquatorial(float longitudeDeg, float latitudeRad, double jd,
                                     float deltaEpsDeg) {
  const float tc = static_cast<float>((jd - 2451544.0) / 36525.0);
  const float e = tc * (46.815f + tc * (0.0006f - 0.00181f * tc)) / 3600.0f;
  const float eps = (23.43929167f - e + deltaEpsDeg) / kDegPerRad;
  const float lambda = longitudeDeg / kDegPerRad;
  const float beta = latitudeRad;

  EquatorialPlace p;
  float sinDec = std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda);
  if (sinDec > 1.0f) sinDec = 1.0f;
  if (sinDec < -1.0f) sinDec = -1.0f;
  p.declination = std::asin(sinDec);

  const float y = std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps);
  const float x = std::cos(lambda);
  // x = 0 (longitude 90 or 270): the arc tangent of +-infinity, 90 or 270.
  float alpha = std::atan(y / x) * kDegPerRad;
  if (x < 0.0f) alpha += 180.0f;
  if (std::isfinite(alpha)) {
    while (alpha > 360.0f) alpha -= 360.0f;
    while (alpha < 0.0f) alpha += 360.0f;
  } else {
    alpha = 0.0f;
  }
  p.sha = 360.0f - alpha;
  return p;
}

}  // namespace nav
