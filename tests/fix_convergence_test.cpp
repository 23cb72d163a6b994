// The fix from lines of position lands on the position the sights were made
// for: sights computed exactly for a true position, reduced from an assumed
// position some miles away, give back the true position. The longitude offset
// of a crossing is measured along the parallel, so it becomes a change of
// longitude only after division by the cosine of the latitude.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fix.h"
#include "horizon.h"
#include "numbers.h"

namespace nav {
namespace {

struct Position {
  float latDeg, lonDeg;
};

// The line of position of a body seen from the true position, reduced from the
// assumed one: intercept Hc(true) - Hc(assumed), azimuth from the assumed.
LineOfPosition sightLine(const BodyPosition& body, Position truth, Position assumed) {
  const HorizonCoordinates t = horizonCoordinates(body, 0.0f, truth.latDeg, truth.lonDeg);
  const HorizonCoordinates a = horizonCoordinates(body, 0.0f, assumed.latDeg, assumed.lonDeg);
  return LineOfPosition{t.hcDeg - a.hcDeg, a.znDeg, "BODY"};
}

// A body standing at the given azimuth and altitude for the assumed position,
// found by walking its SHA and declination (coarse, any body near there will do).
BodyPosition bodyNear(Position assumed, float znDeg, float hcDeg) {
  BodyPosition best;
  float bestError = 1e9f;
  for (float dec = -80.0f; dec <= 80.0f; dec += 0.5f) {
    for (float sha = 0.0f; sha < 360.0f; sha += 0.5f) {
      const BodyPosition b =
          bodyAt(EquatorialPlace{.shaDeg = sha, .declinationRad = dec / kDegPerRad});
      const HorizonCoordinates h = horizonCoordinates(b, 0.0f, assumed.latDeg, assumed.lonDeg);
      float dz = std::fabs(h.znDeg - znDeg);
      dz = std::min(dz, 360.0f - dz);
      const float error = dz + std::fabs(h.hcDeg - hcDeg);
      if (error < bestError) {
        bestError = error;
        best = b;
      }
    }
  }
  return best;
}

// Distance [nautical miles] between two positions on the plane of the chart.
float milesApart(Position a, Position b) {
  const float dLat = (a.latDeg - b.latDeg) * 60.0f;
  const float dLon = (a.lonDeg - b.lonDeg) * 60.0f * std::cos(a.latDeg / kDegPerRad);
  return std::sqrt(dLat * dLat + dLon * dLon);
}

TEST(FixConvergence, SightsMadeForAKnownPositionFindItAgain) {
  struct Case {
    Position assumed;
    float dLatMin, dLonMin;  // true position less assumed [arcmin]
  };
  const Case cases[] = {
      {{40.0f, -70.0f}, 10.0f, -15.0f},  {{0.0f, 20.0f}, 12.0f, 12.0f},
      {{10.0f, 150.0f}, -8.0f, 14.0f},   {{-10.0f, -30.0f}, 9.0f, -11.0f},
      {{-40.0f, 151.0f}, -12.0f, 10.0f}, {{60.0f, 5.0f}, 6.0f, 20.0f},
      {{-60.0f, -65.0f}, -10.0f, -18.0f}, {{70.0f, -20.0f}, 5.0f, 25.0f},
  };
  float worst = 0.0f;
  for (const Case& c : cases) {
    const Position truth{c.assumed.latDeg + c.dLatMin / 60.0f,
                         c.assumed.lonDeg + c.dLonMin / 60.0f};
    FixState state;
    const float azimuths[3] = {30.0f, 150.0f, 270.0f};
    for (int k = 0; k < 3; ++k)
      state.slots[static_cast<std::size_t>(k)] =
          sightLine(bodyNear(c.assumed, azimuths[k], 35.0f), truth, c.assumed);
    const PairIndex pairs[3] = {kPair12, kPair13, kPair23};
    const int slotsOf[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int p = 0; p < 3; ++p) {
      const PairCrossing x = crossLines(state.slots[static_cast<std::size_t>(slotsOf[p][0])],
                                        state.slots[static_cast<std::size_t>(slotsOf[p][1])]);
      ASSERT_EQ(x.status, PairStatus::Crossed);
      state.pairs[static_cast<std::size_t>(pairs[p])] = x.result;
    }
    Position fix{};
    ASSERT_TRUE(fixPosition(state, c.assumed.latDeg, c.assumed.lonDeg, fix.latDeg, fix.lonDeg));
    const float miles = milesApart(fix, truth);
    worst = std::max(worst, miles);
    EXPECT_LT(miles, 0.2f) << "assumed " << c.assumed.latDeg << " " << c.assumed.lonDeg
                           << ": fix " << fix.latDeg << " " << fix.lonDeg << ", true "
                           << truth.latDeg << " " << truth.lonDeg;
  }
  std::cout << "largest distance of a fix from the true position: " << worst << " miles\n";
}

TEST(FixConvergence, TheLongitudeOffsetIsDividedByTheCosineOfTheMiddleLatitude) {
  // A crossing 6' east along the parallel of 60 N is 12' of longitude.
  FixState state;
  state.pairs[kPair12] = PairResult{0.0f, 0.1f, 1.0f};
  float lat = 0, lon = 0;
  ASSERT_TRUE(fixPosition(state, 60.0f, -70.0f, lat, lon));
  EXPECT_FLOAT_EQ(lat, 60.0f);
  EXPECT_NEAR(lon, -69.8f, 1e-5f);
  // At the equator nothing changes.
  state.pairs[kPair12] = PairResult{0.0f, 0.1f, 1.0f};
  ASSERT_TRUE(fixPosition(state, 0.0f, 0.0f, lat, lon));
  EXPECT_FLOAT_EQ(lon, 0.1f);
}

TEST(FixConvergence, NearThePoleTheLongitudeStaysFiniteAndOnTheGlobe) {
  FixState state;
  for (float latDeg : {89.99f, 90.0f, -90.0f, 89.0f}) {
    state.pairs[kPair12] = PairResult{0.0f, 0.1f, 1.0f};
    float lat = 0, lon = 0;
    ASSERT_TRUE(fixPosition(state, latDeg, 179.9f, lat, lon)) << latDeg;
    EXPECT_TRUE(std::isfinite(lon)) << latDeg;
    EXPECT_GT(lon, -180.0f) << latDeg;
    EXPECT_LE(lon, 180.0f) << latDeg;
  }
}

}  // namespace
}  // namespace nav
