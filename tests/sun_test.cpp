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
  // Checked first because every row below depends on it: 33677.1667 days since JD 2415020.0,
  // divided by 36525, gives 0.922030573.
  ASSERT_NEAR(t.t1900, 0.922030573, 1e-9);
  const SunState s = sunPosition(t.t1900);
  // The intermediates are listed so that a failure shows at which step the theory went astray. The
  // longitude can be traced by hand: 353.50583 - 430.69983 + 0.0014355 + 72.5195 (nu in degrees)
  // is -4.6730, and one full circle more gives 355.3270.
  expectTable({
      {"L [deg]", s.meanLongitudeDeg, 353.50583, 1e-5},
      {"M [deg]", s.meanAnomalyDeg, 430.69983, 1e-5},
      {"M [rad]", s.meanAnomalyRad, 430.69983 / kDegPerRad, 1e-6},
      {"e", s.eccentricity, 0.01671239, 1e-8},
      {"E [rad]", s.eccentricAnomalyRad, 1.2498032, 1e-7},
      {"nu [rad]", s.trueAnomalyRad, 1.2657046, 1e-7},
      {"delta-lambda [deg]", s.deltaLongitudeDeg, 0.0014355, 1e-7},
      {"delta-R [AU]", s.deltaRadius, -0.0000176, 1e-7},
      {"lambda [deg]", s.longitudeRad * kDegPerRad, 355.3270, 1e-4},
      {"R [AU]", s.radius, 0.9947097, 1e-7},
      {"SD [deg]", s.semiDiameterDeg, 0.2680179, 1e-7},
  });
}

TEST(SunPosition, ObservedBodyAndHorizonCoordinatesOnTheWorkedDay) {
  const TimeQuantities t = march15At16h();
  ASSERT_NEAR(t.ghaAriesDeg, 53.50124, 1e-5);
  const BodyPosition b = sunBodyPosition(t);
  // West longitude is negative. LHA is 53.50124 + 4.28888 - 70 = -12.20988, brought up by 360 to
  // 347.7901.
  const HorizonCoordinates h = horizonCoordinates(b, t.ghaAriesDeg, 40.0f, -70.0f);
  expectTable({
      {"declination [deg]", b.declinationRad * kDegPerRad, -1.85716, 1e-5},
      {"SHA [deg]", b.shaDeg, 4.28888, 1e-5},
      {"SD [deg]", b.semiDiameterDeg, 0.2680179, 1e-7},
      {"HP [deg]", b.horizontalParallaxDeg, 0.0, 0.0},
      {"LHA [deg]", h.lhaDeg, 347.7901, 1e-4},
      {"Hc [deg]", h.hcDeg, 46.67651, 1e-5},
      {"Zn [deg]", h.znDeg, 162.0562, 1e-4},
  });
}

TEST(SunPosition, MeanAnomalyBeyondOneTurnIsReducedOnlyInsideKepler) {
  const SunState s = sunPosition(march15At16h().t1900);
  EXPECT_GT(s.meanAnomalyDeg, 360.0f);
  // Takes off the one surplus turn by hand, 430.7 to 70.7 degrees; the solver must give the same
  // angles for both.
  const KeplerSolution reduced = solveKepler(s.meanAnomalyRad - kFullCircleRad, s.eccentricity);
  EXPECT_NEAR(s.eccentricAnomalyRad, reduced.eccentricAnomalyRad, 1e-6);
  EXPECT_NEAR(s.trueAnomalyRad, reduced.trueAnomalyRad, 1e-6);
}

// Just before the March equinox of 1992 the sum that gives the true longitude
// is a little below zero; it is brought up by one full circle to just below
// 2 pi.
TEST(SunPosition, LongitudeJustBelowZeroIsBroughtToJustBelowTwoPi) {
  TimeQuantities t = timeAt(1992, 3, 20, 6);
  const SunState s = sunPosition(t.t1900);
  // Adds the terms in float and in this grouping because the result is compared exactly below;
  // another order could differ in the last bit.
  const float sum = (s.meanLongitudeDeg - s.meanAnomalyDeg + s.deltaLongitudeDeg) / kDegPerRad + s.trueAnomalyRad;
  ASSERT_LT(sum, 0.0f);
  // The Sun covers 0.01 radian in roughly 14 hours, so these two guards confirm that the chosen
  // time falls shortly before the equinox.
  ASSERT_GT(sum, -0.01f);
  EXPECT_EQ(s.longitudeRad, sum + kFullCircleRad);
  EXPECT_LT(s.longitudeRad, kFullCircleRad);
  EXPECT_GT(s.longitudeRad, 6.27f);
}

TEST(SunPosition, LongitudeStaysInOneTurnOverTheCentury) {
  // Runs from about 1990 to 2040 in steps of 0.0003 century, roughly 11 days.
  for (double t = 0.90; t < 1.40; t += 0.0003) {
    const SunState s = sunPosition(t);
    ASSERT_GE(s.longitudeRad, 0.0f) << t;
    // Equality is allowed: a sum a hair below zero plus a full circle can round to the full circle
    // itself in float.
    ASSERT_LE(s.longitudeRad, kFullCircleRad) << t;
    ASSERT_NEAR(s.radius, 1.0, 0.0175) << t;
  }
}

TEST(Kepler, SolvesTheEquationForAnyMeanAnomaly) {
  struct Case {
    // The mean anomaly is taken in radians here: 20.0 is a little over three turns.
    float meanAnomalyDeg, e;
  };
  // 3.0 and 3.2 lie on either side of pi, -0.5 and 20.0 need reducing to one turn, and 6.2 is just
  // short of a full one.
  const Case cases[] = {{0.0f, 0.0167f}, {1.0f, 0.0167f}, {3.0f, 0.0934f}, {3.2f, 0.0934f},
                        {-0.5f, 0.05f},  {20.0f, 0.0485f}, {6.2f, 0.0068f}, {1.0f, 0.0f}};
  for (const Case& c : cases) {
    const KeplerSolution k = solveKepler(c.meanAnomalyDeg, c.e);
    // floor also brings negative angles into the turn: -0.5 gives -1 turn, hence 5.7832.
    const float m0 = c.meanAnomalyDeg - std::floor(c.meanAnomalyDeg / kFullCircleRad) * kFullCircleRad;
    // Puts E back into Kepler's equation, so no reference values are needed.
    EXPECT_NEAR(k.eccentricAnomalyRad - c.e * std::sin(k.eccentricAnomalyRad), m0, 2e-6)
        << "M " << c.meanAnomalyDeg << " e " << c.e;
    EXPECT_GE(k.eccentricAnomalyRad, 0.0f);
    EXPECT_LT(k.eccentricAnomalyRad, kFullCircleRad);
    // The true anomaly lies on the same point of the ellipse, and beyond pi
    // it comes out negative (nu - 2 pi).
    const double cosE = std::cos(k.eccentricAnomalyRad);
    EXPECT_NEAR(std::cos(k.trueAnomalyRad), (cosE - c.e) / (1.0 - c.e * cosE), 2e-6);
    // The cosine is the same for nu and -nu, so the sign needs this check of its own.
    EXPECT_EQ(k.trueAnomalyRad < 0.0f, k.eccentricAnomalyRad > 3.14159265f);
  }
  // A circle: E = nu = M.
  const KeplerSolution circle = solveKepler(1.0f, 0.0f);
  EXPECT_EQ(circle.eccentricAnomalyRad, 1.0f);
  EXPECT_NEAR(circle.trueAnomalyRad, 1.0f, 1e-7);
}

// The calls have no result worth checking, an eccentricity above 1 or a NaN; the test passes once
// all three return.
TEST(Kepler, MeaninglessInputReturnsInsteadOfLooping) {
  (void)solveKepler(2.0f, 1.5f);
  (void)solveKepler(std::nanf(""), 0.1f);
  (void)solveKepler(1.0f, std::nanf(""));
  SUCCEED();
}

// The argument is the Julian day of March 15 at 0 h, sixteen hours before the time used above, so
// L is about 0.66 degree less than the 353.50583 there.
TEST(Nutation, WorkedDay) {
  const Nutation n = nutation(2448696.5);
  expectTable({
      {"L [deg]", n.meanLongitudeSunDeg, 352.84915, 1e-5},
      {"Omega [deg]", n.nodeDeg, 275.88043, 1e-5},
      {"delta-psi [deg]", n.deltaPsiDeg, 0.0048418, 1e-7},
      {"delta-eps [deg]", n.deltaEpsDeg, 0.0003964, 1e-7},
  });
}

}  // namespace
}  // namespace nav
