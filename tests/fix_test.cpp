// Crossing of lines of position, the designation question and the pair-fix
// dialogue, in both programs' texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "columns.h"
#include "console.h"
#include "fix.h"
#include "fix_dialogue.h"
#include "numbers.h"
#include "quendra_texts.h"
#include "screen.h"
#include "talvorin_texts.h"

namespace nav {
namespace {

// A line laid out by columns (1-based), with its line end.
std::string cols(const std::vector<std::pair<int, std::string>>& parts) {
  return placed(parts) + "\n";
}

// Intercepts are in degrees of arc, so 0.1 stands for 6 nautical miles; a positive one lies toward
// the body and a negative one away from it. The azimuth is in degrees from north through east.
LineOfPosition lop(float intercept, float zn, const std::string& name) {
  return LineOfPosition{intercept, zn, name};
}

// One constant serves both programs because they ask this question in the same words; what differs
// between them is the reminder and the text after storing.
const char* const kDesignate =
    "IS THIS THE FIRST (F),SECOND (S),OR THIRD (T),INTERCEPT FOR THIS FIX,F/S/T";

// The blank lines before and after belong to the menu itself, so a test that expects the menu a
// second time, after the reply P, can append it again without adding spacing.
std::string menu() {
  return "\n" + cols({{15, "[  CHOOSE PAIR NUMBERS FOR COMPUTED FIXES  ]"}}) + "\n" +
         cols({{25, "FOR BODIES #1 & #2  CHOOSE 12"}}) +
         cols({{25, "FOR BODIES #1 & #3  CHOOSE 13"}}) +
         cols({{25, "FOR BODIES #2 & #3  CHOOSE 23"}}) +
         cols({{25, "FOR 3 BODY AVERAGE  CHOOSE 33"}}) + "\n";
}

// Numbers arrive as finished text, with a sign or a blank in front and a blank behind, as in " 6 "
// or "-48 ". The column is that of the sign, so the digits begin one column further right.
std::string positionLine(const std::string& label, const std::string& deg,
                         const std::string& min) {
  return cols({{1, label}, {12, deg}, {16, "DEG"}, {25, min}, {30, "MIN"}});
}

// Degrees and minutes each carry their own sign: a longitude of -69.8 is expected as "-69 " and
// "-48 ", not as a negative degree with positive minutes.
std::string position(const std::string& latDeg, const std::string& latMin,
                     const std::string& lonDeg, const std::string& lonMin) {
  return "COMPUTED POSITION:\n" + positionLine("LATITUDE=", latDeg, latMin) +
         positionLine("LONGITUDE=", lonDeg, lonMin);
}

// Names are read from the state at the time of the call. The tests build this text after the
// dialogue has run, which works because the dialogue leaves the slots as they were.
std::string talvorinHeading(const FixState& s) {
  return "YOU HAVE STORED INTERCEPTS FOR PAIRS AND ARE READY COMPUTE FIXES\n" +
         cols({{1, "BODY #1 IS"}, {14, s.slots[0].bodyName}}) +
         cols({{1, "BODY #2 IS"}, {14, s.slots[1].bodyName}}) +
         cols({{1, "BODY #3 IS"}, {14, s.slots[2].bodyName}}) +
         "IF ONLY ONE PAIR HAS BEEN ENTERED, BE SURE THAT YOU SELECT PAIR\n"
         "NUMBERS AS YOU DESIGNATED THE BODY NUMBERS.\n\n\n";
}

// Unlike the Talvorin heading it starts with two blank lines, ends without any, and has its own
// advice on single pairs. The two are compared character by character, so they can't share one
// text.
std::string quendraHeading(const FixState& s) {
  return "\n\nYOU HAVE STORED INTERCEPTS FOR PAIRS AND ARE READY TO COMPUTE FIXES\n" +
         cols({{1, "BODY #1 IS"}, {14, s.slots[0].bodyName}}) +
         cols({{1, "BODY #2 IS"}, {14, s.slots[1].bodyName}}) +
         cols({{1, "BODY #3 IS"}, {14, s.slots[2].bodyName}}) +
         "IF THIS IS A SINGLE PAIR FIX, BE SURE THAT YOU SELECT THE PAIR OF\n"
         "STARS THAT YOU DESIGNATED BY FIRST AND THIRD OR SECOND OR THIRD.\n";
}

// The two questions differ by a comma and a few blanks around the brackets and the semicolon.
// Expected output is matched exactly, so such differences must stay.
const char* const kTalvorinOther = "DO YOU WISH TO COMPUTE THE OTHER PAIRS (P) OR QUIT(Q) ;P/Q";
const char* const kQuendraOther = "DO YOU WISH TO COMPUTE THE OTHER PAIRS (P),OR QUIT (Q);P/Q";

// A refused reply brings back the whole text, not just its last line, so a test adds one call for
// each reply given, with the reply echoed after YOUR CHOICE.
std::string talvorinSeries(const std::string& reply) {
  return "YOU HAVE COMPLETED THIS SERIES OF COMPUTED FIXES. DO YOU WISH\n"
         "TO START (S) ANOTHER SERIES OR QUIT (Q) FOR NOW ,(S/Q)?\n\n" +
         asked("YOUR CHOICE", reply);
}

// Differs from the Talvorin text in the commas after (S) and (Q); the rest, blank line included,
// is the same.
std::string quendraSeries(const std::string& reply) {
  return "YOU HAVE COMPLETED THIS SERIES OF COMPUTED FIXES. DO YOU WISH\n"
         "TO START (S),ANOTHER SERIES OR QUIT (Q),FOR NOW ,(S/Q)?\n\n" +
         asked("YOUR CHOICE", reply);
}

// Star names are shown with their trailing spaces (15 characters).
const std::string kSirius = "SIRIUS         ";
const std::string kVega = "VEGA           ";
const std::string kDeneb = "DENEB          ";

// --- Crossings ----------------------------------------------------------

TEST(CrossLines, WorkedCrossings) {
  // North line 6 miles toward, east line 6 miles toward.
  PairCrossing a = crossLines(lop(0.1f, 0.0f, "A"), lop(0.1f, 90.0f, "B"));
  // With both offsets as plane coordinates, a line holds the points where lat * cos(zn) + lon *
  // sin(zn) equals the intercept. Azimuth 0 fixes the latitude offset at 0.1 and azimuth 90 the
  // longitude offset at 0.1.
  EXPECT_EQ(a.status, PairStatus::Crossed);
  EXPECT_NEAR(a.result.latOffsetDeg, 0.1f, 1e-6f);
  EXPECT_NEAR(a.result.lonOffsetDeg, 0.1f, 1e-6f);
  // The count is the weight of the crossing in the average: 1 for a crossing that was found, 0 for
  // a pair that gave none.
  EXPECT_EQ(a.result.count, 1.0f);
  // The longitude offset is degrees of arc, not divided by cos(latitude).
  PairCrossing b = crossLines(lop(0.1f, 90.0f, "A"), lop(0.0f, 0.0f, "B"));
  EXPECT_EQ(b.status, PairStatus::Crossed);
  EXPECT_NEAR(b.result.latOffsetDeg, 0.0f, 1e-7f);
  EXPECT_NEAR(b.result.lonOffsetDeg, 0.1f, 1e-6f);
  // An away intercept and lines at 45 degrees: (0.1, -0.1) and (-0.1, 0.1).
  PairCrossing c = crossLines(lop(0.1f, 0.0f, "A"), lop(0.0f, 45.0f, "C"));
  // Azimuth 0 gives lat = 0.1; azimuth 45 with intercept 0 asks for lat + lon = 0, hence lon =
  // -0.1.
  EXPECT_NEAR(c.result.latOffsetDeg, 0.1f, 1e-6f);
  EXPECT_NEAR(c.result.lonOffsetDeg, -0.1f, 1e-6f);
  PairCrossing d = crossLines(lop(0.1f, 90.0f, "B"), lop(0.0f, 45.0f, "C"));
  // Here azimuth 90 fixes lon = 0.1, and the same 45 degree line then gives lat = -0.1.
  EXPECT_NEAR(d.result.latOffsetDeg, -0.1f, 1e-6f);
  EXPECT_NEAR(d.result.lonOffsetDeg, 0.1f, 1e-6f);
  PairCrossing e = crossLines(lop(-0.05f, 180.0f, "A"), lop(0.1f, 270.0f, "B"));
  // Both signs turn: cos 180 is -1, so -lat = -0.05 and lat = 0.05; sin 270 is -1, so -lon = 0.1
  // and lon = -0.1.
  EXPECT_NEAR(e.result.latOffsetDeg, 0.05f, 1e-6f);
  EXPECT_NEAR(e.result.lonOffsetDeg, -0.1f, 1e-6f);
}

// Whatever the reason for failure, the result must be all zeros, because callers store it in the
// pairs as it comes and a count of 0 keeps it out of the average.
TEST(CrossLines, PairsWithoutACrossing) {
  struct Case {
    LineOfPosition i, j;
    PairStatus status;
  };
  // Azimuths 0, 180 or 360 degrees apart describe parallel lines. In the last case the lines are
  // 0.001 degree apart, which isn't yet parallel, but intercepts of 3e38 are close to the largest
  // float (about 3.4e38), and dividing by so small a sine overflows.
  const Case cases[] = {
      {lop(0.1f, 10.0f, "A"), lop(0.2f, 10.0f, "B"), PairStatus::Parallel},
      {lop(0.1f, 0.0f, "A"), lop(0.2f, 180.0f, "B"), PairStatus::Parallel},
      {lop(0.1f, 45.0f, "A"), lop(0.2f, 225.0f, "B"), PairStatus::Parallel},
      {lop(0.1f, 0.0f, "A"), lop(0.2f, 360.0f, "B"), PairStatus::Parallel},
      {lop(0.1f, 90.0f, "A"), LineOfPosition{}, PairStatus::EmptySlot},
      {LineOfPosition{}, LineOfPosition{}, PairStatus::EmptySlot},
      {lop(3e38f, 0.0f, "A"), lop(-3e38f, 0.001f, "B"), PairStatus::OutOfRange},
  };
  for (const Case& c : cases) {
    PairCrossing x = crossLines(c.i, c.j);
    EXPECT_EQ(x.status, c.status) << c.i.znDeg << " " << c.j.znDeg;
    EXPECT_EQ(x.result.count, 0.0f);
    EXPECT_EQ(x.result.latOffsetDeg, 0.0f);
    EXPECT_EQ(x.result.lonOffsetDeg, 0.0f);
  }
  // A named line with intercept 0 and zn 0 is a real line, not an empty slot.
  EXPECT_EQ(crossLines(lop(0.0f, 0.0f, "SUN"), lop(0.1f, 90.0f, "MOON")).status,
            PairStatus::Crossed);
}

// --- Designation --------------------------------------------------------

TEST(DesignateLine, FirstSecondThirdInBothPrograms) {
  // Both texts are held without the prompt that precedes them; the reminder also lacks its line
  // end, which the comparison adds.
  struct Case {
    const FixTexts* texts;
    const char* reminder;
    std::string afterStore;  // after a first or second line
  };
  const Case cases[] = {
      {&talvorinTexts().fix, "USE F FOR FIRST BODY, S FOR SECOND OR T FOR THIRD; F/S/T",
       "\n\nENTER DATA FOR NEXT BODY \n"},
      {&quendraTexts().fix, "USE F FOR FIRST, S FOR SECOND OR T FOR THIRD; F/S/T",
       "\n\nENTER DATA FOR NEXT BODY \n\n"},
  };
  for (const Case& c : cases) {
    FixState state;
    Screen r("X\nf\nS\nt\n");  // the prompt takes 76 columns of 80
    // One input feeds the three calls. The first uses up two replies, X being refused with the
    // reminder and f accepted in lower case. The result is false after a first or second line and
    // true after the third.
    EXPECT_FALSE(designateLine(r.console, state, lop(0.1f, 12.5f, kSirius), *c.texts));
    EXPECT_FALSE(designateLine(r.console, state, lop(-0.2f, 100.25f, kVega), *c.texts));
    EXPECT_TRUE(designateLine(r.console, state, lop(0.05f, 250.0f, kDeneb), *c.texts));
    // Nothing follows the last reply: the request for the next body is printed after F and S but
    // not after T.
    EXPECT_EQ(r.out.str(), asked(kDesignate, "X") + c.reminder + "\n" +
                               asked(kDesignate, "f") + c.afterStore + asked(kDesignate, "S") +
                               c.afterStore + asked(kDesignate, "t"));
    EXPECT_EQ(state.slots[0].bodyName, kSirius);
    // Exact comparison is right here, since a stored line is kept as given and not computed again.
    EXPECT_EQ(state.slots[0].interceptDeg, 0.1f);
    EXPECT_EQ(state.slots[0].znDeg, 12.5f);
    EXPECT_EQ(state.slots[1].bodyName, kVega);
    EXPECT_EQ(state.slots[1].interceptDeg, -0.2f);
    EXPECT_EQ(state.slots[2].bodyName, kDeneb);
    EXPECT_EQ(state.slots[2].znDeg, 250.0f);
  }
}

// Both calls designate F, so VENUS takes the place of SUN. MOON is put into its slot by hand
// between them to show that the second call touches no other slot.
TEST(DesignateLine, ASlotIsReplacedOnlyWhenDesignatedAgain) {
  FixState state;
  Screen r("F\nF\n");
  designateLine(r.console, state, lop(0.1f, 10.0f, "SUN"), talvorinTexts().fix);
  state.slots[1] = lop(0.3f, 30.0f, "MOON");
  designateLine(r.console, state, lop(0.2f, 20.0f, "VENUS"), talvorinTexts().fix);
  EXPECT_EQ(state.slots[0].bodyName, "VENUS");
  EXPECT_EQ(state.slots[1].bodyName, "MOON");
  EXPECT_TRUE(isEmptySlot(state.slots[2]));
}

// --- The pair-fix dialogue ----------------------------------------------

TEST(PairFixDialogueTalvorin, PairThirteenFromTheAssumedPosition) {
  // The second slot stays empty on purpose: pair 13 needs just the first and third lines, and no
  // message about body #2 may appear.
  FixState state;
  state.slots[0] = lop(0.1f, 0.0f, kSirius);
  state.slots[2] = lop(0.1f, 90.0f, kVega);
  // Replies are used in the order of the questions: the pair, then other pairs or quit, then
  // another series or quit. The last one decides the outcome returned.
  Screen r("13\nQ\nS\n");
  EXPECT_EQ(pairFixDialogue(r.console, state, 0.0f, 0.0f, talvorinTexts().fix),
            FixOutcome::AnotherSeries);
  EXPECT_EQ(r.out.str(), talvorinHeading(state) + menu() + asked("MAKE YOUR CHOICE", "13") +
                             "\n\n" + position(" 0 ", " 6 ", " 0 ", " 6 ") +
                             cols({{1, "BODIES ARE"}, {16, kSirius}, {32, kVega}}) + "\n" +
                             asked(kTalvorinOther, "Q") + "\n\n" + talvorinSeries("S"));
  // Only the chosen pair holds a crossing afterwards; fixPosition works from these counts.
  EXPECT_EQ(state.pairs[kPair13].count, 1.0f);
  EXPECT_EQ(state.pairs[kPair12].count, 0.0f);
  EXPECT_EQ(state.pairs[kPair23].count, 0.0f);
}

// A crossing 6' east along the parallel of 60 N is 12' of longitude: the
// eastward arc is divided by the cosine of the middle latitude.
TEST(PairFixDialogueTalvorin, LongitudeOffsetIsDividedByTheCosineOfTheLatitude) {
  FixState state;
  state.slots[0] = lop(0.1f, 90.0f, "SUN");
  state.slots[1] = lop(0.0f, 0.0f, "MOON");
  // This third line passes far from the crossing of the other two. As a single pair is chosen, it
  // must change neither the position nor add any remark on the quality of the fix.
  state.slots[2] = lop(0.3f, 200.0f, "VENUS");
  Screen r("12\nq\nq\n");
  EXPECT_EQ(pairFixDialogue(r.console, state, 60.0f, -70.0f, talvorinTexts().fix),
            FixOutcome::Quit);
  // The offset 0.1 / cos 60 = 0.2 moves -70 to -69.8. Degrees are cut toward zero, giving -69, and
  // the remaining -0.8 degree is shown as -48 minutes.
  EXPECT_EQ(r.out.str(), talvorinHeading(state) + menu() + asked("MAKE YOUR CHOICE", "12") +
                             "\n\n" + position(" 60 ", " 0 ", "-69 ", "-48 ") +
                             cols({{1, "BODIES ARE"}, {16, "SUN"}, {32, "MOON"}}) + "\n" +
                             asked(kTalvorinOther, "q") + "\n\n" + talvorinSeries("q"));
  float lat = 0, lon = 0;
  // The dialogue leaves its crossing in the state, so calling fixPosition directly with the same
  // assumed position must give the position just printed.
  ASSERT_TRUE(fixPosition(state, 60.0f, -70.0f, lat, lon));
  EXPECT_NEAR(lat, 60.0f, 1e-5f);
  EXPECT_NEAR(lon, -69.8f, 1e-5f);
}

TEST(PairFixDialogueTalvorin, ThreeBodyAverageWeighsEachCrossingOnce) {
  // Crossings (lat, lon) offsets: 12 (0.1, 0.1), 13 (0.1, -0.1), 23 (-0.1, 0.1);
  // their average is (1/30, 1/30) deg = 2' each way.
  FixState state;
  state.slots[0] = lop(0.1f, 0.0f, kSirius);
  state.slots[1] = lop(0.1f, 90.0f, kVega);
  state.slots[2] = lop(0.0f, 45.0f, kDeneb);
  // Two replies are enough, because the average already uses the three pairs and the question
  // about other pairs is skipped.
  Screen r("33\nS\n");
  EXPECT_EQ(pairFixDialogue(r.console, state, 10.0f, -20.0f, talvorinTexts().fix),
            FixOutcome::AnotherSeries);
  // The longitude comes to -20 + 0.0333 / cos 10 = -19.966, that is -19 degrees and -57.97
  // minutes, shown as -58. The average rounds to whole minutes, while the least-squares line keeps
  // one decimal.
  EXPECT_EQ(r.out.str(),
            talvorinHeading(state) + menu() + asked("MAKE YOUR CHOICE", "33") + "\n\n" +
                position(" 10 ", " 2 ", "-19 ", "-58 ") +
                cols({{1, "BODIES ARE"}, {16, kSirius}, {32, kVega}, {48, kDeneb}}) +
                // How good the fix is, below the average: the crossings 12 and
                // 13 lie 0.2 deg apart, 13 and 23 0.2 sqrt 2 deg (17.0 miles);
                // the lines y = 6, x = 6 and x + y = 0 [miles] fit best at
                // (3, 3): 10 3.0 N and 3 miles east of 20 W at 10 1.5 N,
                // 3.047' of longitude.
                "COCKED HAT: THE CROSSINGS LIE UP TO 17.0 MILES APART\n"
                "LEAST-SQUARES POSITION: LAT 10 DEG 3.0 MIN, LON -19 DEG 57.0 MIN\n" +
                "\n\n\n" + talvorinSeries("S"));
  // Equal counts of 1 give each crossing a third of the weight.
  for (const PairResult& p : state.pairs) EXPECT_EQ(p.count, 1.0f);
  float lat = 0, lon = 0;
  ASSERT_TRUE(fixPosition(state, 10.0f, -20.0f, lat, lon));
  EXPECT_NEAR(lat, 10.0f + 0.1f / 3.0f, 1e-5f);
  // The 2' east are an arc on the parallel midway to 10 N 2'.
  const float middle = (10.0f + 0.1f / 6.0f) / kDegPerRad;
  EXPECT_NEAR(lon, -20.0f + 0.1f / 3.0f / std::cos(middle), 1e-5f);
}

TEST(PairFixDialogueTalvorin, AnotherReplyIsAskedAgainBelowTheReminder) {
  // Any reply but 12, 13, 23 or 33 once computed pair 12 without its bodies
  // line; now it is refused with the reminder and asked again, and nothing is
  // computed until a pair is chosen.
  for (const char* reply : {"", "?", "Y", "99", "0", "1", "12ABC"}) {
    // A fresh state for each reply keeps a crossing from an earlier turn from hiding one wrongly
    // computed in this turn.
    FixState state;
    state.slots[0] = lop(0.1f, 0.0f, kSirius);
    state.slots[1] = lop(0.1f, 90.0f, kVega);
    state.slots[2] = lop(0.0f, 45.0f, kDeneb);
    Screen r(std::string(reply) + "\n13\nQ\nS\n");
    pairFixDialogue(r.console, state, 0.0f, 0.0f, talvorinTexts().fix);
    // 13 alone: (0.1, -0.1).
    EXPECT_EQ(r.out.str(),
              talvorinHeading(state) + menu() + asked("MAKE YOUR CHOICE", reply) +
                  "USE 12, 13, 23 OR 33 FOR SELECTION\n" + asked("MAKE YOUR CHOICE", "13") +
                  "\n\n" + position(" 0 ", " 6 ", " 0 ", "-6 ") +
                  cols({{1, "BODIES ARE"}, {16, kSirius}, {32, kDeneb}}) + "\n" +
                  asked(kTalvorinOther, "Q") + "\n\n" + talvorinSeries("S"))
        << reply;
    // This matters most for 12ABC: a reply that merely begins with a valid number must not be
    // taken as pair 12.
    EXPECT_EQ(state.pairs[kPair12].count, 0.0f) << reply;
    EXPECT_EQ(state.pairs[kPair13].count, 1.0f) << reply;
  }
}

TEST(FixQuality, PoorAnglesAndMissingLines) {
  // The first azimuth is always 0 and the other two vary; poor is the expected verdict on the
  // angles between the three lines.
  struct Case {
    float zn2, zn3;
    bool poor;
  };
  // Azimuths 000 and 020 (or 000 and 200) are within 30 deg of parallel; 000,
  // 035 and 090 are not.
  const Case cases[] = {{20.0f, 90.0f, true}, {200.0f, 90.0f, true}, {35.0f, 90.0f, false}};
  // A line has no direction, so 200 counts like 20: its angle to azimuth 0 is 20 degrees, below
  // the limit of 30. With 35 and 90 the angles are 35, 90 and 55, all above it.
  for (const Case& c : cases) {
    FixState state;
    state.slots = {lop(0.1f, 0.0f, "A"), lop(0.05f, c.zn2, "B"), lop(-0.02f, c.zn3, "C")};
    for (int k = 0; k < 3; ++k) {
      // Gives the slots (0, 1), (0, 2) and (1, 2) for k = 0, 1, 2. As k also indexes the pairs,
      // this order has to match kPair12, kPair13 and kPair23.
      const int i = k == 2 ? 1 : 0, j = k == 0 ? 1 : 2;
      state.pairs[static_cast<std::size_t>(k)] =
          crossLines(state.slots[static_cast<std::size_t>(i)], state.slots[static_cast<std::size_t>(j)]).result;
    }
    const FixQuality q = fixQuality(state, false, 30.0f, 10.0f);
    EXPECT_EQ(q.poorAngles, c.poor) << c.zn2;
    EXPECT_TRUE(q.cockedHat);
    EXPECT_TRUE(q.leastSquares);
  }
  // A slot never designated: nothing to judge.
  FixState partial;
  partial.slots[0] = lop(0.1f, 0.0f, "A");
  partial.slots[1] = lop(0.1f, 90.0f, "B");
  const FixQuality none = fixQuality(partial, false, 30.0f, 10.0f);
  // Two lines cross in one point and form no triangle, so there is no cocked hat, and no
  // least-squares position or verdict on angles is given either.
  EXPECT_FALSE(none.cockedHat || none.leastSquares || none.poorAngles);
}

TEST(PairFixDialogueTalvorin, ChoosingOnePairClearsTheOthers) {
  FixState state;
  state.slots[0] = lop(0.1f, 0.0f, "A");
  state.slots[1] = lop(0.1f, 90.0f, "B");
  state.slots[2] = lop(0.0f, 45.0f, "C");
  // Offsets of 5 degrees with a count of 1 stand for crossings left from an earlier choice. If
  // they survived, they would enter the average and pull the fix degrees away.
  for (PairResult& p : state.pairs) p = PairResult{5.0f, 5.0f, 1.0f};
  Screen r("23\nQ\nS\n");
  pairFixDialogue(r.console, state, 0.0f, 0.0f, talvorinTexts().fix);
  EXPECT_EQ(state.pairs[kPair12].count, 0.0f);
  EXPECT_EQ(state.pairs[kPair12].latOffsetDeg, 0.0f);
  EXPECT_EQ(state.pairs[kPair13].count, 0.0f);
  EXPECT_EQ(state.pairs[kPair13].lonOffsetDeg, 0.0f);
  EXPECT_EQ(state.pairs[kPair23].count, 1.0f);
  // Pair 23 is computed anew and not kept at 5: lon = 0.1 from azimuth 90, then lat = -0.1 from
  // the 45 degree line.
  EXPECT_NEAR(state.pairs[kPair23].latOffsetDeg, -0.1f, 1e-6f);
}

TEST(PairFixDialogueTalvorin, MinutesShowTruncatedDegreesAndRoundedMinutes) {
  // The expected fields are as printed, blanks included. For -0.5 the degrees show as 0 without a
  // sign, so the minutes alone tell south or west.
  struct Case {
    float lat;
    const char* deg;
    const char* min;
  };
  // 10.9999 once printed 10 DEG 60 MIN: the rounding is now carried.
  const Case cases[] = {{10.9999f, " 11 ", " 0 "},  {-12.5f, "-12 ", "-30 "},
                        {-10.9999f, "-11 ", " 0 "},
                        {0.0125f, " 0 ", " 1 "},    {0.025f, " 0 ", " 2 "},
                        {-0.5f, " 0 ", "-30 "}};
  // Minutes are rounded to whole numbers: 0.0125 degree is 0.75 and shows 1, 0.025 is 1.5 and
  // shows 2. For 10.9999 the 59.994 minutes round to 60, which becomes 11 degrees 0.
  for (const Case& c : cases) {
    FixState state;  // lines through the assumed position: offsets 0
    state.slots[0] = lop(0.0f, 0.0f, "A");
    state.slots[1] = lop(0.0f, 90.0f, "B");
    Screen r("12\nQ\nS\n");
    // One value serves as latitude and longitude. This works because a zero offset stays zero
    // after division by the cosine, so both lines show the same numbers.
    pairFixDialogue(r.console, state, c.lat, c.lat, talvorinTexts().fix);
    EXPECT_NE(r.out.str().find(positionLine("LATITUDE=", c.deg, c.min) +
                               positionLine("LONGITUDE=", c.deg, c.min)),
              std::string::npos)
        << c.lat << "\n"
        << r.out.str();
  }
}

TEST(PairFixDialogueTalvorin, EveryReminderOnce) {
  FixState state;
  state.slots[0] = lop(0.1f, 0.0f, "A");
  state.slots[1] = lop(0.1f, 90.0f, "B");
  // X and N are the refused replies, one for each of the last two questions; the lower case q and
  // s that follow are accepted.
  Screen r("12\nX\nq\nN\ns\n");
  EXPECT_EQ(pairFixDialogue(r.console, state, 0.0f, 0.0f, talvorinTexts().fix),
            FixOutcome::AnotherSeries);
  // The two blank lines come once, after the accepted q. A refused series reply is followed by its
  // reminder and the question, with no further blank lines.
  EXPECT_EQ(r.out.str(), talvorinHeading(state) + menu() + asked("MAKE YOUR CHOICE", "12") +
                             "\n\n" + position(" 0 ", " 6 ", " 0 ", " 6 ") +
                             cols({{1, "BODIES ARE"}, {16, "A"}, {32, "B"}}) + "\n" +
                             asked(kTalvorinOther, "X") +
                             "USE P FOR OTHER PAIRS OR Q FOR QUIT;  P/Q\n" +
                             asked(kTalvorinOther, "q") + "\n\n" + talvorinSeries("N") +
                             "USE S TO START ANOTHER SERIES OR Q TO QUIT; S/Q\n" +
                             talvorinSeries("s"));
}

TEST(PairFixDialogueQuendra, ItsTextsBlankLinesAndReminders) {
  FixState state;
  state.slots[0] = lop(0.1f, 90.0f, kSirius);
  state.slots[1] = lop(0.0f, 0.0f, kVega);
  // After p the menu returns without the heading. The word more is refused although it sounds like
  // a request for other pairs, and 33 leads straight to the series question.
  Screen r("12\nmore\np\n33\nx\nQ\n");
  EXPECT_EQ(pairFixDialogue(r.console, state, 60.0f, 0.0f, quendraTexts().fix), FixOutcome::Quit);
  // With the third slot empty, the average names the two pairs it can't use and rests on pair 12
  // alone, so the position is the same both times. The 0.1 of arc at 60 degrees becomes 0.2 of
  // longitude, or 12 minutes. The third name is printed as an empty field in column 48.
  EXPECT_EQ(r.out.str(),
            quendraHeading(state) + menu() + asked("MAKE YOUR CHOICE", "12") + "\n\n" +
                position(" 60 ", " 0 ", " 0 ", " 12 ") +
                cols({{1, "BODIES ARE:"}, {16, kSirius}, {32, kVega}}) + "\n" +
                asked(kQuendraOther, "more") + "PLEASE USE P FOR MORE PAIRS OR Q FOR QUIT; P/Q\n" +
                asked(kQuendraOther, "p") + menu() + asked("MAKE YOUR CHOICE", "33") + "\n\n" +
                "PAIR 13 HAS NO LINE STORED FOR BODY #3; NO FIX FROM IT\n"
                "PAIR 23 HAS NO LINE STORED FOR BODY #3; NO FIX FROM IT\n" +
                position(" 60 ", " 0 ", " 0 ", " 12 ") +
                cols({{1, "BODIES ARE:"}, {16, kSirius}, {32, kVega}, {48, ""}}) + "\n" +
                "\n\n" + quendraSeries("x") +
                " PLEASE USE S FOR NEW SERIES OR Q FOR QUIT S/Q\n" + quendraSeries("Q"));
}

TEST(PairFixDialogueQuendra, QuitAfterOtherPairsPrintsNoBlankLines) {
  FixState state;
  state.slots[1] = lop(0.1f, 0.0f, "A");
  state.slots[2] = lop(0.1f, 90.0f, "B");
  Screen r("23\nQ\nS\n");
  EXPECT_EQ(pairFixDialogue(r.console, state, 0.0f, 0.0f, quendraTexts().fix),
            FixOutcome::AnotherSeries);
  // The series question follows the reply Q directly, where the Talvorin dialogue puts two blank
  // lines between them.
  EXPECT_EQ(r.out.str(), quendraHeading(state) + menu() + asked("MAKE YOUR CHOICE", "23") +
                             "\n\n" + position(" 0 ", " 6 ", " 0 ", " 6 ") +
                             cols({{1, "BODIES ARE:"}, {16, "A"}, {32, "B"}}) + "\n" +
                             asked(kQuendraOther, "Q") + quendraSeries("S"));
}

TEST(PairFixDialogue, ParallelOrEmptyPairsAreReportedWithoutNaN) {
  // Pair 12 of two lines 180 deg apart; nothing else held: no position at all.
  FixState state;
  state.slots[0] = lop(0.1f, 0.0f, "A");
  state.slots[1] = lop(0.1f, 180.0f, "B");
  Screen r("12\nQ\nS\n");
  pairFixDialogue(r.console, state, 40.0f, -70.0f, talvorinTexts().fix);
  // The reason for the pair comes first, then the statement that no fix exists in place of the
  // position. The names and the remaining questions follow as usual, so the user can go on.
  EXPECT_EQ(r.out.str(), talvorinHeading(state) + menu() + asked("MAKE YOUR CHOICE", "12") +
                             "\n\n" + "PAIR 12 LINES ARE PARALLEL; NO FIX FROM THEM\n" +
                             "NO FIX CAN BE COMPUTED FROM THESE LINES\n" +
                             cols({{1, "BODIES ARE"}, {16, "A"}, {32, "B"}}) + "\n" +
                             asked(kTalvorinOther, "Q") + "\n\n" + talvorinSeries("S"));
  EXPECT_EQ(state.pairs[kPair12].count, 0.0f);

  // Nothing designated at all, average asked for.
  FixState empty;
  Screen e("33\nQ\n");
  pairFixDialogue(e.console, empty, 40.0f, -70.0f, quendraTexts().fix);
  const std::string shown = e.out.str();
  // A pair is reported once, by the first of its two bodies that has no line: body #1 for 12 and
  // 13, body #2 for 23.
  EXPECT_NE(shown.find("PAIR 12 HAS NO LINE STORED FOR BODY #1; NO FIX FROM IT\n"
                       "PAIR 13 HAS NO LINE STORED FOR BODY #1; NO FIX FROM IT\n"
                       "PAIR 23 HAS NO LINE STORED FOR BODY #2; NO FIX FROM IT\n"
                       "NO FIX CAN BE COMPUTED FROM THESE LINES\n"),
            std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("COMPUTED POSITION:"), std::string::npos);

  // Equal azimuths with a held crossing from another pair: that one is shown.
  FixState mixed;
  mixed.slots[0] = lop(0.1f, 30.0f, "A");
  mixed.slots[1] = lop(0.2f, 30.0f, "B");
  mixed.slots[2] = lop(0.1f, 120.0f, "C");
  Screen m("33\nS\n");
  pairFixDialogue(m.console, mixed, 0.0f, 0.0f, talvorinTexts().fix);
  EXPECT_NE(m.out.str().find("\n\nPAIR 12 LINES ARE PARALLEL; NO FIX FROM THEM\n"
                             "COMPUTED POSITION:\n"),
            std::string::npos);
  // The dialogue's own words are in capitals, so a lower case nan or inf could only come from
  // printing a number that isn't finite.
  for (const std::string& text : {r.out.str(), shown, m.out.str()}) {
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
  }
}

TEST(FixPosition, NoHeldPairGivesNoPosition) {
  FixState state;
  // The values 1 and 2 are markers: on failure both outputs must be left as the caller set them.
  float lat = 1, lon = 2;
  EXPECT_FALSE(fixPosition(state, 40.0f, -70.0f, lat, lon));
  EXPECT_EQ(lat, 1.0f);
  EXPECT_EQ(lon, 2.0f);
  // Each offset is finite, but their sum of 6e38 exceeds the largest float. Such a result has to
  // be reported as no position, even though two pairs are held.
  state.pairs[kPair12] = PairResult{3e38f, 0.0f, 1.0f};
  state.pairs[kPair13] = PairResult{3e38f, 0.0f, 1.0f};
  EXPECT_FALSE(fixPosition(state, 40.0f, -70.0f, lat, lon));
}

}  // namespace
}  // namespace nav
