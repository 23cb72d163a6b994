// Dialogue tests of the TALVORIN session: scripted replies through a console on
// string streams, checking the lines that matter (results, reminders, re-asks,
// transitions). Expected texts are the program's own questions and messages.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "screen.h"
#include "session_run.h"
#include "talvorin_session.h"

using namespace nav;

namespace {

Outcome runTalvorin(const std::string& replies) { return runSession(talvorinSession, replies); }

// Navigational data and time of sight as replies.
std::string data(const std::string& date, const std::string& position, const std::string& time) {
  return date + position + time;
}
const std::string k1992March15 = "3\n15\n1992\n";
const std::string k40N70W = "40\n0\n-70\n0\n";

bool matches(const std::string& text, const std::string& pattern) {
  return std::regex_search(text, std::regex(pattern));
}

const std::string kEnd = "N\nY\n";  // no additional bodies; sure to close

const std::string kStillValid = "PREVIOUS SIGHT THIS SERIES; IS DATA STILL VALID? (Y/N)";
const std::string kWeather = "DO YOU WANT TO INCLUDE TEMPERATURE AND PRESSURE;Y/N";

}  // namespace

TEST(TalvorinSession, SunLowerLimbSightToAnIntercept) {
  // 1992 March 15, 16 h GMT from 40 N 70 W: the Sun stands at Hc 46.67651, Zn 162.0562.
  // hs 46 45.0, no index error, eye 9 ft, standard weather, lower limb:
  // Ho = 46.75 - dip 2.91' + refraction - 0.9' + SD 16.08' + parallax 0.1' = 46.956,
  // 16.8 miles toward.
  Outcome r = runTalvorin("Y\n" + data(k1992March15, k40N70W, "16\n0\n0\n") + "1\nY\nN\n46\n45.0\n0\n9\nN\n1\n" +
                      "\nI\nN\nY\n");
  EXPECT_TRUE(matches(r.out, "\n\n\nSUN            HC= 46  DEG   40\\.59[0-9]* MIN    ZN= 162 DEG\n"))
      << r.out;
  EXPECT_TRUE(has(r.out, "NOW GET READY TO ENTER YOUR SIGHT DATA\n"));
  EXPECT_TRUE(has(r.out, asked("LIMB OF SUN OR MOON,LOWER USE +1, UPPER USE-1,OTHERS USE 0", "1")));
  EXPECT_TRUE(has(r.out, "INTERCEPT =  17  MILES TOWARD\nBODY:  SUN             ZN= 162 DEG\n\n\n"
                         "STRIKE ANY KEY TO CONTINUE\n\n\n"
                         "YOU MAY ENTER MORE BODIES AND COMPUTE EACH OF THEIR INTERCEPTS\n"))
      << r.out;
  EXPECT_EQ(r.status, 0);
}

TEST(TalvorinSession, ThreeStarSeriesWithPairChoices) {
  // Three stars from the same position and time: Sirius, Vega's neighbour Capella
  // (22) and Procyon (45), designated F, S, T; then pair 13, P, an empty reply
  // (once pair 12 without a word, now refused and asked again), 12, P and the
  // three-body average.
  const std::string sight = "N\n30\n0\n0\n0\nN\n0\n";  // still valid N, hs 30 0, ic 0, eye 0, weather N, limb 0
  const std::string sightValid = "Y\n30\n0\n0\n";      // still valid, hs 30 0, limb 0
  Outcome r = runTalvorin("Y\n" + data(k1992March15, k40N70W, "0\n0\n0\n") + "3\n53\nY\n" + sight +
                      "\nP\nF\nY\n0\n0\n0\n3\n22\n" + sightValid + "\nS\nY\n0\n0\n0\n3\n45\n" +
                      sightValid + "\nT\n13\nP\n\n12\nP\n33\nQ\nY\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.out, "YOU HAVE CHOSEN TO COMPUTE FIXES BY PAIRS. AS YOU ENTER EACH BODY,\n"));
  // In pair mode the result line goes straight to the sight data.
  EXPECT_EQ(count(r.out, "DO YOU WANT TO CALCULATE THE INTERCEPT,Y/N?"), 1u);
  EXPECT_EQ(count(r.out, "DO YOU WANT TO COMPUTE PAIRS (P), MORE INTERCEPTS (I), OR QUIT (Q); P/I/Q?"), 1u);
  EXPECT_EQ(count(r.out, "ENTER DATA FOR NEXT BODY \n"), 2u);
  EXPECT_TRUE(has(r.out, "YOU HAVE STORED INTERCEPTS FOR PAIRS AND ARE READY COMPUTE FIXES\n"
                         "BODY #1 IS   SIRIUS         \nBODY #2 IS   CAPELLA        \n"
                         "BODY #3 IS   PROCYON        \n"))
      << r.out;
  EXPECT_TRUE(has(r.out, "BODIES ARE     SIRIUS          PROCYON        \n"));
  EXPECT_TRUE(has(r.out, "BODIES ARE     SIRIUS          CAPELLA         PROCYON        \n"));
  // The empty reply gets the reminder and computes nothing; three position
  // reports in all, each with its bodies line.
  EXPECT_TRUE(has(r.out, "MAKE YOUR CHOICE? \nUSE 12, 13, 23 OR 33 FOR SELECTION\nMAKE YOUR CHOICE? 12\n"));
  EXPECT_TRUE(has(r.out, "BODIES ARE     SIRIUS          CAPELLA        \n"));
  EXPECT_EQ(count(r.out, "COMPUTED POSITION:\n"), 3u);
  EXPECT_EQ(count(r.out, "\nBODIES ARE "), 3u);
  EXPECT_EQ(count(r.out, "DO YOU WISH TO COMPUTE THE OTHER PAIRS (P) OR QUIT(Q) ;P/Q?"), 2u);
  EXPECT_TRUE(has(r.out, "YOU HAVE COMPLETED THIS SERIES OF COMPUTED FIXES. DO YOU WISH\n"
                         "TO START (S) ANOTHER SERIES OR QUIT (Q) FOR NOW ,(S/Q)?\n\nYOUR CHOICE? Q\n"));
}

TEST(TalvorinSession, AnotherSeriesKeepsPairModeAndSlots) {
  // The first sight enters its data; the later one keeps them (still valid).
  const std::string first = "N\n30\n0\n0\n0\nN\n0\n";
  const std::string sight = "Y\n30\n0\n0\n";
  Outcome r = runTalvorin("Y\n" + data(k1992March15, k40N70W, "0\n0\n0\n") + "3\n53\nY\n" + first +
                      "\nP\nT\n12\nQ\nS\nY\n" + data(k1992March15, k40N70W, "0\n0\n0\n") +
                      "3\n56\n" + sight + "\nT\n23\nQ\nQ\nY\n");
  EXPECT_EQ(r.status, 0) << r.out;
  // After another series the result line goes straight on to the sight data.
  EXPECT_EQ(count(r.out, "DO YOU WANT TO CALCULATE THE INTERCEPT,Y/N?"), 1u);
  EXPECT_EQ(count(r.out, "ARE YOU READY TO ENTER YOUR NAVIGATIONAL DATA AND SIGHT TIME Y/N?"), 2u);
  EXPECT_EQ(count(r.out, "\f"), 1u);  // no banner again
  EXPECT_TRUE(has(r.out, "BODY #3 IS   VEGA           \n"));
}

TEST(TalvorinSession, LatitudeByPolarisThenAnOrdinaryStar) {
  // 1992 March 15, 2 h GMT, 40 N 70 W: Polaris' correction is -0.10008.
  Outcome r = runTalvorin("Y\n" + data(k1992March15, k40N70W, "2\n0\n0\n") + "3\n58\nAl\nal\n" +
                      "N\n40\n30\n0\n0\nN\n0\n" + "Y\nY\n2\n0\n0\n3\n58\nOP\nN\n" + kEnd);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.out, "\nPOLARIS SHOULD ONLY USED FOR APPROXIMATE LATITUDE CALCULATIONS;\n"
                         "HOWEVER, A COMPUTED INTERCEPT IS AVAILABLE IF YOU WANT IT.\n\n"
                         "CHOOSE APPROXIMATE LATITUDE (AL) OR LOP (OP)? Al\n"
                         "USE (AL) FOR APPROX. LAT OR (OP) FOR LOP\n"
                         "CHOOSE APPROXIMATE LATITUDE (AL) OR LOP (OP)? al\n"
                         "NOW GET READY TO ENTER YOUR SIGHT DATA\n"))
      << r.out;
  // AL: no result line and no intercept question before the sight data; the
  // latitude (Ho 40.5 less refraction, minus the correction) is followed by the
  // additional-bodies question.
  EXPECT_TRUE(matches(r.out, "APPROXIMATE LATITUDE BY POLARIS= 40 DEGREES  3[45]\\.[0-9]+ +MINUTES\n"
                             "DO YOU WANT TO CALCULATE ADDITIONAL BODIES Y/N\\? Y\n"))
      << r.out;
  EXPECT_FALSE(has(r.out, "INTERCEPT ="));
  // OP: Polaris as an ordinary star, with its result line and the intercept question.
  EXPECT_TRUE(matches(r.out, "CHOOSE APPROXIMATE LATITUDE \\(AL\\) OR LOP \\(OP\\)\\? OP\n\n\n"
                             "POLARIS        HC= 39 "))
      << r.out;
}

TEST(TalvorinSession, StarNumbersAreReadAsTextAndRounded) {
  // 57.6 reads record 58 but is not exactly 58: an ordinary star named POLARIS.
  Outcome r = runTalvorin("Y\n" + data(k1992March15, k40N70W, "0\n0\n0\n") + "3\n0.5\nX\n57.6\nN\n" + kEnd);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.out, asked("CHOOSE STAR NUMBER,1 THROUGH 58", "0.5") + "INVALID STAR NUMBER\n\n\n" +
                             asked("CHOOSE STAR NUMBER,1 THROUGH 58", "X") + "INVALID STAR NUMBER\n"));
  EXPECT_FALSE(has(r.out, "CHOOSE APPROXIMATE LATITUDE"));
  EXPECT_TRUE(has(r.out, "\n\n\nPOLARIS        HC= "));
}

TEST(TalvorinSession, PlanetChoiceAndReminder) {
  Outcome r = runTalvorin("Y\n" + data(k1992March15, k40N70W, "0\n0\n0\n") + "4\n290\n292.5\n293\nN\n" + kEnd);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.out, "\n                      PLANETS\n\n     VENUS=291, MARS=292, JUPITER=293, SATURN=294\n\n" +
                             asked("CHOOSE PLANET NUMBER, 291 THRU 294", "290") + "INVALID NUMBER\n\n" +
                             asked("CHOOSE PLANET NUMBER, 291 THRU 294", "292.5") + "INVALID NUMBER\n\n" +
                             asked("CHOOSE PLANET NUMBER, 291 THRU 294", "293") + "\n\nJUPITER        HC="))
      << r.out;
}

TEST(TalvorinSession, SightDataMemoryAcrossSights) {
  // First sight: still valid Y, but nothing has been entered yet, so the data
  // are asked (no index error, no height of eye, weather N); second: N,
  // weather Y with hand values; third: N again, and the weather question is
  // not asked again.
  const std::string star = "3\n53\nY\n";
  Outcome r = runTalvorin("Y\n" + data(k1992March15, k40N70W, "0\n0\n0\n") + star +
                      "Y\n33\n0\n0\n0\nN\n0\n\nI\nY\n0\n0\n0\n" +
                      star + "N\n33\n0\n-1\n9\nX\nY\n80\n60\n30.5\n0\n\nI\nY\n0\n0\n0\n" + star +
                      "N\n33\n0\n-1\n9\n70\n60\n30\n0\n\nQ\nY\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(count(r.out, kWeather + "?"), 3u);  // N at the first sight, X then Y at the second
  EXPECT_TRUE(has(r.out, asked(kWeather, "X") + "PLEASE USE Y FOR YES OR N FOR NO;   Y/N\n" + asked(kWeather, "Y")));
  EXPECT_EQ(count(r.out, "AIR TEMP, DEGREES F"), 2u);
  EXPECT_TRUE(has(r.out, "NO EARLIER SIGHT DATA IN THIS SERIES; PLEASE ENTER THEM\n"));
  // The first sight is no longer reduced with empty corrections (Ho 33, 16
  // miles away): with the default weather its refraction is -1.49' (Ho
  // 32.97515), so the intercept is (32.97515 - 33.27169) x 60 = 17.8 miles away.
  EXPECT_TRUE(has(r.out, "INTERCEPT =  18  MILES AWAY\n")) << r.out;
}

TEST(TalvorinSession, HostileRepliesGetTheOrdinaryReminders) {
  const std::string huge(100000, 'Y');
  const std::string nul("Y\0", 2);
  const std::string badUtf8 = "\xc3\x28\xff";
  Outcome r = runTalvorin(huge + "\n" + nul + "\n" + badUtf8 + "\nY\n" + huge + "\n" + nul + "\n" +
                          badUtf8 + "\n3\n15\n1992\n40\n0\n-70\n0\n0\n0\n0\n3\n" + huge + "\n" + nul +
                          "\n53\nN\n" + kEnd);
  EXPECT_EQ(r.status, 0);
  // A reply longer than the console's limit is cut and refused by the console
  // itself ("Redo from start") before any question looks at it: the huge reply
  // at the ready question and at the star number gets that, not the question's
  // own reminder.
  EXPECT_EQ(count(r.out, "PLEASE USE Y FOR YES OR N FOR NO; Y/N\n"), 2u);
  EXPECT_EQ(count(r.out, "Redo from start\n"), 5u);
  EXPECT_EQ(count(r.out, "INVALID STAR NUMBER\n"), 1u);
  EXPECT_EQ(r.out.find(huge), std::string::npos);  // never echoed whole
  EXPECT_EQ(r.out.find('\0'), std::string::npos);
  EXPECT_TRUE(has(r.out, "*****FAIR WEATHER. TALVORIN WILL BE WAITING FOR YOU.*****"));
}

TEST(TalvorinSession, EndOfInputAtAnyQuestionEndsTheRun) {
  // Cut the answers of a whole session short after every line: the run must end
  // by the end-of-input path (never loop), whatever question was waiting.
  const std::string all = "Y\n3\n15\n1992\n40\n0\n-70\n0\n0\n0\n0\n3\n53\nY\nN\n30\n0\n0\n9\nN\n0\n\nI\nN\nY\n";
  std::size_t cut = 0;
  int ended = 0;
  while ((cut = all.find('\n', cut)) != std::string::npos) {
    ++cut;
    Outcome r = runTalvorin(all.substr(0, cut));
    if (cut < all.size()) {
      EXPECT_TRUE(r.inputEnded) << "after " << cut << " characters";
      ++ended;
    } else {
      EXPECT_EQ(r.status, 0);
    }
  }
  EXPECT_GT(ended, 20);
}
