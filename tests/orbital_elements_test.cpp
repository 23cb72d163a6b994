// Planet places from orbital elements: the worked places of 1992 March 15, 16 h
// GMT and of the epoch, the horizon coordinates that follow from them, the
// geocentric latitude minute by minute through conjunction and opposition, and
// times that no place can be computed for.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "bodies.h"
#include "horizon.h"
#include "numbers.h"
#include "orbital_elements.h"

namespace nav {
namespace {

// ---------------------------------------------------------------------------
// A table of computed against reference values, one tolerance per column; every
// value out of tolerance is listed, and the largest error of each column printed.

enum Column { Angle, Latitude, Anomaly, Radius, kColumnCount };

struct ColumnTolerance {
  const char* name;
  double tolerance;
};

// Reference values are given to about six digits; the tolerances are one unit
// of the last digit given, or the float noise of the theory where that is wider.
const ColumnTolerance kColumns[kColumnCount] = {
    {"angle [deg]", 1e-4},                    // N, v, l, l', lambda, L, RA, SHA, LHA, Zn
    {"latitude, dec, altitude [deg]", 1e-5},  // psi, beta, declination, Hc
    {"mean anomaly [rad]", 1e-6},
    {"radius [AU]", 2e-7},
};

struct Value {
  std::string name;
  Column column;
  double actual;
  double expected;
};

void expectColumns(const std::vector<Value>& values) {
  double largest[kColumnCount] = {};
  std::string where[kColumnCount];
  std::string failures;
  for (const Value& v : values) {
    const double error = std::fabs(v.actual - v.expected);
    if (!(error <= largest[v.column])) {  // NaN counts as the largest error
      largest[v.column] = std::isnan(error) ? INFINITY : error;
      where[v.column] = v.name;
    }
    if (!(error <= kColumns[v.column].tolerance)) {
      char line[160];
      std::snprintf(line, sizeof line, "  %s: %.9g expected %.9g\n", v.name.c_str(), v.actual,
                    v.expected);
      failures += line;
    }
  }
  for (int c = 0; c < kColumnCount; ++c) {
    std::printf("  %-30s largest error %.3g (tolerance %.3g) at %s\n", kColumns[c].name,
                largest[c], kColumns[c].tolerance, where[c].c_str());
  }
  EXPECT_TRUE(failures.empty()) << failures;
}

double deg(float radians) { return static_cast<double>(radians) * kDegPerRad; }

// 1992 March 15, 16 h 00 m GMT: jd 2448696.5 of 0 h.
const float kMarch1992 = elementDays(2448696.5, 16.0f);

// ---------------------------------------------------------------------------

TEST(ElementDays, CountedFromTheEpochWithTheTimeOfDay) {
  EXPECT_NEAR(kMarch1992, 805.66669, 1e-5);
  EXPECT_EQ(elementDays(kElementEpochJd, 0.0f), 0.0f);
  EXPECT_NEAR(elementDays(kElementEpochJd, 12.5f), 0.5208333, 1e-7);
  EXPECT_NEAR(elementDays(kElementEpochJd - 1.0, 0.0f), -1.0, 0.0);
  // A year typed as 3E38 gives a day count beyond single precision.
  EXPECT_EQ(elementDays(1.1e41, 0.0f), std::numeric_limits<float>::infinity());
  EXPECT_EQ(elementDays(-1.1e41, 0.0f), -std::numeric_limits<float>::infinity());
}

TEST(PlanetFromElements, WorkedPlacesOfMarch1992AndOfTheEpoch) {
  std::vector<Value> v;
  auto add = [&v](const std::string& name, Column c, double actual, double expected) {
    v.push_back({name, c, actual, expected});
  };

  const EarthOrbitState earth = earthOrbit(kMarch1992);
  add("1992 Earth N", Angle, earth.meanMotionAngle, 74.07147);
  add("1992 Earth M", Anomaly, earth.meanAnomaly, 1.234059);
  add("1992 Earth v", Angle, earth.trueAnomaly, 72.52623);
  add("1992 Earth L", Angle, earth.heliocentricLongitude, 175.2946);
  add("1992 Earth R", Radius, earth.radius, 0.9947287);

  const PlanetPlace venus = planetFromElements(kMarch1992, Planet::Venus);
  add("1992 Venus Np", Angle, venus.meanMotionAngle, 210.782);
  add("1992 Venus Mp", Anomaly, venus.meanAnomaly, 2.928795);
  add("1992 Venus vp", Angle, venus.trueAnomaly, 167.9703);
  add("1992 Venus r", Radius, venus.radius, 0.7281256);
  add("1992 Venus l", Angle, deg(venus.heliocentricLongitude), 299.4005);
  add("1992 Venus psi", Latitude, deg(venus.heliocentricLatitude), -2.306126);
  add("1992 Venus l'", Angle, venus.projectedLongitude, 299.3504);
  add("1992 Venus r'", Radius, venus.projectedRadius, 0.7275359);
  add("1992 Venus lambda", Angle, venus.geocentricLongitude, 332.0326);
  add("1992 Venus beta", Latitude, deg(venus.geocentricLatitude), -1.099771);
  add("1992 Venus dec", Latitude, venus.declinationDeg, -11.77913);
  add("1992 Venus RA", Angle, venus.rightAscension, 334.4285);
  add("1992 Venus SHA", Angle, venus.shaDeg, 25.57147);

  const PlanetPlace mars = planetFromElements(kMarch1992, Planet::Mars);
  add("1992 Mars vp", Angle, mars.trueAnomaly, -39.38581);
  add("1992 Mars lambda", Angle, mars.geocentricLongitude, 320.3481);
  add("1992 Mars dec", Latitude, mars.declinationDeg, -15.78715);
  add("1992 Mars SHA", Angle, mars.shaDeg, 36.87393);

  const PlanetPlace jupiter = planetFromElements(kMarch1992, Planet::Jupiter);
  add("1992 Jupiter lambda", Angle, jupiter.geocentricLongitude, 157.5059);
  add("1992 Jupiter beta", Latitude, deg(jupiter.geocentricLatitude), 1.376412);
  add("1992 Jupiter dec", Latitude, jupiter.declinationDeg, 10.0318);
  add("1992 Jupiter SHA", Angle, jupiter.shaDeg, 200.2827);

  const PlanetPlace saturn = planetFromElements(kMarch1992, Planet::Saturn);
  add("1992 Saturn vp", Angle, saturn.trueAnomaly, -142.2568);
  add("1992 Saturn l", Angle, deg(saturn.heliocentricLongitude), -49.39539);
  add("1992 Saturn l'", Angle, saturn.projectedLongitude, 310.5895);
  add("1992 Saturn dec", Latitude, saturn.declinationDeg, -17.17939);
  add("1992 Saturn SHA", Angle, saturn.shaDeg, 42.9855);

  // From 40 N, 70 W with the hour angle of Aries of that instant.
  const HorizonCoordinates hv =
      horizonCoordinates(planetBodyPosition(venus), 53.50124f, 40.0f, -70.0f);
  add("1992 Venus LHA", Angle, hv.lha, 9.07272);
  add("1992 Venus Hc", Latitude, hv.hc, 37.53981);
  add("1992 Venus Zn", Angle, hv.zn, 191.22601);
  const HorizonCoordinates hj =
      horizonCoordinates(planetBodyPosition(jupiter), 53.50124f, 40.0f, -70.0f);
  add("1992 Jupiter LHA", Angle, hj.lha, 183.784);
  add("1992 Jupiter Hc", Latitude, hj.hc, -39.84538);

  // At the epoch every mean motion angle is 0 and each mean anomaly is the
  // element difference brought into one turn.
  const EarthOrbitState earth0 = earthOrbit(0.0f);
  add("epoch Earth N", Angle, earth0.meanMotionAngle, 0.0);
  add("epoch Earth M", Anomaly, earth0.meanAnomaly, 6.224453);
  add("epoch Earth v", Angle, earth0.trueAnomaly, -3.479925);
  add("epoch Earth L", Angle, earth0.heliocentricLongitude, 99.28849);
  const double anomaly0[] = {5.533141, 4.622758, 1.334609, 3.400401};
  for (Planet planet : kPlanets) {
    const PlanetPlace p = planetFromElements(0.0f, planet);
    add("epoch " + p.name + " Np", Angle, p.meanMotionAngle, 0.0);
    add("epoch " + p.name + " Mp", Anomaly, p.meanAnomaly, anomaly0[planetIndex(planet)]);
  }
  expectColumns(v);

  EXPECT_EQ(venus.name, "VENUS");
  EXPECT_EQ(mars.name, "MARS");
  EXPECT_EQ(jupiter.name, "JUPITER");
  EXPECT_EQ(saturn.name, "SATURN");
}

// A caller that converts the ecliptic place itself with the fixed obliquity
// gets the declination and SHA of the record.
TEST(PlanetFromElements, EclipticPlaceConvertsWithTheFixedObliquity) {
  for (Planet planet : kPlanets) {
    const PlanetPlace p = planetFromElements(kMarch1992, planet);
    const EquatorialPlace e =
        eclipticToEquatorialAt(p.geocentricLongitude, p.geocentricLatitude, kFixedObliquityRad);
    EXPECT_NEAR(deg(e.declinationRad), p.declinationDeg, 1e-5) << p.name;
    EXPECT_NEAR(e.shaDeg, p.shaDeg, 1e-4) << p.name;
  }
}

// ---------------------------------------------------------------------------
// Geocentric latitude at and near the Sun-Earth line.

// The latitude as the height above the ecliptic over the projected geocentric
// distance, in double precision from the same single-precision places.
double referenceLatitude(float lonProj, float radiusProj, float psi, float earthLon,
                         float earthRadius) {
  const double rp = radiusProj, r = earthRadius;
  const double elong = (static_cast<double>(lonProj) - earthLon) / kDegPerRad;
  const double rho = std::sqrt(rp * rp + r * r - 2.0 * rp * r * std::cos(elong));
  return std::atan(rp * std::tan(static_cast<double>(psi)) / rho);
}

// Exactly on the line, where the quotient is 0 / 0: the latitude is finite and
// the height over the planet's distance from the Earth, R - r' or r' - R at
// inferior conjunction or opposition, R + r' at the other conjunction.
TEST(GeocentricEclipticLatitude, ExactlyOnTheSunEarthLine) {
  struct Case {
    const char* name;
    float lonProj, radiusProj, psi, lambda, earthLon, earthRadius;
    double distance;
  };
  const Case cases[] = {
      {"Venus inferior conjunction", 120.0f, 0.72f, 0.05f, 300.0f, 120.0f, 0.99f, 0.27},
      {"Venus superior conjunction", 300.0f, 0.72f, -0.05f, 300.0f, 120.0f, 0.99f, 1.71},
      {"Mars opposition", 10.0f, 1.5f, 0.03f, 10.0f, 10.0f, 1.0f, 0.5},
      {"Saturn conjunction", 190.0f, 9.5f, -0.04f, 10.0f, 10.0f, 1.0f, 10.5},
      {"opposition across 0 deg", 0.0f, 5.2f, 0.02f, 0.0f, 360.0f, 1.0f, 4.2},
  };
  for (const Case& c : cases) {
    const float beta = geocentricEclipticLatitude(c.lonProj, c.radiusProj, c.psi, c.lambda,
                                                  c.earthLon, c.earthRadius);
    ASSERT_TRUE(std::isfinite(beta)) << c.name;
    const double expected = std::atan(c.radiusProj * std::tan(static_cast<double>(c.psi)) /
                                      c.distance);
    EXPECT_NEAR(beta, expected, 1e-6 * std::fabs(expected)) << c.name;
  }
}

// Day after the epoch at which the planet's projected heliocentric longitude
// first passes the Earth's (opposition, or Venus's inferior conjunction) or the
// point opposite the Earth (conjunction, Venus's superior conjunction).
int firstCrossing(Planet planet, bool sameSide) {
  float previous = 0;
  for (int day = 0; day < 4000; ++day) {
    const float d = planetFromElements(static_cast<float>(day), planet).projectedLongitude -
                    earthOrbit(static_cast<float>(day)).heliocentricLongitude;
    const float s = std::sin(d / kDegPerRad);
    const bool near = sameSide == (std::cos(d / kDegPerRad) > 0.0f);
    if (day > 0 && near && (s < 0.0f) != (previous < 0.0f)) return day;
    previous = s;
  }
  return -1;
}

// Minute by minute through two weeks either side of each crossing: the
// latitude is never NaN or infinite, stays within 0.5" of the double-precision
// reference, and moves from one minute to the next as the reference does,
// within 0.5" (at the line the quotient alone is off by hundreds of seconds;
// the switch to the distance form, some days away, moves it by under 0.2").
TEST(PlanetFromElements, LatitudeContinuousThroughConjunctionAndOpposition) {
  const double arcsec = 1.0 / 3600.0;
  const double errorTolerance = 0.5 * arcsec;
  const double jumpTolerance = 0.5 * arcsec;
  const int windowMinutes = 14 * 1440;
  for (Planet planet : kPlanets) {
    for (bool sameSide : {true, false}) {
      const int day = firstCrossing(planet, sameSide);
      ASSERT_GT(day, 0);
      const std::string event = planetFromElements(0.0f, planet).name +
                                (sameSide ? " near l' = L, day " : " near l' = L + 180, day ") +
                                std::to_string(day);
      double largestError = 0, largestJump = 0;
      int worstMinute = 0;
      bool sawNear = false, sawFar = false;
      double previousBeta = 0, previousReference = 0;
      for (int m = -windowMinutes; m <= windowMinutes; ++m) {
        // The day count as a caller forms it: 0 h of a date and the GMT of day.
        const int dayOffset = static_cast<int>(std::floor(m / 1440.0));
        const float hours = static_cast<float>(m - 1440 * dayOffset) / 60.0f;
        const float d = elementDays(kElementEpochJd + day - 1 + dayOffset, hours);
        const PlanetPlace p = planetFromElements(d, planet);
        const EarthOrbitState e = earthOrbit(d);
        ASSERT_TRUE(std::isfinite(p.geocentricLatitude)) << event << " minute " << m;
        ASSERT_TRUE(std::isfinite(p.declinationDeg) && std::isfinite(p.shaDeg)) << event;
        const double beta = deg(p.geocentricLatitude);
        const double reference =
            referenceLatitude(p.projectedLongitude, p.projectedRadius, p.heliocentricLatitude,
                              e.heliocentricLongitude, e.radius) *
            kDegPerRad;
        const double error = std::fabs(beta - reference);
        if (error > largestError) largestError = error, worstMinute = m;
        if (m > -windowMinutes) {
          const double jump = std::fabs((beta - previousBeta) - (reference - previousReference));
          if (jump > largestJump) largestJump = jump;
        }
        previousBeta = beta;
        previousReference = reference;
        const float sinElong =
            std::sin((p.projectedLongitude - e.heliocentricLongitude) / kDegPerRad);
        (std::fabs(sinElong) < 0.1f ? sawNear : sawFar) = true;
      }
      std::printf("  %-34s largest error %.3f\", largest jump %.3f\"\n", event.c_str(),
                  largestError / arcsec, largestJump / arcsec);
      EXPECT_LE(largestError, errorTolerance) << event << " at minute " << worstMinute;
      EXPECT_LE(largestJump, jumpTolerance) << event;
      // The window spans both forms of the latitude and the switch between them.
      EXPECT_TRUE(sawNear && sawFar) << event;
    }
  }
}

// ---------------------------------------------------------------------------
// Times no place can be computed for.

TEST(PlanetFromElements, TimeNotFiniteGivesZeroRecordWithTheName) {
  const float times[] = {std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
  for (float d : times) {
    const EarthOrbitState e = earthOrbit(d);
    EXPECT_EQ(e.heliocentricLongitude, 0.0f);
    EXPECT_EQ(e.radius, 0.0f);
    for (Planet planet : kPlanets) {
      const PlanetPlace p = planetFromElements(d, planet);
      EXPECT_FALSE(p.name.empty());
      EXPECT_EQ(p.geocentricLongitude, 0.0f) << p.name << " at " << d;
      EXPECT_EQ(p.geocentricLatitude, 0.0f) << p.name << " at " << d;
      EXPECT_EQ(p.declinationDeg, 0.0f) << p.name << " at " << d;
      EXPECT_EQ(p.shaDeg, 0.0f) << p.name << " at " << d;
    }
  }
}

// Absurd but finite times end (the reductions are bounded) and give a place
// with every angle in its range.
TEST(PlanetFromElements, AbsurdTimeGivesBoundedPlace) {
  const float times[] = {1e30f, -1e30f, FLT_MAX, -FLT_MAX, 1e7f, -3.6e6f, FLT_MIN};
  for (float d : times) {
    const EarthOrbitState e = earthOrbit(d);
    EXPECT_GE(e.heliocentricLongitude, 0.0f) << d;
    EXPECT_LE(e.heliocentricLongitude, 360.0f) << d;
    EXPECT_GT(e.radius, 0.98f) << d;
    EXPECT_LT(e.radius, 1.02f) << d;
    for (Planet planet : kPlanets) {
      const PlanetPlace p = planetFromElements(d, planet);
      const std::string where = p.name + " at " + std::to_string(d);
      EXPECT_GE(p.meanMotionAngle, 0.0f) << where;
      EXPECT_LE(p.meanMotionAngle, 360.0f) << where;
      EXPECT_GE(p.geocentricLongitude, 0.0f) << where;
      EXPECT_LE(p.geocentricLongitude, 360.0f) << where;
      EXPECT_LT(std::fabs(deg(p.geocentricLatitude)), 10.0) << where;
      EXPECT_LE(std::fabs(p.declinationDeg), 35.0f) << where;
      EXPECT_GE(p.shaDeg, 0.0f) << where;
      EXPECT_LE(p.shaDeg, 360.0f) << where;
      EXPECT_GT(p.radius, 0.0f) << where;
    }
  }
}

}  // namespace
}  // namespace nav
