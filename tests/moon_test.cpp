// The Moon by the short lunar series against the worked values.
#include "moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "horizon.h"
#include "numbers.h"
#include "result_lines.h"
#include "reference.h"
#include "time_at.h"
#include "time_quantities.h"

namespace nav {
namespace {

// 1992 March 16, 2 h 00 m 00 s GMT.
TimeQuantities march16At2h() { return timeAt(1992, 3, 16, 2); }

TEST(MoonPosition, WorkedInstantArgumentsAndSeries) {
  const TimeQuantities t = march16At2h();
  ASSERT_EQ(t.jd, 2448697.5);
  ASSERT_NEAR(t.t1900, 0.922041980, 1e-9);
  const MoonState s = moonPosition(t);
  expectTable({
      {"L' [deg]", s.meanLongitudeDeg, 499.6100, 1e-4},
      {"M [deg]", s.meanAnomalySunDeg, 431.1101, 1e-4},
      {"M' [deg]", s.meanAnomalyDeg, 373.5021, 1e-4},
      {"D [deg]", s.elongationDeg, 505.7351, 1e-4},
      {"F [deg]", s.argumentOfLatitudeDeg, 223.7966, 1e-4},
      {"Omega [deg]", s.nodeDeg, -84.1751, 1e-4},
      {"e", s.e, 0.9976931, 1e-7},
      {"sigma-lambda [deg]", s.sigmaLongitudeDeg, -0.89381, 1e-5},
      {"delta-psi [deg]", s.deltaPsiDeg, 0.0048302, 1e-7},
      {"delta-eps [deg]", s.deltaEpsDeg, 0.0003952, 1e-7},
      {"longitude [deg]", s.longitudeDeg, 138.72102, 1e-5},
      {"B [deg]", s.latitudeSeriesDeg, -3.38879, 1e-5},
      {"beta [deg]", s.latitudeRad * kDegPerRad, -3.38889, 1e-5},
      {"HP [deg]", s.horizontalParallaxDeg, 1.0075943, 1e-7},
      {"SD [deg]", s.semiDiameterDeg, 0.2745695, 1e-7},
  });
}

TEST(MoonPosition, ObservedBodyAndHorizonCoordinatesOnTheWorkedInstant) {
  const TimeQuantities t = march16At2h();
  ASSERT_NEAR(t.ghaAriesDeg, 203.91202, 1e-5);
  const BodyPosition b = moonBodyPosition(t);
  const HorizonCoordinates h = horizonCoordinates(b, t.ghaAriesDeg, 40.0f, -70.0f);
  expectTable({
      {"declination [deg]", b.declinationRad * kDegPerRad, 11.99027, 1e-5},
      {"SHA [deg]", b.shaDeg, 219.92152, 1e-5},
      {"SD [deg]", b.semiDiameterDeg, 0.2745695, 1e-7},
      {"HP [deg]", b.horizontalParallaxDeg, 1.0075943, 1e-7},
      {"LHA [deg]", h.lhaDeg, 353.8336, 1e-4},
      {"Hc [deg]", h.hcDeg, 61.46582, 1e-5},
      // Zn: the reference formed the azimuth's cosine in single precision, this
      // code in double; 13 deg from the meridian that moves the fourth decimal.
      {"Zn [deg]", h.znDeg, 167.2931, 2e-4},
  });
}

// Over fifty years the place stays within the bounds of the lunar orbit and
// moves at the Moon's rate from hour to hour: a wrong sign or multiplier in a
// large term shows as a jump or a value out of bounds.
TEST(MoonPosition, StaysWithinTheOrbitAndMovesSmoothly) {
  for (int year = 1990; year <= 2040; year += 5) {
    for (float day = 1; day <= 28; day += 3) {
      float previous = -1;
      for (float hour = 0; hour < 24; hour += 1) {
        const MoonState s = moonPosition(timeAt(static_cast<float>(year), 7, day, hour));
        ASSERT_GE(s.longitudeDeg, -0.01f);
        ASSERT_LE(s.longitudeDeg, 360.01f);
        ASSERT_LE(std::fabs(s.latitudeRad * kDegPerRad), 5.33f);
        ASSERT_GE(s.horizontalParallaxDeg, 0.89f);
        ASSERT_LE(s.horizontalParallaxDeg, 1.03f);
        if (previous >= 0) {
          float step = s.longitudeDeg - previous;
          if (step < -180) step += 360;
          ASSERT_GT(step, 0.40f) << year << " " << day << " " << hour;
          ASSERT_LT(step, 0.70f) << year << " " << day << " " << hour;
        }
        previous = s.longitudeDeg;
      }
    }
  }
}

}  // namespace
}  // namespace nav
