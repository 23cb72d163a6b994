// Dialogue tests of the PLANNER session: scripted replies through a console on
// string streams. The menu's silent re-asks, the date, position and time
// questions with their reminders, the refusal of a time for the Sun and the
// Moon, KESTRILON's sextant data, and the closing questions.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "console.h"
#include "planner_session.h"
#include "planner_texts.h"
#include "session_run.h"
#include "text_format.h"

using namespace nav;

namespace {

Outcome runPlanner(const std::string& replies) { return runSession(plannerSession, replies); }

std::string q63(const std::string& text) { return padRight(text, 63) + "? "; }
std::string q54(const std::string& text) { return padRight(text, 54) + "? "; }

const std::string kChoice = "   CHOOSE   1,2,3,4 OR 5;                 YOUR CHOICE    ? ";
const std::string kReady = "ARE YOU READY TO PROCEED, MAKE SELECTIONS AND INPUT DATA? Y/N? ";
const std::string kSelect = "SELECT FROM THE MENU WHEN ASKED FOR TYPE OF PLANNING DATA OUTPUT.\n";
const std::string kQuit = "YOU HAVE ENDED THIS SESSION. ARE YOU SURE,Y/N? ";
const std::string kAnother = "DO YOU WANT TO CALCULATE ANOTHER DATE Y/N? ";
const std::string kKestrilon = "YOU ARE RUNNING KESTRILON, DO YOU HAVE THE SEXTANT DATA  Y/N? ";
const std::string kContinueOrQuit = "DO YOU WANT TO GET SEXTANT DATA,THEN CONTINUE, OR QUIT? C/Q? ";
// The message once named two programs this suite does not have, on one line of
// 110 characters; it now names TALVORIN and choice 3, on two lines.
const std::string kSpecificTime =
    "USE TALVORIN FOR SUN-MOON SPECIFIC TIME DATA.\n"
    "CHOICE 3 CALCULATES SPECIFIC TIME DATA FOR STARS & PLANETS.\n";
const std::string kMonth = q63("MONTH, USE 1 THRU 12");
const std::string kSextantHeader = std::string(15, ' ') + "[   ENTER SEXTANT DATA   ]\n";
const std::string kSignOff =
    "       ****SMOOTH SAILING. PLANNER WILL BE WAITING FOR YOUR RETURN****\n";

// Runs the planning-data questions alone.
PlannerSession planningData(const std::string& replies, std::string* out = nullptr) {
  std::istringstream in(replies);
  std::ostringstream os;
  Console c(in, os);
  PlannerSession s;
  readPlanningData(c, s);
  if (out) *out = os.str();
  return s;
}

}  // namespace

TEST(PlannerSession, MenuRepliesOutsideOneToFiveAreAskedAgainSilently) {
  // 0, 6, ABC, an empty reply, -2 and 2.5 are asked again; 5 quits without the
  // date questions.
  const Outcome r = runPlanner("Y\n0\n6\nABC\n\n-2\n2.5\n5\nY\n");
  EXPECT_EQ(r.status, 0);
  const std::string expected = kChoice + "0\n" + kChoice + "6\n" + kChoice + "ABC\n" + kChoice +
                               "\n" + kChoice + "-2\n" + kChoice + "2.5\n" + kChoice + "5\n\n" +
                               kQuit + "Y\n\n" + kSignOff;
  EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
  EXPECT_FALSE(has(r.out, kMonth));
}

TEST(PlannerSession, MenuChoiceIsTheValueOfTheReply) {
  // 3 between spaces is choice 3; its list runs without identification (one
  // key for its page).
  const Outcome r = runPlanner("Y\n 3 \n3\n15\n1992\n40\n0\n-70\n0\n0\n0\nK\nN\nY\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(has(r.out, kMonth));
  EXPECT_TRUE(has(r.out, "HC AND ZN OF VISIBLE STARS, PLANETS AND MOON FOR GMT= 0 HRS\n"));
  EXPECT_TRUE(has(r.out, "SIRIUS         HC= 33 DEG  16 MIN  ZN= 182  DEG\n"));
  EXPECT_FALSE(has(r.out, "MATCH"));
  EXPECT_FALSE(has(r.out, kKestrilon));
}

TEST(PlannerSession, PlanningDataRemindersAndValues) {
  std::string out;
  const PlannerSession s = planningData(
      "13\n3\n0\n15\n92\n19A2\n1992\n-91\n-33\n60\n-59.99\n181\n-70\n-60\n59.99\n25\n24\n60\n"
      "59.99\n",
      &out);
  const Observation& o = s.observation;
  EXPECT_EQ(o.month, 3);
  EXPECT_EQ(o.day, 15);
  EXPECT_EQ(s.savedDay, 15);
  EXPECT_EQ(o.yearText, "1992");
  EXPECT_EQ(o.year, 1992);
  EXPECT_FLOAT_EQ(o.latMin, -59.99f);
  // Longitude -70 with minutes 59.99: minutes of the other sign than their
  // degrees take the degrees' sign (once taken as -69 00.01').
  EXPECT_FLOAT_EQ(o.lonMin, -59.99f);
  EXPECT_EQ(o.hour, 24);
  EXPECT_FLOAT_EQ(o.minute, 59.99f);
  EXPECT_EQ(o.second, 0);
  EXPECT_FLOAT_EQ(o.latitudeDeg, -59.99f / 60 - 33);
  EXPECT_FLOAT_EQ(o.longitudeDeg, -59.99f / 60 - 70);

  const std::string day = "DAY, USE 1 THRU 31  (GMT DATE)";
  const std::string year = "YEAR, USE FOUR DIGITS,IE. 1992";
  const std::string latDeg = "LATITUDE, DEGREES, SOUTH IS MINUS";
  const std::string latMin = "LATITUDE,MINUTES AND TENTHS, SOUTH IS MINUS";
  const std::string lonDeg = "LONGITUDE, DEGREES, WEST IS MINUS";
  const std::string lonMin = "LONGITUDE, MINUTES AND TENTHS, WEST IS MINUS";
  const std::string hour = "GMT HOUR(1-24) FOR KESTRILON AND SPECIFIC TIME: OTHERS USE 0";
  const std::string minute = "GMT MINUTES AND TENTHS; 0 TO 60 FOR KESTRILON AND SPECIFIC TIME";
  const std::string expected =
      kMonth + "13\nENTER MONTH 1 THRU 12\n" + kMonth + "3\n" +
      q63(day) + "0\nENTER DAY FROM 1 THRU 31\n" + q63(day) + "15\n" +
      q63(year) + "92\nUSE FOUR DIGITS FOR YEAR\n" + q63(year) + "19A2\nUSE FOUR DIGITS FOR YEAR\n" +
      q63(year) + "1992\n" +
      q63(latDeg) + "-91\nENTER LATITUDE FROM -90 TO +90\n" + q63(latDeg) + "-33\n" +
      q63(latMin) + "60\nENTER MINUTES FROM -60 TO+60\n" + q63(latMin) + "-59.99\n" +
      q63(lonDeg) + "181\nENTER LONGITUDE FROM -180 TO +180\n" + q63(lonDeg) + "-70\n" +
      q63(lonMin) + "-60\nENTER MINUTES FROM -60 TO+60\n" + q63(lonMin) + "59.99\n" +
      q63(hour) + "25\nENTER GMT HOUR FROM 1 TO 24\n" + q63(hour) + "24\n" +
      q63(minute) + "60\nENTER MINUTES FROM 0 TO 59.99\n" + q63(minute) + "59.99\n";
  EXPECT_EQ(out, expected);
  // The hour prompt is 60 characters, the minutes' 63: both end where the
  // others do.
  EXPECT_EQ(q63(minute).size(), 65u);

  // Degrees and minutes both carry the sign; spaces around the year are removed.
  const PlannerSession south = planningData("1\n1\n 2000 \n-33\n-30\n0\n-30\n0\n0\n");
  EXPECT_FLOAT_EQ(south.observation.latitudeDeg, -33.5f);
  EXPECT_FLOAT_EQ(south.observation.longitudeDeg, -0.5f);
  EXPECT_EQ(south.observation.year, 2000);
}

TEST(PlannerSession, SunAndMoonRefuseATimeOtherThanMidnight) {
  // Choice 1 at 0 h 0.5 min: the line, and the ready question again (the
  // SELECT line with it); the second try runs with nothing remembered.
  const Outcome r = runPlanner("Y\n1\n3\n15\n1992\n40\n0\n-70\n0\n0\n0.5\nN\nY\n");
  EXPECT_EQ(r.status, 0);
  const std::string expected = q63("GMT MINUTES AND TENTHS; 0 TO 60 FOR KESTRILON AND SPECIFIC TIME") +
                               "0.5\n\n" + kSpecificTime + "\n\n" + kSelect + kReady + "N\n\n" + kQuit;
  EXPECT_TRUE(has(r.out, expected)) << r.out;
  EXPECT_EQ(count(r.out, kSelect), 2u);

  // Choice 2 with an hour of 1: the same.
  const Outcome moon = runPlanner("Y\n2\n3\n15\n1992\n40\n0\n-70\n0\n1\n0\nN\nY\n");
  EXPECT_TRUE(has(moon.out, kSpecificTime));
  EXPECT_FALSE(has(moon.out, "VALUES FOR MOON"));
  // Choice 3 takes any time.
  const Outcome list = runPlanner("Y\n3\n3\n15\n1992\n40\n0\n-70\n0\n24\n0\nK\nN\nY\n");
  EXPECT_FALSE(has(list.out, "SPECIFIC TIME DATA"));
  EXPECT_TRUE(has(list.out, "HC AND ZN OF VISIBLE STARS, PLANETS AND MOON FOR GMT= 24 HRS\n"));
}

TEST(PlannerSession, KestrilonWithoutSextantData) {
  const std::string entry = "Y\n4\n3\n15\n1992\n40\n0\n-70\n0\n0\n0\n";
  // N, then X: the reminder of what is needed, then the quit confirmation.
  const Outcome nx = runPlanner(entry + "N\nX\nY\n");
  EXPECT_EQ(nx.status, 0);
  EXPECT_TRUE(has(nx.out, "\n\n" + kKestrilon + "N\nNEED SEXTANT DATA TO COMPARE\n" +
                              kContinueOrQuit + "X\n\n" + kQuit + "Y\n"));
  EXPECT_FALSE(has(nx.out, "HC AND ZN OF VISIBLE"));
  // Any other reply than N says nothing before the second question.
  const Outcome other = runPlanner(entry + "MAYBE\nQ\nY\n");
  EXPECT_TRUE(has(other.out, kKestrilon + "MAYBE\n" + kContinueOrQuit + "Q\n\n" + kQuit));
  // N, then c: the sextant questions; SIRIUS matches after the first page (one
  // key).
  const Outcome nc = runPlanner(entry + "N\nc\n33\n36\n0\n0\n175\nK\nN\nY\n");
  EXPECT_EQ(nc.status, 0);
  EXPECT_TRUE(has(nc.out, kContinueOrQuit + "c\n" + kSextantHeader + "\n" +
                              q54("SEXTANT ALTITUDE;  (DEGREES)") + "33\n"));
  EXPECT_TRUE(has(nc.out, "BODY:  SIRIUS          ZN= 182 DEG\n"));
}

TEST(PlannerSession, KestrilonSextantDataAndItsReminders) {
  std::istringstream in("Y\n91\n30\n60\n0\n-2\n9\n361\n175\n");
  std::ostringstream out;
  Console c(in, out);
  PlannerSession s;
  ASSERT_TRUE(readIdentificationSight(c, s));
  EXPECT_EQ(s.sight.hsDeg, 30);
  EXPECT_EQ(s.sight.hsMin, 0);
  EXPECT_EQ(s.sight.indexCorrection, -2);
  EXPECT_EQ(s.sight.heightOfEye, 9);
  EXPECT_EQ(s.sight.azimuth, 175);
  EXPECT_NEAR(s.sight.haDeg, 29.918167, 1e-5);
  const std::string expected =
      "\n\n" + kKestrilon + "Y\n" + kSextantHeader + "\n" +
      q54("SEXTANT ALTITUDE;  (DEGREES)") + "91\nENTER DEGREES FROM 0 TO 90\n" +
      q54("SEXTANT ALTITUDE;  (DEGREES)") + "30\n" +
      q54("SEXTANT ALTITUDE;  (MINUTES AND TENTHS)") + "60\nENTER MINUTES FROM 0 TO 60\n" +
      q54("SEXTANT ALTITUDE;  (MINUTES AND TENTHS)") + "0\n" +
      q54("INDEX CORRECTION; (MINUTES AND TENTHS)") + "-2\n" + q54("HEIGHT OF EYE; (FEET)") +
      "9\n" + q54("SIGHT AZIMUTH;     (DEGREES)") + "361\nREENTER THE AZIMUTH\n" +
      q54("SIGHT AZIMUTH;     (DEGREES)") + "175\n";
  EXPECT_EQ(out.str(), expected);

  // A negative height of eye counts as 0: no dip, and no NaN.
  std::istringstream in2("y\n30\n0\n-2\n-9\n175\n");
  std::ostringstream out2;
  Console c2(in2, out2);
  PlannerSession s2;
  ASSERT_TRUE(readIdentificationSight(c2, s2));
  EXPECT_NEAR(s2.sight.haDeg, 29.966667, 1e-5);
}

TEST(PlannerSession, ClosingQuestions) {
  // Ready: a bad reply gets a blank line and the reminder, not the SELECT line.
  // Quit n goes to another date; a bad reply there gets its reminder; Y shows
  // the menu with a fresh run.
  const Outcome r = runPlanner("YES\nN\nn\nX\nY\n5\nY\n");
  EXPECT_EQ(r.status, 0);
  const std::string expected = kSelect + kReady + "YES\n\nPLEASE ANSWER WITH Y AS YES OR N AS NO; Y/N\n" +
                               kReady + "N\n\n" + kQuit + "n\n\n\n" + kAnother + "X\n" +
                               "PLEASE ANSWER WITH Y AS YES OR N AS NO Y/N\n\n\n" + kAnother +
                               "Y\n\f\n\n" + std::string(18, ' ') + "[  ENTER YOUR SELECTION  ]\n";
  EXPECT_TRUE(has(r.out, expected)) << r.out;
  EXPECT_EQ(count(r.out, kSelect), 1u);
  const std::string end = "\n" + kQuit + "Y\n\n" + kSignOff + std::string(24, ' ') +
                          "FAIR WINDS AND FOLLOWING SEAS\n";
  ASSERT_GE(r.out.size(), end.size());
  EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end);
}

TEST(PlannerSession, EndOfInputEndsTheSession) {
  const Outcome r = runPlanner("Y\n3\n3\n");
  EXPECT_TRUE(r.inputEnded);
}

TEST(PlannerSession, SunListsHandOverAndReturn) {
  const std::string entry = "Y\n1\n3\n15\n1992\n40\n0\n-70\n0\n0\n0\n";
  const std::string morning = "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT MORNING TWILIGHT,Y/N? ";
  // Mended: the evening list is at the end of civil twilight (it was at sunset).
  const std::string sunset = "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT EVENING TWILIGHT,Y/N? ";
  // No morning list, the evening list at the end of civil twilight (23 h 14
  // min, 23.23724 h, the reference 23.23710 h; mended: it was at sunset,
  // 22.78714 h); after it the another-date question, the evening question not
  // again. Keys for its pages.
  const Outcome r = runPlanner(entry + "N\nY\nK\nK\nK\nN\nY\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(has(r.out, morning + "N\n" + sunset + "Y\n" +
                             "HC AND ZN OF VISIBLE STARS, PLANETS AND MOON FOR GMT= 23.23724 HRS\n"))
      << r.out;
  EXPECT_EQ(count(r.out, sunset), 1u);
  EXPECT_TRUE(has(r.out, "\n\n\n" + kAnother + "N\n"));
  // Neither list: straight to the another-date question after the blank line
  // of the twilight block.
  const Outcome none = runPlanner(entry + "N\nN\nN\nY\n");
  EXPECT_TRUE(has(none.out, "MIN\n\n" + morning + "N\n" + sunset + "N\n\n\n" + kAnother + "N\n"));
  EXPECT_FALSE(has(none.out, "HC AND ZN OF VISIBLE"));
}

TEST(PlannerSession, MoonEventsEndInTheAnotherDateQuestion) {
  // Three days before the full moon of 1992 March 18: the Moon in its second
  // quarter at the midnight that ends the 15th.
  const Outcome r = runPlanner("Y\n2\n3\n15\n1992\n40\n0\n-70\n0\n0\n0\nN\nY\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(has(r.out, "\n\f" + std::string("VALUES FOR MOON, DATE 3 / 15 / 1992 \n") +
                             "FOR LATITUDE= 40 DEG, 0 MIN;  LONGITUDE=-70 DEG, 0 MIN\n" +
                             "GMT OF RISING =    "))
      << r.out;
  EXPECT_TRUE(has(r.out, "PHASE=2ND QTR; AGE="));
  EXPECT_TRUE(has(r.out, "DAYS; NUMBER OF DAYS TO FULL MOON="));
  EXPECT_TRUE(has(r.out, "\n\n\n" + kAnother + "N\n\n" + kQuit + "Y\n"));
  EXPECT_FALSE(has(r.out, "HC AND ZN OF VISIBLE"));
  EXPECT_FALSE(has(r.out, "TWILIGHT BEGINS"));
}
