// Lines of position each from its own assumed position and instant: the run
// of the boat, the crossing of two lines and the least-squares fix, checked
// against lines made here by spherical trigonometry from a known position.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fix.h"
#include "great_circle.h"
#include "lines_of_position.h"

namespace nav {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;


// Altitude [deg] and azimuth [deg] of a body over the geographical position
// (gpLat, gpLon) seen from (lat, lon): the navigational triangle.
void altAz(double lat, double lon, double gpLat, double gpLon, double& altDeg, double& znDeg) {
  const double lha = (lon - gpLon) * kRad;  // west hour angle of the body
  const double phi = lat * kRad, dec = gpLat * kRad;
  const double sinH = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(lha);
  altDeg = std::asin(sinH) / kRad;
  const double y = -std::cos(dec) * std::sin(lha);
  const double x = std::cos(phi) * std::sin(dec) - std::sin(phi) * std::cos(dec) * std::cos(lha);
  znDeg = std::atan2(y, x) / kRad;
  if (znDeg < 0) znDeg += 360.0;
}

// The line a perfect sight from the true position gives, reduced from the
// assumed position (intercept = Ho - Hc).
PositionLine sightLine(double trueLat, double trueLon, double apLat, double apLon, double gpLat,
                       double gpLon, double jd = 2461000.5) {
  double ho = 0, zTrue = 0, hc = 0, zn = 0;
  altAz(trueLat, trueLon, gpLat, gpLon, ho, zTrue);
  altAz(apLat, apLon, gpLat, gpLon, hc, zn);
  return PositionLine{jd, apLat, apLon, zn, (ho - hc) * 60.0};
}

TEST(AdvanceLineOfPosition, MovesTheAssumedPositionByTheRun) {
  struct Case {
    double lat, lon, courseDeg, speedKn, hours;
    double wantLat, wantLon;
  };
  // 12 miles north is 0.2 deg of latitude; 12 miles east at 60 N is 0.4 deg
  // of longitude; a run across the date line comes back to -180..180; a
  // negative run (retiring) goes the other way; no speed, no move.
  const Case cases[] = {
      {10.0, -30.0, 0.0, 6.0, 2.0, 10.2, -30.0},
      {60.0, 20.0, 90.0, 6.0, 2.0, 60.0, 20.4},
      {-60.0, 179.9, 90.0, 6.0, 2.0, -60.0, -179.7},
      {0.0, 0.0, 180.0, 5.0, -3.0, 0.25, 0.0},
      {45.0, 10.0, 123.0, 0.0, 4.0, 45.0, 10.0},
  };
  for (const Case& c : cases) {
    const double jd0 = 2461000.5;
    const PositionLine line{jd0, c.lat, c.lon, 200.0, -3.5};
    const PositionLine moved =
        advanceLineOfPosition(line, c.courseDeg, c.speedKn, jd0 + c.hours / 24.0);
    EXPECT_NEAR(moved.assumedLatDeg, c.wantLat, 1e-9) << c.lat << " " << c.courseDeg;
    EXPECT_NEAR(moved.assumedLonDeg, c.wantLon, 1e-9) << c.lat << " " << c.courseDeg;
    EXPECT_DOUBLE_EQ(moved.gmtJulianDay, jd0 + c.hours / 24.0);
    EXPECT_EQ(moved.znDeg, 200.0);
    EXPECT_EQ(moved.interceptNm, -3.5);
  }
}

TEST(AdvanceLineOfPosition, AnObliqueRunMatchesTheGreatCircleDistance) {
  // 40 miles on course 050 from 40 N: the assumed position moves 40 miles
  // (plane sailing against the sphere, within a few hundredths of a mile).
  const PositionLine line{2461000.5, 40.0, -70.0, 90.0, 0.0};
  const PositionLine moved = advanceLineOfPosition(line, 50.0, 8.0, 2461000.5 + 5.0 / 24.0);
  EXPECT_NEAR(greatCircleNm(40.0, -70.0, moved.assumedLatDeg, moved.assumedLonDeg), 40.0, 0.03);
}

TEST(CrossPositionLines, LinesFromTwoAssumedPositionsCrossAtTheTruePosition) {
  struct Case {
    double trueLat, trueLon;
    double ap1Lat, ap1Lon, gp1Lat, gp1Lon;
    double ap2Lat, ap2Lon, gp2Lat, gp2Lon;
  };
  // Assumed positions 10 to 30 miles off the true one and off each other,
  // bodies 30 to 65 deg high; one case across the date line, one south.
  const Case cases[] = {
      {36.2, -20.4, 36.0, -20.0, 10.0, -60.0, 36.5, -20.7, 20.0, 20.0},
      {-33.8, 151.3, -34.0, 151.0, -20.0, 120.0, -33.5, 151.5, 5.0, 170.0},
      {12.05, 179.9, 12.0, -179.8, 30.0, 160.0, 12.3, 179.7, -10.0, 165.0},
      {55.0, 5.0, 55.2, 5.4, 23.0, 40.0, 54.8, 4.7, 23.0, -20.0},
  };
  for (const Case& c : cases) {
    const PositionLine a =
        sightLine(c.trueLat, c.trueLon, c.ap1Lat, c.ap1Lon, c.gp1Lat, c.gp1Lon);
    const PositionLine b =
        sightLine(c.trueLat, c.trueLon, c.ap2Lat, c.ap2Lon, c.gp2Lat, c.gp2Lon);
    const LineCrossing x = crossPositionLines(a, b);
    ASSERT_EQ(x.status, LineFixStatus::Fixed);
    EXPECT_LT(greatCircleNm(x.latDeg, x.lonDeg, c.trueLat, c.trueLon), 0.3) << c.trueLat;
    // The plane around another common point gives the same place.
    const LineCrossing y = crossPositionLines(a, b, c.ap1Lat, c.ap1Lon);
    EXPECT_LT(greatCircleNm(x.latDeg, x.lonDeg, y.latDeg, y.lonDeg), 0.1) << c.trueLat;
  }
}

TEST(CrossPositionLines, FromOneAssumedPositionAgreesWithThePairFix) {
  // The single-precision pair fix (intercepts in degrees) and the crossing
  // here (in miles) are one geometry: the same offsets from the assumed
  // position.
  const PositionLine a{2461000.5, 41.0, -50.0, 75.0, 4.2};
  const PositionLine b{2461000.5, 41.0, -50.0, 310.0, -7.9};
  const PairCrossing old = crossLines(LineOfPosition{4.2f / 60.0f, 75.0f, "A"},
                                      LineOfPosition{-7.9f / 60.0f, 310.0f, "B"});
  ASSERT_EQ(old.status, PairStatus::Crossed);
  const LineCrossing x = crossPositionLines(a, b);
  ASSERT_EQ(x.status, LineFixStatus::Fixed);
  EXPECT_NEAR(x.onPlane.northNm / 60.0, old.result.latOffsetDeg, 1e-6);
  EXPECT_NEAR(x.onPlane.eastNm / 60.0, old.result.lonOffsetDeg, 1e-6);
}

TEST(CrossPositionLines, ParallelAndUnplaceableLinesGiveNoCrossing) {
  const PositionLine a{2461000.5, 10.0, 10.0, 45.0, 2.0};
  PositionLine b = a;
  b.znDeg = 225.0;
  EXPECT_EQ(crossPositionLines(a, b).status, LineFixStatus::Parallel);
  b.znDeg = 45.0;
  b.interceptNm = -1.0;
  EXPECT_EQ(crossPositionLines(a, b).status, LineFixStatus::Parallel);
  b.znDeg = 135.0;
  b.interceptNm = NAN;
  EXPECT_EQ(crossPositionLines(a, b).status, LineFixStatus::OutOfRange);
  b.interceptNm = 1e9;  // beyond a pole
  const LineCrossing x = crossPositionLines(a, b);
  EXPECT_EQ(x.status, LineFixStatus::OutOfRange);
  EXPECT_EQ(x.latDeg, 0.0);
}

TEST(LeastSquaresFix, ASymmetricCockedHatHasItsCentreAndEqualResiduals) {
  // Three lines 120 deg apart, each 1 mile toward its body from one assumed
  // position: a cocked hat around the assumed position, the best position its
  // centre, each line 1 mile off it (the position on the far side).
  std::vector<PositionLine> lines;
  for (double zn : {0.0, 120.0, 240.0}) lines.push_back({2461000.5, 20.0, -40.0, zn, 1.0});
  const LeastSquaresFix fix = leastSquaresFix(lines, 2.0);
  ASSERT_EQ(fix.status, LineFixStatus::Fixed);
  EXPECT_NEAR(fix.latDeg, 20.0, 1e-12);
  EXPECT_NEAR(fix.lonDeg, -40.0, 1e-12);
  ASSERT_EQ(fix.residualsNm.size(), 3u);
  for (double r : fix.residualsNm) EXPECT_NEAR(r, -1.0, 1e-12);
  EXPECT_NEAR(fix.scatterNm, std::sqrt(3.0), 1e-12);
  // sum n n^T = 1.5 I: a circle of sigma sqrt(1 / 1.5) = 1.633 miles.
  EXPECT_NEAR(fix.covarianceNm2[0][0], 4.0 / 1.5, 1e-12);
  EXPECT_NEAR(fix.covarianceNm2[1][1], 4.0 / 1.5, 1e-12);
  EXPECT_NEAR(fix.covarianceNm2[0][1], 0.0, 1e-12);
}

TEST(LeastSquaresFix, PerfectLinesFromSeveralAssumedPositionsMeetAtTheTruePosition) {
  const double trueLat = -12.4, trueLon = 77.7;
  const std::vector<PositionLine> lines = {
      sightLine(trueLat, trueLon, -12.0, 78.0, 10.0, 50.0),
      sightLine(trueLat, trueLon, -12.5, 77.5, -40.0, 70.0),
      sightLine(trueLat, trueLon, -12.3, 78.1, -5.0, 110.0),
      sightLine(trueLat, trueLon, -12.6, 77.6, -30.0, 95.0),
  };
  const LeastSquaresFix fix = leastSquaresFix(lines);
  ASSERT_EQ(fix.status, LineFixStatus::Fixed);
  EXPECT_LT(greatCircleNm(fix.latDeg, fix.lonDeg, trueLat, trueLon), 0.3);
  for (double r : fix.residualsNm) EXPECT_LT(std::fabs(r), 0.3);
  // Two lines: the least-squares position is their crossing.
  const LeastSquaresFix two = leastSquaresFix(std::span(lines).first(2));
  const LineCrossing x = crossPositionLines(lines[0], lines[1], lines[1].assumedLatDeg,
                                            lines[1].assumedLonDeg);
  ASSERT_EQ(two.status, LineFixStatus::Fixed);
  EXPECT_NEAR(two.latDeg, x.latDeg, 1e-9);
  EXPECT_NEAR(two.lonDeg, x.lonDeg, 1e-9);
  EXPECT_EQ(two.scatterNm, 0.0);
}

TEST(LeastSquaresFix, TooFewOrParallelLinesGiveNoPosition) {
  const PositionLine a{2461000.5, 10.0, 10.0, 45.0, 2.0};
  EXPECT_EQ(leastSquaresFix(std::span<const PositionLine>()).status, LineFixStatus::TooFewLines);
  EXPECT_EQ(leastSquaresFix(std::span(&a, 1)).status, LineFixStatus::TooFewLines);
  PositionLine b = a, c = a;
  b.znDeg = 225.0;
  c.interceptNm = 5.0;
  const std::vector<PositionLine> parallel = {a, b, c};
  const LeastSquaresFix fix = leastSquaresFix(parallel);
  EXPECT_EQ(fix.status, LineFixStatus::Parallel);
  EXPECT_TRUE(fix.residualsNm.empty());
}

TEST(ErrorEllipse, LinesCrossingAtANarrowAngleSpreadAlongThem) {
  // Azimuths 080 and 100: the lines run nearly north and south, so the
  // position is worst known north-south.
  const std::vector<PositionLine> lines = {{2461000.5, 0.0, 0.0, 80.0, 0.0},
                                           {2461000.5, 0.0, 0.0, 100.0, 0.0}};
  const LeastSquaresFix fix = leastSquaresFix(lines);
  ASSERT_EQ(fix.status, LineFixStatus::Fixed);
  const ErrorEllipse e = errorEllipse(fix.covarianceNm2);
  const double s = std::sin(10.0 * kRad), c = std::cos(10.0 * kRad);
  EXPECT_NEAR(e.semiMajorNm, 1.0 / (std::sqrt(2.0) * s), 1e-9);
  EXPECT_NEAR(e.semiMinorNm, 1.0 / (std::sqrt(2.0) * c), 1e-9);
  EXPECT_NEAR(std::fmin(e.majorAxisDeg, 180.0 - e.majorAxisDeg), 0.0, 1e-9);
  // A tilted ellipse: variance 4 along 030/210, 1 across.
  const double t = 60.0 * kRad;  // 030 true is 60 deg from east
  const std::array<std::array<double, 2>, 2> cov = {
      {{4 * std::cos(t) * std::cos(t) + std::sin(t) * std::sin(t), 3 * std::cos(t) * std::sin(t)},
       {3 * std::cos(t) * std::sin(t), 4 * std::sin(t) * std::sin(t) + std::cos(t) * std::cos(t)}}};
  const ErrorEllipse tilted = errorEllipse(cov);
  EXPECT_NEAR(tilted.semiMajorNm, 2.0, 1e-12);
  EXPECT_NEAR(tilted.semiMinorNm, 1.0, 1e-12);
  EXPECT_NEAR(tilted.majorAxisDeg, 30.0, 1e-9);
}

}  // namespace
}  // namespace nav
