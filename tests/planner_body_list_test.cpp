// PLANNER's body lists: the list line of a star, a planet and the Moon, the
// KESTRILON comparison with its tolerances, the apparent altitude of the
// sextant data, and whole lists through a console on string streams (the
// order and end of the star part, the match that stops a list, the paging at
// row 23).
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "body_list_screen.h"
#include "console.h"
#include "kestrilon.h"
#include "numbers.h"
#include "planner_session.h"
#include "reference.h"
#include "star_file.h"
#include "time_quantities.h"

using namespace nav;

namespace {

StarRecord recordOf(BodyNumber n) { return starRecordFromRow(catalogueRow(kPlannerStars, n)); }

HorizonCoordinates horizonAt(float hc, float zn) {
  HorizonCoordinates h;
  h.hcDeg = hc;
  h.znDeg = zn;
  return h;
}

std::string printed(void (*print)(Console&, const ListLine&), const ListLine& line) {
  std::istringstream in;
  std::ostringstream out;
  Console c(in, out);
  print(c, line);
  return out.str();
}

// The 1992 March 15 session at 40 N 70 W, 0 h GMT, for a menu choice.
PlannerSession marchSession(float choice, float hour = 0, float minute = 0) {
  PlannerSession s;
  s.choice = choice;
  s.observation = observationAt(CalendarInstant{3, 15, 1992, hour, minute, 0}, 40, 0, -70, 0);
  s.savedDay = 15;
  s.time = computeTimeQuantities(s.observation);
  return s;
}

// A body list run in a fresh directory (for its STAR2000), with the given
// keys waiting at the input.
struct ListRun {
  BodyListEnd end;
  std::string out;
  int rowAfter;
};

ListRun runList(PlannerSession s, const std::string& keys = std::string(40, '\n'),
                int blankLinesBefore = 0) {
  static int counter = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("planner_list_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(dir);
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  std::istringstream in(keys);
  std::ostringstream out;
  Console c(in, out);
  printBlank(c, blankLinesBefore);
  out.str("");
  ListRun r{bodyList(c, s), "", 0};
  r.rowAfter = c.cursorRow();
  r.out = out.str();
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
  return r;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '\f') line.erase(0, 1);  // a cleared screen
    lines.push_back(line);
  }
  return lines;
}

bool isCatalogueName(const std::string& name15, int first, int last) {
  for (int n = first; n <= last; ++n)
    if (recordOf(n).name == name15) return true;
  return false;
}

const char* const kSiriusLine = "SIRIUS         HC= 33 DEG  16 MIN  ZN= 182  DEG\n";

}  // namespace

TEST(PlannerListLine, SiriusOnTheMarchEveningFromFortyNorth) {
  const TimeQuantities t = timeAt(1992, 3, 15, 0);
  const ListLine sirius = starListLine(recordOf(53), t, 40, -70);
  expectTable({{"Hc", sirius.hcDeg, 33.27169, 2e-5},
               {"Zn", sirius.znDeg, 181.8833, 2e-4},
               {"zn compared", sirius.znComparedDeg, 181.8833, 2e-4}});
  EXPECT_TRUE(isListed(sirius));
  EXPECT_EQ(sirius.degreesShown, 33);
  EXPECT_EQ(sirius.minutesShown, 16);
  EXPECT_EQ(sirius.znShownDeg, 182);
  // Name at 1, HC= at 16, DEG at 23, minutes at 27, MIN at 31, ZN= at 36, DEG at 45.
  const std::string line = printed(printListLine, sirius);
  EXPECT_EQ(line, kSiriusLine);
  EXPECT_EQ(line.find("HC="), 15u);
  EXPECT_EQ(line.find("DEG"), 22u);
  EXPECT_EQ(line.find(" 16 "), 26u);
  EXPECT_EQ(line.find("MIN"), 30u);
  EXPECT_EQ(line.find("ZN="), 35u);
  EXPECT_EQ(line.rfind("DEG"), 44u);

  const ListLine vega = starListLine(recordOf(56), t, 40, -70);
  EXPECT_NEAR(vega.hcDeg, -11.15158, 2e-4);
  EXPECT_FALSE(isListed(vega));
}

TEST(PlannerListLine, StarsAndPlanetsShowAndCompareTheAzimuthDifferently) {
  const HorizonCoordinates h = horizonAt(20.5f, 359.6f);
  const ListLine star = makeListLine(ListBodyKind::Star, h);
  const ListLine planet = makeListLine(ListBodyKind::PlanetOrMoon, h);
  EXPECT_EQ(star.znShownDeg, 360);
  EXPECT_FLOAT_EQ(star.znComparedDeg, 359.6f);
  EXPECT_EQ(planet.znShownDeg, 359);
  EXPECT_EQ(planet.znComparedDeg, 359);
  EXPECT_NE(printed(printListLine, planet).find("ZN= 359  DEG"), std::string::npos);
  EXPECT_NE(printed(printListLine, star).find("ZN= 360  DEG"), std::string::npos);
  // 344.3 is 14.7 from the planet's 359 but 15.3 from the star's 359.6.
  EXPECT_TRUE(listLineMatches(planet, 20.5f, 344.3f));
  EXPECT_FALSE(listLineMatches(star, 20.5f, 344.3f));
  // The rounding of a star's azimuth goes to the even neighbour; the planet's
  // is always the whole degree below.
  EXPECT_EQ(makeListLine(ListBodyKind::Star, horizonAt(5, 180.5f)).znShownDeg, 180);
  EXPECT_EQ(makeListLine(ListBodyKind::Star, horizonAt(5, 181.5f)).znShownDeg, 182);
  EXPECT_EQ(makeListLine(ListBodyKind::PlanetOrMoon, horizonAt(5, 181.99f)).znShownDeg, 181);
}

TEST(PlannerListLine, OnlyBodiesOneDegreeUpAreListed) {
  EXPECT_TRUE(isListed(makeListLine(ListBodyKind::Star, horizonAt(1.0f, 90))));
  EXPECT_FALSE(isListed(makeListLine(ListBodyKind::Star, horizonAt(0.9999f, 90))));
  EXPECT_FALSE(isListed(makeListLine(ListBodyKind::PlanetOrMoon, horizonAt(-45, 90))));
}

TEST(PlannerKestrilon, SiriusMatchesWithinTheTolerancesOnly) {
  const ListLine sirius = starListLine(recordOf(53), timeAt(1992, 3, 15, 0), 40, -70);
  // 0.328 in altitude and 6.88 in azimuth.
  EXPECT_TRUE(listLineMatches(sirius, 33.6f, 175.0f));
  // 0.628 in altitude.
  EXPECT_FALSE(listLineMatches(sirius, 33.9f, 175.0f));
  // Below as well as above.
  EXPECT_TRUE(listLineMatches(sirius, 32.8f, 190.0f));
  EXPECT_FALSE(listLineMatches(sirius, 32.7f, 175.0f));
  // The azimuth tolerance is strict.
  const ListLine p = makeListLine(ListBodyKind::PlanetOrMoon, horizonAt(10, 100.7f));
  EXPECT_TRUE(listLineMatches(p, 10, 114.9f));
  EXPECT_FALSE(listLineMatches(p, 10, 115.0f));
  // Mended: the difference is taken across north (the planet compared as 359
  // is 2 from an azimuth of 1; once 358 apart, no match), 16 is too far.
  const ListLine north = makeListLine(ListBodyKind::PlanetOrMoon, horizonAt(10, 359.2f));
  EXPECT_TRUE(listLineMatches(north, 10, 1.0f));
  EXPECT_FALSE(listLineMatches(north, 10, 15.0f));

  const std::string match = printed(printListMatch, sirius);
  EXPECT_EQ(match,
            "\a MATCH BOTH ALT & AZ" + std::string(14, ' ') + "SIRIUS         \n" +
                "BODY:  SIRIUS          ZN= 182 DEG\n");
  ListLine venus = makeListLine(ListBodyKind::PlanetOrMoon, horizonAt(37.5f, 191.2f));
  venus.name = "VENUS";
  const std::string planetMatch = printed(printListMatch, venus);
  EXPECT_EQ(planetMatch, "\aMATCH BOTH ALT & AZ" + std::string(15, ' ') + "VENUS\n" +
                             "BODY:  VENUS           ZN= 191 DEG\n");
}

TEST(PlannerKestrilon, ApparentAltitudeCarriesIndexCorrectionAndDipOnly) {
  EXPECT_NEAR(apparentAltitude(30, 0, -2, 9), 29.918167, 1e-5);
  EXPECT_NEAR(apparentAltitude(33, 36, 0, 0), 33.6, 1e-5);
  // A negative height of eye has no dip: it counts as 0.
  EXPECT_NEAR(apparentAltitude(30, 0, -2, -9), 29.966667, 1e-5);
  EXPECT_FLOAT_EQ(apparentAltitude(30, 0, -2, -9), apparentAltitude(30, 0, -2, 0));
}

TEST(PlannerBodyList, TheStarPartEndsAfterPolarisForTheSpecificTimeList) {
  EXPECT_EQ(lastListedStar(1), 58);
  EXPECT_EQ(lastListedStar(3), 58);
  EXPECT_EQ(lastListedStar(4), 290);

  // North and south of the equator: Polaris below the horizon does not make the
  // list run on.
  for (float lat : {40.0f, -40.0f}) {
    PlannerSession s = marchSession(3);
    s.observation.latitudeDeg = lat;
    const ListRun r = runList(s);
    EXPECT_EQ(r.end, BodyListEnd::Ended);
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "HC AND ZN OF VISIBLE STARS, PLANETS AND MOON FOR GMT= 0 HRS");
    bool inStars = true;
    int stars = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (lines[i] == "TO CONTINUE PRESS ANY KEY") continue;
      // The best sights follow the list (the list of a time has them).
      if (lines[i].rfind("BEST ", 0) == 0) continue;
      const std::string name = lines[i].substr(0, 15);
      if (inStars && isCatalogueName(name, 1, 58)) {
        ++stars;
        continue;
      }
      inStars = false;
      EXPECT_TRUE(name.rfind("VENUS", 0) == 0 || name.rfind("MARS", 0) == 0 ||
                  name.rfind("JUPITER", 0) == 0 || name.rfind("SATURN", 0) == 0 ||
                  name.rfind("MOON", 0) == 0)
          << lines[i];
    }
    EXPECT_GT(stars, 15);
    if (lat > 0) {
      EXPECT_NE(r.out.find(kSiriusLine), std::string::npos);
      EXPECT_EQ(r.out.find("VEGA"), std::string::npos);
      EXPECT_NE(r.out.find("POLARIS"), std::string::npos);
    } else {
      EXPECT_EQ(r.out.find("POLARIS"), std::string::npos);
    }
  }
}

TEST(PlannerBodyList, AMatchEndsTheListing) {
  PlannerSession s = marchSession(4);
  s.sight.haDeg = 33.6f;
  s.sight.azimuth = 175.0f;
  const ListRun r = runList(s);
  EXPECT_EQ(r.end, BodyListEnd::Matched);
  const std::string tail = std::string(kSiriusLine) + "\a MATCH BOTH ALT & AZ" +
                           std::string(14, ' ') + "SIRIUS         \n" +
                           "BODY:  SIRIUS          ZN= 182 DEG\n";
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  EXPECT_EQ(r.out.find("SUHAIL"), std::string::npos);  // star 55, listed after SIRIUS

  // A sight 0.628 above SIRIUS matches nothing there, and the list goes on.
  s.sight.haDeg = 33.9f;
  const ListRun on = runList(s);
  EXPECT_NE(on.out.find(kSiriusLine + std::string("SUHAIL")), std::string::npos);
}

TEST(PlannerBodyList, RealSightsTheBestFitTakenAndTheOthersNamed) {
  // A real sight of Mimosa: 2023 September 20, 18h08m GMT, 63 48 S 120 06 E,
  // Hs 34 33, IC 0, height of eye 9 ft (ha 34.5015), estimate 170.4. Mended:
  // the list once stopped at HADAR, the first that fits; MIMOSA fits best
  // (Hc 34.4712; PyEphem's altitude without refraction is 34.4721).
  PlannerSession s;
  s.choice = 4;
  s.observation = observationAt(CalendarInstant{9, 20, 2023, 18, 8, 0}, -63, -48, 120, 6);
  s.savedDay = 20;
  s.time = computeTimeQuantities(s.observation);
  s.sight.haDeg = apparentAltitude(34, 33, 0, 9);
  s.sight.azimuth = 170.4f;
  const ListRun r = runList(s);
  EXPECT_EQ(r.end, BodyListEnd::Matched);
  EXPECT_TRUE(r.out.ends_with("HADAR          HC= 34 DEG  17 MIN  ZN= 180  DEG\n"
                              "MIMOSA         HC= 34 DEG  28 MIN  ZN= 168  DEG\n"
                              "\a MATCH BOTH ALT & AZ              MIMOSA         \n"
                              "BODY:  MIMOSA          ZN= 168 DEG\n"
                              "ALSO FITTED: DEL-CRU HC 34 26' ZN 163; HADAR HC 34 17' ZN 180; 3 MORE\n"))
      << r.out;
  EXPECT_EQ(r.out.find("BET-CEN"), std::string::npos);  // compared, not listed

  // KOCHAB at Zn 2.03 (2019 May 20, 22h01m GMT, 40 N 10 E) against an
  // estimate of 359: once 357 apart and no match, now 3.
  s.observation = observationAt(CalendarInstant{5, 20, 2019, 22, 1, 0}, 40, 0, 10, 0);
  s.savedDay = 20;
  s.time = computeTimeQuantities(s.observation);
  s.sight.haDeg = 55.9f;
  s.sight.azimuth = 359.0f;
  const ListRun kochab = runList(s);
  EXPECT_EQ(kochab.end, BodyListEnd::Matched);
  EXPECT_TRUE(kochab.out.ends_with(" MATCH BOTH ALT & AZ              KOCHAB         \n"
                                   "BODY:  KOCHAB          ZN= 2   DEG\n"))
      << kochab.out;
}

TEST(PlannerBodyList, ALongListWaitsAtRowTwentyThreeAndClears) {
  // KESTRILON's list runs over all 290 stars; nothing is 90 deg up at
  // azimuth 0, so nothing matches.
  PlannerSession s = marchSession(4);
  s.sight.haDeg = 90;
  s.sight.azimuth = 0;
  const ListRun r = runList(s);
  EXPECT_EQ(r.end, BodyListEnd::Ended);
  const std::string prompt = "TO CONTINUE PRESS ANY KEY\n\f";
  const std::size_t first = r.out.find(prompt);
  ASSERT_NE(first, std::string::npos);
  // The header on row 1 and star lines on rows 2 to 22; the prompt on row 23.
  EXPECT_EQ(linesOf(r.out.substr(0, first)).size(), 22u);
  // After the clear: 22 star lines on rows 1 to 22, then the prompt again.
  const std::size_t second = r.out.find(prompt, first + prompt.size());
  ASSERT_NE(second, std::string::npos);
  const std::string page = r.out.substr(first + prompt.size(), second - first - prompt.size());
  const std::vector<std::string> pageLines = linesOf(page);
  EXPECT_EQ(pageLines.size(), 22u);
  for (const std::string& line : pageLines) EXPECT_TRUE(isCatalogueName(line.substr(0, 15), 1, 290));
  // Every pause cleared the screen.
  std::size_t pauses = 0;
  for (std::size_t p = 0; (p = r.out.find("TO CONTINUE PRESS ANY KEY", p)) != std::string::npos;
       ++p)
    ++pauses;
  std::size_t clears = 0;
  for (char ch : r.out) clears += ch == '\f';
  EXPECT_GE(pauses, 3u);
  EXPECT_EQ(pauses, clears);
}

TEST(PlannerBodyList, AListThatBeginsLowOnTheScreenWaitsBeforeAnythingIsLost) {
  // The Sun's lists begin below the events block and the questions. Header on
  // row 22, first star line on row 23: the wait comes after it, not a clear
  // without a wait.
  PlannerSession s = marchSession(3);
  const ListRun r = runList(s, std::string(40, '\n'), 21);
  const std::vector<std::string> lines = linesOf(r.out);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0].rfind("HC AND ZN OF VISIBLE STARS", 0), 0u);
  EXPECT_TRUE(isCatalogueName(lines[1].substr(0, 15), 1, 58));
  EXPECT_EQ(lines[2], "TO CONTINUE PRESS ANY KEY");
  EXPECT_EQ(r.out.find("TO CONTINUE PRESS ANY KEY\n\f"), lines[0].size() + lines[1].size() + 2);
  // Already scrolled (the cursor on the last row): the wait comes after the
  // first star line too.
  const ListRun low = runList(s, std::string(40, '\n'), 30);
  const std::vector<std::string> lowLines = linesOf(low.out);
  ASSERT_GE(lowLines.size(), 3u);
  EXPECT_EQ(lowLines[2], "TO CONTINUE PRESS ANY KEY");
}

TEST(PlannerBodyList, TheSunsListsUseTheEnteredDayAtTheListTime) {
  // The events leave the working day on D + 1 and the list time as the GMT.
  PlannerSession s = marchSession(1);
  s.observation.day = 16;
  s.time.utHours = 10.5f;
  const TimeQuantities t = listTimeQuantities(s);
  EXPECT_DOUBLE_EQ(t.jd, 2448696.5);
  EXPECT_FLOAT_EQ(t.utHours, 10.5f);
  const TimeQuantities expected = timeAt(1992, 3, 15, 10, 30);
  EXPECT_FLOAT_EQ(t.ghaAriesDeg, expected.ghaAriesDeg);
  // A twilight before 0 h GMT runs the sidereal time back into the day before.
  s.time.utHours = -0.5f;
  EXPECT_NEAR(listTimeQuantities(s).gmstHours, timeAt(1992, 3, 14, 23, 30).gmstHours, 1e-4);
  // The other lists keep the session's own quantities.
  PlannerSession three = marchSession(3, 24, 0);
  EXPECT_FLOAT_EQ(listTimeQuantities(three).utHours, 24);
}
