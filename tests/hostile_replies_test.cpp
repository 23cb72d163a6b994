// Replies that pass a question's form but are no value to compute with: a year
// of four characters that is not four digits, and sight data that overflow.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "console.h"
#include "observation_dialogue.h"
#include "result_lines.h"
#include "screen.h"
#include "talvorin_texts.h"

namespace nav {
namespace {

TEST(YearReply, OnlyFourDigitsAreAYear) {
  struct Case {
    const char* reply;
    bool accepted;
  };
  // 3E38 and 1E38 lie below the single-precision limit of about 3.4e38, so a check for a finite
  // number would let them through; every character must be a digit. 0800 shows that a leading zero
  // is allowed.
  const Case cases[] = {{"1992", true}, {"0800", true}, {"2036", true}, {"3E38", false},
                        {"1E38", false}, {"-992", false}, {"+992", false}, {"19.2", false},
                        {" 199", false}, {"199", false}, {"19922", false}, {"", false},
                        {"1e10", false}, {"nan.", false}};
  for (const Case& c : cases) EXPECT_EQ(isFourDigitYear(c.reply), c.accepted) << c.reply;
}

TEST(YearReply, ANumberOfFourCharactersGetsTheYearReminder) {
  // Replies in order: month, day, the refused year, the year again, then latitude and longitude as
  // degrees and minutes.
  Screen s("3\n15\n3E38\n1992\n40\n0\n-70\n0\n");
  Observation o;
  readObservation(s.console, o, talvorinTexts().observation);
  // The question has 27 characters and is padded to 54, so the question mark stands in column 55.
  const std::string prompt = "YEAR, USE 4 DIGITS, IE,1992" + std::string(54 - 27, ' ') + "? ";
  // One unbroken match proves that the reminder follows the refused reply directly and that only
  // the year is asked again.
  EXPECT_NE(s.text().find(prompt + "3E38\nUSE FOUR DIGITS FOR YEAR\n" + prompt + "1992\n"),
            std::string::npos)
      << s.text();
  EXPECT_EQ(o.yearText, "1992");
  EXPECT_EQ(o.year, 1992.0f);
}

TEST(InterceptLine, SightDataBeyondTheSingleRangeGiveNoIntercept) {
  HorizonCoordinates h;
  h.hcDeg = 23.5f;
  h.znDeg = 120.4f;
  // 3e37 is itself finite, so a check of the input alone would miss it; the overflow arises in the
  // calculation.
  for (float ho : {FLT_MAX, -FLT_MAX, 3e37f, INFINITY}) {
    Screen s;
    const float intercept = printIntercept(s.console, "SUN", ho, h);
    // BODY:  SUN takes 10 columns, so 13 spaces put ZN in column 24. Comparing the whole text also
    // rules out a printed intercept.
    EXPECT_EQ(s.text(),
              "THE SIGHT DATA GIVE NO INTERCEPT\nBODY:  SUN" + std::string(24 - 1 - 10, ' ') +
                  "ZN= 120 DEG\n")
        << ho;
    EXPECT_FALSE(std::isfinite(intercept)) << ho;
  }
}

TEST(InterceptLine, ALargeButFiniteInterceptIsStillShown) {
  HorizonCoordinates h;
  h.hcDeg = 10.0f;
  h.znDeg = 90.0f;
  Screen s;
  // The returned value is the plain difference in degrees, 1000 - 10 = 990, not minutes of arc.
  EXPECT_FLOAT_EQ(printIntercept(s.console, "SUN", 1000.0f, h), 990.0f);
  EXPECT_EQ(s.text().substr(0, 11), "INTERCEPT =");
}

}  // namespace
}  // namespace nav
