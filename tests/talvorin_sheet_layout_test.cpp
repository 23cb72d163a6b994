// TALVORIN's plotting sheet read from the drawing's own geometry: no label
// lies over another, a mark or a line, and none leaves the plot (the same
// check catches labels placed without care); the intercepts on the plot in
// whole miles as the console prints them; the sight of each slot in the
// table, with the session's own figures.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fix.h"
#include "plotting_sheet.h"
#include "screen.h"
#include "talvorin_session.h"
#include "talvorin_session_record.h"

using namespace nav;

namespace {

struct Fix {
  const char* what;
  LineOfPosition lines[3];
};

const Fix kFixes[] = {
    {"the worked three-star fix (13 by the fix, DUBHE's line by its label)",
     {{-2.1f / 60, 38.0f, "DUBHE          "}, {-10.6f / 60, 277.0f, "HAMAL          "},
      {10.3f / 60, 160.0f, "PROCYON        "}}},
    {"small intercepts, the crossings by the assumed position",
     {{0.4f / 60, 10.0f, "VEGA           "}, {-0.3f / 60, 125.0f, "DUBHE          "},
      {0.2f / 60, 250.0f, "ALTAIR         "}}},
    {"long intercepts, lines at shallow angles",
     {{24.0f / 60, 80.0f, "ARCTURUS       "}, {-18.0f / 60, 100.0f, "SPICA          "},
      {5.0f / 60, 200.0f, "ANTARES        "}}},
    {"three bodies nearly abeam",
     {{3.0f / 60, 88.0f, "SUN            "}, {-4.0f / 60, 272.0f, "MOON           "},
      {1.0f / 60, 178.0f, "VENUS          "}}},
    {"lines all round the assumed position, the fix on it",
     {{6.0f / 60, 0.0f, "POLARIS        "}, {6.0f / 60, 120.0f, "CAPELLA        "},
      {6.0f / 60, 240.0f, "RIGEL          "}}},
};

FixSheet sheetOf(const Fix& f) {
  FixState state;
  for (int k = 0; k < 3; ++k) state.slots[static_cast<std::size_t>(k)] = f.lines[k];
  state.pairs[kPair12] = crossLines(state.slots[0], state.slots[1]).result;
  state.pairs[kPair13] = crossLines(state.slots[0], state.slots[2]).result;
  state.pairs[kPair23] = crossLines(state.slots[1], state.slots[2]).result;
  float lat = 0, lon = 0;
  fixPosition(state, 40, -70, lat, lon);
  return fixSheetOf(state, 40, -70, true, lat, lon);
}

SheetLayout layoutOf(const FixSheet& sheet, LabelPlacing placing) {
  SheetLayout layout;
  const Drawing d{kSheetWidth, kSheetHeight, [&](Canvas& c) { layout = sheetLayout(c, sheet, placing); }};
  pngBytes(d);
  return layout;
}

// The checks, written apart from the placing code.
bool rectanglesMeet(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The segment clipped to the box grown by its half width (Liang and Barsky): true
// when anything of it is left.
bool segmentMeets(const LabelBox& b, const LabelObstacles::Segment& s) {
  const double left = b.left - s.halfWidth, right = b.right + s.halfWidth;
  const double top = b.top - s.halfWidth, bottom = b.bottom + s.halfWidth;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x1 - left, right - s.x1, s.y1 - top, bottom - s.y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  return t0 < t1;
}

std::vector<std::string> faults(const SheetLayout& l) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < l.labels.size(); ++i) {
    const PlacedLabel& a = l.labels[i].where;
    const std::string name = "\"" + l.labels[i].text + "\"";
    if (!a.placed) {
      found.push_back(name + " is left out");
      continue;
    }
    const LabelBox& box = a.box;
    if (box.left < l.frame.left || box.right > l.frame.right || box.top < l.frame.top ||
        box.bottom > l.frame.bottom)
      found.push_back(name + " leaves the plot");
    for (std::size_t j = i + 1; j < l.labels.size(); ++j)
      if (l.labels[j].where.placed && rectanglesMeet(box, l.labels[j].where.box))
        found.push_back(name + " lies over \"" + l.labels[j].text + "\"");
    for (const LabelObstacles::Disc& m : l.marks) {
      const double dx = std::max({box.left - m.x, 0.0, m.x - box.right});
      const double dy = std::max({box.top - m.y, 0.0, m.y - box.bottom});
      if (std::hypot(dx, dy) < m.r) found.push_back(name + " lies over a mark");
    }
    for (const LabelObstacles::Segment& s : l.lines)
      if (segmentMeets(box, s)) found.push_back(name + " lies over a line");
  }
  return found;
}

}  // namespace

TEST(SheetLayout, NoLabelLiesOverAnotherLabelAMarkOrALine) {
  for (const Fix& f : kFixes) {
    const std::vector<std::string> found = faults(layoutOf(sheetOf(f), LabelPlacing::Clear));
    std::string all;
    for (const std::string& s : found) all += s + "\n";
    EXPECT_TRUE(found.empty()) << f.what << ":\n" << all;
  }
}

TEST(SheetLayout, TheCheckFindsLabelsPlacedWithoutCare) {
  std::size_t found = 0;
  for (const Fix& f : kFixes) found += faults(layoutOf(sheetOf(f), LabelPlacing::Naive)).size();
  EXPECT_GT(found, 5u);
}

TEST(SheetLayout, InterceptsOnThePlotInWholeMilesAsTheConsolePrintsThem) {
  // The console rounds the miles half to even: 2.5 -> 2, 3.5 -> 4, 10.6 -> 11.
  struct Case {
    float miles;
    float shown;
  };
  for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-10.6f, 11}, Case{0.4f, 0}})
    EXPECT_EQ(interceptMilesShown(c.miles / 60.0f), c.shown) << c.miles;
  const SheetLayout layout = layoutOf(sheetOf(kFixes[0]), LabelPlacing::Clear);
  std::vector<std::string> texts;
  for (const SheetLabel& l : layout.labels) texts.push_back(l.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "#2 HAMAL  ZN 277\u00b0  11 NMI AWAY"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "#3 PROCYON  ZN 160\u00b0  10 NMI TOWARD"), texts.end());
}

TEST(SheetLayout, EachSlotKeepsTheSightThatGaveItsLine) {
  // Three stars of 15 March 1992, from 40 N 70 W at 0 h: the session notes
  // each sight in the slot it is designated to, with its GMT, Hs and Ho.
  const std::string data = "3\n15\n1992\n40\n0\n-70\n0\n0\n0\n0\n";
  const std::string replies = "Y\n" + data + "3\n26\nY\nN\n47\n0\n0\n9\nN\n0\n\nP\nF\nY\n0\n0\n0\n" +
                              "3\n34\nY\n28\n45\n0\n\nS\nY\n0\n0\n0\n3\n45\nY\n53\n52\n0\n\nT\n";
  Screen screen(replies + "33\nQ\nY\n");
  TalvorinSession s;
  TalvorinStep step = TalvorinStep::Banner;
  while (step != TalvorinStep::End) step = runTalvorinStep(screen.console, s, step);
  const char* names[3] = {"DUBHE", "HAMAL", "PROCYON"};
  const float hs[3] = {47.0f, 28.75f, 53.0f + 52.0f / 60};
  for (std::size_t k = 0; k < 3; ++k) {
    const SheetSight& sight = s.sheetSights[k];
    ASSERT_TRUE(sight.known) << k;
    EXPECT_EQ(sight.name.rfind(names[k], 0), 0u) << sight.name;
    EXPECT_NEAR(sight.hsDeg, hs[k], 1e-4) << names[k];
    EXPECT_EQ(sight.utHours, 0.0f);
    EXPECT_EQ(sight.month, 3);
    EXPECT_EQ(sight.day, 15);
    EXPECT_EQ(sight.year, 1992);
    // Ho - Hc is the slot's intercept.
    EXPECT_NEAR(sight.hoDeg - sight.hcDeg, s.series.fix.slots[k].interceptDeg, 1e-5) << names[k];
  }
  const FixSheet sheet = fixSheetOf(s.series.fix, 40, -70, false, 0, 0, s.sheetSights);
  for (const SheetLine& l : sheet.lines) EXPECT_TRUE(l.sight.known) << l.name;
}
