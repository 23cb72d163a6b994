// Ecliptic to equatorial conversion, Hc and Zn with their quadrant rules, and
// the result and intercept lines.
#include "horizon.h"
#include "result_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "columns.h"
#include "console.h"
#include "numbers.h"
#include "reply_grammar.h"
#include "screen.h"
#include "text_format.h"

namespace nav {
namespace {

BodyPosition body(float shaDeg, float declinationDeg) {
  return bodyAt(EquatorialPlace{.shaDeg = shaDeg, .declinationRad = declinationDeg / kDegPerRad});
}

// --- Ecliptic to equatorial ----------------------------------------------

TEST(EclipticToEquatorial, CardinalLongitudes) {
  const double jd = 2448696.5;  // 1992 March 15
  // Mean obliquity of that date [deg].
  const float tc = static_cast<float>((jd - 2451544.0) / 36525.0);
  const float eps = 23.43929167f - tc * (46.815f + tc * (0.0006f - 0.00181f * tc)) / 3600.0f;
  EXPECT_NEAR(eps, 23.4404, 1e-4);
  struct Case {
    float longitudeDeg, shaDeg, declination;
  };
  // Right ascension 0 arrives as SHA 360.
  const Case cases[] = {{0, 360, 0}, {90, 270, eps}, {180, 180, 0}, {270, 90, -eps}};
  for (const Case& c : cases) {
    const EquatorialPlace p = eclipticToEquatorial(c.longitudeDeg, 0.0f, jd, 0.0f);
    EXPECT_NEAR(p.shaDeg, c.shaDeg, 2e-5) << c.longitudeDeg;
    EXPECT_NEAR(p.declinationRad * kDegPerRad, c.declination, 2e-5) << c.longitudeDeg;
  }
  // The nutation in obliquity adds to the obliquity.
  const EquatorialPlace p = eclipticToEquatorial(90.0f, 0.0f, jd, 0.01f);
  EXPECT_NEAR(p.declinationRad * kDegPerRad, eps + 0.01f, 2e-5);
  // The ecliptic pole.
  const EquatorialPlace pole = eclipticToEquatorial(90.0f, 90.0f / kDegPerRad, jd, 0.0f);
  EXPECT_NEAR(pole.declinationRad * kDegPerRad, 90.0f - eps, 1e-4);
  EXPECT_NEAR(pole.shaDeg, 90.0f, 1e-3);
}

// --- Horizon coordinates -------------------------------------------------

// 1992 March 15, 0 h GMT, from 40 N 70 W.
constexpr float kGhaAries = 172.84415f;

TEST(HorizonCoordinates, WorkedStars) {
  struct Case {
    const char* name;
    float shaDeg, declination;
    float ghaDeg, lhaDeg, hcDeg, znDeg;
  };
  // Tolerances [deg]: GHA and LHA 1e-5 and 1e-4 (their last digits), Hc 1e-5,
  // Zn 2e-4 (the reference formed the azimuth's cosine in single precision,
  // this code in double; near the meridian that moves the fourth decimal).
  const Case cases[] = {
      {"SIRIUS", 258.79962f, -16.70761f, 71.64377f, 1.64377f, 33.27169f, 181.8833f},
      {"VEGA", 80.83214f, 38.77664f, 253.6763f, 183.6763f, -11.15158f, 2.92039f},
  };
  for (const Case& c : cases) {
    const HorizonCoordinates h = horizonCoordinates(body(c.shaDeg, c.declination), kGhaAries, 40, -70);
    EXPECT_NEAR(h.ghaDeg, c.ghaDeg, 1e-4) << c.name;
    EXPECT_NEAR(h.lhaDeg, c.lhaDeg, 1e-4) << c.name;
    EXPECT_NEAR(h.hcDeg, c.hcDeg, 1e-5) << c.name;
    EXPECT_NEAR(h.znDeg, c.znDeg, 2e-4) << c.name;
  }
}

bool sameBits(const HorizonCoordinates& a, const HorizonCoordinates& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// One frame for the instant and the assumed position serves every body of a
// search: the worked stars through it, and the same bits as the single-body
// form for bodies all round the sky, on the meridian, in the zenith and with
// meaningless places, from several positions.
TEST(HorizonCoordinates, OneFrameServesEveryBody) {
  const ObserverFrame worked = observerFrame(kGhaAries, 40, -70);
  EXPECT_EQ(worked.ghaAriesDeg, kGhaAries);
  EXPECT_EQ(worked.longitudeDeg, -70.0f);
  EXPECT_NEAR(worked.sinLatitude, std::sin(40.0 / kDegPerRad), 1e-7);
  EXPECT_NEAR(worked.cosLatitude, std::cos(40.0 / kDegPerRad), 1e-7);
  const HorizonCoordinates sirius = horizonCoordinates(body(258.79962f, -16.70761f), worked);
  EXPECT_NEAR(sirius.hcDeg, 33.27169f, 1e-5);
  EXPECT_NEAR(sirius.znDeg, 181.8833f, 2e-4);
  const HorizonCoordinates vega = horizonCoordinates(body(80.83214f, 38.77664f), worked);
  EXPECT_NEAR(vega.hcDeg, -11.15158f, 1e-5);
  EXPECT_NEAR(vega.znDeg, 2.92039f, 2e-4);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Position {
    float ghaAriesDeg, latitudeDeg, longitudeDeg;
  };
  const Position positions[] = {{kGhaAries, 40, -70}, {0, -33.9f, 18.4f}, {359.9f, 90, 180},
                                {1e20f, -90, -180.5f}, {12.5f, 0, 0}, {100, nan, 10}};
  for (const Position& p : positions) {
    const ObserverFrame frame = observerFrame(p.ghaAriesDeg, p.latitudeDeg, p.longitudeDeg);
    for (float sha = -400; sha <= 800; sha += 7.3f) {
      for (float dec : {-90.0f, -60.1f, -16.70761f, 0.0f, 38.77664f, 89.26417f, 90.0f,
                        p.latitudeDeg}) {
        const BodyPosition b = body(sha, dec);
        ASSERT_TRUE(sameBits(horizonCoordinates(b, frame),
                             horizonCoordinates(b, p.ghaAriesDeg, p.latitudeDeg, p.longitudeDeg)))
            << "sha " << sha << " dec " << dec << " lat " << p.latitudeDeg;
      }
    }
    // On the meridian of the position, and places that are no numbers.
    for (const BodyPosition& b : {body(-p.ghaAriesDeg - p.longitudeDeg, 10), body(nan, 10), body(20, nan),
                                  body(std::numeric_limits<float>::infinity(), 0)}) {
      ASSERT_TRUE(sameBits(horizonCoordinates(b, frame),
                           horizonCoordinates(b, p.ghaAriesDeg, p.latitudeDeg, p.longitudeDeg)));
    }
  }
}

// A pass that keeps only the bodies at or above a floor keeps exactly those
// whose full coordinates reach it, with the same bits; the bodies swept
// through the floor on the meridian come within a hundred-thousandth of a
// degree of it, where the short cut under the floor must not decide.
TEST(HorizonCoordinates, PassAboveAFloorKeepsExactlyTheBodiesThatReachIt) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  int kept = 0, left = 0;
  for (float floorDeg : {1.0f, 0.0f, -0.5f, 45.0f, 89.99f, 90.0f, 100.0f, -90.0f, -100.0f, nan}) {
    const AltitudeFloor floor = altitudeFloor(floorDeg);
    for (float lat : {40.0f, -33.9f, 0.0f}) {
      const ObserverFrame frame = observerFrame(0, lat, -70);
      std::vector<BodyPosition> bodies;
      // Upper transit (LHA 0): Hc = 90 - |lat - dec|, swept through the floor.
      const float transitDec = lat - (90.0f - floorDeg);
      for (int i = -2000; i <= 2000; ++i) bodies.push_back(body(70, transitDec + i * 1e-5f));
      for (float sha = 0; sha < 360; sha += 11.3f)
        for (float dec = -90; dec <= 90; dec += 4.9f) bodies.push_back(body(sha, dec));
      bodies.push_back(body(nan, 10));
      bodies.push_back(body(20, nan));
      for (const BodyPosition& b : bodies) {
        const HorizonCoordinates full = horizonCoordinates(b, frame);
        const std::optional<HorizonCoordinates> above = horizonCoordinatesAbove(b, frame, floor);
        ASSERT_EQ(above.has_value(), !(full.hcDeg < floorDeg))
            << "floor " << floorDeg << " hc " << full.hcDeg << " lat " << lat;
        if (above) {
          ASSERT_TRUE(sameBits(*above, full)) << "floor " << floorDeg << " hc " << full.hcDeg;
          ++kept;
        } else {
          ++left;
        }
      }
    }
  }
  EXPECT_GT(kept, 10000);
  EXPECT_GT(left, 10000);
}

// A window passes over only bodies surely outside it, some by their
// declination alone (the culmination nearest the window beyond it): swept
// finely through the upper culmination at the window's foot and the lower
// culmination at its top, no body inside the window (or a rounding's width
// from it) is passed over, and every kept one has the altitude of the full
// computation to the bit.
TEST(HorizonCoordinates, WindowPassesOverOnlyBodiesSurelyOutsideIt) {
  int kept = 0, left = 0;
  for (const auto& [lowDeg, highDeg] : {std::pair{29.0f, 31.0f}, std::pair{-5.0f, 3.0f},
                                        std::pair{60.0f, 89.0f}, std::pair{0.5f, 1.5f}}) {
    const AltitudeFloor window = altitudeWindow(1.0f, lowDeg, highDeg);
    const float floorDeg = std::fmax(1.0f, lowDeg);
    for (float lat : {40.0f, -33.9f, 0.0f, 75.0f}) {
      const ObserverFrame frame = observerFrame(0, lat, -70);
      std::vector<BodyPosition> bodies;
      // Upper culmination (LHA 0, SHA 70): 90 - |lat - dec| at the window's foot.
      const float upperDec = lat - (90.0f - floorDeg);
      // Lower culmination (LHA 180, SHA 250): |lat + dec| - 90 at its top.
      const float lowerDec = (lat >= 0 ? 1.0f : -1.0f) * (90.0f + highDeg) - lat;
      for (int i = -3000; i <= 3000; ++i) {
        bodies.push_back(body(70, upperDec + i * 1e-5f));
        bodies.push_back(body(250, lowerDec + i * 1e-5f));
      }
      for (float sha = 0; sha < 360; sha += 13.7f)
        for (float dec = -90; dec <= 90; dec += 3.1f) bodies.push_back(body(sha, dec));
      for (const BodyPosition& b : bodies) {
        const HorizonCoordinates full = horizonCoordinates(b, frame);
        const std::optional<HorizonAltitude> a = horizonAltitudeAbove(b, frame, window);
        if (a) {
          ASSERT_TRUE(sameBits(withAzimuth(*a, frame), full)) << "hc " << full.hcDeg;
          ASSERT_GE(full.hcDeg, window.degrees);
          ++kept;
        } else {
          ASSERT_TRUE(full.hcDeg < window.degrees || full.hcDeg < lowDeg - 0.005f ||
                      full.hcDeg > highDeg + 0.005f)
              << "window " << lowDeg << ".." << highDeg << " lat " << lat << " hc " << full.hcDeg;
          ++left;
        }
      }
    }
  }
  EXPECT_GT(kept, 1000);
  EXPECT_GT(left, 10000);
}

// On the meridian the cosine of the azimuth is -1 or +1 to the last bit, so
// Z is exactly 180 (body south of the observer) or 0 (north), over a sweep of
// latitudes and declinations. LHA 0 gives Zn = 360 - Z; LHA exactly 180 keeps
// Zn = Z.
TEST(HorizonCoordinates, MeridianGivesExactAzimuths) {
  int cases = 0;
  for (float lat = -89.0f; lat <= 89.0f; lat += 0.7f) {
    for (float dec = -88.0f; dec <= 88.0f; dec += 0.9f) {
      if (std::fabs(dec - lat) < 0.05f) continue;
      // Upper transit: ghaAries 0, SHA 70, longitude 70 W give LHA 0.
      const HorizonCoordinates upper = horizonCoordinates(body(70, dec), 0, lat, -70);
      ASSERT_EQ(upper.lhaDeg, 0.0f);
      const float z = dec < lat ? 180.0f : 0.0f;
      ASSERT_EQ(upper.zDeg, z) << "lat " << lat << " dec " << dec;
      ASSERT_EQ(upper.znDeg, 360.0f - z) << "lat " << lat << " dec " << dec;
      ASSERT_NEAR(upper.hcDeg, 90.0f - std::fabs(lat - dec), 2e-4);
      ++cases;
    }
  }
  EXPECT_GT(cases, 40000);

  // Lower transit of a circumpolar star: LHA exactly 180, due north, Zn = Z.
  const HorizonCoordinates lower = horizonCoordinates(body(250, 60), 0, 40, -70);
  ASSERT_EQ(lower.lhaDeg, 180.0f);
  EXPECT_EQ(lower.zDeg, 0.0f);
  EXPECT_EQ(lower.znDeg, 0.0f);
  EXPECT_NEAR(lower.hcDeg, 10.0f, 1e-4);
  // A body below the pole in the south: LHA 180, Z = 180 kept as Zn.
  const HorizonCoordinates south = horizonCoordinates(body(250, -70), 0, -40, -70);
  EXPECT_EQ(south.zDeg, 180.0f);
  EXPECT_EQ(south.znDeg, 180.0f);
}

TEST(HorizonCoordinates, EastAndWestOfTheMeridian) {
  // LHA 90 (west) and 270 (east) for a body on the equator seen from 40 N.
  const HorizonCoordinates west = horizonCoordinates(body(90, 0), 0, 40, 0);
  EXPECT_EQ(west.lhaDeg, 90.0f);
  EXPECT_NEAR(west.hcDeg, 0.0f, 1e-5);
  EXPECT_NEAR(west.znDeg, 270.0f, 1e-4);
  const HorizonCoordinates east = horizonCoordinates(body(270, 0), 0, 40, 0);
  EXPECT_EQ(east.lhaDeg, 270.0f);
  EXPECT_NEAR(east.znDeg, 90.0f, 1e-4);
}

TEST(HorizonCoordinates, HourAnglesAcceptAnyFiniteAngle) {
  // SHA beyond 360 and below 0, longitudes of both signs.
  struct Case {
    float shaDeg, ghaAriesDeg, longitudeDeg, ghaDeg, lhaDeg;
  };
  const Case cases[] = {{360.0f, 10.0f, -20.0f, 10.0f, 350.0f},
                        {-30.0f, 10.0f, 5.0f, 340.0f, 345.0f},
                        {725.0f, 0.0f, 180.0f, 5.0f, 185.0f},
                        {350.0f, 359.0f, -180.0f, 349.0f, 169.0f}};
  for (const Case& c : cases) {
    const HorizonCoordinates h = horizonCoordinates(body(c.shaDeg, 10), c.ghaAriesDeg, 30, c.longitudeDeg);
    EXPECT_NEAR(h.ghaDeg, c.ghaDeg, 1e-4) << c.shaDeg;
    EXPECT_NEAR(h.lhaDeg, c.lhaDeg, 1e-4) << c.shaDeg;
  }
}

void expectSound(const HorizonCoordinates& h, const std::string& where) {
  ASSERT_TRUE(std::isfinite(h.hcDeg)) << where;
  ASSERT_TRUE(std::isfinite(h.zDeg)) << where;
  ASSERT_TRUE(std::isfinite(h.znDeg)) << where;
  ASSERT_LE(std::fabs(h.hcDeg), 90.0f) << where;
  ASSERT_GE(h.zDeg, 0.0f) << where;
  ASSERT_LE(h.zDeg, 180.0f) << where;
  ASSERT_GE(h.znDeg, 0.0f) << where;
  ASSERT_LE(h.znDeg, 360.0f) << where;
}

// A body exactly in the zenith has no azimuth: Z = 180, Zn = 180. Near it, and
// in the nadir and at the poles, every result is a number in its range.
TEST(HorizonCoordinates, ZenithNadirAndPolesNeverGiveNaN) {
  for (float lat : {-60.0f, -12.5f, 0.0f, 23.0f, 40.0f, 77.7f}) {
    const HorizonCoordinates zenith = horizonCoordinates(body(70, lat), 0, lat, -70);
    expectSound(zenith, "zenith");
    EXPECT_NEAR(zenith.hcDeg, 90.0f, 1e-3) << lat;
    EXPECT_EQ(zenith.zDeg, 180.0f) << lat;
    EXPECT_EQ(zenith.znDeg, 180.0f) << lat;

    const HorizonCoordinates nadir = horizonCoordinates(body(250, -lat), 0, lat, -70);
    expectSound(nadir, "nadir");
    EXPECT_NEAR(nadir.hcDeg, -90.0f, 1e-3) << lat;

    for (float dLha : {-1e-3f, -1e-5f, 0.0f, 1e-5f, 1e-3f}) {
      for (float dDec : {-1e-4f, -1e-6f, 0.0f, 1e-6f, 1e-4f}) {
        const HorizonCoordinates near =
            horizonCoordinates(body(70 + dLha, lat + dDec), 0, lat, -70);
        expectSound(near, "near zenith lat " + std::to_string(lat));
      }
    }
  }
  for (float lat : {90.0f, -90.0f}) {
    for (float dec : {-89.9f, -30.0f, 0.0f, 45.0f, 90.0f}) {
      for (float sha : {0.0f, 70.0f, 180.0f, 251.3f}) {
        const HorizonCoordinates pole = horizonCoordinates(body(sha, dec), 0, lat, -70);
        expectSound(pole, "pole");
        EXPECT_NEAR(pole.hcDeg, lat > 0 ? dec : -dec, 1e-3);
      }
    }
  }
}

TEST(HorizonCoordinates, MeaninglessInputReturnsSoundValues) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  expectSound(horizonCoordinates(body(inf, 10), 0, 40, -70), "infinite SHA");
  expectSound(horizonCoordinates(body(1e30f, 10), 0, 40, -70), "huge SHA");
  expectSound(horizonCoordinates(body(nan, 10), 0, 40, -70), "SHA not a number");
  expectSound(horizonCoordinates(body(20, nan), 0, 40, -70), "declination not a number");
  expectSound(horizonCoordinates(body(20, 10), -1e20f, 40, -70), "huge GHA of Aries");
}

// --- Result line ---------------------------------------------------------

std::string hcLine(const std::string& name, const HorizonCoordinates& h) {
  Screen s;
  printHcLine(s.console, name, h);
  return s.text();
}

HorizonCoordinates coordinates(float hc, float zn) {
  HorizonCoordinates h;
  h.hcDeg = hc;
  h.znDeg = zn;
  return h;
}

// Columns: name 1, HC= 16, DEG 24, minutes 29, MIN 39, ZN= 46, DEG 54.
std::string resultLine(const std::string& name, const std::string& degrees,
                       const std::string& minutes, const std::string& zn) {
  return placed({{1, name}, {16, "HC=" + degrees}, {24, "DEG"}, {29, minutes}, {39, "MIN"},
                 {46, "ZN=" + zn}, {54, "DEG"}});
}

TEST(ResultLine, ColumnsAfterTwoBlankLines) {
  struct Case {
    std::string name;
    float hcDeg, znDeg;
    std::string degrees, minutes, shownZn;
  };
  const Case cases[] = {
      {"SIRIUS         ", 33.25f, 181.8833f, " 33 ", " 15 ", " 182 "},
      {"VEGA           ", -11.25f, 2.92039f, "-11 ", "-15 ", " 3 "},
      // A negative altitude above -1: the whole degrees print as 0, the
      // minutes carry the sign.
      {"SUN", -0.5f, 270.5f, " 0 ", "-30 ", " 270 "},
      {"MOON", 61.75f, 359.6f, " 61 ", " 45 ", " 360 "},
  };
  for (const Case& c : cases) {
    // A body below the horizon cannot have been sighted: a warning follows.
    const std::string warning = c.hcDeg < 0 ? std::string(kImpossibleSight) + "\n" : "";
    EXPECT_EQ(hcLine(c.name, coordinates(c.hcDeg, c.znDeg)),
              "\n\n" + resultLine(c.name, c.degrees, c.minutes, c.shownZn) + "\n" + warning);
  }
  // Spelled out once, to pin the helper down.
  EXPECT_EQ(resultLine("SIRIUS         ", " 33 ", " 15 ", " 182 "),
            "SIRIUS         HC= 33  DEG   15       MIN    ZN= 182 DEG");
}

// The worked stars: the fixed columns exactly, the minutes to the precision of
// the altitude (1e-5 deg, 0.0006 minute).
TEST(ResultLine, WorkedStars) {
  struct Case {
    std::string name;
    float shaDeg, declination;
    std::string head;
    double minutes;
    std::string tail;
  };
  const Case cases[] = {
      {"SIRIUS         ", 258.79962f, -16.70761f, "SIRIUS         HC= 33  DEG  ", 16.3014,
       "MIN    ZN= 182 DEG"},
      {"VEGA           ", 80.83214f, 38.77664f, "VEGA           HC=-11  DEG  ", -9.0948,
       "MIN    ZN= 3   DEG"},
  };
  for (const Case& c : cases) {
    const HorizonCoordinates h = horizonCoordinates(body(c.shaDeg, c.declination), kGhaAries, 40, -70);
    const std::vector<std::string> out = lines(hcLine(c.name, h));
    // VEGA is below the horizon: the warning line follows its result line.
    ASSERT_EQ(out.size(), h.hcDeg < 0 ? 4u : 3u);
    if (h.hcDeg < 0) {
      EXPECT_EQ(out[3], kImpossibleSight);
    }
    EXPECT_EQ(out[0], "");
    EXPECT_EQ(out[1], "");
    const std::string& line = out[2];
    ASSERT_EQ(line.size(), 56u) << line;
    EXPECT_EQ(line.substr(0, 28), c.head);
    EXPECT_EQ(line.substr(38), c.tail);
    const std::string minutes = line.substr(28, 10);  // columns 29 to 38
    EXPECT_EQ(minutes, formatNumber(static_cast<float>(textValue(minutes)))) << minutes;
    EXPECT_NEAR(textValue(minutes), c.minutes, 0.0006) << minutes;
  }
}

// --- Intercept -----------------------------------------------------------

struct InterceptOutput {
  std::string text;
  float interceptDeg;
};

InterceptOutput intercept(float ho, float hc, float zn,
                          AzimuthShown shown = AzimuthShown::Rounded) {
  Screen s;
  const float value = printIntercept(s.console, "SUN", ho, coordinates(hc, zn), shown);
  return {s.text(), value};
}

TEST(Intercept, MilesRoundHalfToEvenTowardAndAway) {
  struct Case {
    float hoDeg, hcDeg;
    float miles;  // |Ho - Hc| x 60 in single precision
    std::string line;
  };
  const Case cases[] = {
      {0.75f / 60.0f, 0.0f, 0.75f, "INTERCEPT =  1   MILES TOWARD"},
      {0.5f / 60.0f, 0.0f, 0.5f, "INTERCEPT =  0   MILES TOWARD"},
      {2.5f / 60.0f, 0.0f, 2.5f, "INTERCEPT =  2   MILES TOWARD"},
      {0.0f, 2.5f / 60.0f, 2.5f, "INTERCEPT =  2   MILES AWAY"},
      {45.0f, 45.125f, 7.5f, "INTERCEPT =  8   MILES AWAY"},
      {46.0f, 45.0f, 60.0f, "INTERCEPT =  60  MILES TOWARD"},
      // 999 still fits before column 18; 1000 and more end beyond it and run
      // on along the line (they once pushed the words onto a line of their own).
      {16.65f, 0.0f, 999.0f, "INTERCEPT =  999 MILES TOWARD"},
      {20.0f, 0.0f, 1200.0f, "INTERCEPT =  1200 MILES TOWARD"},
  };
  for (const Case& c : cases) {
    ASSERT_NEAR(std::fabs(c.hoDeg - c.hcDeg) * 60.0f, c.miles, c.miles * 1e-6f);
    const InterceptOutput out = intercept(c.hoDeg, c.hcDeg, 162.0562f);
    // More than 60 miles from the assumed position: a warning follows.
    const std::string warning = c.miles > 60 ? std::string(kImpossibleSight) + "\n" : "";
    EXPECT_EQ(out.text, c.line + "\nBODY:  SUN             ZN= 162 DEG\n" + warning) << c.miles;
    const float signedMiles = c.hoDeg > c.hcDeg ? c.miles : -c.miles;
    EXPECT_NEAR(out.interceptDeg * 60.0f, signedMiles, std::fabs(signedMiles) * 1e-5f) << c.miles;
  }
}

TEST(Intercept, EqualAltitudesPrintOnlyTheBodyLine) {
  const InterceptOutput out = intercept(33.27169f, 33.27169f, 181.8833f);
  EXPECT_EQ(out.text, "BODY:  SUN             ZN= 182 DEG\n");
  EXPECT_EQ(out.interceptDeg, 0.0f);
}

TEST(Intercept, AzimuthRoundedOrWholeDegreesBelow) {
  struct Case {
    float znDeg;
    std::string rounded, below;
  };
  const Case cases[] = {{181.8833f, "182", "181"},
                        {359.7f, "360", "359"},
                        {2.5f, "2", "2"},
                        {0.2f, "0", "0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(intercept(10.0f, 10.0f, c.znDeg, AzimuthShown::Rounded).text,
              padRight("BODY:  SUN             ZN= " + c.rounded, 31) + "DEG\n")
        << c.znDeg;
    EXPECT_EQ(intercept(10.0f, 10.0f, c.znDeg, AzimuthShown::WholeDegreesBelow).text,
              padRight("BODY:  SUN             ZN= " + c.below, 31) + "DEG\n")
        << c.znDeg;
  }
}

TEST(Intercept, StarNameOfFifteenCharacters) {
  Screen s;
  printIntercept(s.console, "SIRIUS         ", 33.5f, coordinates(33.25f, 181.8833f));
  EXPECT_EQ(s.text(),
            "INTERCEPT =  15  MILES TOWARD\n"
            "BODY:  SIRIUS          ZN= 182 DEG\n");
}

TEST(OtherFitsLine, NamesHcAndZnWithinTheScreen) {
  const OtherFit delCru{"DEL-CRU        ", 34, 26, 163};
  const OtherFit hadar{"HADAR          ", 34, 17, 179};
  const OtherFit betCen{"BET-CEN        ", 34, 17, 179};
  const OtherFit venus{"VENUS", 12, 5, 7};
  EXPECT_EQ(otherFitsLine({venus}), "ALSO FITTED: VENUS HC 12 05' ZN 7");
  EXPECT_EQ(otherFitsLine({hadar, venus}),
            "ALSO FITTED: HADAR HC 34 17' ZN 179; VENUS HC 12 05' ZN 7");
  // What does not fit on the line is counted at its end.
  EXPECT_EQ(otherFitsLine({delCru, hadar, betCen, hadar, betCen}),
            "ALSO FITTED: DEL-CRU HC 34 26' ZN 163; HADAR HC 34 17' ZN 179; 3 MORE");
  const OtherFit longest{"TANIA AUSTRALIS", 89, 59, 359};
  for (std::size_t n = 1; n <= 40; ++n) {
    const std::string line = otherFitsLine(std::vector<OtherFit>(n, longest));
    EXPECT_LE(line.size(), 79u) << line;
    EXPECT_TRUE(line.starts_with("ALSO FITTED: TANIA AUSTRALIS HC 89 59' ZN 359")) << line;
  }
}

}  // namespace
}  // namespace nav
