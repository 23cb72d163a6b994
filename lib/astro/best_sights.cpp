/*
 * Chooses the bodies for a fix by trying every set. bestSightSet gathers the indices of the bodies
 * that pass qualifiesForFix, and Search walks recursively through their combinations of the wanted
 * size, scoring each full one by the evenness of its azimuths and then by its brightness. Search
 * only refers to the two lists, so both must outlive it.
 */
#include "best_sights.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nav {

namespace {

// What decides between two sets, in order.
struct SetScore {
  // Rounding lets near-equal spreads tie, so that brightness decides: 4.6 and 5.4 deg both count
  // as 5.
  long spreadWholeDeg = 0;  // spread error rounded to whole degrees
  float magnitudeSum = 0;
  float spreadDeg = 0;

  bool betterThan(const SetScore& o) const {
    if (spreadWholeDeg != o.spreadWholeDeg) return spreadWholeDeg < o.spreadWholeDeg;
    if (magnitudeSum != o.magnitudeSum) return magnitudeSum < o.magnitudeSum;
    return spreadDeg < o.spreadDeg;
  }
};

struct Search {
  const std::vector<SightCandidate>& bodies;
  const std::vector<int>& qualified;
  int size;
  std::vector<int> current;
  std::vector<int> best;
  SetScore bestScore;
  std::vector<float> znDeg;

  void score() {
    znDeg.clear();
    float magnitudes = 0;
    for (int i : current) {
      znDeg.push_back(bodies[static_cast<std::size_t>(i)].znDeg);
      magnitudes += bodies[static_cast<std::size_t>(i)].magnitude;
    }
    const float spread = azimuthSpreadErrorDeg(znDeg);
    const SetScore s{std::lround(spread), magnitudes, spread};
    // Sets are tried in list order, so the first of equal sets stays.
    if (best.empty() || s.betterThan(bestScore)) {
      best = current;
      bestScore = s;
    }
  }

  void choose(std::size_t from) {
    if (static_cast<int>(current.size()) == size) {
      score();
      return;
    }
    for (std::size_t k = from; k < qualified.size(); ++k) {
      current.push_back(qualified[k]);
      // Going on from k + 1 tries each combination once, with its indices increasing: 0 1 2, then
      // 0 1 3.
      choose(k + 1);
      current.pop_back();
    }
  }
};

}  // namespace

bool qualifiesForFix(const SightCandidate& body) {
  return body.hcDeg >= kBestSightLowestDeg && body.hcDeg <= kBestSightHighestDeg;
}

float azimuthSpreadErrorDeg(const std::vector<float>& znDeg) {
  const std::size_t n = znDeg.size();
  if (n < 2) return 0.0f;
  // The azimuths within 0..360 and sorted, on the stack for the few bodies of
  // a fix (the search scores tens of thousands of sets).
  std::array<float, 8> few{};
  std::vector<float> many;
  float* zn = few.data();
  if (n > few.size()) {
    many.resize(n);
    zn = many.data();
  }
  // fmod keeps the sign of its dividend, hence the added 360 and the second fmod: -30 becomes 330,
  // and 370 becomes 10.
  for (std::size_t k = 0; k < n; ++k) zn[k] = std::fmod(std::fmod(znDeg[k], 360.0f) + 360.0f, 360.0f);
  std::sort(zn, zn + n);
  const float even = 360.0f / static_cast<float>(n);
  float worst = 0;
  for (std::size_t k = 0; k < n; ++k) {
    // The last gap closes the circle: for 10, 130 and 250 it is 10 + 360 - 250 = 120, so the error
    // is 0.
    const float gap = k + 1 < n ? zn[k + 1] - zn[k] : zn[0] + 360.0f - zn[n - 1];
    worst = std::max(worst, std::fabs(gap - even));
  }
  return worst;
}

std::vector<int> bestSightSet(const std::vector<SightCandidate>& bodies, int size) {
  std::vector<int> qualified;
  for (std::size_t i = 0; i < bodies.size(); ++i)
    if (qualifiesForFix(bodies[i])) qualified.push_back(static_cast<int>(i));
  if (size < 1 || static_cast<int>(qualified.size()) < size) return {};
  Search search{bodies, qualified, size, {}, {}, {}, {}};
  search.choose(0);
  return search.best;
}

BestSights bestSights(const std::vector<SightCandidate>& bodies) {
  return BestSights{bestSightSet(bodies, 3), bestSightSet(bodies, 4)};
}

}  // namespace nav
