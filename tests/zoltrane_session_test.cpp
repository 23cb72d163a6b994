// ZOLTRANE's dialogue on scripted replies: the bounds of the data entry, the
// projection question and the hemisphere check, star and planet numbers with
// fractions, the picture file, and a second session on the same screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "session_run.h"
#include "zoltrane_session.h"
#include "zoltrane_support.h"

namespace nav {
namespace {

// The session driven on a list of replies, with what it printed.
struct Driven : ZoltraneDriver {
  explicit Driven(const std::vector<std::string>& replies) : ZoltraneDriver(join(replies)) {}
  static std::string join(const std::vector<std::string>& replies) {
    std::string text;
    for (const std::string& r : replies) text += r + "\n";
    return text;
  }
  int runToEnd() {
    runUntil(ZoltraneStep::End);
    writePictureIfChanged(display);
    return 0;
  }
  bool has(const std::string& text) const { return out.str().find(text) != std::string::npos; }
  std::size_t count(const std::string& text) const { return nav::count(out.str(), text); }
};

// Key, date 1992 March 15, position, 16 h 00 m 00 s GMT and the projection.
std::vector<std::string> upToChart(const std::string& latDeg, const std::string& latMin,
                                   const std::string& lonDeg, const std::string& projection) {
  return {"", "3", "15", "1992", latDeg, latMin, lonDeg, "0", "16", "0", "0", projection};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ZoltraneDialogue, HourBoundsAndYearDigits) {
  Driven d({"", "3", "15", "92", "19A2", " 1992 ", "40", "0", "-70", "0", "0", "25", "24", "0",
            "0"});
  d.runUntil(ZoltraneStep::DerivedValues);
  EXPECT_EQ(d.count("USE FOUR DIGITS FOR YEAR\n"), 2u);
  EXPECT_EQ(d.count("ENTER HOURS FROM 1 TO 24\n"), 2u);
  EXPECT_EQ(d.s.observation.year, 1992.0f);
  EXPECT_EQ(d.s.observation.hour, 24.0f);
  // Midnight entered as hour 24 counts a whole day after 0 h of the date.
  d.runUntil(ZoltraneStep::Projection);
  EXPECT_EQ(d.s.time.jd, 2448696.5);
  EXPECT_EQ(d.s.time.utHours, 24.0f);
}

TEST(ZoltraneDialogue, ProjectionRepliesThatNameNoChartAreAskedAgain) {
  Driven d(upToChart("40", "0", "-70", "45") + std::vector<std::string>{"12ABC", "N"});
  d.runUntil(ZoltraneStep::BodyKind);
  EXPECT_EQ(d.count("MAKE YOUR CHOICE? "), 3u);
  EXPECT_EQ(d.s.projection, 0.0f) << "a reply that is no number is the equatorial chart";
  EXPECT_EQ(d.s.projectionText, "N");
  // The equatorial list: POLARIS is on it.
  EXPECT_TRUE(d.s.visible.entries[57].listed);
}

TEST(ZoltraneDialogue, HemisphereMismatchIsExplainedAndAskedAgain) {
  struct Case {
    const char* latDeg;
    const char* latMin;
    const char* projection;
    bool ends;
  };
  const Case cases[] = {
      {"-10", "0", "90", true},
      {"40", "0", "-90", true},
      {"-10", "0", "0", false},
      {"0", "-30", "90", false},  // only the degrees field is tested
      {"0", "30", "-90", false},
  };
  for (const Case& c : cases) {
    // A polar chart of the other hemisphere once ended the program; now the
    // line explains it and the projection is asked again (0 follows).
    Driven d(upToChart(c.latDeg, c.latMin, "-70", c.projection) + std::vector<std::string>{"0"});
    d.runUntil(ZoltraneStep::BodyKind);
    EXPECT_EQ(d.has("MAKE YOUR CHOICE? " + std::string(c.projection) +
                    "\nLAT & POLAR PROJ NOT SAME NAME; CHOOSE ANOTHER PROJECTION\n" +
                    std::string(22, ' ') + "MAKE YOUR CHOICE? 0\n"),
              c.ends)
        << c.latDeg << c.projection;
    EXPECT_FALSE(d.has("RERUN"));
    if (c.ends) {
      EXPECT_EQ(d.step, ZoltraneStep::BodyKind);
      EXPECT_EQ(d.s.projection, 0.0f);
    } else {
      EXPECT_TRUE(std::filesystem::exists("STAR2000"));
      EXPECT_FALSE(std::filesystem::exists("ZOLTRANE.PNG")) << "written when input is awaited";
      EXPECT_THROW(d.runUntil(ZoltraneStep::Star), InputEnded);
      EXPECT_TRUE(std::filesystem::exists("ZOLTRANE.PNG")) << "written before the first question";
    }
  }
  // Latitude -0.5 on the north polar chart: the title shows it.
  Driven d(upToChart("0", "-30", "-70", "90"));
  d.runUntil(ZoltraneStep::BodyKind);
  EXPECT_EQ(d.s.observation.latitudeDeg, -0.5f);
  EXPECT_NE(rowText(d.display.screen.pages[0], 1).find("LAT=-.5 "), std::string::npos);
}

TEST(ZoltraneDialogue, StarNumbersRoundToTheNearestRecord) {
  Driven d(upToChart("40", "0", "-70", "0") +
           std::vector<std::string>{"S", "", "", "58.4", "0", "59", "57.6", "Y", "", "", "1.5",
                                    "N", "N", "Y"});
  EXPECT_EQ(d.runToEnd(), 0);
  EXPECT_EQ(d.count("INVALID STAR NUMBER\n"), 3u);
  EXPECT_TRUE(d.has("? 57.6\nPOLARIS        HC="));
  EXPECT_TRUE(d.has("? 1.5\nACHERNAR       NOT VISIBLE THIS CHART\n"));
  // The list is shown once per star asked for, not again after a refusal.
  EXPECT_EQ(d.count("THIS COMPLETES THE LIST"), 2u);
}

TEST(ZoltraneDialogue, PlanetNumbersMustBeWholeAndInRange) {
  Driven d(upToChart("40", "0", "-70", "0") +
           std::vector<std::string>{"P", "", "291.5", "", "290", "", "ABC", "", "292", "N", "Y"});
  EXPECT_EQ(d.runToEnd(), 0);
  EXPECT_EQ(d.count("INVALID PLANET NO.\n"), 3u);
  // The planet page comes again after every refusal.
  EXPECT_EQ(d.count("PLANET NUMBERS\n"), 4u);
  EXPECT_TRUE(d.has("? 292\nMARS           "));
}

TEST(ZoltraneDialogue, SecondSessionDrawsOnlyItsOwnChartAndList) {
  Driven d(upToChart("40", "0", "-70", "90") +
           std::vector<std::string>{"S", "", "56", "N", "N", "N"} +
           std::vector<std::string>{"", "3", "15", "1992", "40", "0", "-70", "0", "16", "0", "0",
                                    "0"});
  const ChartPage& chart = d.display.screen.pages[0];
  auto bodyCirclePixels = [&] {
    int n = 0;
    for (unsigned char p : chart.pixels) n += p == kLightBlue;
    return n;
  };
  d.runUntil(ZoltraneStep::EndOfSession);
  EXPECT_GT(bodyCirclePixels(), 0) << "VEGA's circle";
  // Mended: POLARIS, drawn at the pole, was once left off the north polar list.
  EXPECT_TRUE(d.s.visible.entries[57].listed) << "POLARIS on the north polar list";
  // The new session's data entry is written on the chart page's text layer.
  d.runUntil(ZoltraneStep::DerivedValues);
  EXPECT_EQ(d.display.screen.shown, 0);
  bool onPage = false;
  for (int r = 1; r <= kTextRows; ++r) onPage = onPage || rowText(chart, r).find("GMT SECONDS") == 0;
  EXPECT_TRUE(onPage);
  EXPECT_EQ(bodyCirclePixels(), 0) << "the chart page was cleared";
  d.runUntil(ZoltraneStep::BodyKind);
  // The new chart with its own list alone.
  EXPECT_EQ(bodyCirclePixels(), 0);
  EXPECT_TRUE(d.s.visible.entries[57].listed) << "POLARIS on the equatorial chart";
  int listed = 0;
  for (const VisibleStar& v : d.s.visible.entries) listed += v.listed;
  // 19 since the SHA difference is taken the short way round across the seam
  // (it was 16 while the seam was wrapped only past 300 deg).
  EXPECT_EQ(listed, 19);
  EXPECT_TRUE(d.has("\fYOU MUST INPUT: DATE, LATITUDE, LONGITUDE, AND GMT TIME.\n"));
  EXPECT_EQ(d.count("ZOLTRANE WILL DISPLAY"), 1u) << "the banner is not shown again";
}

TEST(ZoltraneDialogue, WholeProgramOnStreams) {
  const std::string replies =
      Driven::join(upToChart("40", "0", "-70", "90") +
                   std::vector<std::string>{"P", "", "293", "N", "Y"});
  InTempDir dir;
  std::istringstream in(replies);
  std::ostringstream out;
  Console console(in, out);
  EXPECT_EQ(zoltraneSession(console), 0);
  EXPECT_NE(out.str().find("JUPITER        NOT VISIBLE THIS CHART\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("ZOLTRANE.PNG"));
  // Input that ends while a question waits.
  std::istringstream cut(Driven::join(upToChart("40", "0", "-70", "90")));
  std::ostringstream out2;
  Console console2(cut, out2);
  EXPECT_THROW(zoltraneSession(console2), InputEnded);
}

}  // namespace
}  // namespace nav
