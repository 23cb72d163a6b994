// PLANNER's sight-planner picture, read from the pixels of the PLANNER.PNG a
// session writes: each listed body where its Hc and Zn put it in the radar
// projection (zenith at the centre, horizon 340 px out, north up, azimuth
// clockwise), the navigational stars named, the best sights ringed and
// printed; and the runs that write no picture.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "file_size_limit.h"
#include "kestrilon.h"
#include "numbers.h"
#include "picture_pixels.h"
#include "planner_session.h"
#include "scratch_directory.h"
#include "screen.h"
#include "sight_plan.h"
#include "sky_picture.h"
#include "star_file.h"
#include "time_quantities.h"

using namespace nav;
namespace fs = std::filesystem;

namespace {

const std::string kStart = "Y\n";
const std::string kDay = "3\n15\n1992\n40\n0\n-70\n0\n0\n0\n";  // 1992 March 15, 40 N 70 W, 0 h
const std::string kEnd = "N\nY\n";                              // no other date; sure

// The stated projection, written out on its own: radius 340 px times the
// zenith distance over 90 deg from the centre (400, 400), north up, east right.
void projected(double hcDeg, double znDeg, double& x, double& y) {
  const double r = 340.0 * (90.0 - hcDeg) / 90.0, z = znDeg * M_PI / 180.0;
  x = 400.0 + r * std::sin(z);
  y = 400.0 - r * std::cos(z);
}

int runPlanner(const std::string& replies, std::string& out) {
  Screen screen(replies);
  const int status = plannerSession(screen.console);
  out = screen.text();
  return status;
}

struct PrintedLine {
  std::string name;
  int degrees, minutes, znDeg;
};

std::vector<PrintedLine> printedLines(const std::string& out) {
  std::vector<PrintedLine> lines;
  const std::regex line(R"((?:^|\n)\f?(.{15})HC= *(\d+) *DEG *(\d+) *MIN *ZN= *(\d+) *DEG)");
  for (std::sregex_iterator m(out.begin(), out.end(), line), end; m != end; ++m)
    lines.push_back({(*m)[1], std::stoi((*m)[2]), std::stoi((*m)[3]), std::stoi((*m)[4])});
  return lines;
}

}  // namespace

TEST(SkyPicture, MorningTwilightOfTheWorkedDay) {
  const ScratchDirectory scratch(true);
  std::string out;
  ASSERT_EQ(runPlanner(kStart + "1\n" + kDay + "Y\nK\nN\n" + kEnd, out), 0) << out;
  // The best sights, one line each after the list; a navigator's choice:
  // Altair (ESE, 44 deg), Spica (WSW, 16 deg), Polaris (N, 39 deg), 118 to
  // 121 deg apart.
  EXPECT_NE(out.find("SATURN         HC= 11 DEG  34 MIN  ZN= 124  DEG\n"
                     "BEST 3 FOR A FIX: ALTAIR, SPICA, POLARIS\n"
                     "BEST 4 FOR A FIX: ANTARES, DENEBOLA, ENIF, POLARIS\n"
                     "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT EVENING TWILIGHT,Y/N?"),
            std::string::npos)
      << out;

  const Pixels p = decodePng(fileBytes("PLANNER.PNG"));
  ASSERT_EQ(p.width, kSkyWidth);
  ASSERT_EQ(p.height, kSkyHeight);
  const std::vector<unsigned char> svg = fileBytes("PLANNER.SVG");
  EXPECT_NE(std::string(svg.begin(), svg.end()).find("<svg"), std::string::npos);

  // The list's time, from its header.
  std::smatch header;
  ASSERT_TRUE(std::regex_search(out, header, std::regex(R"(FOR GMT= ([0-9.]+) HRS)")));
  const float ut = std::stof(header[1]);
  const TimeQuantities t = timeQuantitiesAt(CalendarInstant{3, 15, 1992, ut, 0, 0});

  const std::vector<PrintedLine> lines = printedLines(out);
  int stars = 0;
  double worst = 0;
  for (const PrintedLine& printed : lines) {
    int number = 0;
    for (int n = 1; n <= kNavigationalStarCount; ++n)
      if (starRecordFromRow(kStarCatalogue[n - 1]).name == printed.name) number = n;
    if (number == 0) continue;
    ++stars;
    // The star's Hc and Zn unrounded, agreeing with what the list shows.
    const ListLine line = starListLine(starRecordFromRow(kStarCatalogue[number - 1]), t, 40, -70);
    ASSERT_EQ(static_cast<int>(line.hcDeg), printed.degrees) << printed.name;
    ASSERT_LE(std::fabs(line.znDeg - printed.znDeg), 0.5f) << printed.name;
    double x = 0, y = 0, cx = 0, cy = 0;
    projected(line.hcDeg, line.znDeg, x, y);
    ASSERT_TRUE(markCentre(p, x, y, 9, rgbOf(kSkyStarColour), 0, cx, cy))
        << printed.name << " has no mark near " << x << ", " << y;
    const double off = std::hypot(cx - x, cy - y);
    worst = std::max(worst, off);
    EXPECT_LE(off, 3.0) << printed.name;
    // Its name near it: beside the mark on any side, or led out a little
    // way when the spots beside it are taken, the Hc and Zn after it.
    const Rgb label = rgbOf(kSkyLabelColour);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const int named = countColour(p, ix - 130, iy - 50, ix + 130, iy + 50, label, 40);
    EXPECT_GT(named, 5) << printed.name << " is not named";
  }
  EXPECT_EQ(stars, 26);
  std::cout << "largest distance of a star's mark from its point: " << worst << " px\n";

  // The planets' marks, and the rings round the best three only.
  for (const PrintedLine& printed : lines) {
    if (printed.name.rfind("VENUS", 0) != 0 && printed.name.rfind("MARS", 0) != 0 &&
        printed.name.rfind("SATURN", 0) != 0)
      continue;
    double x = 0, y = 0, cx = 0, cy = 0;
    projected(printed.degrees + printed.minutes / 60.0, printed.znDeg, x, y);
    EXPECT_TRUE(markCentre(p, x, y, 9, rgbOf(kSkyPlanetColour), 30, cx, cy)) << printed.name;
  }
  const auto ringed = [&](const char* name) {
    for (const PrintedLine& printed : lines) {
      if (printed.name.rfind(name, 0) != 0) continue;
      double x = 0, y = 0;
      projected(printed.degrees + printed.minutes / 60.0, printed.znDeg, x, y);
      const int ix = static_cast<int>(x), iy = static_cast<int>(y);
      return countColour(p, ix - 14, iy - 14, ix + 14, iy + 14, rgbOf(kSkyBestThreeColour), 30) > 20;
    }
    return false;
  };
  for (const char* name : {"ALTAIR", "SPICA", "POLARIS"}) EXPECT_TRUE(ringed(name)) << name;
  for (const char* name : {"VEGA", "ARCTURUS", "DENEB", "ANTARES"}) EXPECT_FALSE(ringed(name)) << name;
}

TEST(SkyPicture, OnlyTheListsOfTheDayAndOfATimeDrawOne) {
  struct Case {
    const char* what;
    std::string replies;
    bool picture;
  };
  const Case cases[] = {
      {"the Sun without a list", kStart + "1\n" + kDay + "N\nN\n" + kEnd, false},
      {"the Moon", kStart + "2\n" + kDay + kEnd, false},
      {"KESTRILON to its match",
       kStart + "4\n3\n15\n1992\n40\n0\n-70\n0\n0\n0\nY\n33\n36\n0\n0\n175\nK\nK\nK\n" + kEnd, false},
      {"a specific time", kStart + "3\n" + kDay + "K\nK\n" + kEnd, true},
      {"the sunset list alone", kStart + "1\n" + kDay + "N\nY\nK\nK\n" + kEnd, true},
  };
  for (const Case& c : cases) {
    const ScratchDirectory scratch(true);
    std::string out;
    EXPECT_EQ(runPlanner(c.replies, out), 0) << c.what << "\n" << out;
    EXPECT_EQ(fs::exists("PLANNER.PNG"), c.picture) << c.what;
    EXPECT_EQ(fs::exists("PLANNER.SVG"), c.picture) << c.what;
    EXPECT_EQ(out.find("BEST 3 FOR A FIX:") != std::string::npos, c.picture) << c.what;
  }
}

TEST(SkyPicture, ALinkAtTheNameIsReplacedNotFollowed) {
  const ScratchDirectory scratch(true);
  { std::ofstream("victim") << "keep"; }
  fs::create_symlink("victim", "PLANNER.PNG");
  fs::create_symlink("nowhere", "PLANNER.SVG");
  std::string out;
  ASSERT_EQ(runPlanner(kStart + "3\n" + kDay + "K\nK\n" + kEnd, out), 0);
  EXPECT_EQ(fs::file_size("victim"), 4u);
  EXPECT_FALSE(fs::exists("nowhere"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("PLANNER.PNG")));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("PLANNER.SVG")));
  // A folder in the way: the picture is not written, the dialogue goes on.
  const ScratchDirectory other(true);
  fs::create_directory("PLANNER.PNG");
  ASSERT_EQ(runPlanner(kStart + "3\n" + kDay + "K\nK\n" + kEnd, out), 0);
  EXPECT_NE(out.find("BEST 3 FOR A FIX:"), std::string::npos);
  EXPECT_TRUE(fs::is_directory("PLANNER.PNG"));
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2)
      << "only STAR2000 and the folder: no temporary file is left";
}

// A picture that cannot be written (the disk full) takes the pictures of an
// earlier list away, so that no viewer goes on showing another sky; the
// dialogue goes on, and stderr says why.
TEST(SkyPicture, APictureThatCannotBeWrittenTakesTheEarlierOnesAway) {
  const ScratchDirectory scratch(true);
  { std::ofstream("PLANNER.PNG") << "an earlier sky"; }
  { std::ofstream("PLANNER.SVG") << "an earlier sky"; }
  std::string out;
  testing::internal::CaptureStderr();
  {
    const FileSizeLimit full(40000);  // room for STAR2000, not for the picture
    ASSERT_EQ(runPlanner(kStart + "3\n" + kDay + "K\nK\n" + kEnd, out), 0);
  }
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("BEST 3 FOR A FIX:"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists("PLANNER.PNG"));
  EXPECT_FALSE(fs::exists("PLANNER.SVG"));
  EXPECT_EQ(errors, "PLANNER: cannot write PLANNER.PNG: " + std::string(std::strerror(EFBIG)) +
                        "; the earlier picture is removed\n");
}

TEST(SkyPicture, NoThreeQualifyIsSaid) {
  SkyView sky;
  sky.title = "SPECIFIC TIME";
  sky.bodies = {{"VEGA", SkyBodyKind::Star, true, 70, 10, 0.03f},
                {"MARS", SkyBodyKind::Planet, false, 20, 100, 0.7f}};
  Screen screen;
  printBestSights(screen.console, sky);
  EXPECT_EQ(screen.text(), "BEST 3 FOR A FIX: NONE 15 TO 65 DEG HIGH\n"
                           "BEST 4 FOR A FIX: NONE 15 TO 65 DEG HIGH\n");
  // The picture still draws every body.
  const Pixels p = decodePng(pngBytes(drawSky(sky)));
  double x = 0, y = 0, cx = 0, cy = 0;
  projected(70, 10, x, y);
  EXPECT_TRUE(markCentre(p, x, y, 9, rgbOf(kSkyStarColour), 0, cx, cy));
}

TEST(SkyPicture, CaptionGivesTheDateTheListTimeFallsOn) {
  struct Case {
    float month, day, year, utHours, lat, lon;
    const char* caption;
  };
  const Case cases[] = {
      {3, 15, 1992, 10.40118f, 40, -70,
       "SPECIFIC TIME   15 MARCH 1992   GMT 10:24   40\u00b000.0'N  070\u00b000.0'W"},
      {3, 15, 1992, 24, -33.5f, 151.25f,
       "SPECIFIC TIME   16 MARCH 1992   GMT 00:00   33\u00b030.0'S  151\u00b015.0'E"},
      {3, 1, 1992, -0.5f, 0, 0, "SPECIFIC TIME   29 FEBRUARY 1992   GMT 23:30   00\u00b000.0'N  000\u00b000.0'E"},
      {12, 31, 1999, 25.25f, 10.999999f, -0.01f,
       "SPECIFIC TIME   1 JANUARY 2000   GMT 01:15   11\u00b000.0'N  000\u00b000.6'W"},
  };
  for (const Case& c : cases) {
    SkyView sky;
    sky.title = "SPECIFIC TIME";
    sky.month = c.month;
    sky.day = c.day;
    sky.year = c.year;
    sky.utHours = c.utHours;
    sky.latitudeDeg = c.lat;
    sky.longitudeDeg = c.lon;
    EXPECT_EQ(skyCaption(sky), c.caption);
  }
}
