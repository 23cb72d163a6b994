// ZOLTRANE.SVG, the chart drawn for reading: each navigational star where the
// chart puts it and named, clear of the other names and marks; a few stars
// where a precise ephemeris puts them; the chosen body ringed with its Hc and
// Zn; written by the session beside the screen's picture, on white paper.
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "chart_reading.h"
#include "text_format.h"
#include "picture_pixels.h"
#include "zoltrane_support.h"

using namespace nav;

namespace {

const ReadingStar* starNamed(const ChartReading& r, const std::string& name) {
  for (const ReadingStar& star : r.stars)
    if (star.name == name) return &star;
  return nullptr;
}

ReadingLabels labelsOf(const ChartReading& r) {
  ReadingLabels labels;
  const Drawing d{kReadingWidth, kReadingHeight, [&](Canvas& c) { labels = readingLabels(c, r); }};
  pngBytes(d);
  return labels;
}

}  // namespace

TEST(ChartReading, EachNavigationalStarWhereTheChartPutsItAndNamed) {
  for (float projection : {90.0f, 0.0f, -90.0f}) {
    ChartSession s = projection < 0 ? southExample() : projection > 0 ? northExample() : equatorialExample();
    InTempDir dir;
    ScreenRig rig("", "");
    drawChart(rig.display, s);
    const ChartReading r = chartReadingOf(s, nullptr);
    int shown = 0;
    for (int n = 1; n <= kNavigationalStarCount; ++n) {
      const StarOfDate star = starOfDate(n, s);
      const ChartPoint p = projectToChart(star.shaDeg, star.dec, s);
      if (p.wrongHemisphere || p.beyondRange || p.noPoint) continue;
      const std::string name =
          trimSpaces(starRecordFromRow(catalogueRow(kZoltraneStars, n)).name);
      const ReadingStar* drawn = starNamed(r, name);
      ASSERT_NE(drawn, nullptr) << name;
      EXPECT_TRUE(drawn->navigational) << name;
      EXPECT_LE(std::hypot(drawn->x - p.x, drawn->y - p.y), 1.0) << name;
      ++shown;
    }
    EXPECT_GT(shown, 15) << s.projection;
    // The names: none over another or over a mark, none off the chart, and
    // hardly any left out.
    const ReadingLabels labels = labelsOf(r);
    int placed = 0;
    for (std::size_t i = 0; i < labels.placed.size(); ++i) {
      const PlacedLabel& a = labels.placed[i];
      if (!a.placed) continue;
      ++placed;
      EXPECT_TRUE(a.box.left >= labels.frame.left && a.box.right <= labels.frame.right &&
                  a.box.top >= labels.frame.top && a.box.bottom <= labels.frame.bottom)
          << labels.names[i];
      for (std::size_t j = i + 1; j < labels.placed.size(); ++j) {
        const LabelBox& b = labels.placed[j].box;
        if (labels.placed[j].placed) {
          EXPECT_FALSE(a.box.left < b.right && b.left < a.box.right && a.box.top < b.bottom &&
                       b.top < a.box.bottom)
              << labels.names[i] << " over " << labels.names[j];
        }
      }
      for (const LabelObstacles::Disc& m : labels.marks) {
        const double dx = std::max({a.box.left - m.x, 0.0, m.x - a.box.right});
        const double dy = std::max({a.box.top - m.y, 0.0, m.y - a.box.bottom});
        EXPECT_GE(std::hypot(dx, dy), m.r) << labels.names[i] << " over a mark";
      }
    }
    EXPECT_GE(placed * 10, static_cast<int>(labels.placed.size()) * 9) << s.projection;
  }
}

TEST(ChartReading, StarsWhereAPreciseEphemerisPutsThem) {
  // SHA and declination of the date from PyEphem (apparent places, 1992
  // March 15 16 h GMT), through the chart's projection.
  struct Case {
    const char* name;
    float shaDeg, decDeg;
  };
  const Case cases[] = {{"VEGA", 80.830f, 38.771f},   {"ARCTURUS", 146.165f, 19.218f},
                        {"CAPELLA", 280.966f, 45.994f}, {"DUBHE", 194.170f, 61.791f},
                        {"ALKAID", 153.181f, 49.346f}};
  ChartSession s = northExample();
  InTempDir dir;
  ScreenRig rig("", "");
  drawChart(rig.display, s);
  const ChartReading r = chartReadingOf(s, nullptr);
  for (const Case& c : cases) {
    const ChartPoint p = projectToChart(c.shaDeg, c.decDeg, s);
    const ReadingStar* drawn = starNamed(r, c.name);
    ASSERT_NE(drawn, nullptr) << c.name;
    EXPECT_LE(std::hypot(drawn->x - p.x, drawn->y - p.y), 1.0) << c.name;
  }
}

TEST(ChartReading, TheSessionWritesItWithTheChosenBodyRinged) {
  InTempDir dir;
  ChartSession s = northExample();
  ScreenRig rig("", "ZOLTRANE.PNG");
  drawChart(rig.display, s);
  // The first star the visible-star list holds (up on this chart).
  int listed = 1;
  while (!s.visible.entries[static_cast<std::size_t>(listed - 1)].listed) ++listed;
  const ChartBody chosen = starBody(s, listed);
  writeChartReading(s, &chosen, nullptr);
  std::ifstream in("ZOLTRANE.SVG", std::ios::binary);
  const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  const ChartReading r = chartReadingOf(s, &chosen);
  ASSERT_TRUE(r.chosen.shown);
  EXPECT_EQ(r.chosen.name, trimSpaces(chosen.name));
  // The chosen body's label first, with its Hc and Zn; the horizon and the
  // meridian drawn.
  const ReadingLabels labels = labelsOf(r);
  ASSERT_FALSE(labels.names.empty());
  EXPECT_EQ(labels.names[0].rfind(trimSpaces(chosen.name) + "  HC ", 0), 0u) << labels.names[0];
  EXPECT_FALSE(r.horizon.empty());
  EXPECT_FALSE(r.meridian.empty());
  // White paper, dark ink.
  const Pixels p = decodePng(pngBytes(drawChartReading(r), DrawingStyle::Print));
  EXPECT_TRUE(isColour(p, 1, 1, Rgb{255, 255, 255}, 0));
  EXPECT_TRUE(isColour(p, 638, 408, Rgb{255, 255, 255}, 0));
}

TEST(ChartReading, ASessionLeavesItBesideThePictureAndOnlyWhenItWritesPictures) {
  // The north polar chart of 1992 March 15, Vega and Sirius asked for, then
  // Venus: the file shows the chart as it stood at the end.
  const std::string replies =
      "\n3\n15\n1992\n40\n0\n-70\n0\n16\n0\n0\n90\nS\n\n56\nY\n\n53\nN\nY\n\n291\nN\nY\n";
  {
    InTempDir dir;
    ScreenRig rig(replies, "ZOLTRANE.PNG");
    EXPECT_EQ(runZoltraneSession(rig.display), 0);
    std::ifstream in("ZOLTRANE.SVG", std::ios::binary);
    const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists("ZOLTRANE.PNG"));
  }
  {
    InTempDir dir;
    ScreenRig rig(replies, "");
    EXPECT_EQ(runZoltraneSession(rig.display), 0);
    EXPECT_FALSE(std::filesystem::exists("ZOLTRANE.SVG"));
  }
}
