// The working lines: degrees and minutes to a tenth, the sign in front of a
// small correction, minutes that round to 60 carried, the intercept's
// direction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "working_lines.h"

namespace nav {
namespace {

TEST(WorkingLines, AnglesInDegreesAndMinutes) {
  struct Case {
    double deg;
    const char* text;
  };
  const Case cases[] = {
      {35.205, "35 DEG 12.3 MIN"},    {-0.025, "-0 DEG 1.5 MIN"},   {-1.9167, "-1 DEG 55.0 MIN"},
      {59.99999, "60 DEG 0.0 MIN"},   {-0.0001, "0 DEG 0.0 MIN"},   {0.0, "0 DEG 0.0 MIN"},
      {359.999, "359 DEG 59.9 MIN"},  {NAN, "-- DEG -- MIN"},
  };
  for (const Case& c : cases) EXPECT_EQ(degreesAndMinutes(c.deg), c.text) << c.deg;
}

TEST(WorkingLines, ThirteenLinesInTheirOrder) {
  SightWorking w;
  w.hsDeg = 35.205;
  w.interceptNm = -674.31;
  const std::vector<std::string> lines = workingLines(w);
  const char* names[] = {"HS", "INDEX CORRECTION", "DIP", "REFRACTION", "SEMI-DIAMETER", "PARALLAX", "HO",
                         "GHA", "DEC", "LHA", "HC", "ZN", "INTERCEPT"};
  ASSERT_EQ(lines.size(), std::size(names));
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].substr(0, std::string(names[i]).size() + 3), std::string(names[i]) + " = ");
  EXPECT_EQ(lines.front(), "HS = 35 DEG 12.3 MIN");
  EXPECT_EQ(lines.back(), "INTERCEPT = 674.3 NM AWAY");
  w.interceptNm = 0.04;
  EXPECT_EQ(workingLines(w).back(), "INTERCEPT = 0.0 NM TOWARD");
}

TEST(WorkingLines, AskedByTheFlagOrTheEnvironment) {
  unsetenv("NAV_SHOW_WORKING");
  EXPECT_TRUE(showWorkingAsked({"--show-working"}));
  EXPECT_FALSE(showWorkingAsked({}));
  // The value of --log is a file name, not the flag.
  EXPECT_FALSE(showWorkingAsked({"--log", "--show-working"}));
  EXPECT_EQ(workbookOptions({"--log", "--show-working"}, "talvorin").logPath, "--show-working");
  setenv("NAV_SHOW_WORKING", "1", 1);
  EXPECT_TRUE(showWorkingAsked({}));
  setenv("NAV_SHOW_WORKING", "0", 1);
  EXPECT_FALSE(showWorkingAsked({}));
  unsetenv("NAV_SHOW_WORKING");
}

}  // namespace
}  // namespace nav
