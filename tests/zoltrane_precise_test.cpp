// ZOLTRANE's precise mode: the Hc and Zn it prints for the stars and a planet
// it marks, against Hc and Zn worked out from PyEphem's apparent places
// (tests/reference/precise_reference.py, rows of 1988 December 21, 22h30m).
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program.h"
#include "zoltrane_support.h"

using namespace nav;

namespace {

std::string joined(const std::vector<std::string>& replies) {
  std::string text;
  for (const std::string& r : replies) text += r + "\n";
  return text;
}

}  // namespace

TEST(ZoltranePrecise, MarkedBodiesWithinATenthOfTheReference) {
  struct Case {
    const char* kind;    // "S" star or "P" planet
    const char* number;  // as asked
    const char* latDeg;
    const char* lonDeg;
    double hcDeg, znDeg;  // the reference's
  };
  const Case cases[] = {
      {"S", "14", "-12", "-42", 55.10562, 205.898},
      {"S", "16", "-11", "166", 53.68079, 326.212},
      {"S", "53", "13", "53", 54.30942, 214.223},
      {"P", "293", "-11", "7", 54.50182, 326.602},
  };
  const std::regex hcLine("HC= *(-?[0-9]+) +DEG +(-?[0-9.]+) +MIN +ZN= *([0-9]+) DEG");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.number);
    std::vector<std::string> replies = {"", "12", "21", "1988", k.latDeg, "0", k.lonDeg, "0",
                                        "22", "30", "0", "0", k.kind, ""};
    // The list's pages each wait for a key; the replies end after the body's
    // line is printed.
    if (std::string(k.kind) == "S") replies.insert(replies.end(), {"", ""});
    replies.push_back(k.number);
    ZoltraneDriver d(joined(replies));
    d.s.ephemeris = Ephemeris::Precise;
    try {
      d.runUntil(ZoltraneStep::End);
    } catch (const InputEnded&) {
    }
    const std::string text = d.out.str();
    EXPECT_NE(text.find(kPreciseBannerLine), std::string::npos);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, hcLine)) << text;
    const double hcDeg = std::stod(m[1]) + std::stod(m[2]) / 60.0;
    // Printed to the whole minute: within half a minute of the reference and
    // its 0.1' (the short theories are 1' to 3' off at this date).
    EXPECT_NEAR((hcDeg - k.hcDeg) * 60.0, 0.0, 0.5 + 0.1) << text;
    // Zn is printed in whole degrees below.
    EXPECT_NEAR(std::remainder(k.znDeg - std::stod(m[3]), 360.0), 0.5, 0.5 + 0.1);
  }
}
