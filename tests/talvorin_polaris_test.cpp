// Latitude by Polaris: the question, the place for the date and the latitude line.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "columns.h"
#include "console.h"
#include "numbers.h"
#include "polaris.h"
#include "screen.h"
#include "star_place.h"
#include "time_at.h"
#include "time_quantities.h"

namespace nav {
namespace {

// A line laid out by columns (1-based), with its line end.
std::string cols(const std::vector<std::pair<int, std::string>>& parts) {
  return placed(parts) + "\n";
}

// 1992 March 15, 2h 00m 00s GMT.
TimeQuantities march15At2h() { return timeAt(1992, 3, 15, 2); }

TEST(PolarisPlace, WorkedPlaceFor1992March15) {
  PolarisPlace p = polarisPlace(march15At2h(), 40.0f, -70.0f);
  // Near 324 one step of single precision is 3.05e-5; the worked sha and lha
  // are a step apart between themselves (lha - sha is fixed at -227.07372 by
  // the hour angle of Aries and the longitude), so sha is held to two steps.
  EXPECT_NEAR(p.shaDeg, 324.22049f, 6.2e-5f);
  EXPECT_NEAR(p.lhaDeg - p.shaDeg, 202.92628f - 70.0f - 360.0f, 3e-5f);
  EXPECT_NEAR(p.declinationDeg, 89.22994f, 1e-5f);
  EXPECT_NEAR(p.polarDistanceDeg, 0.77006f, 1e-5f);
  EXPECT_NEAR(p.lhaDeg, 97.14679f, 3e-5f);
  EXPECT_NEAR(p.correctionDeg, -0.10008f, 5e-6f);
}

TEST(PolarisPlace, SouthernLatitudeTurnsTheSecondTerm) {
  // c(lat) + c(-lat) leaves twice the first term, p cos(lha).
  PolarisPlace north = polarisPlace(march15At2h(), 40.0f, -70.0f);
  PolarisPlace south = polarisPlace(march15At2h(), -40.0f, -70.0f);
  EXPECT_EQ(north.lhaDeg, south.lhaDeg);
  const float first = north.polarDistanceDeg * std::cos(north.lhaDeg / kDegPerRad);
  EXPECT_NEAR(north.correctionDeg + south.correctionDeg, 2.0f * first, 1e-6f);
  EXPECT_GT(south.correctionDeg, north.correctionDeg);
}

TEST(PolarisPlace, HourAngleBroughtBelow360Only) {
  TimeQuantities t = march15At2h();
  t.ghaAriesDeg = 5.0f;
  // 5 + 324.22 - 179 = 150.22: no reduction; a western longitude beyond that
  // can leave it negative, as the reduction only subtracts.
  EXPECT_NEAR(polarisPlace(t, 40.0f, -179.0f).lhaDeg, 150.22049f, 1e-4f);
  t.ghaAriesDeg = 359.0f;
  EXPECT_NEAR(polarisPlace(t, 40.0f, 179.0f).lhaDeg, 862.22049f - 720.0f, 1e-3f);
}

TEST(PolarisLatitude, PrintsDegreesAndMinutesAtTheirColumns) {
  PolarisPlace p = polarisPlace(march15At2h(), 40.0f, -70.0f);
  Screen r("");
  const float latitude = polarisLatitude(r.console, 40.5f, p);
  EXPECT_NEAR(latitude, 40.60008f, 4e-6f);
  EXPECT_EQ(r.out.str(), cols({{1, "APPROXIMATE LATITUDE BY POLARIS="},
                               {33, " 40 "},
                               {37, "DEGREES"},
                               {45, " 36.00471 "},
                               {55, "MINUTES"}}));
}

TEST(PolarisLatitude, SouthOfTheEquatorTheMinutesAreNegative) {
  PolarisPlace p;
  p.correctionDeg = 0.5f;
  Screen r("");
  EXPECT_FLOAT_EQ(polarisLatitude(r.console, -0.25f, p), -0.75f);
  EXPECT_EQ(r.out.str(), cols({{1, "APPROXIMATE LATITUDE BY POLARIS="},
                               {33, " 0 "},
                               {37, "DEGREES"},
                               {45, "-45 "},
                               {55, "MINUTES"}}));
}

TEST(PolarisLatitude, SightDataThatOverflowedGiveNoLatitude) {
  PolarisPlace p = polarisPlace(march15At2h(), 40.0f, -70.0f);
  for (float ho : {FLT_MAX, -FLT_MAX, INFINITY}) {
    Screen r("");
    polarisLatitude(r.console, ho, p);
    EXPECT_EQ(r.out.str(), "THE SIGHT DATA GIVE NO LATITUDE\n") << ho;
  }
}

// The precession of Polaris uses the sine and cosine of its right ascension and
// the tangent of its declination as the nearest single values, whatever the
// build: the place for 2036 is the one those values give.
TEST(PolarisPlace, PrecessionUsesTheNearestSingleValuesOfItsTrigonometry) {
  const double ra = 37.95833f / kDegPerRad, dec = 89.26417f / kDegPerRad;
  const float sinRa = static_cast<float>(std::sin(static_cast<double>(static_cast<float>(ra))));
  const float cosRa = static_cast<float>(std::cos(static_cast<double>(static_cast<float>(ra))));
  const float tanDec = static_cast<float>(std::tan(static_cast<double>(static_cast<float>(dec))));
  const TimeQuantities t = timeAt(2036, 5, 10, 12, 23, 43);
  const Precession shift = annualPrecessionOf(sinRa, cosRa, tanDec, 100.0f * t.t2000);
  const PolarisPlace p = polarisPlace(t, 44.6f, -91.9f);
  EXPECT_EQ(p.declinationDeg, shift.declinationArcsec / 3600.0f + 89.26417f);
  EXPECT_EQ(p.shaDeg, 360.0f - 15.0f * (shift.rightAscensionSec / 3600.0f + 37.95833f / 15.0f));
}

const std::string kIntro =
    "\n"
    "POLARIS SHOULD ONLY USED FOR APPROXIMATE LATITUDE CALCULATIONS;\n"
    "HOWEVER, A COMPUTED INTERCEPT IS AVAILABLE IF YOU WANT IT.\n"
    "\n";
const std::string kQuestion = "CHOOSE APPROXIMATE LATITUDE (AL) OR LOP (OP)? ";
const std::string kReminder = "USE (AL) FOR APPROX. LAT OR (OP) FOR LOP\n";

TEST(PolarisQuestion, MixedCaseIsRefusedWithTheReminder) {
  Screen r("Al\noP\nAL\n");
  EXPECT_EQ(polarisQuestion(r.console), "AL");
  EXPECT_EQ(r.out.str(), kIntro + kQuestion + "Al\n" + kReminder + kQuestion + "oP\n" +
                             kReminder + kQuestion + "AL\n");
}

TEST(PolarisQuestion, FourAcceptedForms) {
  for (const char* answer : {"AL", "al", "OP", "op"}) {
    Screen r(std::string(" ") + answer + " \n");
    EXPECT_EQ(polarisQuestion(r.console), answer);
    EXPECT_EQ(r.out.str(), kIntro + kQuestion + " " + answer + " \n");
  }
  EXPECT_TRUE(polarisLatitudeChosen("AL"));
  EXPECT_TRUE(polarisLatitudeChosen("al"));
  EXPECT_FALSE(polarisLatitudeChosen("OP"));
  EXPECT_FALSE(polarisLatitudeChosen("op"));
}

}  // namespace
}  // namespace nav
