// The identification search: the comparison of a body with the sight (strict
// tolerances, plain azimuth difference, a planet's azimuth in whole degrees),
// the fixed-obliquity place of a planet, the listing line, and searches over a
// real sky in which the search order decides.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "console.h"
#include "identify.h"
#include "numbers.h"
#include "scratch_directory.h"
#include "screen.h"
#include "stars.h"
#include "time_at.h"
#include "time_quantities.h"

using namespace nav;

namespace {

struct ComparisonCase {
  const char* what;
  float ho, hc, estimate, comparedZn;
  bool matches;
};

}  // namespace

TEST(QuendraComparison, StrictTolerancesAndPlainAzimuthDifference) {
  // 0.25 + 0.55 lies below 1, where single precision holds it exactly, so these
  // two altitudes are exactly the tolerance apart.
  const float low = 0.25f;
  const float high = 0.25f + 0.55f;
  ASSERT_EQ(high - low, 0.55f);
  const float justOver = std::nextafter(30.55f, 100.0f);  // 30.5500011: 0.5500011 above 30
  const ComparisonCase cases[] = {
      {"0.54 above ho", 30.0f, 30.54f, 182.0f, 182.0f, true},
      {"0.54 below ho", 30.54f, 30.0f, 182.0f, 182.0f, true},
      {"exactly 0.55 above ho", low, high, 182.0f, 182.0f, false},
      {"exactly 0.55 below ho", high, low, 182.0f, 182.0f, false},
      // 30.55 is 30.5499992 in single precision: 0.5499992 inside the tolerance.
      {"30 against 30.55 as stored", 30.0f, 30.55f, 182.0f, 182.0f, true},
      {"one unit beyond 30.55", 30.0f, justOver, 182.0f, 182.0f, false},
      {"azimuth 14.5 off", 30.0f, 30.0f, 182.0f, 196.5f, true},
      {"azimuth exactly 15 off", 30.0f, 30.0f, 25.5f, 10.5f, false},
      {"azimuth exactly 15 off, other side", 30.0f, 30.0f, 10.5f, 25.5f, false},
      {"estimate 359, star at 2: 357 apart", 30.0f, 30.0f, 359.0f, 2.0f, false},
      {"estimate 2, star at 2", 30.0f, 30.0f, 2.0f, 2.0f, true},
      {"estimate 2, star at 359", 30.0f, 30.0f, 2.0f, 359.0f, false},
      {"star at Zn 10.9, estimate 25.5: 14.6", 30.0f, 30.0f, 25.5f, 10.9f, true},
      {"planet at Zn 10.9 counts 10, estimate 25.5: 15.5", 30.0f, 30.0f, 25.5f,
       static_cast<float>(floorInt(10.9f)), false},
      {"altitude fits, azimuth does not", 30.0f, 30.1f, 90.0f, 120.0f, false},
      {"azimuth fits, altitude does not", 30.0f, 31.0f, 90.0f, 90.0f, false},
  };
  for (const ComparisonCase& k : cases)
    EXPECT_EQ(sightMatches(k.ho, k.hc, k.estimate, k.comparedZn), k.matches) << k.what;
}

TEST(QuendraPlanetPlace, FixedObliquityConversion) {
  struct Case {
    float longitudeDeg, latitudeDeg, declinationDeg, shaDeg;
  };
  // On the ecliptic at the four cardinal longitudes, and Jupiter on 1992 March
  // 15 at 0 h (longitude 157.762, latitude 1.376): declination 9.93579 and
  // right ascension 10h39.83m (SHA 200.04180) with the obliquity 23.441884.
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f, 360.0f},
      {90.0f, 0.0f, 23.441884f, 270.0f},
      {180.0f, 0.0f, 0.0f, 180.0f},
      {270.0f, 0.0f, -23.441884f, 90.0f},
      {157.762f, 1.376f, 9.93579f, 200.04180f},
      {359.9f, 0.0f, -0.0397831f, 0.0917492f},
  };
  for (const Case& k : cases) {
    EquatorialPlace p = planetEquatorialFixedObliquity(k.longitudeDeg, k.latitudeDeg / kDegPerRad);
    EXPECT_NEAR(p.declinationRad * kDegPerRad, k.declinationDeg, 2e-4) << k.longitudeDeg;
    EXPECT_NEAR(p.shaDeg, k.shaDeg, 2e-4) << k.longitudeDeg;
    EXPECT_GE(p.shaDeg, 0.0f);
    EXPECT_LE(p.shaDeg, 360.0f);
  }
}

TEST(QuendraListing, LineColumns) {
  struct Case {
    const char* name;
    float hc, zn;
    const char* line;
  };
  // SIRIUS at Hc 33.27169, Zn 181.8833: 33 degrees, 16 whole minutes, Zn 181
  // (the whole degrees below, not the rounded 182).
  const Case cases[] = {
      {"SIRIUS         ", 33.27169f, 181.8833f, "SIRIUS         HC= 33 DEG  16 MIN  ZN= 181  DEG\n"},
      {"VENUS", 5.999f, 359.99f, "VENUS          HC= 5  DEG  59 MIN  ZN= 359  DEG\n"},
      {"TANIA AUSTRALIS", 1.0f, 0.5f, "TANIA AUSTRALISHC= 1  DEG  0  MIN  ZN= 0    DEG\n"},
      {"POLARIS        ", 89.5f, 360.0f, "POLARIS        HC= 89 DEG  30 MIN  ZN= 360  DEG\n"},
  };
  for (const Case& k : cases) {
    Screen s;
    HorizonCoordinates h;
    h.hc = k.hc;
    h.zn = k.zn;
    printListingLine(s.console, k.name, h);
    EXPECT_EQ(s.text(), k.line);
  }
}

// Searches over the sky of 1992 March 15, 0 h GMT (entered as hour 24 of
// March 14), from 40 N 70 W, with the STAR2000 file written in a fresh
// directory. Places that matter here (Hc, Zn):
//   SUHAIL (55) and LAM-VEL (141), the same place: 1.1066, 155.968
//   GAM-VEL (135): 0.9824, 166.931 (under the listing threshold)
//   RIGEL (48), the 22nd star listed: 36.8127, 210.586
//   ZOSMA (162): 31.4865, 88.635; JUPITER: 31.3733, 104.346
class QuendraSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    input_.time = timeAt(1992, 3, 14, 24);
    input_.latitude = 40;
    input_.longitude = -70;
  }

  // Runs a search on a cleared screen; keys holds one line per key wait.
  std::optional<IdentifiedBody> run(float ho, const std::string& estimate,
                                    const std::string& keys = "") {
    StarFile file = writeStarFile(kQuendraStars);
    input_.ho = ho;
    input_.azimuthEstimate = estimate;
    screen_.emplace(keys);
    clearScreen(screen_->console);
    return identifyBody(screen_->console, file, input_);
  }
  bool listed(const std::string& name) const {
    std::string padded = name;
    padded.resize(15, ' ');
    return screen_->text().find("\n" + padded + "HC=") != std::string::npos ||
           screen_->text().find("\f" + padded + "HC=") != std::string::npos;
  }
  std::string matchLine(const std::string& name) const {
    std::string line = "\aMATCH BOTH ALT & AZ" + std::string(15, ' ') + name;
    return line + "\n";
  }

  const ScratchDirectory scratch_{true};  // the current directory, for STAR2000
  SearchInput input_;
  std::optional<Screen> screen_;  // the screen of the last search
};

TEST_F(QuendraSearch, NavigationalStarTakenBeforeTheFurtherStarAtTheSamePlace) {
  auto found = run(1.1f, "156", "\n");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->number, 55);
  EXPECT_EQ(found->name, "SUHAIL         ");
  EXPECT_NEAR(found->horizon.hc, 1.1066f, 1e-3);
  EXPECT_TRUE(screen_->text().ends_with("SUHAIL         HC= 1  DEG  6  MIN  ZN= 155  DEG\n" +
                                   matchLine("SUHAIL         ")))
      << screen_->text();
  EXPECT_FALSE(listed("LAM-VEL"));  // nothing after the match is computed or listed
}

TEST_F(QuendraSearch, EveryStarBeforeAnyPlanet) {
  // Both ZOSMA and JUPITER fit ho 31.43 and the estimate 96.
  auto star = run(31.43f, "96", "\n");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->number, 162);
  EXPECT_EQ(star->name, "ZOSMA          ");
  EXPECT_FALSE(listed("JUPITER"));

  // With 112 only the planet fits; ZOSMA is listed without a match.
  auto planet = run(31.43f, "112", "\n");
  ASSERT_TRUE(planet);
  EXPECT_EQ(planet->number, kJupiter);
  EXPECT_EQ(planet->name, "JUPITER");
  EXPECT_TRUE(listed("ZOSMA"));
  EXPECT_EQ(count(screen_->text(), "MATCH BOTH ALT & AZ"), 1u);
  EXPECT_TRUE(screen_->text().ends_with("JUPITER        HC= 31 DEG  22 MIN  ZN= 104  DEG\n" +
                                   matchLine("JUPITER")))
      << screen_->text();
}

TEST_F(QuendraSearch, PlanetAzimuthComparedInWholeDegreesBelow) {
  // Jupiter's Zn 104.35 counts as 104: an estimate of 119 is 15 away (no
  // match, although 14.65 from the unrounded Zn), one of 118.9 is 14.9 away.
  EXPECT_FALSE(run(31.3733f, "119", "\n"));
  EXPECT_TRUE(listed("JUPITER"));
  EXPECT_EQ(count(screen_->text(), "MATCH"), 0u);
  auto found = run(31.3733f, "118.9", "\n");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->number, kJupiter);
  EXPECT_NEAR(found->horizon.zn, 104.346f, 1e-3);
}

TEST_F(QuendraSearch, BodyUnderOneDegreeIsNeitherListedNorIdentified) {
  // GAM-VEL at 0.98 fits the sight (8 degrees off in azimuth) but stands under
  // 1 degree; SUHAIL, 19 degrees off, does not fit.
  EXPECT_FALSE(run(0.9824f, "175", "\n"));
  EXPECT_FALSE(listed("GAM-VEL"));
  EXPECT_TRUE(listed("SUHAIL"));
}

TEST_F(QuendraSearch, MatchOnRow23DoesNotWait) {
  // RIGEL is the 22nd star listed and leaves the output on row 23, but it
  // matches: no key wait (the input holds no key, so a wait would end it).
  auto found = run(36.8127f, "210");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->number, 48);
  EXPECT_EQ(count(screen_->text(), "TO CONTINUE LISTING"), 0u);
  EXPECT_EQ(count(screen_->text(), " HC= "), 22u);
}

TEST_F(QuendraSearch, ListingWaitsOnceAtRow23ThenScrolls) {
  // No body fits: the whole sky is listed; one key wait after the 22nd line
  // (a second wait would find no key and end the input).
  EXPECT_FALSE(run(89.0f, "0", "\n"));
  const std::string text = screen_->text();
  EXPECT_EQ(count(text, "TO CONTINUE LISTING, PRESS SPACE BAR\n"), 1u);
  const std::size_t pause = text.find("TO CONTINUE LISTING");
  EXPECT_EQ(count(text.substr(0, pause), " HC= "), 22u);
  EXPECT_TRUE(text.substr(0, pause).ends_with("RIGEL          HC= 36 DEG  48 MIN  ZN= 210  DEG\n"));
  EXPECT_GT(count(text, " HC= "), 100u);
  EXPECT_TRUE(listed("JUPITER"));
  // Every line fits the 80-column screen.
  for (const std::string& line : lines(text)) EXPECT_LE(line.size(), 80u) << line;
}

TEST_F(QuendraSearch, EstimateThatIsNoNumberCountsAsZero) {
  // POLARIS at Zn 359.07 is 359 away from the 0 that "NORTH" counts as; an
  // estimate of 359 finds it.
  EXPECT_FALSE(run(40.2964f, "NORTH", "\n"));
  auto found = run(40.2964f, "359", "\n");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->number, kPolaris);
}

TEST_F(QuendraSearch, UnreadableStarFileEndsTheSearch) {
  StarFile closed;
  Screen s;
  EXPECT_THROW(identifyBody(s.console, closed, input_), StarFileError);
}

TEST_F(QuendraSearch, YearFarOutsideThePlanetTheoryStillEnds) {
  // A year of "1E8" passes the four-character test. The stars are still
  // precessed (to no useful place) and listed; the planet theory has no
  // number for such a date, so no planet stands above the horizon.
  input_.time = timeAt(1e8f, 3, 14, 24);
  EXPECT_FALSE(run(30.0f, "90", "\n"));
  for (const char* planet : {"VENUS", "MARS", "JUPITER", "SATURN"}) EXPECT_FALSE(listed(planet));
  EXPECT_FALSE(screen_->text().find("nan") != std::string::npos);
}
