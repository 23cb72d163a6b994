// The short nutation series, single precision.
#include "nutation.h"

#include <cmath>

#include "numbers.h"

namespace nav {

namespace {

// Fraction of a revolution count already rounded to single: x - floor(x).
float fractionOfTurn(float revolutions) {
  return static_cast<float>(revolutions - floorInt(revolutions));
}

}  // namespace

// Nutation from the Sun's mean longitude and the Moon's node, two terms each;
// T0 counted in single precision from 1900 January 0.5 to 0 h of the date.
Nutation nutation(double jd) {
  const float t0 = static_cast<float>((jd - 2415020.0) / 36525.0);
  Nutation n;
  float l = 279.6967f + 360.0f * fractionOfTurn(100.002136f * t0);
  l = reduceAngle(l, 360.0f, RangePolicy::ZeroToTurnInclusive);
  float node = 259.1833f - 360.0f * fractionOfTurn(5.372617f * t0);
  node = reduceAngle(node, 360.0f, RangePolicy::ZeroToTurnInclusive);
  n.meanLongitudeSunDeg = l;
  n.nodeDeg = node;
  const float nodeRad = node / kDegPerRad;
  const float twoL = 2.0f * l / kDegPerRad;
  n.deltaPsiDeg = (-17.2f * std::sin(nodeRad) - 1.3f * std::sin(twoL)) / 3600.0f;
  n.deltaEpsDeg = (9.2f * std::cos(nodeRad) + 0.5f * std::cos(twoL)) / 3600.0f;
  return n;
}

}  // namespace nav
