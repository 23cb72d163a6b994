// The reply grammar and the traps it closes: replies that once became wrong
// lines of position without a word, each with what it must give now.
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console.h"
#include "fix_dialogue.h"
#include "observation_dialogue.h"
#include "reply_grammar.h"
#include "screen.h"
#include "session_run.h"
#include "sight_dialogue.h"
#include "talvorin_session.h"
#include "talvorin_texts.h"

using namespace nav;

namespace {

// The Sun's lower limb, 2024 June 15 12:30 GMT from 41 30 N 70 40 W, Hs 34
// 44.7, eye 8.2 ft: the true intercept is 6 miles toward.
std::string sunSight(const std::string& weather, const std::string& limb) {
  // The weather text brings its own line ends, while the limb gets its line end here, so a caller
  // passes "N\n" for the weather but only "1" for the limb. Replies are matched to questions
  // purely by order, so one reply too many or too few shifts all that follow. West longitude
  // carries the minus on both degrees and minutes.
  return "Y\n6\n15\n2024\n41\n30\n-70\n-40\n12\n30\n0\n1\nY\nN\n34\n44.7\n0\n8.2\n" + weather +
         limb + "\n\nI\nN\nY\n";
}

}  // namespace

TEST(ReplyGrammar, StrictAndLeadingReadings) {
  struct Case {
    const char* text;
    // An empty optional means that the reading refuses the text, which is distinct from a reading
    // of 0.
    std::optional<double> strict, leading;
  };
  // The strict reading needs the whole text to be a number, while the leading one stops at the
  // first character that no longer fits: "1.2.3" gives nothing and 1.2. Empty text is 0 in both.
  // 3E38 passes and 1E39 does not, although a double could hold either: the limit lies where a
  // float's range ends.
  const Case cases[] = {
      {"", 0.0, 0.0},          {"  12.5 ", 12.5, 12.5}, {"-0", -0.0, -0.0},
      {"12ABC", {}, 12.0},     {"N", {}, {}},           {"-", {}, {}},
      {".E5", {}, {}},         {"1E39", {}, {}},        {"3E38", 3e38, 3e38},
      {"1.2.3", {}, 1.2},      {"12,5", {}, 12.0},      {"+7", 7.0, 7.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(strictNumber(c.text), c.strict) << c.text;
    EXPECT_EQ(leadingNumber(c.text), c.leading) << c.text;
  }
  // The "-0" row above cannot prove the sign, because -0.0 and 0.0 compare equal; only the sign
  // bit tells them apart.
  EXPECT_TRUE(std::signbit(*strictNumber("-0")));
}

TEST(ReplyGrammar, TheSignOfTheDegreesCarriesToTheMinutes) {
  struct Case {
    double degrees, minutes, taken;
  };
  // Degrees other than zero decide the sign and the minutes give only their size, so 71 with -20
  // becomes 20. A plain 0 leaves the minutes as typed, while -0.0 makes them negative.
  const Case cases[] = {
      {-71, 20, -20}, {-71, -20, -20}, {71, -20, 20}, {71, 20, 20},
      {-0.0, 30, -30},  // a typed "-0": south or west
      {-0.0, -30, -30}, {0, -30, -30},  // minutes alone keep their own sign
      {0, 30, 30},      {-5, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(minutesWithDegrees(c.degrees, c.minutes), c.taken) << c.degrees << " " << c.minutes;
}

TEST(ReplyGrammar, NamesFromTheTable) {
  const std::vector<NamedNumber>& stars = navigationalStarNames();
  struct Case {
    const char* reply;
    std::optional<int> number;
  };
  // A reply may be the beginning of a name if only one star fits it, without regard to case or
  // outer blanks. A complete name wins over a longer one that starts alike: DENEB is 23, and one
  // more letter, DENEBO, makes it 24. A reply longer than the name, such as VEGAS, does not fit,
  // and digits are not looked up here.
  const Case cases[] = {
      {"VEGA", 56},       {"vega", 56},     {" Veg ", 56},  {"DENEB", 23},  // not DENEBOLA
      {"DENEBO", 24},     {"AL NA'IR", 8},  {"rigil k", 49}, {"GOENAH", 32}, {"GIENAH", 32},
      {"AL", {}},  // ALDEBERAN, ALIOTH, ...: not one star
      {"", {}},           {"VEGAS", {}},    {"56", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(numberOfName(c.reply, stars), c.number) << c.reply;
  EXPECT_EQ(starNumberValue("vega"), 56);
  // A numeric reply passes through unrounded, and a text that is neither number nor star becomes 0
  // instead of an empty result.
  EXPECT_EQ(starNumberValue("56.4"), 56.4);
  EXPECT_EQ(starNumberValue("X"), 0);
}

TEST(ReplyGrammar, ANumberQuestionRefusesOutsideItsRangeAndTakesItsDefault) {
  NumberQuestion q;
  q.prompt = "MINUTES";
  q.low = 0;
  q.high = 60;
  // With the upper end left out, 60 itself is refused and 59.9 is still taken; the refusal then
  // says "TO UNDER 60".
  q.highIncluded = false;
  q.unit = "MINUTES";
  Screen r("60\n-1\nX\n59.9\n");
  // A number outside the range is answered with the range, but a text that is no number with "Redo
  // from start". Both lead to the same question again.
  EXPECT_EQ(askNumber(r.console, q), 59.9);
  EXPECT_EQ(r.text(), "MINUTES? 60\nENTER A NUMBER FROM 0 TO UNDER 60 MINUTES\nMINUTES? -1\n"
                      "ENTER A NUMBER FROM 0 TO UNDER 60 MINUTES\nMINUTES? X\nRedo from start\n"
                      "MINUTES? 59.9\n");
  // The question keeps its range from above; the default only changes what an empty reply does,
  // and the value taken is told.
  q.emptyDefault = 12.5;
  Screen empty("\n");
  EXPECT_EQ(askNumber(empty.console, q), 12.5);
  EXPECT_EQ(empty.text(), "MINUTES? \nNONE GIVEN; 12.5 MINUTES TAKEN\n");
  // 2.5 lies within the range and is refused only for its fraction. The default still set plays no
  // part, since no reply is empty.
  Screen whole("2.5\n3\n");
  EXPECT_EQ(askWholeNumber(whole.console, q), 3);
  EXPECT_EQ(whole.text(),
            "MINUTES? 2.5\nENTER A WHOLE NUMBER FROM 0 TO UNDER 60 MINUTES\nMINUTES? 3\n");
}

TEST(ReplyTraps, EmptyWeatherValuesTakeTheDefaultsOfTheNAnswer) {
  // An empty sea temperature was once 0 F (12 miles toward), an empty pressure
  // 0 inHg (8 miles).
  struct Case {
    const char* weather;
    std::size_t notices;
  };
  // The typed values equal the defaults, so every row must end in the same 6 miles, and the
  // notices must number exactly the empty replies.
  const Case cases[] = {
      {"N\n", 0},
      {"Y\n50\n50\n29.93\n", 0},
      {"Y\n50\n\n29.93\n", 1},
      {"Y\n50\n50\n\n", 1},
      {"Y\n\n\n\n", 3},
  };
  for (const Case& c : cases) {
    Outcome r = runSession(talvorinSession, sunSight(c.weather, "1"));
    EXPECT_EQ(r.status, 0) << c.weather << r.out;
    EXPECT_TRUE(has(r.out, "INTERCEPT =  6   MILES TOWARD\n")) << c.weather << r.out;
    // The first text counts both temperatures and the second the pressure, so the sum covers all
    // three questions.
    EXPECT_EQ(count(r.out, "DEG F TAKEN\n") + count(r.out, "INCHES HG TAKEN\n"), c.notices)
        << c.weather;
  }
  Outcome r = runSession(talvorinSession, sunSight("Y\n50\n\n\n", "1"));
  EXPECT_TRUE(has(r.out, "SEA WATER TEMP, DEGREES F                                ? \n"
                         "NONE GIVEN; 50 DEG F TAKEN\n"
                         "BAROMETRIC PRESSURE, INCHES HG                           ? \n"
                         "NONE GIVEN; 29.93 INCHES HG TAKEN\n"))
      << r.out;
}

TEST(ReplyTraps, ALimbOtherThanPlusOrMinusOneIsToldAsTheUpperLimb) {
  // The computation stays (the upper limb: 25 miles away); only +1 and -1
  // pass without a word.
  struct Case {
    const char* limb;
    const char* intercept;
    bool notice;
  };
  // The two intercepts lie 31 miles apart (6 toward, 25 away), about the Sun's apparent diameter
  // in minutes of arc, as a change of limb should give.
  const Case cases[] = {
      {"1", "6   MILES TOWARD", false}, {"-1", "25  MILES AWAY", false},
      {"0", "25  MILES AWAY", true},    {"2", "25  MILES AWAY", true},
      {"-2", "25  MILES AWAY", true},
  };
  for (const Case& c : cases) {
    Outcome r = runSession(talvorinSession, sunSight("N\n", c.limb));
    EXPECT_TRUE(has(r.out, std::string("INTERCEPT =  ") + c.intercept + "\n")) << c.limb;
    EXPECT_EQ(has(r.out, std::string("LIMB ") + c.limb +
                             " IS NEITHER +1 NOR -1: TAKEN AS THE UPPER LIMB\n"),
              c.notice)
        << c.limb;
  }
  // A star's limb question takes 0 without the notice.
  SightMemory memory;
  // The last 0 is the limb; the one before the 9 is the index correction.
  Screen star("N\n30\n0\n0\n9\nN\n0\n");
  readSightData(star.console, memory, talvorinTexts().sight, BodyKind::Other);
  EXPECT_FALSE(has(star.text(), "UPPER LIMB"));
}

TEST(ReplyTraps, ValuesOutsideTheirRangeAreRefusedAndAskedAgain) {
  // Each reply once taken (minutes 90 as the next hour, 31 June as 1 July,
  // 30 February 2023, sextant minutes 75, Hs 95); now refused with the range.
  const std::string date = "6\n15\n2024\n";
  const std::string place = "41\n30\n-70\n-40\n";
  struct Case {
    const char* what;
    std::string replies;  // from the month on, through the time of sight
    std::string message;
  };
  // Each bad value is followed by just the replies that are asked again. Bad minutes repeat only
  // the minutes, but 90 30 is wrong as a whole, so degrees and minutes are both entered anew. The
  // day is checked before the year is known, so February allows 29 at first; once 2023 is entered,
  // the 29 is refused and the day is asked after the year.
  const Case cases[] = {
      {"GMT minutes 90", date + place + "12\n90\n30\n0\n", "ENTER MINUTES FROM 0 TO UNDER 60\n"},
      {"GMT minutes 60", date + place + "12\n60\n30\n0\n", "ENTER MINUTES UNDER 60\n"},
      {"31 June", "6\n31\n15\n2024\n" + place + "12\n30\n0\n",
       "JUNE HAS 30 DAYS; ENTER DAY AS 1 THRU 30\n"},
      {"30 February", "2\n30\n15\n2024\n" + place + "12\n30\n0\n",
       "FEBRUARY HAS 29 DAYS; ENTER DAY AS 1 THRU 29\n"},
      {"29 February 2023", "2\n29\n2023\n28\n" + place + "12\n30\n0\n",
       "FEBRUARY 2023 HAS 28 DAYS; ENTER DAY AS 1 THRU 28\n"},
      {"latitude minutes 60", date + "41\n60\n30\n-70\n-40\n12\n30\n0\n",
       "ENTER MINUTES UNDER 60\n"},
      {"latitude 90 30", date + "90\n30\n41\n30\n-70\n-40\n12\n30\n0\n",
       "ENTER A LATITUDE WITHIN 90 DEGREES\n"},
      {"longitude -180 30", date + "41\n30\n-180\n30\n-70\n-40\n12\n30\n0\n",
       "ENTER A LONGITUDE WITHIN 180 DEGREES\n"},
  };
  for (const Case& c : cases) {
    Screen r(c.replies);
    Observation o;
    readObservation(r.console, o, talvorinTexts().observation);
    // Both readers draw on the same replies, so a question repeated once too often in the first
    // would spoil the time read by the second.
    readSightTime(r.console, o, talvorinTexts().sightTime);
    EXPECT_TRUE(has(r.text(), c.message)) << c.what << "\n" << r.text();
    // Month and day are joined in one number: 15 June is 615, 28 February 228.
    EXPECT_EQ(o.month * 100 + o.day, c.what == std::string("29 February 2023")   ? 228
                                     : c.what == std::string("30 February")      ? 215
                                                                                 : 615)
        << c.what;
    EXPECT_FLOAT_EQ(o.latitudeDeg, 41.5f) << c.what;
    EXPECT_FLOAT_EQ(o.longitudeDeg, -70.0f - 40.0f / 60.0f) << c.what;
    EXPECT_EQ(o.minute, 30) << c.what;
  }

  struct SightCase {
    const char* what;
    const char* replies;  // the altitude's replies until 30 0 is taken
    const char* message;
  };
  // Degrees and minutes are checked singly, then together: 90 and 30 each pass alone, but 90 30
  // exceeds the limit, so both are asked again. In the same way -5 30 means -5.5 and falls below
  // the lower end.
  const SightCase sights[] = {
      {"Hs 95", "95\n30\n0\n", "ENTER A NUMBER FROM -5 TO 90 DEGREES\n"},
      {"Hs -6", "-6\n30\n0\n", "ENTER A NUMBER FROM -5 TO 90 DEGREES\n"},
      {"minutes 75", "30\n75\n0\n", "ENTER A NUMBER FROM 0 TO UNDER 60 MINUTES, EITHER SIGN\n"},
      {"minutes 60", "30\n60\n0\n", "ENTER A NUMBER FROM 0 TO UNDER 60 MINUTES, EITHER SIGN\n"},
      {"Hs 90 30", "90\n30\n30\n0\n", "ENTER A SEXTANT ALTITUDE FROM -5 TO 90 DEGREES\n"},
      {"Hs -5 30", "-5\n30\n30\n0\n", "ENTER A SEXTANT ALTITUDE FROM -5 TO 90 DEGREES\n"},
  };
  for (const SightCase& c : sights) {
    Screen r(std::string("N\n") + c.replies + "0\n9\nN\n0\n");
    SightMemory memory;
    readSightData(r.console, memory, talvorinTexts().sight);
    EXPECT_TRUE(has(r.text(), c.message)) << c.what << "\n" << r.text();
    EXPECT_EQ(memory.data.hsDeg + memory.data.hsMin / 60, 30) << c.what;
  }
}

TEST(ReplyTraps, MinusZeroDegreesCarryTheirSign) {
  // "-0" and "30" was once 0 30 N: the sign of a negative zero was lost.
  Screen r("6\n15\n2024\n-0\n30\n-0\n30\n");
  Observation o;
  readObservation(r.console, o, talvorinTexts().observation);
  EXPECT_FLOAT_EQ(o.latitudeDeg, -0.5f);
  EXPECT_FLOAT_EQ(o.longitudeDeg, -0.5f);
  Screen sextant("N\n-0\n30\n0\n9\nN\n0\n");
  SightMemory memory;
  readSightData(sextant.console, memory, talvorinTexts().sight);
  // Degrees of -0 add nothing to the sum, so the minus must have reached the stored minutes: -30 /
  // 60 = -0.5.
  EXPECT_EQ(memory.data.hsDeg + memory.data.hsMin / 60, -0.5);
}

TEST(ReplyTraps, AStarByItsNameAsWellAsItsNumber) {
  // "VEGA" at the star question was once "INVALID STAR NUMBER".
  const std::string head = "Y\n3\n15\n1992\n40\n0\n-70\n0\n0\n0\n0\n3\n";
  const std::string tail = "N\nN\nY\n";  // no intercept, no more bodies, sure
  // The run by number supplies the expected line, so the names are held to the same result without
  // figures written out here.
  Outcome byNumber = runSession(talvorinSession, head + "56\n" + tail);
  const std::size_t at = byNumber.out.find("VEGA           HC=");
  ASSERT_NE(at, std::string::npos) << byNumber.out;
  const std::string line = byNumber.out.substr(at, byNumber.out.find('\n', at) - at);
  for (const char* name : {"VEGA", "vega", "Veg"}) {
    Outcome r = runSession(talvorinSession, head + name + "\n" + tail);
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_TRUE(has(r.out, line + "\n")) << name << r.out;
    EXPECT_FALSE(has(r.out, "INVALID STAR NUMBER")) << name;
  }
  // AL begins several star names, so no star is chosen and the reply is treated like a bad number.
  Outcome ambiguous = runSession(talvorinSession, head + "AL\n56\n" + tail);
  EXPECT_TRUE(has(ambiguous.out, "INVALID STAR NUMBER\n")) << ambiguous.out;
}

TEST(ReplyTraps, AQuestionMarkAtATerminalSaysWhatEachQuestionTakes) {
  // At the index correction the help names the sign convention; at the fix
  // choice, once the silent pair 12, it lists the four answers.
  std::istringstream in("N\n?\n30\n0\n?\n-1.5\n9\nN\n?\n0\n");
  std::ostringstream out;
  Console console(in, out, /*terminal=*/true);
  SightMemory memory;
  readSightData(console, memory, talvorinTexts().sight, BodyKind::Sun);
  const std::string text = out.str();
  EXPECT_TRUE(has(text, "ANSWER WITH THE DEGREES FROM -5 TO 90")) << text;
  EXPECT_TRUE(has(text, "OFF THE ARC IS +, ON THE ARC IS -")) << text;
  EXPECT_TRUE(has(text, "ANSWER WITH A NUMBER; AN EMPTY ANSWER IS 0")) << text;
  // The value shows that the "?" was not itself taken as the correction.
  EXPECT_EQ(memory.data.indexCorrectionArcmin, -1.5);

  std::istringstream fixIn("?\n33\nS\n");
  std::ostringstream fixOut;
  Console fixConsole(fixIn, fixOut, /*terminal=*/true);
  FixState state;
  pairFixDialogue(fixConsole, state, 0, 0, talvorinTexts().fix);
  EXPECT_TRUE(has(fixOut.str(), "ANSWER 12, 13, 23 OR 33\n")) << fixOut.str();
  // Asking for help is not a wrong choice, so the refusal text must stay away.
  EXPECT_FALSE(has(fixOut.str(), "USE 12, 13, 23 OR 33 FOR SELECTION"));
}
