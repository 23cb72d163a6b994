// PLANNER's Sun and Moon output: the event block, the twilight lines, the
// two list questions and the phase line, printed through a console on string
// streams; times that fall on the date before or after shown with their date.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console.h"
#include "moon_screen.h"
#include "event_times.h"
#include "moon_phase.h"
#include "numbers.h"
#include "planner_session.h"
#include "sun_screen.h"
#include "text_format.h"

namespace nav {
namespace {

PlannerSession session(float month, float day, float year, float latDeg, float latMin,
                       float lonDeg, float lonMin) {
  PlannerSession s;
  s.choice = 1;
  s.observation =
      observationAt(CalendarInstant{month, day, year, 0, 0, 0}, latDeg, latMin, lonDeg, lonMin);
  s.savedDay = day;
  return s;
}

PlannerSession march15() { return session(3, 15, 1992, 40, 0, -70, 0); }

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// Output of one call on the console, with the replies given.
struct SunRun {
  std::vector<std::string> lines;
  SunEventsNext next = SunEventsNext::AnotherDate;
};

SunRun runSun(PlannerSession& s, const std::string& replies) {
  std::istringstream in(replies);
  std::ostringstream out;
  Console c(in, out, false);
  SunRun r;
  r.next = sunEvents(c, s);
  r.lines = lines(out.str());
  return r;
}

std::vector<std::string> runMoon(PlannerSession& s) {
  std::istringstream in;
  std::ostringstream out;
  Console c(in, out, false);
  moonEvents(c, s);
  return lines(out.str());
}

template <typename Print>
std::vector<std::string> printed(Print print) {
  std::istringstream in;
  std::ostringstream out;
  Console c(in, out, false);
  print(c);
  return lines(out.str());
}

// The text at a 1-based column of a line.
std::string atColumn(const std::string& line, std::size_t column, std::size_t length) {
  return column - 1 < line.size() ? line.substr(column - 1, length) : std::string();
}

bool contains(const std::vector<std::string>& ls, const std::string& text) {
  for (const std::string& l : ls)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

const char* const kMorningQuestion =
    "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT MORNING TWILIGHT,Y/N? ";
// Mended: the evening list is at the end of civil twilight, when stars and
// horizon are both seen; it was at sunset, when no star is. The question
// stands where the sunset question stood. Sunset remains where the twilight
// does not end.
const char* const kSunsetQuestion =
    "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT EVENING TWILIGHT,Y/N? ";
const char* const kReminder = "PLEASE ANSWER WITH Y AS YES OR N AS NO Y/N";

TEST(PlannerSunEvents, March15BlockAndTwilight) {
  PlannerSession s = march15();
  const SunRun r = runSun(s, "N\nN\n");
  ASSERT_EQ(r.lines.size(), 13u);
  EXPECT_EQ(r.lines[0], "VALUES FOR SUN, DATE 3 / 15 / 1992 ");
  EXPECT_EQ(r.lines[1], "FOR LATITUDE= 40 DEG, 0 MIN;  LONGITUDE=-70 DEG, 0 MIN");
  EXPECT_EQ(r.lines[2], "GMT OF RISING =    10 HRS, 51 MIN      ZN= 92 DEG");
  EXPECT_EQ(r.lines[3], "GMT OF TRANSIT=    16 HRS, 49 MIN");
  // HC= 48 DEG, about 9.26 minutes, DECL=-1 DEG, about -50.74 minutes.
  const std::string& hc = r.lines[4];
  EXPECT_EQ(hc.substr(0, 19), std::string(19, ' '));
  EXPECT_EQ(atColumn(hc, 20, 10), "HC= 48 DEG");
  EXPECT_EQ(atColumn(hc, 30, 5), " 9.26");
  EXPECT_EQ(atColumn(hc, 40, 6), "MIN   ");
  EXPECT_EQ(atColumn(hc, 46, 16), "DECL=-1 DEG-50.7");
  EXPECT_EQ(hc.substr(hc.size() - 4), " MIN");
  EXPECT_EQ(r.lines[5], "GMT OF SETTING=    22 HRS, 47 MIN      ZN= 268 DEG");
  EXPECT_EQ(r.lines[6], "MORNING TWILIGHT BEGINS, GMT= 10 HRS, 24 MIN");
  EXPECT_EQ(r.lines[7], "EVENING TWILIGHT ENDS, GMT= 23 HRS, 14 MIN");
  // Nautical twilight after the civil lines (reference ephemeris 9.87802 and
  // 23.76211 h: 9 h 52 min and 23 h 45 min).
  EXPECT_EQ(r.lines[8], "MORNING NAUTICAL TWILIGHT BEGINS, GMT= 9 HRS, 52 MIN");
  EXPECT_EQ(r.lines[9], "EVENING NAUTICAL TWILIGHT ENDS, GMT= 23 HRS, 45 MIN");
  EXPECT_EQ(r.lines[10], "");
  EXPECT_EQ(r.lines[11], std::string(kMorningQuestion) + "N");
  EXPECT_EQ(r.lines[12], std::string(kSunsetQuestion) + "N");
  EXPECT_EQ(r.next, SunEventsNext::AnotherDate);
  EXPECT_EQ(s.morningAnswer, "N");
  EXPECT_EQ(s.sunsetAnswer, "N");
}

// A body that crosses the horizon on one half of its day only: the other
// half says so in place of its time (the Sun of 2033 May 18 at 69 28 N rises
// at 19:52 of May 17 and stays up; a Moon may set and not rise again).
TEST(PlannerSunEvents, AHalfDayWithoutItsCrossingSaysSo) {
  EventResult r;
  r.riseHours = -4.146f;
  r.riseZnDeg = 7.2f;
  r.transitHours = 7.35f;
  r.setState = CurveCrossing::StaysAbove;
  PlannerSession s = session(5, 18, 2033, 69, 28, 68, 59);
  std::vector<std::string> ls = printed([&](Console& c) { printEvents(c, kSunEventTexts, s, r); });
  ASSERT_EQ(ls.size(), 6u);
  EXPECT_EQ(ls[2], "GMT OF RISING =    19 HRS, 51 MIN      ZN= 7 DEG ON GMT DATE 5/17/2033");
  EXPECT_EQ(ls[5], "NO SETTING; SUN ABOVE THE HORIZON AFTER TRANSIT");
  r.riseState = CurveCrossing::StaysAbove;
  r.setState = CurveCrossing::Crosses;
  r.setHours = 20.5f;
  ls = printed([&](Console& c) { printEvents(c, kMoonEventTexts, s, r); });
  EXPECT_EQ(ls[2], "NO RISING; MOON ABOVE THE HORIZON BEFORE TRANSIT");
  EXPECT_EQ(ls[5].substr(0, 33), "GMT OF SETTING=    20 HRS, 30 MIN");
}

TEST(PlannerSunEvents, EventLinesShowTheirHoursAndMinutesAsRounded) {
  EventResult r;
  // 59.7 minutes round up to the next hour: once "10 HRS, 60 MIN", the
  // rounding is now carried into the hour.
  r.riseHours = 10.995f;
  r.riseZnDeg = 92.5f;   // half to even
  r.transitHours = 0.0f;
  r.setHours = -0.25f;     // a setting before 0 h: on the date before
  r.setZnDeg = 267.5f;
  PlannerSession s = march15();
  const std::vector<std::string> ls =
      printed([&](Console& c) { printEvents(c, kSunEventTexts, s, r); });
  ASSERT_EQ(ls.size(), 6u);
  EXPECT_EQ(ls[2], "GMT OF RISING =    11 HRS, 0 MIN       ZN= 92 DEG");
  EXPECT_EQ(ls[3], "GMT OF TRANSIT=    0 HRS,  0 MIN");
  EXPECT_EQ(ls[4], std::string(19, ' ') + "HC= 0 DEG  0 MIN" + std::string(10, ' ') +
                       "DECL= 0 DEG 0 MIN");
  // Printed once as "0 HRS, -15 MIN": now the clock time of the date it falls on.
  EXPECT_EQ(ls[5], "GMT OF SETTING=    23 HRS, 45 MIN      ZN= 268 DEG ON GMT DATE 3/14/1992");

  r.setHours = 24.5f;  // a moonset after midnight, once "24 HRS, 30 MIN"
  r.transitHours = 24.2f;  // a transit after midnight
  const std::vector<std::string> moon =
      printed([&](Console& c) { printEvents(c, kMoonEventTexts, s, r); });
  EXPECT_EQ(moon[0], "VALUES FOR MOON, DATE 3 / 15 / 1992 ");
  EXPECT_EQ(moon[3], "GMT OF TRANSIT=    0 HRS,  12 MIN ON GMT DATE 3/16/1992");
  EXPECT_EQ(moon[5], "GMT OF SETTING=    0 HRS,  30 MIN      ZN= 268 DEG ON GMT DATE 3/16/1992");

  // The date runs on across the ends of the month and the year.
  PlannerSession last = session(12, 31, 1999, 40, 0, -70, 0);
  r.setHours = 25.0f;
  r.riseHours = -0.5f;
  const std::vector<std::string> newYear =
      printed([&](Console& c) { printEvents(c, kSunEventTexts, last, r); });
  EXPECT_EQ(newYear[2], "GMT OF RISING =    23 HRS, 30 MIN      ZN= 92 DEG ON GMT DATE 12/30/1999");
  EXPECT_EQ(newYear[5], "GMT OF SETTING=    1 HRS,  0 MIN       ZN= 268 DEG ON GMT DATE 1/1/2000");
}

TEST(PlannerSunEvents, DateAndPositionAsEntered) {
  // South and west carry the sign in degrees and minutes; the block shows the
  // entered day even when the observation's day has been stepped.
  PlannerSession s = session(1, 31, 1993, -33, -52.5f, -151, -12.25f);
  s.observation.day = 32;
  const SunRun r = runSun(s, "n\nn\n");
  EXPECT_EQ(r.lines[0], "VALUES FOR SUN, DATE 1 / 31 / 1993 ");
  EXPECT_EQ(r.lines[1], "FOR LATITUDE=-33 DEG,-52.5 MIN;  LONGITUDE=-151 DEG,-12.25 MIN");
  PlannerSession entered = session(1, 31, 1993, -33, -52.5f, -151, -12.25f);
  EXPECT_EQ(runSun(entered, "n\nn\n").lines, r.lines);
}

TEST(PlannerSunEvents, MorningListSetsTheListTime) {
  PlannerSession s = march15();
  const SunRun r = runSun(s, "Y\n");
  EXPECT_EQ(r.next, SunEventsNext::MorningList);
  EXPECT_EQ(r.lines.back(), std::string(kMorningQuestion) + "Y");
  EXPECT_EQ(s.morningAnswer, "Y");
  // The Sun's centre at -6 deg (reference ephemeris 10.40180 h), no longer the
  // rising 10.85093 less a duration of 0.44976 h (10.40118 h).
  EXPECT_NEAR(s.time.utHours, 10.40180f, 0.0007f);
  EXPECT_EQ(s.observation.hour, s.time.utHours);
  EXPECT_EQ(s.observation.minute, 0.0f);
  EXPECT_EQ(s.time.jd, 2448696.5);

  // After the morning list the session asks the sunset question alone.
  std::istringstream in("maybe\ny\n");
  std::ostringstream out;
  Console c(in, out, false);
  EXPECT_EQ(sunsetListQuestion(c, s), SunEventsNext::SunsetList);
  EXPECT_EQ(lines(out.str()),
            (std::vector<std::string>{std::string(kSunsetQuestion) + "maybe", kReminder,
                                      std::string(kSunsetQuestion) + "y"}));
  // Mended: the evening list is at the end of civil twilight, 23.23710 h by
  // the reference (it was at sunset, 22.78714 h).
  EXPECT_NEAR(s.time.utHours, 23.23710f, 0.0007f);
  EXPECT_EQ(s.morningAnswer, "N");
  EXPECT_EQ(s.sunsetAnswer, "y");
  EXPECT_TRUE(s.eveningAtTwilight);
}

TEST(PlannerSunEvents, SunsetListAfterRemindersSetsTheSunsetTime) {
  PlannerSession s = march15();
  const SunRun r = runSun(s, "YES\nn\nX\ny\n");
  EXPECT_EQ(r.next, SunEventsNext::SunsetList);
  const std::vector<std::string> tail(r.lines.end() - 6, r.lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{std::string(kMorningQuestion) + "YES", kReminder,
                                            std::string(kMorningQuestion) + "n",
                                            std::string(kSunsetQuestion) + "X", kReminder,
                                            std::string(kSunsetQuestion) + "y"}));
  EXPECT_EQ(s.morningAnswer, "N");  // the sunset list stores N as the morning answer
  EXPECT_EQ(s.sunsetAnswer, "y");
  // Mended: the end of civil twilight (reference 23.23710 h), not sunset.
  EXPECT_NEAR(s.time.utHours, 23.23710f, 0.0007f);
  EXPECT_EQ(s.time.jd, 2448696.5);
}

TEST(PlannerSunEvents, DaysWithoutSunriseOrSunsetSayWhy) {
  struct Case {
    const char* name;
    PlannerSession s;
    const char* horizonLine;  // in place of the rising and setting lines, or none
    std::vector<std::string> twilightLines;  // whole lines, or the start of a time line
    bool morningQuestion;
    const char* eveningQuestion;  // the evening list question asked, or none
  };
  // The sunset question stays where the evening twilight does not end.
  const char* const sunset = "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT SUNSET Y/N? ";
  const std::vector<Case> cases = {
      {"80 N December", session(12, 15, 1992, 80, 0, 0, 0), "SUN BELOW THE HORIZON ALL DAY",
       {"NO TWILIGHT TIMES; SUN BELOW -6 DEG ALL DAY",
        "NO NAUTICAL TWILIGHT TIMES; SUN BELOW -12 DEG ALL DAY"},
       false, nullptr},
      // The Sun does not rise, but climbs past -6 deg: the old rule printed
      // "NO TWILIGHT TIMES; SUN BELOW THE HORIZON ALL DAY" here.
      {"70 N December", session(12, 15, 1992, 70, 0, 0, 0), "SUN BELOW THE HORIZON ALL DAY",
       {"MORNING TWILIGHT BEGINS, GMT=", "EVENING TWILIGHT ENDS, GMT=",
        "MORNING NAUTICAL TWILIGHT BEGINS, GMT=", "EVENING NAUTICAL TWILIGHT ENDS, GMT="},
       // Mended: in polar night the evening list is offered as the morning
       // one is (there was none, the Sun not setting).
       true, kSunsetQuestion},
      {"80 S December", session(12, 15, 1992, -80, 0, 0, 0), "SUN ABOVE THE HORIZON ALL DAY",
       {"NO TWILIGHT TIMES; SUN ABOVE -6 DEG ALL DAY",
        "NO NAUTICAL TWILIGHT TIMES; SUN ABOVE -12 DEG ALL DAY"},
       false, nullptr},
      {"62 N June", session(6, 21, 1992, 62, 0, 0, 0), nullptr,
       {"NO TWILIGHT TIMES; SUN ABOVE -6 DEG ALL DAY",
        "NO NAUTICAL TWILIGHT TIMES; SUN ABOVE -12 DEG ALL DAY"},
       false, sunset},
      {"55 N June", session(6, 21, 1992, 55, 0, 0, 0), nullptr,
       {"MORNING TWILIGHT BEGINS, GMT=", "EVENING TWILIGHT ENDS, GMT=",
        "NO NAUTICAL TWILIGHT TIMES; SUN ABOVE -12 DEG ALL DAY"},
       true, kSunsetQuestion},
      // The last night on which the Sun sinks below -6 deg: at the lower
      // culmination before the day -6.013 deg, after it -5.725 deg (reference
      // ephemeris), so the morning has its time and the evening none.
      {"68 N 2000 May 4", session(5, 4, 2000, 68, 0, 0, 0), nullptr,
       {"MORNING TWILIGHT BEGINS, GMT=", "NO EVENING TWILIGHT TIME; SUN ABOVE -6 DEG",
        "NO NAUTICAL TWILIGHT TIMES; SUN ABOVE -12 DEG ALL DAY"},
       true, sunset},
      {"78 N December", session(12, 21, 1992, 78, 0, 0, 0), "SUN BELOW THE HORIZON ALL DAY",
       {"NO TWILIGHT TIMES; SUN BELOW -6 DEG ALL DAY", "MORNING NAUTICAL TWILIGHT BEGINS, GMT=",
        "EVENING NAUTICAL TWILIGHT ENDS, GMT="},
       false, nullptr},
  };
  for (Case c : cases) {
    // Replies N to the questions asked; N ends the output.
    const std::string replies =
        std::string(c.morningQuestion ? "N\n" : "") + (c.eveningQuestion ? "N\n" : "");
    const SunRun r = runSun(c.s, replies);
    EXPECT_EQ(r.next, SunEventsNext::AnotherDate) << c.name;
    EXPECT_EQ(r.lines[1].substr(0, 13), "FOR LATITUDE=") << c.name;
    std::size_t i = 2;
    if (c.horizonLine) {
      EXPECT_EQ(r.lines[i++], c.horizonLine) << c.name;
      EXPECT_FALSE(contains(r.lines, "GMT OF RISING")) << c.name;
      EXPECT_FALSE(contains(r.lines, "GMT OF SETTING")) << c.name;
    } else {
      EXPECT_EQ(r.lines[i++].substr(0, 15), "GMT OF RISING =") << c.name;
    }
    EXPECT_EQ(r.lines[i++].substr(0, 15), "GMT OF TRANSIT=") << c.name;
    EXPECT_EQ(atColumn(r.lines[i++], 20, 3), "HC=") << c.name;
    if (!c.horizonLine) {
      EXPECT_EQ(r.lines[i++].substr(0, 15), "GMT OF SETTING=") << c.name;
    }
    for (const std::string& t : c.twilightLines) {
      ASSERT_LT(i, r.lines.size()) << c.name;
      const std::string& line = r.lines[i++];
      if (t.back() == '=') {
        EXPECT_EQ(line.substr(0, t.size()), t) << c.name;
        EXPECT_EQ(line.substr(line.size() - 3), "MIN") << c.name;  // on the date
      } else {
        EXPECT_EQ(line, t) << c.name;
      }
    }
    EXPECT_EQ(r.lines[i++], "") << c.name;
    EXPECT_EQ(contains(r.lines, kMorningQuestion), c.morningQuestion) << c.name;
    if (c.morningQuestion) {
      EXPECT_EQ(r.lines[i++], std::string(kMorningQuestion) + "N") << c.name;
    }
    if (c.eveningQuestion) {
      EXPECT_EQ(r.lines[i++], std::string(c.eveningQuestion) + "N") << c.name;
    }
    EXPECT_EQ(r.lines.size(), i) << c.name;
  }
}

TEST(PlannerSunEvents, PolarWinterTwilightWithoutSunrise) {
  // 1996 June 21 at 68 S 0 E: noon altitude -1 deg 26 min; civil twilight
  // 9.38047 to 14.68024 h and nautical 7.89059 to 16.17013 h by the
  // reference ephemeris (9 h 22 min to 14 h 40 min, 7 h 53 min to 16 h 10
  // min). The morning list is offered at the start of civil twilight.
  PlannerSession s = session(6, 21, 1996, -68, 0, 0, 0);
  const SunRun r = runSun(s, "Y\n");
  ASSERT_EQ(r.lines.size(), 11u);
  EXPECT_EQ(r.lines[2], "SUN BELOW THE HORIZON ALL DAY");
  EXPECT_EQ(atColumn(r.lines[4], 20, 14), "HC=-1 DEG -26.");
  EXPECT_EQ(r.lines[5], "MORNING TWILIGHT BEGINS, GMT= 9 HRS, 22 MIN");
  EXPECT_EQ(r.lines[6], "EVENING TWILIGHT ENDS, GMT= 14 HRS, 40 MIN");
  EXPECT_EQ(r.lines[7], "MORNING NAUTICAL TWILIGHT BEGINS, GMT= 7 HRS, 53 MIN");
  EXPECT_EQ(r.lines[8], "EVENING NAUTICAL TWILIGHT ENDS, GMT= 16 HRS, 10 MIN");
  EXPECT_EQ(r.lines[9], "");
  EXPECT_EQ(r.lines[10], std::string(kMorningQuestion) + "Y");
  EXPECT_EQ(r.next, SunEventsNext::MorningList);
  EXPECT_NEAR(s.time.utHours, 9.38047f, 2.0f / 60);
  EXPECT_EQ(s.savedDay, 21);
}

TEST(PlannerSunEvents, TimesOffTheDateCarryTheirDate) {
  // 2036 July 25 at 28 12 N 84 30 W: the day's sunset and the end of its
  // twilights fall on July 26 (reference ephemeris 24.53399, 24.96210 and
  // 25.47488 h). Once printed as "GMT OF SETTING= 0 HRS, 33 MIN" (the
  // evening before) beside "EVENING TWILIGHT ENDS, GMT= 24 HRS, 58 MIN" (the
  // evening after).
  PlannerSession s = session(7, 25, 2036, 28, 12, -84, -30);
  const SunRun r = runSun(s, "N\nY\n");
  ASSERT_EQ(r.lines.size(), 13u);
  EXPECT_EQ(r.lines[2].substr(0, 33), "GMT OF RISING =    10 HRS, 57 MIN");
  EXPECT_EQ(r.lines[3], "GMT OF TRANSIT=    17 HRS, 45 MIN");
  EXPECT_EQ(r.lines[5].substr(0, 33), "GMT OF SETTING=    0 HRS,  32 MIN");
  EXPECT_EQ(r.lines[5].substr(r.lines[5].size() - 22), " ON GMT DATE 7/26/2036");
  EXPECT_EQ(r.lines[6], "MORNING TWILIGHT BEGINS, GMT= 10 HRS, 31 MIN");
  EXPECT_EQ(r.lines[7], "EVENING TWILIGHT ENDS, GMT= 0 HRS, 57 MIN ON GMT DATE 7/26/2036");
  EXPECT_EQ(r.lines[8], "MORNING NAUTICAL TWILIGHT BEGINS, GMT= 10 HRS, 0 MIN");
  EXPECT_EQ(r.lines[9], "EVENING NAUTICAL TWILIGHT ENDS, GMT= 1 HRS, 28 MIN ON GMT DATE 7/26/2036");
  for (const std::string& line : r.lines) EXPECT_LE(line.size(), 80u) << line;
  // The evening list runs at the end of civil twilight on July 26, 0 h 57
  // min (reference 24.96210 h; mended: it ran at sunset, 0 h 32 min).
  EXPECT_EQ(r.next, SunEventsNext::SunsetList);
  EXPECT_NEAR(s.time.utHours, 24.96210f - 24.0f, 2.0f / 60);
  EXPECT_EQ(s.observation.hour, s.time.utHours);
  EXPECT_EQ(s.savedDay, 26);
  CalendarInstant july26;
  july26.month = 7;
  july26.day = 26;
  july26.year = 2036;
  EXPECT_EQ(s.time.jd, timeQuantitiesAt(july26).jd);
}

TEST(PlannerSunEvents, MorningListOnTheDateBeforeThenTheSunsetQuestionOfTheEnteredDate) {
  // 1992 March 15 at 40 N 88 E: civil twilight begins at 23 h 52 min of
  // March 14 (reference ephemeris -0.11977 h).
  PlannerSession s = session(3, 15, 1992, 40, 0, 88, 0);
  const SunRun r = runSun(s, "Y\n");
  EXPECT_EQ(r.lines[6], "MORNING TWILIGHT BEGINS, GMT= 23 HRS, 52 MIN ON GMT DATE 3/14/1992");
  EXPECT_EQ(r.next, SunEventsNext::MorningList);
  EXPECT_EQ(s.savedDay, 14);
  EXPECT_NEAR(s.time.utHours, 24.0f - 0.11977f, 2.0f / 60);
  // After the morning list the evening question belongs to the entered date:
  // the end of civil twilight, 12.69613 h of March 15 by the reference
  // (mended: it was sunset, 12.24618 h).
  std::istringstream in("y\n");
  std::ostringstream out;
  Console c(in, out, false);
  EXPECT_EQ(sunsetListQuestion(c, s), SunEventsNext::SunsetList);
  EXPECT_EQ(s.savedDay, 15);
  EXPECT_NEAR(s.time.utHours, 12.69613f, 2.0f / 60);
}

TEST(PlannerMoonEvents, March15BlockAndPhase) {
  PlannerSession s = march15();
  s.choice = 2;
  const std::vector<std::string> ls = runMoon(s);
  ASSERT_EQ(ls.size(), 7u);
  EXPECT_EQ(ls[0], "VALUES FOR MOON, DATE 3 / 15 / 1992 ");
  EXPECT_EQ(ls[1], "FOR LATITUDE= 40 DEG, 0 MIN;  LONGITUDE=-70 DEG, 0 MIN");

  // The Moon's passage of the day: transit at 1.50544 h, rising before it at
  // -5.83766 h (18 h 10 min of March 14), setting at 8.66753 h by the
  // reference ephemeris. The old rule took the rising of the evening after.
  const EventResult r = solveEvents(moonEventInputs(s.observation));
  EXPECT_NEAR(r.transitHours, 1.50544, 2.0 / 60);
  EXPECT_NEAR(r.riseHours, -5.83766, 2.0 / 60);
  EXPECT_NEAR(r.setHours, 8.66753, 2.0 / 60);
  EXPECT_EQ(ls[2], "GMT OF RISING =    18 HRS, 10 MIN      ZN= 66 DEG ON GMT DATE 3/14/1992");

  // The layout around the values of the events.
  auto timeLine = [](const std::string& label, float time) {
    const ClockTime t = eventClock(time);
    std::string line = label + "   " + formatNumber(t.hours) + "HRS,";
    line += std::string(26 - line.size(), ' ');
    return line + formatNumber(t.minutes) + "MIN";
  };
  auto withZn = [](std::string line, float zn) {
    line += std::string(39 - line.size(), ' ');
    return line + "ZN=" + formatNumber(static_cast<float>(roundHalfEven(zn))) + "DEG";
  };
  EXPECT_EQ(ls[3], timeLine("GMT OF TRANSIT=", r.transitHours));
  EXPECT_EQ(atColumn(ls[4], 20, 3), "HC=");
  EXPECT_EQ(atColumn(ls[4], 46, 5), "DECL=");
  EXPECT_EQ(ls[5], withZn(timeLine("GMT OF SETTING=", r.setHours), r.setZnDeg));

  // Full moon on March 18: at 0 h of the 16th the second quarter, age 11 (two
  // digits): the days to full moon once went to column 57 of a line of their
  // own; they now follow on the same line.
  EXPECT_EQ(ls[6], "PHASE=2ND QTR; AGE= 11 DAYS; NUMBER OF DAYS TO FULL MOON= 3 ");
}

TEST(PlannerMoonEvents, DaysWithoutMoonriseOrMoonset) {
  struct Case {
    PlannerSession s;
    const char* line;
  };
  const std::vector<Case> cases = {
      {session(3, 22, 1992, 80, 0, 0, 0), "MOON BELOW THE HORIZON ALL DAY"},
      {session(3, 22, 1992, -80, 0, 0, 0), "MOON ABOVE THE HORIZON ALL DAY"},
      {session(3, 10, 1992, 80, 0, 0, 0), "MOON ABOVE THE HORIZON ALL DAY"},
      {session(3, 10, 1992, -80, 0, 0, 0), "MOON BELOW THE HORIZON ALL DAY"},
  };
  for (Case c : cases) {
    const std::vector<std::string> ls = runMoon(c.s);
    EXPECT_EQ(ls[2], c.line);
    EXPECT_EQ(ls[3].substr(0, 15), "GMT OF TRANSIT=");
    EXPECT_FALSE(contains(ls, "GMT OF RISING"));
    EXPECT_FALSE(contains(ls, "GMT OF SETTING"));
    EXPECT_EQ(ls[5].substr(0, 6), "PHASE=");
  }
}

TEST(PlannerMoonEvents, PhaseLinesAndTheirColumns) {
  struct Case {
    float elongationDeg;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      // 57 characters: the days follow on the same line (they once went to
      // column 57 of a line of their own).
      {45, {"PHASE=NEW; AGE= 4 DAYS; NUMBER OF DAYS TO SECOND QUARTER= 4 "}},
      // 56 characters: column 57 of the same line.
      {100, {"PHASE=2ND QTR; AGE= 8 DAYS; NUMBER OF DAYS TO FULL MOON= 6 "}},
      {170, {"PHASE=2ND QTR; AGE= 14 DAYS; NUMBER OF DAYS TO FULL MOON= 1 "}},
      // Column 61.
      {200, {"PHASE=FULL; AGE= 16 DAYS; NUMBER OF DAYS TO FOURTH QUARTER=  6 "}},
      {300, {"PHASE=4TH QTR; AGE= 24 DAYS; NUMBER OF DAYS TO NEW MOON= 5 "}},
      {359.995f, {"PHASE=4TH QTR; AGE= 29 DAYS; NUMBER OF DAYS TO NEW MOON= 0 "}},
  };
  for (const Case& c : cases) {
    const MoonPhase p = moonPhase(c.elongationDeg, 0.0f);
    EXPECT_EQ(printed([&](Console& con) { printMoonPhase(con, p); }), c.lines) << c.elongationDeg;
  }
}

}  // namespace
}  // namespace nav
