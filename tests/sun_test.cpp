// The Sun, the Kepler solver and the nutation against the worked values of the
// short solar theory.
#include "sun.h"
#include "kepler.h"
#include "nutation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "horizon.h"
#include "result_lines.h"
#include "numbers.h"
#include "reference.h"
#include "time_at.h"
#include "time_quantities.h"

namespace nav {
namespace {

// 1992 March 15, 16 h 00 m 00 s GMT.
TimeQuantities march15At16h() { return timeAt(1992, 3, 15, 16); }

TEST(SunPosition, WorkedDayIntermediates) {
  const TimeQuantities t = march15At16h();
  ASSERT_NEAR(t.t1900, 0.922030573, 1e-9);
  const SunState s = sunPosition(t.t1900);
  expectTable({
      {"L [deg]", s.meanLongitude, 353.50583, 1e-5},
      {"M [deg]", s.meanAnomaly, 430.69983, 1e-5},
      {"M [rad]", s.meanAnomalyRad, 430.69983 / kDegPerRad, 1e-6},
      {"e", s.eccentricity, 0.01671239, 1e-8},
      {"E [rad]", s.eccentricAnomaly, 1.2498032, 1e-7},
      {"nu [rad]", s.trueAnomaly, 1.2657046, 1e-7},
      {"delta-lambda [deg]", s.deltaLongitude, 0.0014355, 1e-7},
      {"delta-R [AU]", s.deltaRadius, -0.0000176, 1e-7},
      {"lambda [deg]", s.longitudeRad * kDegPerRad, 355.3270, 1e-4},
      {"R [AU]", s.radius, 0.9947097, 1e-7},
      {"SD [deg]", s.semiDiameter, 0.2680179, 1e-7},
  });
}

TEST(SunPosition, ObservedBodyAndHorizonCoordinatesOnTheWorkedDay) {
  const TimeQuantities t = march15At16h();
  ASSERT_NEAR(t.ghaAries, 53.50124, 1e-5);
  const BodyPosition b = sunBodyPosition(t);
  const HorizonCoordinates h = horizonCoordinates(b, t.ghaAries, 40.0f, -70.0f);
  expectTable({
      {"declination [deg]", b.declinationRad * kDegPerRad, -1.85716, 1e-5},
      {"SHA [deg]", b.shaDeg, 4.28888, 1e-5},
      {"SD [deg]", b.semiDiameterDeg, 0.2680179, 1e-7},
      {"HP [deg]", b.horizontalParallaxDeg, 0.0, 0.0},
      {"LHA [deg]", h.lha, 347.7901, 1e-4},
      {"Hc [deg]", h.hc, 46.67651, 1e-5},
      {"Zn [deg]", h.zn, 162.0562, 1e-4},
  });
}

TEST(SunPosition, MeanAnomalyBeyondOneTurnIsReducedOnlyInsideKepler) {
  const SunState s = sunPosition(march15At16h().t1900);
  EXPECT_GT(s.meanAnomaly, 360.0f);
  const KeplerSolution reduced = solveKepler(s.meanAnomalyRad - kFullCircleRad, s.eccentricity);
  EXPECT_NEAR(s.eccentricAnomaly, reduced.eccentricAnomaly, 1e-6);
  EXPECT_NEAR(s.trueAnomaly, reduced.trueAnomaly, 1e-6);
}

// Just before the March equinox of 1992 the sum that gives the true longitude
// is a little below zero; it is brought up by one full circle to just below
// 2 pi.
TEST(SunPosition, LongitudeJustBelowZeroIsBroughtToJustBelowTwoPi) {
  TimeQuantities t = timeAt(1992, 3, 20, 6);
  const SunState s = sunPosition(t.t1900);
  const float sum = (s.meanLongitude - s.meanAnomaly + s.deltaLongitude) / kDegPerRad + s.trueAnomaly;
  ASSERT_LT(sum, 0.0f);
  ASSERT_GT(sum, -0.01f);
  EXPECT_EQ(s.longitudeRad, sum + kFullCircleRad);
  EXPECT_LT(s.longitudeRad, kFullCircleRad);
  EXPECT_GT(s.longitudeRad, 6.27f);
}

TEST(SunPosition, LongitudeStaysInOneTurnOverTheCentury) {
  for (double t = 0.90; t < 1.40; t += 0.0003) {
    const SunState s = sunPosition(t);
    ASSERT_GE(s.longitudeRad, 0.0f) << t;
    ASSERT_LE(s.longitudeRad, kFullCircleRad) << t;
    ASSERT_NEAR(s.radius, 1.0, 0.0175) << t;
  }
}

TEST(Kepler, SolvesTheEquationForAnyMeanAnomaly) {
  struct Case {
    float meanAnomaly, e;
  };
  const Case cases[] = {{0.0f, 0.0167f}, {1.0f, 0.0167f}, {3.0f, 0.0934f}, {3.2f, 0.0934f},
                        {-0.5f, 0.05f},  {20.0f, 0.0485f}, {6.2f, 0.0068f}, {1.0f, 0.0f}};
  for (const Case& c : cases) {
    const KeplerSolution k = solveKepler(c.meanAnomaly, c.e);
    const float m0 = c.meanAnomaly - std::floor(c.meanAnomaly / kFullCircleRad) * kFullCircleRad;
    EXPECT_NEAR(k.eccentricAnomaly - c.e * std::sin(k.eccentricAnomaly), m0, 2e-6)
        << "M " << c.meanAnomaly << " e " << c.e;
    EXPECT_GE(k.eccentricAnomaly, 0.0f);
    EXPECT_LT(k.eccentricAnomaly, kFullCircleRad);
    // The true anomaly lies on the same point of the ellipse, and beyond pi
    // it comes out negative (nu - 2 pi).
    const double cosE = std::cos(k.eccentricAnomaly);
    EXPECT_NEAR(std::cos(k.trueAnomaly), (cosE - c.e) / (1.0 - c.e * cosE), 2e-6);
    EXPECT_EQ(k.trueAnomaly < 0.0f, k.eccentricAnomaly > 3.14159265f);
  }
  // A circle: E = nu = M.
  const KeplerSolution circle = solveKepler(1.0f, 0.0f);
  EXPECT_EQ(circle.eccentricAnomaly, 1.0f);
  EXPECT_NEAR(circle.trueAnomaly, 1.0f, 1e-7);
}

TEST(Kepler, MeaninglessInputReturnsInsteadOfLooping) {
  (void)solveKepler(2.0f, 1.5f);
  (void)solveKepler(std::nanf(""), 0.1f);
  (void)solveKepler(1.0f, std::nanf(""));
  SUCCEED();
}

TEST(Nutation, WorkedDay) {
  const Nutation n = nutation(2448696.5);
  expectTable({
      {"L [deg]", n.meanLongitudeSun, 352.84915, 1e-5},
      {"Omega [deg]", n.node, 275.88043, 1e-5},
      {"delta-psi [deg]", n.deltaPsi, 0.0048418, 1e-7},
      {"delta-eps [deg]", n.deltaEps, 0.0003964, 1e-7},
  });
}

}  // namespace
}  // namespace nav
