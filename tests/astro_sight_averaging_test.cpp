// A run of sights of one body averaged: the fitted altitude at the run's
// middle, the blunders dropped, the good sights kept; the 95 % ellipse.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sight_averaging.h"

namespace nav {
namespace {

constexpr double kMinute = 1.0 / 1440.0;  // [d]

struct SightRun {
  std::vector<double> t, hs;
};

// Sights a minute apart on a line rising 0.2 deg per minute from 30 deg, each
// off it by the given arc minutes.
SightRun risingRun(const std::vector<double>& offArcmin) {
  SightRun r;
  for (std::size_t i = 0; i < offArcmin.size(); ++i) {
    r.t.push_back(2453445.5 + static_cast<double>(i) * kMinute);
    r.hs.push_back(30.0 + 0.2 * static_cast<double>(i) + offArcmin[i] / 60.0);
  }
  return r;
}

TEST(SightAveraging, DropsTheBlundersAndNamesNoGoodSight) {
  struct Case {
    const char* what;
    std::vector<double> offArcmin;
    std::vector<bool> dropped;
  };
  const Case cases[] = {
      {"no error", {0, 0, 0, 0, 0}, {false, false, false, false, false}},
      {"sextant noise of half a minute", {0.4, -0.5, 0.3, -0.2, 0.5, -0.4}, {false, false, false, false, false, false}},
      {"a 5' blunder in the middle", {0.3, -0.2, 5.0, 0.1, -0.3}, {false, false, true, false, false}},
      {"a 4' blunder at the end", {0.2, -0.1, 0.3, -0.2, -4.0}, {false, false, false, false, true}},
      {"two blunders", {6.0, 0.1, -0.2, 0.2, -7.0, 0.0}, {true, false, false, false, true, false}},
      // 2.4' off is under 3', but 3 standard errors off a run scattered by 0.1'
      // (taken as 0.5') of seven sights.
      {"3 sigma off a tight run", {0.1, -0.1, 0.0, 2.4, 0.1, -0.1, 0.0}, {false, false, false, true, false, false, false}},
      // Three sights: the farthest is dropped only by the 3' rule.
      {"three sights, 2' apart", {0.0, 2.0, 0.0}, {false, false, false}},
      {"three sights, one 10' off", {0.0, 10.0, 0.0}, {false, true, false}},
      // Two are always kept.
      {"two sights far apart", {0.0, 20.0}, {false, false}},
  };
  for (const Case& c : cases) {
    const SightRun r = risingRun(c.offArcmin);
    const AveragedRun avg = averageSightRun(r.t, r.hs);
    EXPECT_EQ(avg.dropped, c.dropped) << c.what;
  }
}

TEST(SightAveraging, FitsTheLineOfTheKeptSightsAtTheRunsMiddle) {
  // Five sights on the line, a blunder at the fourth: the fit is the line
  // itself, read at the middle of the first and last sights.
  const SightRun r = risingRun({0, 0, 0, 8.0, 0});
  const AveragedRun avg = averageSightRun(r.t, r.hs);
  EXPECT_NEAR(avg.middleJulianDay, 2453445.5 + 2 * kMinute, 1e-9);
  EXPECT_NEAR(avg.fittedHsDeg, 30.4, 1e-7);
  EXPECT_NEAR(avg.rateDegPerHour, 12.0, 1e-5);
  EXPECT_NEAR(avg.scatterArcmin, 0.0, 1e-5);
  // Dropping the last sight moves the middle to that of the kept ones.
  const SightRun end = risingRun({0, 0, 0, 0, 9.0});
  EXPECT_NEAR(averageSightRun(end.t, end.hs).middleJulianDay, 2453445.5 + 1.5 * kMinute, 1e-9);
}

TEST(SightAveraging, OneSightIsItsOwnAverageAndNoneIsNoRun) {
  const std::vector<double> t{2453445.5}, hs{42.0};
  const AveragedRun one = averageSightRun(t, hs);
  EXPECT_DOUBLE_EQ(one.fittedHsDeg, 42.0);
  EXPECT_DOUBLE_EQ(one.middleJulianDay, 2453445.5);
  EXPECT_TRUE(averageSightRun({}, {}).dropped.empty());
  EXPECT_TRUE(averageSightRun(t, std::vector<double>{1.0, 2.0}).dropped.empty());
}

TEST(SightAveraging, The95PercentEllipseIsChiSquareScaled) {
  // One standard deviation of 2 nm east and 1 nm north: the 95 % point of
  // chi-square with two degrees of freedom is 5.991.
  const ErrorEllipse e = errorEllipse95({{{4.0, 0.0}, {0.0, 1.0}}});
  EXPECT_NEAR(e.semiMajorNm, 2.0 * std::sqrt(5.991465), 1e-5);
  EXPECT_NEAR(e.semiMinorNm, 1.0 * std::sqrt(5.991465), 1e-5);
  EXPECT_NEAR(e.majorAxisDeg, 90.0, 1e-9);
}

}  // namespace
}  // namespace nav
