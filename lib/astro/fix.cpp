#include "fix.h"

#include <cmath>

#include "numbers.h"

namespace nav {

namespace {

// Below this |sin(Zi - Zj)| two lines are parallel within the rounding of
// single precision (sin of 180 deg computed in single is about -8.7e-8).
constexpr float kParallelLimit = 1e-6f;

}  // namespace

bool isEmptySlot(const LineOfPosition& line) {
  return line.bodyName.empty() && line.intercept == 0.0f && line.zn == 0.0f;
}

PairCrossing crossLines(const LineOfPosition& i, const LineOfPosition& j) {
  PairCrossing out;
  if (isEmptySlot(i) || isEmptySlot(j)) {
    out.status = PairStatus::EmptySlot;
    return out;
  }
  const float d = std::sin((i.zn - j.zn) / kDegPerRad);
  if (!(std::fabs(d) >= kParallelLimit)) {
    out.status = PairStatus::Parallel;
    return out;
  }
  const float zi = i.zn / kDegPerRad;  // [rad]
  const float zj = j.zn / kDegPerRad;  // [rad]
  const float lat = (j.intercept * std::sin(zi) - i.intercept * std::sin(zj)) / d;
  const float lon = (i.intercept * std::cos(zj) - j.intercept * std::cos(zi)) / d;
  if (!std::isfinite(lat) || !std::isfinite(lon)) {
    out.status = PairStatus::OutOfRange;
    return out;
  }
  out.result = PairResult{lat, lon, 1.0f};
  return out;
}

bool fixPosition(const FixState& state, float assumedLatDeg, float assumedLonDeg,
                 float& latDeg, float& lonDeg) {
  const auto& p = state.pairs;
  const float count = p[0].count + p[1].count + p[2].count;
  if (!(count > 0.0f)) return false;
  const float lat = assumedLatDeg + (p[0].latOffset + p[1].latOffset + p[2].latOffset) / count;
  const float lon = assumedLonDeg + (p[0].lonOffset + p[1].lonOffset + p[2].lonOffset) / count;
  if (!std::isfinite(lat) || !std::isfinite(lon)) return false;
  latDeg = lat;
  lonDeg = lon;
  return true;
}

}  // namespace nav
