// The identification search: the fixed-obliquity place of a planet, the
// listing line, and searches over real skies: the listing up to the first body
// that fits, the best fit taken among all, the other fits named. (How one body
// fits is tested with the computation, in astro_identification_test.)
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "console.h"
#include "identify.h"
#include "numbers.h"
#include "reply_grammar.h"
#include "scratch_directory.h"
#include "screen.h"
#include "star_file.h"
#include "time_at.h"
#include "time_quantities.h"

using namespace nav;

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
    float hcDeg, znDeg;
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
    h.hcDeg = k.hcDeg;
    h.znDeg = k.znDeg;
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
    input_.latitudeDeg = 40;
    input_.longitudeDeg = -70;
  }

  // Runs a search on a cleared screen; keys holds one line per key wait.
  std::optional<IdentifiedBody> run(float hoDeg, const std::string& estimate,
                                    const std::string& keys = "") {
    StarFile file = writeStarFile(kQuendraStars);
    input_.hoDeg = hoDeg;
    input_.azimuthEstimateDeg = static_cast<float>(textValue(estimate));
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

TEST_F(QuendraSearch, TwinRowsTheNavigationalStarTakenTheOtherNamed) {
  // SUHAIL (55) and LAM-VEL (141) stand at one place: both fit alike, the
  // earlier is taken. Mended: the search once stopped at SUHAIL; LAM-VEL is
  // still compared (not listed) and named as another fit.
  auto found = run(1.1f, "156", "\n");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->number, 55);
  EXPECT_EQ(found->name, "SUHAIL         ");
  EXPECT_NEAR(found->horizon.hcDeg, 1.1066f, 1e-3);
  EXPECT_TRUE(screen_->text().ends_with("SUHAIL         HC= 1  DEG  6  MIN  ZN= 155  DEG\n" +
                                        matchLine("SUHAIL         ") +
                                        "ALSO FITTED: LAM-VEL HC 1 06' ZN 155\n"))
      << screen_->text();
  EXPECT_FALSE(listed("LAM-VEL"));  // after the first fit nothing is listed
}

TEST_F(QuendraSearch, BestFitInAltitudeAndAzimuthTakenNotTheFirst) {
  // ZOSMA (Hc 31.4865, Zn 88.6) and JUPITER (31.3733, 104.3) both fit.
  // Mended: the search order once decided (every star before any planet),
  // then the altitude alone; now the altitude and the azimuth differences
  // against their windows together, the brighter preferred where two fit
  // alike. With the estimate 96 both lie 0.0565 and 0.0567 away in altitude
  // and 7.4 and 8 in azimuth: alike, and the planet is the brighter (the
  // altitude alone once took ZOSMA). With 90 ZOSMA is 1.4 away in azimuth.
  auto star = run(31.43f, "90", "\n");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->number, 162);
  EXPECT_EQ(star->name, "ZOSMA          ");
  EXPECT_FALSE(listed("JUPITER"));
  EXPECT_TRUE(screen_->text().ends_with(matchLine("ZOSMA          ") +
                                        "ALSO FITTED: JUPITER HC 31 22' ZN 104\n"))
      << screen_->text();
  auto alike = run(31.43f, "96", "\n");
  ASSERT_TRUE(alike);
  EXPECT_EQ(alike->number, kJupiter);

  auto planet = run(31.40f, "96", "\n");  // JUPITER 0.027 away, ZOSMA 0.0865
  ASSERT_TRUE(planet);
  EXPECT_EQ(planet->number, kJupiter);
  EXPECT_EQ(planet->name, "JUPITER");
  // ZOSMA, the first that fits, ends the listing; JUPITER's line follows it.
  EXPECT_TRUE(screen_->text().ends_with("ZOSMA          HC= 31 DEG  29 MIN  ZN= 88   DEG\n"
                                        "JUPITER        HC= 31 DEG  22 MIN  ZN= 104  DEG\n" +
                                        matchLine("JUPITER") +
                                        "ALSO FITTED: ZOSMA HC 31 29' ZN 88\n"))
      << screen_->text();
  EXPECT_EQ(count(screen_->text(), "MATCH BOTH ALT & AZ"), 1u);

  // With 112 only the planet fits; ZOSMA is listed without a match.
  auto only = run(31.43f, "112", "\n");
  ASSERT_TRUE(only);
  EXPECT_EQ(only->number, kJupiter);
  EXPECT_TRUE(listed("ZOSMA"));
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
  EXPECT_NEAR(found->horizon.znDeg, 104.346f, 1e-3);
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
  // POLARIS at Zn 359.07: "NORTH" counts as 0, which is 0.93 from it across
  // north (mended: once 359 apart, no match); "EAST" counts as 0 as well, and
  // 180 is far from it.
  for (const char* estimate : {"NORTH", "EAST", "359"}) {
    auto found = run(40.2964f, estimate, "\n");
    ASSERT_TRUE(found) << estimate;
    EXPECT_EQ(found->number, kPolaris) << estimate;
  }
  EXPECT_FALSE(run(40.2964f, "180", "\n"));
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

TEST(QuendraRealSight, MimosaNamedHadarToldAsAnotherFit) {
  // A real sight of Mimosa: 2023 September 20, 18h08m GMT, 63 48 S 120 06 E,
  // Hs 34 33, IC 0, height of eye 9 ft, standard weather (ho 34.4780),
  // estimate 170.4. HADAR (33) is the first that fits and ends the listing;
  // MIMOSA fits best (Hc 34.4712; PyEphem's altitude without refraction is
  // 34.4721). Mended: the search once named HADAR.
  const ScratchDirectory scratch(true);
  SearchInput input;
  input.time = timeAt(2023, 9, 20, 18, 8);
  input.latitudeDeg = -(63.0f + 48.0f / 60.0f);
  input.longitudeDeg = 120.0f + 6.0f / 60.0f;
  input.hoDeg = 34.478012f;
  input.azimuthEstimateDeg = 170.4f;
  StarFile file = writeStarFile(kQuendraStars);
  Screen screen;
  clearScreen(screen.console);
  const std::optional<IdentifiedBody> found = identifyBody(screen.console, file, input);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->number, 178);
  EXPECT_EQ(found->name, "MIMOSA         ");
  const std::string text = screen.text();
  EXPECT_TRUE(text.ends_with("HADAR          HC= 34 DEG  17 MIN  ZN= 179  DEG\n"
                             "MIMOSA         HC= 34 DEG  28 MIN  ZN= 168  DEG\n"
                             "\aMATCH BOTH ALT & AZ               MIMOSA         \n"
                             "ALSO FITTED: DEL-CRU HC 34 26' ZN 163; HADAR HC 34 17' ZN 179; 3 MORE\n"))
      << text;
  EXPECT_EQ(count(text, "\a"), 1u);
}
