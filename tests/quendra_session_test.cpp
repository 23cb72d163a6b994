// Dialogue tests of the QUENDRA session: scripted replies through a console on
// string streams. A search without a match is checked line by line against a
// listing composed here from the catalogue and the library's star, planet and
// horizon routines; the series tests check the transitions and what a new
// series forgets.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "columns.h"
#include "horizon.h"
#include "identify.h"
#include "numbers.h"
#include "planets.h"
#include "quendra_session.h"
#include "screen.h"
#include "session_run.h"
#include "text_format.h"
#include "star_place.h"
#include "time_at.h"
#include "time_quantities.h"

using namespace nav;

namespace {

Outcome runQuendra(const std::string& replies) { return runSession(quendraSession, replies); }

// 1992 March 14, 24 h GMT (0 h of the 15th), from 40 N 70 W.
const std::string kNavData = "3\n14\n1992\n40\n0\n-70\n0\n";
const std::string kTime = "24\n0\n0\n";

const std::string kPairsQuestion =
    "DO YOU WANT TO COMPUTE PAIRS (P),MORE INTERCEPTS (I),OR QUIT(Q); P/I/Q? ";
const std::string kPairsChosen = "YOU HAVE CHOSEN TO COMPUTE FIXES BY PAIRS. AS YOU ENTER EACH BODY\n";
const std::string kWeather = "DO YOU WANT TO INCLUDE PRESSURE AND TEMPERATURE;Y/N? ";
const std::string kDesignate =
    "IS THIS THE FIRST (F),SECOND (S),OR THIRD (T),INTERCEPT FOR THIS FIX,F/S/T? ";

// A listing line: name in columns 1-15, "HC=" at 16, "DEG" at 23, minutes at
// 27, "MIN" at 31, "ZN=" at 36, "DEG" at 45.
std::string listingLine(const std::string& name, const HorizonCoordinates& h) {
  const float degrees = static_cast<float>(truncate(h.hcDeg));
  return placed({{1, name},
                 {16, "HC=" + formatNumber(degrees)},
                 {23, "DEG"},
                 {27, formatNumber(static_cast<float>(floorInt((h.hcDeg - degrees) * 60.0f)))},
                 {31, "MIN"},
                 {36, "ZN=" + formatNumber(static_cast<float>(floorInt(h.znDeg)))},
                 {45, "DEG"}}) +
         "\n";
}

// The listing of a search that matches nothing: every star and planet at or
// above 1 degree, in the search order, with the key wait after the 22nd line.
std::string fullListing(const TimeQuantities& t, float lat, float lon) {
  std::string text;
  int listed = 0;
  for (int n = 1; n <= kLastStar; ++n) {
    const StarRecord record = starRecordFromRow(catalogueRow(kQuendraStars, n));
    const HorizonCoordinates h =
        horizonCoordinates(bodyAt(starPosition(record, t.t2000)), t.ghaAriesDeg, lat, lon);
    if (h.hcDeg < 1.0f) continue;
    text += listingLine(record.name, h);
    if (++listed == 22) text += "TO CONTINUE LISTING, PRESS SPACE BAR\n";
  }
  for (Planet planet : kPlanets) {
    const HorizonCoordinates h =
        horizonCoordinates(planetSearchPosition(planet, t), t.ghaAriesDeg, lat, lon);
    if (h.hcDeg >= 1.0f) text += listingLine(planetName(planet), h);
  }
  return text;
}

}  // namespace

TEST(QuendraSession, SightMatchingNothingListsTheSkyThenAsksAnotherDate) {
  // An altitude of 89 degrees with the estimate 0 (the word "AZ", once taken
  // as 0, is refused now and asked again): no body fits. The whole sky is
  // listed, the listing waits once, and the another-date question follows the
  // last planet without a message.
  Outcome r = runQuendra("Y\n" + kNavData + kTime + "N\n89\n0\nAZ\n0\n0\n9\nN\n" + "\n" + "N\nY\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string listing = fullListing(timeAt(1992, 3, 14, 24), 40.0f, -70.0f);
  EXPECT_GT(count(listing, "\n"), 100u);
  const std::string expected = "\n\n\f" + listing +
                               "\n\nDO YOU WANT TO CALCULATE ANOTHER DATE Y/N? N\n"
                               "\nYOU HAVE ENDED THIS SESSION. ARE YOU SURE,Y/N? Y\n";
  const std::size_t start = r.out.rfind("\n\n\f");
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(r.out.substr(start, expected.size()), expected);
  EXPECT_FALSE(has(r.out, "MATCH"));
}

TEST(QuendraSession, PairSeriesThenNewSeriesForgetsPairModeSlotsAndAnswers) {
  // Series 1: SIRIUS (first; weather answered Y), PROCYON (second, after new
  // navigational data; the weather question is not asked again), REGULUS
  // (third, data still valid); the three-body average; another series.
  // Series 2: SIRIUS again. Pair mode, the slots, the pair results and the
  // weather answer are gone.
  const std::string weatherValues = "50\n50\n29.93\n";
  std::string replies = "Y\n" + kNavData + kTime + "N\n33\n25.0\n182\n0\n9\nY\n" + weatherValues +
                        "\n\n" + "P\nF\n";
  replies += "N\n" + kNavData + kTime + "N\n53\n38.0\n160\n0\n9\n" + weatherValues + "\nS\n";
  replies += "Y\n" + kTime + "Y\n38\n36.0\n109\n" + "\nT\n33\nS\n";
  replies += "Y\n" + kNavData + kTime + "N\n33\n25.0\n182\n0\n9\nN\n" + "\n\n" + "P\nT\nX\n12\nQ\nQ\nY\n";
  Outcome r = runQuendra(replies);
  ASSERT_EQ(r.status, 0) << r.out;

  const std::string& t = r.out;
  const std::size_t second = t.find("YOU HAVE COMPLETED THIS SERIES");
  ASSERT_NE(second, std::string::npos);
  const std::string one = t.substr(0, second);
  const std::string two = t.substr(second);

  // Series 1.
  EXPECT_EQ(count(one, kPairsQuestion), 1u);
  EXPECT_EQ(count(one, kPairsChosen), 1u);
  EXPECT_EQ(count(one, kWeather), 1u);
  EXPECT_EQ(count(one, "AIR TEMP, DEGREES F"), 2u);
  EXPECT_EQ(count(one, "\aMATCH BOTH ALT & AZ"), 3u);
  // In pair mode the intercept goes straight to the designation.
  EXPECT_EQ(count(one, "STRIKE ANY KEY TO CONTINUE\n\n\n" + kDesignate), 2u);
  EXPECT_EQ(count(one, "ENTER DATA FOR NEXT BODY \n\n\nIF YOU HAVE ENTERED DATE"), 2u);
  // Same data N leads to the navigational data without a new series.
  EXPECT_EQ(count(one, "STAND BY TO GO"), 1u);
  EXPECT_TRUE(has(one, "\n\nYOU HAVE STORED INTERCEPTS FOR PAIRS AND ARE READY TO COMPUTE FIXES\n"
                       "BODY #1 IS   SIRIUS         \nBODY #2 IS   PROCYON        \n"
                       "BODY #3 IS   REGULUS        \n"))
      << one;
  EXPECT_TRUE(has(one, "COMPUTED POSITION:\n"));
  EXPECT_TRUE(has(one, "BODIES ARE:    SIRIUS          PROCYON         REGULUS        \n"));

  // Another series: the data notice and the ready question, without the banner.
  EXPECT_TRUE(has(two, "TO START (S),ANOTHER SERIES OR QUIT (Q),FOR NOW ,(S/Q)?\n\nYOUR CHOICE? S\n"
                       "DATA YOU MUST INPUT ARE: DATE, LATITUDE, LONGITUDE, SIGHT Hs, BEST\n"));
  EXPECT_EQ(count(t, "QUENDRA COMPUTES LINES OF POSITION"), 1u);
  EXPECT_EQ(count(two, "STAND BY TO GO"), 1u);
  EXPECT_EQ(count(two, kWeather), 1u);
  EXPECT_EQ(count(two, kPairsQuestion), 1u);
  EXPECT_EQ(count(two, kPairsChosen), 1u);
  EXPECT_TRUE(has(two, "BODY #1 IS   \nBODY #2 IS   \nBODY #3 IS   SIRIUS         \n")) << two;
  // An unlisted menu reply (once pair 12 without a word) is refused and asked
  // again; pair 12 of the new series has no lines, so there is no position.
  const std::size_t choice =
      two.find("MAKE YOUR CHOICE? X\nUSE 12, 13, 23 OR 33 FOR SELECTION\nMAKE YOUR CHOICE? 12\n");
  ASSERT_NE(choice, std::string::npos);
  EXPECT_FALSE(has(two.substr(choice), "COMPUTED POSITION:"));
  EXPECT_TRUE(t.ends_with("\nYOU HAVE ENDED THIS SESSION. ARE YOU SURE,Y/N? Y\n\n"
                          "       ****SMOOTH SAILING. QUENDRA WILL BE WAITING FOR YOUR RETURN****\n"));
}

TEST(QuendraSession, FirstSightOfASeriesWithDataStillValidAsksTheData) {
  // Y at the first sight of a series has nothing to keep (the corrections were
  // once empty texts, 0): one line says so and the data are asked as after N.
  Outcome r = runQuendra("Y\n" + kNavData + kTime + "Y\n33\n25.0\n182\n0\n9\nN\n" + "\n\n" +
                         "Q\nY\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.out, "IS DATA STILL VALID? (Y/N)? Y\n"
                         "NO EARLIER SIGHT DATA IN THIS SERIES; PLEASE ENTER THEM\n\n\n"));
  EXPECT_TRUE(has(r.out, "INDEX CORRECTION"));
  EXPECT_TRUE(has(r.out, "\aMATCH BOTH ALT & AZ               SIRIUS         \nINTERCEPT = "));
  EXPECT_TRUE(has(r.out, "INTERCEPT =  4   MILES TOWARD\nBODY:  SIRIUS          ZN= 181 DEG\n"));
}

TEST(QuendraSession, InputEndingAtTheListingWaitEndsTheSession) {
  Outcome r = runQuendra("Y\n" + kNavData + kTime + "N\n33\n25.0\n182\n0\n9\nN\n");
  EXPECT_TRUE(r.inputEnded);
  EXPECT_TRUE(r.out.ends_with("TO CONTINUE LISTING, PRESS SPACE BAR\n")) << r.out;
}

TEST(QuendraSession, HostileRepliesNeverCrashOrHang) {
  // Random replies from a pool of good, bad and odd answers: every run ends
  // either at the end of its input or with a confirmed quit.
  const std::vector<std::string> pool = {
      "Y", "y", "N", "n", "P", "p", "I", "Q", "F", "S", "T", "12", "13", "23", "33", "",
      "3", "14", "1992", "40", "-70", "24", "0", "60", "61", "-61", "33", "25.0", "182",
      "359", "1E38", "-1E38", "1E39", "nan", "inf", "12,5", "ABC", "  Y  ", "-0", "0.5",
      "9999", "-9999", "+", "-", ".", "1e", "2000", "180", "-180", "90", "-90", "  "};
  std::mt19937 rng(20240601);
  for (int run = 0; run < 40; ++run) {
    std::string replies = "Y\n";
    for (int k = 0; k < 400; ++k)
      replies += pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)] + "\n";
    Outcome r = runQuendra(replies);
    EXPECT_TRUE(r.inputEnded || r.status == 0) << "run " << run;
    // No line of the program's own (questions carry the echoed replies) shows
    // a number that is not one.
    for (const std::string& line : lines(r.out)) {
      if (has(line, "? ")) continue;
      EXPECT_FALSE(has(line, "nan") || has(line, "inf")) << "run " << run << ": " << line;
    }
  }
}
