// The moving boat against a simulated track and the reference ephemeris: a
// boat sails a rhumb line at constant course and speed, and each sight's
// observed altitude is the reference altitude at the boat's true position at
// the sight's GMT (PyEphem's apparent geocentric place and sidereal time,
// airless: tests/reference/moving_boat.py prints every value used here). The
// library reduces each sight from the navigator's assumed position with its
// own ephemeris, as the programs do; the fix is then measured from the true
// position in nautical miles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "console.h"
#include "fix.h"
#include "great_circle.h"
#include "fix_dialogue.h"
#include "horizon.h"
#include "lines_of_position.h"
#include "noon_sight.h"
#include "quendra_texts.h"
#include "scratch_directory.h"
#include "screen.h"
#include "sight.h"
#include "star_file.h"
#include "star_place.h"
#include "sun.h"
#include "talvorin_session.h"
#include "talvorin_texts.h"
#include "time_quantities.h"

namespace nav {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;


// One sight of the simulated track: the body (0 the Sun, else a navigational
// star's number), its GMT, the boat's true position then and the reference
// altitude there.
struct TrackSight {
  int body;
  CalendarInstant gmt;
  double trueLatDeg, trueLonDeg;
  double hoDeg;
};

// The sight reduced from the assumed position as TALVORIN reduces it.
PositionLine reduce(const TrackSight& s, float apLatDeg, float apLonDeg, LineOfPosition& slot) {
  const TimeQuantities t = timeQuantitiesAt(s.gmt);
  const BodyPosition body =
      s.body == 0 ? sunBodyPosition(t)
                  : bodyAt(starPosition(starRecordFromRow(catalogueRow(kTalvorinStars, s.body)),
                                        t.t2000));
  const HorizonCoordinates h = horizonCoordinates(body, t.ghaAriesDeg, apLatDeg, apLonDeg);
  const float intercept = signedIntercept(static_cast<float>(s.hoDeg), h.hcDeg);
  slot = LineOfPosition{intercept, h.znDeg, s.body == 0 ? "SUN" : "STAR"};
  return PositionLine{t.jd + static_cast<double>(t.utHours) / 24.0, apLatDeg, apLonDeg, h.znDeg,
                      static_cast<double>(intercept) * 60.0};
}

// The fix the pair-fix dialogue shows: the pairs crossed from each line's own
// assumed position after the run, averaged from the last assumed position.
struct Fixed {
  float latDeg = 0, lonDeg = 0;
  FixState state;
};

Fixed fixOf(const std::vector<TrackSight>& sights, const std::vector<std::pair<float, float>>& aps,
            bool moved, double courseDeg, double speedKn) {
  Fixed f;
  for (std::size_t k = 0; k < sights.size(); ++k) {
    f.state.placed[k] = reduce(sights[k], aps[k].first, aps[k].second, f.state.slots[k]);
    f.state.placedKnown[k] = true;
  }
  setRun(f.state, moved, courseDeg, speedKn);
  const float apLat = aps.back().first, apLon = aps.back().second;
  // Lines of one place and time are crossed as they stand, as the dialogue does.
  const bool ownPlaces = crossFromOwnPlaces(f.state, apLat, apLon);
  const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (int k = 0; k < (sights.size() == 3 ? 3 : 1); ++k) {
    const auto i = static_cast<std::size_t>(pairs[k][0]), j = static_cast<std::size_t>(pairs[k][1]);
    const PairCrossing x = ownPlaces ? crossPlacedLines(f.state, pairs[k][0], pairs[k][1], apLat, apLon)
                                     : crossLines(f.state.slots[i], f.state.slots[j]);
    EXPECT_EQ(x.status, PairStatus::Crossed);
    f.state.pairs[static_cast<std::size_t>(k)] = x.result;
  }
  EXPECT_TRUE(fixPosition(f.state, apLat, apLon, f.latDeg, f.lonDeg));
  return f;
}

float minutesDeg(float deg, float min) { return deg + min / 60.0f; }

// 15 June 2026 off Madeira, course 065, 6.5 kn: a morning and an early
// afternoon Sun sight 4.5 hours apart (azimuths 076 and 138).
const std::vector<TrackSight> kNorthSunRunSun = {
    {0, {6, 15, 2026, 8, 0, 0}, 36.000000, -20.000000, 21.108669},
    {0, {6, 15, 2026, 12, 30, 0}, 36.206026, -19.453158, 73.417517},
};
// 20 July 2026 off the Cape, course 300, 5 kn: 3.5 hours apart (azimuths
// 048 and 356).
const std::vector<TrackSight> kSouthSunRunSun = {
    {0, {7, 20, 2026, 7, 40, 0}, -34.500000, 18.000000, 18.086383},
    {0, {7, 20, 2026, 11, 10, 0}, -34.354167, 17.693772, 34.933519},
};

TEST(RunningFix, SunRunSunWithinAMileOfTheTruePositionAtTheSecondSight) {
  struct Case {
    const char* name;
    const std::vector<TrackSight>* track;
    double courseDeg, speedKn;
    // The DR of the first sight (about 8 miles off), and that DR advanced by
    // the run on the rhumb line, as a navigator enters it for the second.
    std::pair<float, float> dr1, drAdvanced;
  };
  const Case cases[] = {
      {"north", &kNorthSunRunSun, 65.0, 6.5, {minutesDeg(36, 5), -minutesDeg(20, 10)},
       {36.289360f, -19.619244f}},
      {"south", &kSouthSunRunSun, 300.0, 5.0, {-minutesDeg(34, 22), minutesDeg(18, 6)},
       {-34.220833f, 17.794259f}},
  };
  for (const Case& c : cases) {
    const TrackSight& last = c.track->back();
    // The second sight from the same assumed position ("same except for
    // sight time"), and from the DR advanced by the run: the first line is
    // advanced once either way.
    for (const auto& ap2 : {c.dr1, c.drAdvanced}) {
      const Fixed f = fixOf(*c.track, {c.dr1, ap2}, true, c.courseDeg, c.speedKn);
      EXPECT_TRUE(f.state.running);
      EXPECT_LT(greatCircleNm(f.latDeg, f.lonDeg, last.trueLatDeg, last.trueLonDeg), 1.0)
          << c.name << " second AP " << ap2.first;
    }
    // Without the run the lines of one assumed position cross miles away:
    // the boat's 20-odd miles of run are missing.
    const Fixed still = fixOf(*c.track, {c.dr1, c.dr1}, false, 0, 0);
    EXPECT_FALSE(still.state.running);
    EXPECT_GT(greatCircleNm(still.latDeg, still.lonDeg, last.trueLatDeg, last.trueLonDeg), 5.0)
        << c.name;
  }
}

TEST(RunningFix, ThreeStarsWithTheBoatMakingSixKnots) {
  // 16 June 2026, morning twilight, course 200, 6 kn: Vega, Schedar and
  // Fomalhaut 12 and 13 minutes apart, all from one assumed position.
  const std::vector<TrackSight> stars = {
      {56, {6, 16, 2026, 5, 0, 0}, 36.500000, -19.500000, 58.099896},
      {51, {6, 16, 2026, 5, 12, 0}, 36.481206, -19.508508, 52.666577},
      {30, {6, 16, 2026, 5, 25, 0}, 36.460846, -19.517724, 21.798409},
  };
  const std::pair<float, float> ap{minutesDeg(36, 20), -minutesDeg(19, 40)};
  const Fixed f = fixOf(stars, {ap, ap, ap}, true, 200.0, 6.0);
  EXPECT_LT(greatCircleNm(f.latDeg, f.lonDeg, 36.460846, -19.517724), 1.0);
  // The least-squares position of the three advanced lines as well.
  const LeastSquaresFix ls = leastSquaresFix(f.state.advanced);
  ASSERT_EQ(ls.status, LineFixStatus::Fixed);
  EXPECT_LT(greatCircleNm(ls.latDeg, ls.lonDeg, 36.460846, -19.517724), 1.0);
  // A small cocked hat: three good lines.
  const FixQuality q = fixQuality(f.state, true, ap.first, ap.second);
  EXPECT_TRUE(q.cockedHat);
  EXPECT_LT(q.cockedHatNm, 1.0f);
  EXPECT_FALSE(q.poorAngles);
  // The fix is for the last sight.
  EXPECT_DOUBLE_EQ(f.state.fixJulianDay, f.state.placed[2].gmtJulianDay);
}

TEST(CrossingFromOwnAssumedPositions, SimultaneousStarsFromThreeAssumedPositions) {
  // The same three stars at 05:10, the boat still at 36 30 N 19 30 W, each
  // reduced from its own assumed position 10 to 20 miles off.
  const std::vector<TrackSight> stars = {
      {56, {6, 16, 2026, 5, 10, 0}, 36.5, -19.5, 56.172171},
      {51, {6, 16, 2026, 5, 10, 0}, 36.5, -19.5, 52.415574},
      {30, {6, 16, 2026, 5, 10, 0}, 36.5, -19.5, 20.780760},
  };
  const Fixed f = fixOf(stars,
                        {{minutesDeg(36, 20), -minutesDeg(19, 40)},
                         {minutesDeg(36, 40), -minutesDeg(19, 15)},
                         {minutesDeg(36, 35), -minutesDeg(19, 50)}},
                        false, 0, 0);
  EXPECT_LT(greatCircleNm(f.latDeg, f.lonDeg, 36.5, -19.5), 1.0);
}

TEST(NoonSight, LatitudeWithinAThirdOfAMinuteFromSixtySouthToSixtyNorth) {
  // True latitude, the Sun's local hour angle and declination, and its
  // reference altitude there; the DR latitude 15' off.
  struct Case {
    double latDeg, lhaDeg, decDeg, hoDeg;
    const char* what;
  };
  const Case cases[] = {
      {60.0, 3.0, 23.437850, 53.377424, "high north, same name"},
      {40.0, -5.0, -0.045442, 49.695663, "equinox, 20 min before noon"},
      {15.0, 1.5, 23.437850, 81.444385, "Sun north of the zenith"},
      {-20.0, -4.0, 23.437850, 46.387420, "opposite names"},
      {-45.0, 2.0, -23.436902, 68.375373, "south, same name"},
      {-60.0, 0.0, -0.193174, 30.193174, "on the meridian"},
      {5.0, 2.5, -23.436902, 61.458603, "opposite names near the equator"},
      {-10.0, -1.0, -23.436902, 76.529209, "Sun south of the zenith in the south"},
  };
  for (const Case& c : cases) {
    for (double drOffset : {-0.25, 0.25}) {
      const MeridianLatitude m =
          meridianLatitude(c.hoDeg, c.decDeg, std::fmod(c.lhaDeg + 360.0, 360.0),
                           c.latDeg + drOffset);
      ASSERT_TRUE(m.nearMeridian) << c.what << " limit " << m.limitLhaDeg;
      EXPECT_NEAR(m.latitudeDeg, c.latDeg, 0.3 / 60.0) << c.what;
    }
  }
}

TEST(NoonSight, HowNearTheMeridianASightMustBe) {
  // The ex-meridian reduction's limit shrinks as the Sun passes nearer the
  // zenith; within 1 deg of it there is none; outside the limit no latitude.
  EXPECT_NEAR(exMeridianLimitDeg(40.0, 0.0), 7.41, 0.01);
  EXPECT_NEAR(exMeridianLimitDeg(20.0, 10.0), 2.38, 0.01);
  EXPECT_NEAR(exMeridianLimitDeg(-60.0, -23.0), 9.01, 0.01);
  EXPECT_EQ(exMeridianLimitDeg(23.0, 23.4), 0.0);
  EXPECT_FALSE(meridianLatitude(49.0, 0.0, 8.0, 40.0).nearMeridian);
  EXPECT_FALSE(meridianLatitude(NAN, 0.0, 0.0, 40.0).nearMeridian);
  // Local apparent noon at 20 W on 15 June 2026: the reference ephemeris'
  // transit of the Sun there, 13:20:31 GMT.
  EXPECT_NEAR(localApparentNoonUtHours(CalendarInstant{6, 15, 2026}, -20.0),
              13.0 + 20.0 / 60.0 + 31.0 / 3600.0, 0.5 / 60.0);
}

// --- The dialogue -------------------------------------------------------

std::string dialogue(const std::string& replies, double secondSightJd,
                     const FixTexts& texts = talvorinTexts().fix) {
  FixState state;
  state.slots[0] = LineOfPosition{-0.05f, 80.0f, "SUN"};
  state.slots[2] = LineOfPosition{0.1f, 140.0f, "SUN"};
  state.placed[0] = PositionLine{2461206.5 + 8.0 / 24.0, 36.0, -20.0, 80.0, -3.0};
  state.placed[2] = PositionLine{secondSightJd, 36.0, -20.0, 140.0, 6.0};
  state.placedKnown = {true, false, true};
  Screen r(replies);
  pairFixDialogue(r.console, state, 36.0f, -20.0f, texts);
  return r.text();
}

TEST(RunningFixDialogue, AsksTheRunOnlyForSightsTakenApart) {
  const char* course = "BOAT'S COURSE SINCE THE FIRST SIGHT, DEG TRUE (RETURN IF STOPPED)? ";
  const char* speed = "BOAT'S SPEED, KNOTS? ";
  // 4 h 30 min apart, bad courses answered again: the run is asked, the fix
  // is a running fix for the second sight.
  const std::string run =
      dialogue("400\nNE\n1e99\n065\n6.5\n13\nQ\nQ\n", 2461206.5 + 12.5 / 24.0);
  EXPECT_NE(run.find(course), std::string::npos);
  std::size_t reminders = 0;
  for (std::size_t at = run.find("ANSWER WITH A COURSE FROM 0 TO 360, OR RETURN IF STOPPED\n");
       at != std::string::npos; at = run.find("ANSWER WITH A COURSE", at + 1))
    ++reminders;
  EXPECT_EQ(reminders, 3u);  // 400, a word and a number beyond any course
  EXPECT_NE(run.find(speed), std::string::npos);
  EXPECT_NE(run.find("RUNNING FIX FOR GMT 12:30\nCOMPUTED POSITION:\n"), std::string::npos);
  // QUENDRA's fix dialogue is the same, in its own texts.
  const std::string quendra =
      dialogue("065\n6.5\n13\nQ\nQ\n", 2461206.5 + 12.5 / 24.0, quendraTexts().fix);
  EXPECT_NE(quendra.find(course), std::string::npos);
  EXPECT_NE(quendra.find("RUNNING FIX FOR GMT 12:30\nCOMPUTED POSITION:\n"), std::string::npos);
  // Stopped: the course answered empty, no speed asked, no running fix.
  const std::string stopped = dialogue("\n13\nQ\nQ\n", 2461206.5 + 12.5 / 24.0);
  EXPECT_NE(stopped.find(course), std::string::npos);
  EXPECT_EQ(stopped.find(speed), std::string::npos);
  EXPECT_EQ(stopped.find("RUNNING FIX"), std::string::npos);
  EXPECT_NE(stopped.find("COMPUTED POSITION:"), std::string::npos);
  // Within two minutes: today's dialogue, no question.
  const std::string together = dialogue("13\nQ\nQ\n", 2461206.5 + 8.0 / 24.0 + 100.0 / 86400.0);
  EXPECT_EQ(together.find("BOAT'S"), std::string::npos);
  EXPECT_NE(together.find("COMPUTED POSITION:"), std::string::npos);
}

// --- Whole TALVORIN sessions ------------------------------------------

// The sextant altitude [deg and minutes to a tenth, as typed] of the Sun's
// lower limb that TALVORIN turns into the observed altitude hoDeg (no index
// error, eye at the water, standard air), found by repeating the correction.
std::string sunSextantReplies(double hoDeg, const CalendarInstant& gmt) {
  const BodyPosition sun = sunBodyPosition(timeQuantitiesAt(gmt));
  SightData d;
  d.indexCorrection = "0";
  d.heightOfEye = "0";
  d.airTemp = d.seaTemp = "50";
  d.pressure = "29.93";
  d.limb = "1";
  double hs = hoDeg;
  char deg[16], min[16];
  for (int k = 0; k < 6; ++k) {
    const double whole = std::floor(hs);
    std::snprintf(deg, sizeof deg, "%.0f", whole);
    std::snprintf(min, sizeof min, "%.6f", (hs - whole) * 60.0);
    d.hsDeg = deg;
    d.hsMin = min;
    hs += hoDeg - static_cast<double>(observedAltitude(d, BodyKind::Sun, sun));
  }
  const double tenths = std::round(hs * 600.0);
  std::snprintf(deg, sizeof deg, "%.0f", std::floor(tenths / 600.0));
  std::snprintf(min, sizeof min, "%.1f", (tenths - std::floor(tenths / 600.0) * 600.0) / 10.0);
  return std::string(deg) + "\n" + min + "\n";
}

std::string runTalvorin(const std::string& replies, TalvorinSession& s) {
  Screen screen(replies);
  TalvorinStep step = TalvorinStep::Banner;
  while (step != TalvorinStep::End) step = runTalvorinStep(screen.console, s, step);
  return screen.text();
}

TEST(TalvorinMovingBoat, SunRunSunSessionGivesTheRunningFix) {
  const ScratchDirectory scratch(true);  // the plotting sheet is written here
  const TrackSight& morning = kNorthSunRunSun[0];
  const TrackSight& afternoon = kNorthSunRunSun[1];
  // DR 36 05 N 20 10 W; the morning sight designated first, the afternoon
  // sight ("same except for sight time") third; the run 065, 6.5 kn.
  const std::string replies =
      "Y\n6\n15\n2026\n36\n5\n-20\n-10\n8\n0\n0\n1\nY\nN\n" +
      sunSextantReplies(morning.hoDeg, morning.gmt) + "0\n0\nN\n1\n\nP\nF\nY\n12\n30\n0\n1\nY\n" +
      sunSextantReplies(afternoon.hoDeg, afternoon.gmt) + "1\n\nT\n065\n6.5\n13\nQ\nQ\nY\n";
  TalvorinSession s;
  const std::string out = runTalvorin(replies, s);
  EXPECT_NE(out.find("BOAT'S COURSE SINCE THE FIRST SIGHT, DEG TRUE (RETURN IF STOPPED)? 065\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("RUNNING FIX FOR GMT 12:30\nCOMPUTED POSITION:\n"), std::string::npos);
  // The position the session computed, unrounded.
  float lat = 0, lon = 0;
  ASSERT_TRUE(fixPosition(s.series.fix, s.observation.latitudeDeg, s.observation.longitudeDeg,
                          lat, lon));
  EXPECT_LT(greatCircleNm(lat, lon, afternoon.trueLatDeg, afternoon.trueLonDeg), 1.0);
  // The stored lines keep what the plotting sheet needs: each line as
  // reduced with its instant, the run, and the line advanced to the fix.
  const FixState& f = s.series.fix;
  EXPECT_TRUE(f.running);
  EXPECT_EQ(f.runCourseDeg, 65.0);
  EXPECT_DOUBLE_EQ(f.runSpeedKn, 6.5);
  EXPECT_NEAR(f.advanced[0].assumedLatDeg - f.placed[0].assumedLatDeg,
              6.5 * 4.5 * std::cos(65.0 * kRad) / 60.0, 1e-6);
  EXPECT_DOUBLE_EQ(f.advanced[0].gmtJulianDay, f.placed[2].gmtJulianDay);
}

TEST(TalvorinMovingBoat, NoonSightPrintsTheLatitude) {
  const ScratchDirectory scratch(true);
  // 20 March 2026 12:00 GMT, true position 40 N 3 08.45 W, 20 minutes
  // before local apparent noon; DR 40 10 N.
  const CalendarInstant gmt{3, 20, 2026, 12, 0, 0};
  const double trueLatDeg = 40.0, refDecDeg = -0.045442, hoDeg = 49.695663;
  const std::string replies = "Y\n3\n20\n2026\n40\n10\n-3\n-8.45\n12\n0\n0\n1\nY\nN\n" +
                              sunSextantReplies(hoDeg, gmt) + "0\n0\nN\n1\n\nQ\nY\n";
  TalvorinSession s;
  const std::string out = runTalvorin(replies, s);
  const std::regex line(
      R"(LATITUDE BY MERIDIAN ALTITUDE= +(-?\d+) +DEGREES +(-?\d+\.\d) +MINUTES\n)"
      R"(MERIDIAN SIGHTS GOOD WITHIN (\d+) MIN OF LOCAL APPARENT NOON, GMT 12:20 AT DR\n)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, line)) << out;
  const double printed = std::stod(m[1]) + std::stod(m[2]) / 60.0;
  // Within 0.3' beyond the error of the library's own declination of the Sun.
  const double decErrorArcmin =
      std::fabs(static_cast<double>(s.position.declinationRad) / kRad - refDecDeg) * 60.0;
  EXPECT_NEAR(printed, trueLatDeg, (0.3 + decErrorArcmin) / 60.0) << decErrorArcmin;
  EXPECT_EQ(std::stoi(m[3]), 29) << m[0];
  // A Sun sight far from the meridian prints no latitude.
  TalvorinSession morning;
  const std::string far = runTalvorin(
      "Y\n3\n20\n2026\n40\n10\n-3\n-8.45\n8\n0\n0\n1\nY\nN\n20\n0\n0\n0\nN\n1\n\nQ\nY\n",
      morning);
  EXPECT_EQ(far.find("MERIDIAN"), std::string::npos);
}

}  // namespace
}  // namespace nav
