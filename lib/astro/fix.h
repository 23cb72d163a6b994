// Lines of position kept for a fix: the three designation slots, the crossing
// of two lines and the average of the three crossings.
#pragma once
#include <array>
#include <string>

#include "lines_of_position.h"

namespace nav {

// One reduced sight as a line of position (single precision).
struct LineOfPosition {
  float interceptDeg = 0;   // [deg] Ho - Hc, positive toward the body
  float znDeg = 0;          // [deg] true azimuth, 0..360, not rounded
  std::string bodyName;  // as shown on the result lines
};

// A slot that has never been designated (intercept 0, zn 0, no name).
bool isEmptySlot(const LineOfPosition& line);

// Crossing of one pair of lines, as offsets from the assumed position.
struct PairResult {
  float latOffsetDeg = 0;  // [deg] northward
  float lonOffsetDeg = 0;  // [deg] eastward arc along the parallel (not yet longitude)
  float count = 0;      // 1 when the crossing is held, else 0
};

// Why a pair gives no crossing.
enum class PairStatus { Crossed, Parallel, EmptySlot, OutOfRange };

struct PairCrossing {
  PairStatus status = PairStatus::Crossed;
  PairResult result;  // zero with count 0 unless Crossed
};

// Crossing of lines i and j: with D = sin(Zi - Zj),
//   latitude offset  = (aj sin Zi - ai sin Zj) / D,
//   longitude offset = (ai cos Zj - aj cos Zi) / D,
// a plane solution near the assumed position in single precision (the
// intercept method of Marcq St Hilaire, the lines crossed on the plane).
// Given:    i, j  lines of position: intercept [deg], Zn [deg]
// Returned: the latitude offset and eastward arc [deg] of the crossing, or
//           why there is none. Lines whose
// azimuths agree, or differ by 180 or 360 deg, within the rounding of single
// precision (|D| < 1e-6) are parallel; a pair with a slot never designated, or
// whose crossing lies beyond the single range, gives no crossing either.
PairCrossing crossLines(const LineOfPosition& i, const LineOfPosition& j);

// Pair indices into FixState::pairs.
enum PairIndex { kPair12 = 0, kPair13 = 1, kPair23 = 2 };

// The slots (first, second, third) and the pair results (12, 13, 23). Both live
// as long as the program keeps them (a program starting a new series replaces
// the record).
struct FixState {
  std::array<LineOfPosition, 3> slots;
  std::array<PairResult, 3> pairs;
  // Each slot's line as reduced, with its sight's GMT instant and its own
  // assumed position, when the session gave them (placedKnown).
  std::array<PositionLine, 3> placed{};
  std::array<bool, 3> placedKnown{};
  // The boat's run between the sights, when the lines were taken at different
  // times and the navigator gave it (running), and each line advanced along
  // it to the instant of the fix (the latest sight).
  bool running = false;
  double runCourseDeg = 0;  // [deg true]
  double runSpeedKn = 0;    // [kn]
  double fixJulianDay = 0;  // [d] GMT instant of the fix
  std::array<PositionLine, 3> advanced{};
};

// More than this between the designated lines' sights [d] (two minutes) makes
// the fix a running fix.
inline constexpr double kSimultaneousSightsDays = 2.0 / 1440.0;

// Whether the designated lines (those with their instant known) were taken
// more than two minutes apart.
bool linesTakenApart(const FixState& state);

// Whether the crossings are to be made from each line's own assumed position
// and instant: every designated slot has its line placed, and either the run
// is set or some line's assumed position is not the one given [deg].
bool crossFromOwnPlaces(const FixState& state, float assumedLatDeg, float assumedLonDeg);

// Sets the run (course [deg true], speed [kn]; running when the speed is above
// 0) and advances every placed line to the instant of the latest one; without a
// run the advanced lines are the lines as reduced, at that instant.
void setRun(FixState& state, bool moved, double courseDeg, double speedKn);

// Crossing of the advanced lines of slots i and j, each from its own assumed
// position, as offsets from the given assumed position [deg] (the eastward
// arc turned from longitude by the cosine of the middle latitude, as
// fixPosition turns it back).
PairCrossing crossPlacedLines(const FixState& state, int i, int j, float assumedLatDeg,
                              float assumedLonDeg);

// Position from the assumed position and the held pair results: the sum of
// the offsets over the sum of the counts, the eastward arc turned into
// longitude by dividing it by the cosine of the middle latitude (held at that
// of 89.9 deg near a pole), the longitude brought into -180..180. Returns false
// (and leaves the position alone) when no pair is held or the sum leaves the
// single range.
// Given:    state  the held pair crossings (offsets [deg])
//           assumedLatDeg, assumedLonDeg  [deg] the assumed position
// Returned: latDeg, lonDeg [deg] the fix, east positive; true when there is one.
// Method:   the mean of the pair crossings, the departure turned to longitude
//           by middle-latitude sailing.
bool fixPosition(const FixState& state, float assumedLatDeg, float assumedLonDeg,
                 float& latDeg, float& lonDeg);

// How good a three-body fix is: the cocked hat (the greatest distance between
// the three pair crossings, on the plane, in miles), the least-squares
// position of the three lines, and whether any two of them cross within
// 30 deg of parallel.
struct FixQuality {
  bool cockedHat = false;  // all three pairs crossed
  float cockedHatNm = 0;
  bool leastSquares = false;  // a least-squares position
  float latDeg = 0, lonDeg = 0;  // [deg] that position, east positive
  bool poorAngles = false;
};

// Given:    state  the three slots with the pairs 12, 13 and 23 computed
//           ownPlaces  the lines are taken from their own assumed positions
//                  after the run (state.advanced), else all from the given one
//           assumedLatDeg, assumedLonDeg  [deg] the assumed position
FixQuality fixQuality(const FixState& state, bool ownPlaces, float assumedLatDeg,
                      float assumedLonDeg);

}  // namespace nav
