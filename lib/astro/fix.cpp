#include "fix.h"

#include <cmath>
#include <numbers>

#include "numbers.h"

namespace nav {

namespace {

// Below this |sin(Zi - Zj)| two lines are parallel within the rounding of
// single precision (sin of 180 deg computed in single is about -8.7e-8).
constexpr float kParallelLimit = 1e-6f;

// Near a pole the parallels shrink to nothing: the cosine of the latitude is
// held at that of 89.9 deg, so a longitude stays finite there.
constexpr float kMinimumCosLatitude = 0.0017453284f;

}  // namespace

bool isEmptySlot(const LineOfPosition& line) {
  return line.bodyName.empty() && line.interceptDeg == 0.0f && line.znDeg == 0.0f;
}

PairCrossing crossLines(const LineOfPosition& i, const LineOfPosition& j) {
  PairCrossing out;
  if (isEmptySlot(i) || isEmptySlot(j)) {
    out.status = PairStatus::EmptySlot;
    return out;
  }
  const float d = std::sin((i.znDeg - j.znDeg) / kDegPerRad);
  if (!(std::fabs(d) >= kParallelLimit)) {
    out.status = PairStatus::Parallel;
    return out;
  }
  const float zi = i.znDeg / kDegPerRad;  // [rad]
  const float zj = j.znDeg / kDegPerRad;  // [rad]
  const float lat = (j.interceptDeg * std::sin(zi) - i.interceptDeg * std::sin(zj)) / d;
  const float lon = (i.interceptDeg * std::cos(zj) - j.interceptDeg * std::cos(zi)) / d;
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
  const float latOffset = (p[0].latOffsetDeg + p[1].latOffsetDeg + p[2].latOffsetDeg) / count;
  const float lonOffset = (p[0].lonOffsetDeg + p[1].lonOffsetDeg + p[2].lonOffsetDeg) / count;
  const float lat = assumedLatDeg + latOffset;
  // The eastward offset is an arc along the parallel: degrees of longitude are
  // that many times shorter by the cosine of the latitude, taken midway
  // between the assumed and the computed latitude (plane sailing).
  const float cosMiddle =
      std::fmax(std::cos((assumedLatDeg + latOffset / 2.0f) / kDegPerRad), kMinimumCosLatitude);
  float lon = assumedLonDeg + lonOffset / cosMiddle;
  if (!std::isfinite(lat) || !std::isfinite(lon)) return false;
  // Back onto the globe across the date line: -180 < longitude <= 180.
  if (lon > 180.0f || lon <= -180.0f) {
    lon = static_cast<float>(std::remainder(static_cast<double>(lon), 360.0));
    if (lon <= -180.0f) lon += 360.0f;
  }
  latDeg = lat;
  lonDeg = lon;
  return true;
}

namespace {

// The GMT instants [d] of the first and last designated line whose instant is known.
struct PlacedSpan {
  bool any = false;
  double earliest = 0, latest = 0;
};
PlacedSpan placedSpan(const FixState& state) {
  PlacedSpan span;
  for (std::size_t k = 0; k < 3; ++k) {
    if (!state.placedKnown[k] || isEmptySlot(state.slots[k])) continue;
    const double jd = state.placed[k].gmtJulianDay;
    if (!span.any || jd < span.earliest) span.earliest = jd;
    if (!span.any || jd > span.latest) span.latest = jd;
    span.any = true;
  }
  return span;
}

}  // namespace

bool linesTakenApart(const FixState& state) {
  const PlacedSpan span = placedSpan(state);
  return span.any && span.latest - span.earliest > kSimultaneousSightsDays;
}

bool crossFromOwnPlaces(const FixState& state, float assumedLatDeg, float assumedLonDeg) {
  bool apart = state.running;
  for (std::size_t k = 0; k < 3; ++k) {
    if (isEmptySlot(state.slots[k])) continue;
    if (!state.placedKnown[k]) return false;
    const PositionLine& line = state.placed[k];
    if (line.assumedLatDeg != static_cast<double>(assumedLatDeg) ||
        line.assumedLonDeg != static_cast<double>(assumedLonDeg))
      apart = true;
  }
  return apart;
}

void setRun(FixState& state, bool moved, double courseDeg, double speedKn) {
  state.running = moved && speedKn > 0.0;
  state.runCourseDeg = moved ? courseDeg : 0.0;
  state.runSpeedKn = moved ? speedKn : 0.0;
  const double latest = placedSpan(state).latest;
  state.fixJulianDay = latest;
  for (std::size_t k = 0; k < 3; ++k)
    state.advanced[k] = advanceLineOfPosition(state.placed[k], state.runCourseDeg,
                                              state.runSpeedKn, latest);
}

PairCrossing crossPlacedLines(const FixState& state, int i, int j, float assumedLatDeg,
                              float assumedLonDeg) {
  PairCrossing out;
  const auto si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j);
  if (isEmptySlot(state.slots[si]) || isEmptySlot(state.slots[sj])) {
    out.status = PairStatus::EmptySlot;
    return out;
  }
  const LineCrossing x = crossPositionLines(state.advanced[si], state.advanced[sj],
                                            assumedLatDeg, assumedLonDeg);
  if (x.status == LineFixStatus::Parallel) {
    out.status = PairStatus::Parallel;
    return out;
  }
  const float lat = static_cast<float>(x.onPlane.northNm / 60.0);
  const float lon = static_cast<float>(x.onPlane.eastNm / 60.0);
  if (x.status != LineFixStatus::Fixed || !std::isfinite(lat) || !std::isfinite(lon)) {
    out.status = PairStatus::OutOfRange;
    return out;
  }
  out.result = PairResult{lat, lon, 1.0f};
  return out;
}

FixQuality fixQuality(const FixState& state, bool ownPlaces, float assumedLatDeg,
                      float assumedLonDeg) {
  FixQuality q;
  for (const LineOfPosition& slot : state.slots)
    if (isEmptySlot(slot)) return q;
  const auto& p = state.pairs;
  if (p[0].count > 0 && p[1].count > 0 && p[2].count > 0) {
    // Offsets in degrees of arc both ways: a minute is a mile.
    auto apart = [](const PairResult& a, const PairResult& b) {
      return std::hypot(static_cast<double>(a.latOffsetDeg - b.latOffsetDeg),
                        static_cast<double>(a.lonOffsetDeg - b.lonOffsetDeg)) * 60.0;
    };
    const double size = std::fmax(apart(p[0], p[1]), std::fmax(apart(p[0], p[2]), apart(p[1], p[2])));
    if (std::isfinite(size)) {
      q.cockedHat = true;
      q.cockedHatNm = static_cast<float>(size);
    }
  }
  std::array<PositionLine, 3> lines{};
  for (std::size_t k = 0; k < 3; ++k) {
    if (ownPlaces) {
      lines[k] = state.advanced[k];
    } else {
      lines[k] = PositionLine{0.0, assumedLatDeg, assumedLonDeg, state.slots[k].znDeg,
                              static_cast<double>(state.slots[k].interceptDeg) * 60.0};
    }
  }
  const LeastSquaresFix ls = leastSquaresFix(lines, assumedLatDeg, assumedLonDeg);
  if (ls.status == LineFixStatus::Fixed) {
    q.leastSquares = true;
    q.latDeg = static_cast<float>(ls.latDeg);
    q.lonDeg = static_cast<float>(ls.lonDeg);
  }
  // Two lines within 30 deg of parallel: |sin| of the angle between their
  // azimuths below one half.
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = i + 1; j < 3; ++j)
      if (std::fabs(std::sin((static_cast<double>(lines[i].znDeg) - lines[j].znDeg) *
                             std::numbers::pi / 180.0)) < 0.5)
        q.poorAngles = true;
  return q;
}

}  // namespace nav
