// Kepler's equation by Newton's method, single precision.
#include "kepler.h"

#include <cmath>

#include "numbers.h"

namespace nav {

namespace {

// Newton's step needs a handful of rounds for e < 0.1; the cap only keeps a
// meaningless input (e >= 1, not a number) from looping for ever.
constexpr int kKeplerRoundsMax = 100;

}  // namespace

// Eccentric anomaly E by Newton's method on E - e sin E = M0 (M0 = M reduced
// to 0..2pi), stopped when the residual is below 1e-6 rad; true anomaly
// nu = 2 atan(sqrt((1 + e) / (1 - e)) tan(E / 2)), negative for E beyond pi.
KeplerSolution solveKepler(float meanAnomalyRad, float eccentricity) {
  const float e = eccentricity;
  const float m0 = meanAnomalyRad -
                   static_cast<float>(floorInt(meanAnomalyRad / kFullCircleRad)) * kFullCircleRad;
  float ea = m0;
  for (int round = 0; round < kKeplerRoundsMax; ++round) {
    const float f = ea - e * std::sin(ea) - m0;
    if (std::fabs(f) < 0.000001f) break;
    ea = ea - f / (1.0f - e * std::cos(ea));
  }
  KeplerSolution k;
  k.eccentricAnomalyRad = ea;
  k.trueAnomalyRad = 2.0f * std::atan(std::sqrt((1.0f + e) / (1.0f - e)) * std::tan(ea / 2.0f));
  return k;
}

}  // namespace nav
