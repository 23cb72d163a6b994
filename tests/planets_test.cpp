// Planet places by mean elements and perturbations: the worked places, places
// near opposition and conjunction converted to declination, and a sweep over two
// centuries that must stay finite and in range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "horizon.h"
#include "result_lines.h"
#include "moon.h"
#include "numbers.h"
#include "planets.h"
#include "reference.h"
#include "time_at.h"
#include "time_quantities.h"
#include "sun.h"
#include "nutation.h"

namespace nav {
namespace {

using enum Planet;

// Largest error of one column over a table, with the row where it occurs.
struct ColumnError {
  ColumnError(const char* columnName, double columnTolerance)
      : name(columnName), tolerance(columnTolerance) {}
  const char* name;
  double tolerance;
  double largest = 0;
  std::string where;
  void add(double got, double want, const std::string& row) {
    const double err = std::fabs(got - want);
    if (!(err <= largest)) {  // also catches NaN
      largest = err;
      where = row;
    }
  }
  void check() const {
    EXPECT_LE(largest, tolerance) << name << ": largest error " << largest << " at " << where;
    std::printf("  %-12s largest error %.3g (tolerance %.3g) at %s\n", name, largest, tolerance,
                where.c_str());
  }
};

struct WorkedPlace {
  int year, month;
  float day, hour;
  Planet planet;
  double longitudeDeg, latitudeDeg, radiusAU, distanceAU;
};

// Worked places of the theory (r and Delta of the light-time pass).
const WorkedPlace kWorked[] = {
    {2000, 1, 1, 12, Venus, 241.564, 2.066, 0.7202, 1.1376},
    {2000, 1, 1, 12, Mars, 327.965, -1.068, 1.3912, 1.8496},
    {2000, 1, 1, 12, Jupiter, 25.259, -1.261, 4.9654, 4.6211},
    {2000, 1, 1, 12, Saturn, 40.400, -2.446, 9.1837, 8.6526},
    {1992, 3, 15, 0, Jupiter, 157.762, 1.376, 5.4052, 4.4462},
};

std::string rowName(int year, int month, float day, Planet planet) {
  return std::string(planetName(planet)) + " " + std::to_string(year) + "-" +
         std::to_string(month) + "-" + std::to_string(static_cast<int>(day));
}

TEST(PlanetPosition, WorkedPlaces) {
  ColumnError lambda{"lambda [deg]", 0.001};
  ColumnError beta{"beta [deg]", 0.003};
  ColumnError radius{"r [AU]", 2e-4};
  ColumnError distance{"Delta [AU]", 2e-4};
  for (const WorkedPlace& w : kWorked) {
    const PlanetPosition p = planetPosition(w.planet, timeAt(w.year, w.month, w.day, w.hour));
    const std::string row = rowName(w.year, w.month, w.day, w.planet);
    lambda.add(p.longitudeDeg, w.longitudeDeg, row);
    beta.add(p.latitudeRad * kDegPerRad, w.latitudeDeg, row);
    radius.add(p.radius, w.radiusAU, row);
    distance.add(p.distance, w.distanceAU, row);
  }
  lambda.check();
  beta.check();
  radius.check();
  distance.check();
}

// The nutation in longitude kept out of the latitude quotient moves two worked
// latitudes by a few thousandths of a degree; these are the geometric values.
TEST(PlanetPosition, LatitudeWithoutNutationInTheQuotient) {
  const PlanetPosition jupiter = planetPosition(Jupiter, timeAt(1992, 3, 15, 0));
  EXPECT_NEAR(jupiter.latitudeRad * kDegPerRad, 1.3786, 2e-4);
  const PlanetPosition saturn = planetPosition(Saturn, timeAt(2000, 1, 1, 12));
  EXPECT_NEAR(saturn.latitudeRad * kDegPerRad, -2.4447, 2e-4);
}

struct NearLinePlace {
  int year, month;
  float day;
  Planet planet;
  double latitudeDeg, declinationDeg;
};

// Planets near opposition or inferior conjunction, where the latitude quotient
// has two small sines; declination with the date's nutation in obliquity.
const NearLinePlace kNearLine[] = {
    {2018, 7, 27, Mars, -6.4671, -25.4800},
    {2010, 10, 29, Venus, -5.9888, -19.0055},
    {2011, 4, 3, Saturn, 2.7340, -2.9816},
};

TEST(PlanetPosition, DeclinationNearOppositionAndConjunction) {
  ColumnError beta{"beta [deg]", 0.002};
  ColumnError declination{"dec [deg]", 0.002};
  for (const NearLinePlace& w : kNearLine) {
    const TimeQuantities t = timeAt(w.year, w.month, w.day, 0);
    const PlanetPosition p = planetPosition(w.planet, t);
    const EquatorialPlace eq =
        eclipticToEquatorial(p.longitudeDeg, p.latitudeRad, t.jd, nutation(t.jd).deltaEpsDeg);
    const std::string row = rowName(w.year, w.month, w.day, w.planet);
    beta.add(p.latitudeRad * kDegPerRad, w.latitudeDeg, row);
    declination.add(eq.declinationRad * kDegPerRad, w.declinationDeg, row);
  }
  beta.check();
  declination.check();
}

TEST(PlanetPosition, SunAndHeliocentricLongitudeOfTheWorkedInstants) {
  EXPECT_NEAR(sunPosition(timeAt(2000, 1, 1, 12).t1900).longitudeRad * kDegPerRad, 280.377, 1e-3);
  EXPECT_NEAR(sunPosition(timeAt(1992, 3, 15, 0).t1900).longitudeRad * kDegPerRad, 354.664, 1e-3);
  // Mars' heliocentric longitude falls just below 0 and stays there.
  const PlanetPosition mars = planetPosition(Mars, timeAt(2000, 1, 1, 12));
  EXPECT_NEAR(mars.heliocentricLongitudeRad * kDegPerRad, -0.556, 1e-3);
}

// Minute by minute through the moment a planet passes the line Sun-Earth the
// latitude must move smoothly: the quotient of two small sines would scatter it.
TEST(PlanetPosition, LatitudeSmoothThroughOppositionAndConjunction) {
  struct Passage {
    Planet planet;
    int year, month;
    float day;
  };
  const Passage passages[] = {
      {Saturn, 2011, 4, 3},    // opposition on the 4th
      {Saturn, 2011, 4, 4},
      {Mars, 2018, 7, 27},     // opposition
      {Venus, 2010, 10, 28},   // inferior conjunction on the 29th
      {Venus, 2010, 10, 29},
      {Jupiter, 2010, 9, 21},  // opposition
  };
  for (const Passage& pass : passages) {
    double largestStep = 0;
    float previous = NAN;
    for (int minute = 0; minute <= 24 * 60; ++minute) {
      const PlanetPosition p = planetPosition(
          pass.planet, timeAt(pass.year, pass.month, pass.day, 0, static_cast<float>(minute)));
      const float betaDeg = p.latitudeRad * kDegPerRad;
      ASSERT_TRUE(std::isfinite(betaDeg));
      if (minute > 0) largestStep = std::max(largestStep, std::fabs(double(betaDeg) - previous));
      previous = betaDeg;
    }
    EXPECT_LT(largestStep, 1e-3) << rowName(pass.year, pass.month, pass.day, pass.planet);
  }
}

TEST(PlanetPosition, FiniteAndInRangeFrom1900To2100) {
  const double lastJd = timeAt(2100, 12, 31, 0).jd;
  int bad = 0;
  // Every third day from 1900 January 1 (the days run on past the month).
  for (float day = 1; timeAt(1900, 1, day, 0).jd <= lastJd; day += 3) {
    const TimeQuantities t = timeAt(1900, 1, day, 7.25f);  // some time of day
    const double jd = t.jd;
    for (Planet planet : kPlanets) {
      const PlanetPosition p = planetPosition(planet, t);
      const bool ok = std::isfinite(p.longitudeDeg) && std::isfinite(p.latitudeRad) &&
                      p.longitudeDeg >= 0.0f && p.longitudeDeg <= 360.0f &&
                      std::fabs(p.latitudeRad * kDegPerRad) < 10.0f && p.radius > 0.0f &&
                      std::isfinite(p.distance) && p.distance > 0.0f;
      if (!ok && bad++ < 5) {
        ADD_FAILURE() << planetName(planet) << " jd " << jd << ": lambda " << p.longitudeDeg
                      << " beta " << p.latitudeRad << " r " << p.radius << " Delta "
                      << p.distance;
      }
    }
  }
  EXPECT_EQ(bad, 0);
}

TEST(PlanetPosition, OtherIndexOrNonFiniteTimeGivesZeroRecord) {
  const TimeQuantities t = timeAt(2000, 1, 1, 12);
  // 1..4 were the planets' indices once; 290 and 295 are the body numbers beside them.
  for (int n : {0, 1, 4, -1, 290, 295}) {
    const PlanetPosition p = planetPosition(static_cast<Planet>(n), t);
    EXPECT_EQ(p.longitudeDeg, 0.0f);
    EXPECT_EQ(p.latitudeRad, 0.0f);
    EXPECT_EQ(p.radius, 0.0f);
  }
  TimeQuantities broken = t;
  broken.t1900 = INFINITY;
  EXPECT_EQ(planetPosition(Mars, broken).longitudeDeg, 0.0f);
  broken.t1900 = NAN;
  EXPECT_EQ(planetPosition(Mars, broken).radius, 0.0f);
}

TEST(PlanetHelpers, Names) {
  EXPECT_STREQ(planetName(Venus), "VENUS");
  EXPECT_STREQ(planetName(Mars), "MARS");
  EXPECT_STREQ(planetName(Jupiter), "JUPITER");
  EXPECT_STREQ(planetName(Saturn), "SATURN");
  EXPECT_STREQ(planetName(static_cast<Planet>(1)), "");
  EXPECT_STREQ(planetName(static_cast<Planet>(kSaturn + 1)), "");
}

TEST(PlanetHelpers, ArcsinSafeAndReduceTurn) {
  EXPECT_NEAR(arcsinSafe(0.5f), 0.5235988f, 1e-6f);
  EXPECT_NEAR(arcsinSafe(-0.25f), std::asin(-0.25f), 1e-6f);
  EXPECT_NEAR(arcsinSafe(1.0f), 1.5707964f, 1e-6f);
  EXPECT_NEAR(arcsinSafe(-1.0f), -1.5707964f, 1e-6f);
  EXPECT_NEAR(arcsinSafe(1.0000001f), 1.5707964f, 1e-6f);  // no NaN beyond 1
  EXPECT_EQ(arcsinSafe(0.0f), 0.0f);

  EXPECT_NEAR(reduceTurn(7.0), 7.0 - 6.283185308, 1e-12);
  EXPECT_NEAR(reduceTurn(-1.0), 6.283185308 - 1.0, 1e-12);
  EXPECT_EQ(reduceTurn(6.283185308), 0.0);
  EXPECT_NEAR(reduceTurn(52.96910095 * 1.5 + 4.144730091),
              52.96910095 * 1.5 + 4.144730091 - 13 * 6.283185308, 1e-9);
}

}  // namespace
}  // namespace nav

namespace nav {
namespace {

// The year question takes any four characters, so "1E8" or "9E37" reach the
// theories; every one must come back (no reduction may run for ever) and the
// horizon coordinates made from them must be numbers.
TEST(AbsurdDates, EveryTheoryComesBack) {
  for (float year : {1e5f, 1e8f, -1e8f, 1e20f, 9e37f}) {
    const TimeQuantities t = timeAt(year, 3, 15, 12);
    std::vector<BodyPosition> bodies = {sunBodyPosition(t), moonBodyPosition(t)};
    for (Planet planet : kPlanets) {
      const PlanetPosition p = planetPosition(planet, t);
      bodies.push_back(bodyAt(
          eclipticToEquatorial(p.longitudeDeg, p.latitudeRad, t.jd, nutation(t.jd).deltaEpsDeg)));
    }
    for (const BodyPosition& b : bodies) {
      const HorizonCoordinates h = horizonCoordinates(b, t.ghaAriesDeg, 40, -70);
      EXPECT_TRUE(std::isfinite(h.hcDeg) && std::isfinite(h.znDeg)) << year;
    }
  }
}

}  // namespace
}  // namespace nav
