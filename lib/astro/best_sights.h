// The best three (and the best four) bodies of a list for a fix: the set a
// navigator would shoot, chosen from the bodies' computed altitudes, true
// azimuths and brightness.
//
// A body qualifies when it stands 15 to 65 deg high (lower, refraction grows
// uncertain; higher, the sextant is hard to swing and the azimuth changes
// fast). Among the sets of qualifying bodies the best has its azimuths spread
// most evenly round the horizon: the largest departure of the gap between
// neighbouring azimuths from the even gap (120 deg for three, 90 for four) is
// the smallest, compared in whole degrees, since a degree more or less makes
// no difference to the crossing of the lines. Of sets equal in that, the
// brighter (the smaller sum of magnitudes) is chosen, then the one spread more
// evenly before rounding, then the one earliest in the list.
#pragma once
#include <vector>

namespace nav {

inline constexpr float kBestSightLowestDeg = 15.0f;   // lowest altitude that qualifies
inline constexpr float kBestSightHighestDeg = 65.0f;  // highest altitude that qualifies

// One body of a list as the choice sees it.
struct SightCandidate {
  float hcDeg = 0;      // [deg] computed altitude
  float znDeg = 0;      // [deg] true azimuth, 0..360
  float magnitude = 0;  // visual magnitude, smaller is brighter
};

// True when the body stands 15 to 65 deg high (both bounds included).
bool qualifiesForFix(const SightCandidate& body);

// The largest departure [deg] of the gaps between the neighbouring azimuths
// of the set (taken round the horizon) from 360 / size; 0 for an even spread.
float azimuthSpreadErrorDeg(const std::vector<float>& znDeg);

// The best `size` bodies (3 or 4) for a fix, as indices into `bodies` in
// increasing order; empty when fewer than `size` bodies qualify.
std::vector<int> bestSightSet(const std::vector<SightCandidate>& bodies, int size);

struct BestSights {
  std::vector<int> three;  // indices into the bodies, or empty
  std::vector<int> four;
};

BestSights bestSights(const std::vector<SightCandidate>& bodies);

}  // namespace nav
