// PLANNER's sky read from the drawing's own geometry and from its pixels:
// on crowded skies at several latitudes no name lies over another name, a
// mark, a ring or the rim, and none leaves the picture (and the same check
// catches names placed without care); the Moon drawn lit as much as it is,
// on the side of the Sun; the print style on white paper with the same
// geometry as the screen's.
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue.h"
#include "kestrilon.h"
#include "moon_phase.h"
#include "picture_pixels.h"
#include "planner_session.h"
#include "planner_session_record.h"
#include "sight_plan.h"
#include "sky_picture.h"
#include "star_file.h"
#include "time_quantities.h"

using namespace nav;

namespace {

struct Sky {
  const char* what;
  float month, day, year, utHours, latDeg, lonDeg;
};

// Crowded skies: the cases a navigator found unreadable, and others.
const Sky kCrowded[] = {
    {"68 S on 21 June 2024 (Hadar by Rigil Kentaurus)", 6, 21, 2024, 20.0f, -68, 0},
    {"41 30 N at sunset (Rasalhague, Alphecca, Eltanin, Vega)", 6, 21, 2024, 0.6f, 41.5f, -70},
    {"70 N on 21 December (Mirfak high, Hamal on the rim)", 12, 21, 2024, 1.0f, 70, 20},
    {"the worked morning list (Mars by Menkar)", 3, 15, 1992, 10.40118f, 40, -70},
    {"35 S under the full Moon of 21 June 2024", 6, 21, 2024, 22.0f, -35, 150},
    {"the equator at nightfall", 1, 1, 2000, 18.5f, 0, 0},
};

// The sky of a list at that instant: the navigational stars, the planets and
// the Moon above the horizon, as the planner builds it.
SkyView skyAt(const Sky& k) {
  PlannerSession s;
  s.choice = "3";
  s.observation = observationAt(CalendarInstant{k.month, k.day, k.year, k.utHours, 0, 0}, k.latDeg, 0,
                                k.lonDeg, 0);
  s.savedDay = k.day;
  s.time = computeTimeQuantities(s.observation);
  const float lat = s.observation.latitudeDeg, lon = s.observation.longitudeDeg;
  std::vector<ListedBody> listed;
  for (int n = 1; n <= kNavigationalStarCount; ++n) {
    const ListLine line = starListLine(starRecordFromRow(kStarCatalogue[n - 1]), s.time, lat, lon);
    if (isListed(line)) listed.push_back({n, line});
  }
  for (Planet p : kPlanets) {
    const ListLine line = planetListLine(p, s.time, lat, lon);
    if (isListed(line)) listed.push_back({bodyNumber(p), line});
  }
  const ListLine moon = moonListLine(s.time, lat, lon);
  if (isListed(moon)) listed.push_back({0, moon});
  return skyViewOf(s, listed);
}

// The layout the drawing places, measured on a real canvas.
SkyLayout layoutOf(const SkyView& sky, LabelPlacing placing) {
  SkyLayout layout;
  const Drawing d{kSkyWidth, kSkyHeight, [&](Canvas& c) { layout = skyLayout(c, sky, placing); }};
  pngBytes(d);
  return layout;
}

// The checks, written apart from the placing code.
bool rectanglesMeet(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double distanceToRectangle(const LabelBox& b, double x, double y) {
  const double dx = std::max({b.left - x, 0.0, x - b.right});
  const double dy = std::max({b.top - y, 0.0, y - b.bottom});
  return std::hypot(dx, dy);
}

bool segmentMeetsRectangle(const LabelBox& b, double x1, double y1, double x2, double y2) {
  for (int i = 0; i <= 100; ++i) {
    const double t = i / 100.0;
    const double x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
    if (x > b.left && x < b.right && y > b.top && y < b.bottom) return true;
  }
  return false;
}

// What is wrong with the names of a layout, one line each.
std::vector<std::string> faults(const SkyLayout& l) {
  std::vector<std::string> found;
  const auto name = [&](std::size_t k) { return "\"" + l.labels[k].forms[static_cast<std::size_t>(l.labels[k].where.form)].text + "\""; };
  for (std::size_t i = 0; i < l.labels.size(); ++i) {
    const PlacedLabel& a = l.labels[i].where;
    if (!a.placed) continue;
    const LabelBox& box = a.box;
    if (box.left < l.frame.left || box.right > l.frame.right || box.top < l.frame.top ||
        box.bottom > l.frame.bottom)
      found.push_back(name(i) + " leaves the picture");
    for (std::size_t j = i + 1; j < l.labels.size(); ++j)
      if (l.labels[j].where.placed && rectanglesMeet(box, l.labels[j].where.box))
        found.push_back(name(i) + " lies over " + name(j));
    for (const LabelObstacles::Disc& m : l.marks)
      if (distanceToRectangle(box, m.x, m.y) < m.r) found.push_back(name(i) + " lies over a mark");
    for (const LabelObstacles::Ring& r : l.fixed.rings) {
      const double nearest = distanceToRectangle(box, r.x, r.y);
      const double farthest = std::hypot(std::max(std::fabs(box.left - r.x), std::fabs(box.right - r.x)),
                                         std::max(std::fabs(box.top - r.y), std::fabs(box.bottom - r.y)));
      if (nearest < r.r + r.halfWidth && farthest > r.r - r.halfWidth) found.push_back(name(i) + " crosses the rim");
    }
    for (const LabelBox& t : l.fixed.boxes)
      if (rectanglesMeet(box, t)) found.push_back(name(i) + " lies over the scale");
    if (a.leader)
      for (std::size_t j = 0; j < l.labels.size(); ++j)
        if (j != i && l.labels[j].where.placed &&
            segmentMeetsRectangle(l.labels[j].where.box, a.leaderX1, a.leaderY1, a.leaderX2, a.leaderY2))
          found.push_back("the leader of " + name(i) + " crosses " + name(j));
  }
  return found;
}

}  // namespace

TEST(SkyLayout, NoNameLiesOverAnotherNameAMarkOrTheRimOnCrowdedSkies) {
  for (const Sky& k : kCrowded) {
    const SkyView sky = skyAt(k);
    const SkyLayout layout = layoutOf(sky, LabelPlacing::Clear);
    const std::vector<std::string> found = faults(layout);
    std::string all;
    for (const std::string& f : found) all += f + "\n";
    EXPECT_TRUE(found.empty()) << k.what << ":\n" << all;
    // Every body of a fix keeps its name, each circle its altitude; hardly any name is left out, and
    // most keep their Hc and Zn.
    int placed = 0, full = 0;
    for (const SkyLabel& l : layout.labels) {
      placed += l.where.placed;
      full += l.where.placed && l.where.form == 0;
      const bool best = l.body >= 0 && (std::count(sky.best.three.begin(), sky.best.three.end(), l.body) ||
                                        std::count(sky.best.four.begin(), sky.best.four.end(), l.body));
      if (best || l.body == kSkyScaleLabel) {
        EXPECT_TRUE(l.where.placed) << k.what << ": " << l.name;
      }
    }
    EXPECT_GE(layout.labels.size(), 15u) << k.what;
    EXPECT_GE(placed, static_cast<int>(layout.labels.size()) - 1) << k.what;
    EXPECT_GE(full * 10, placed * 8) << k.what;
  }
}

TEST(SkyLayout, TheCheckFindsNamesPlacedWithoutCare) {
  // Names always set to the right of their marks, as the picture used to:
  // the same check finds them over one another or over marks.
  std::size_t found = 0;
  for (const Sky& k : kCrowded) found += faults(layoutOf(skyAt(k), LabelPlacing::Naive)).size();
  EXPECT_GT(found, 5u);
}

TEST(SkyLayout, TheMoonsLitFractionIsTheReferencesAtItsPhases) {
  // The lit fraction of a precise ephemeris (PyEphem's moon_phase) at the
  // new Moon, the first quarter, the full Moon of 21 June 2024 and the last
  // quarter.
  struct Case {
    float month, day, year, utHours;
    double lit;
  };
  const Case cases[] = {{6, 6, 2024, 12.63f, 0.0016},  {6, 14, 2024, 5.30f, 0.5022},
                        {6, 21, 2024, 22.0f, 0.9980},  {6, 28, 2024, 21.88f, 0.5012},
                        {3, 15, 1992, 10.40f, 0.8495}};
  for (const Case& c : cases) {
    const TimeQuantities t = timeQuantitiesAt(CalendarInstant{c.month, c.day, c.year, c.utHours, 0, 0});
    EXPECT_NEAR(moonLitFractionAt(t), c.lit, 0.01) << c.month << "/" << c.day;
  }
}

TEST(SkyPicture, TheMoonIsDrawnLitAsMuchAsItIsOnTheSideOfTheSun) {
  // The Moon alone, 45 deg up in the north-east, the Sun down in the west:
  // the lit part, read from the pixels, is the lit fraction's share of the
  // disc, and lies toward the Sun.
  for (double lit : {0.0, 0.25, 0.5, 0.75, 0.998, 1.0}) {
    SkyView sky;
    sky.title = "SPECIFIC TIME";
    sky.month = 6, sky.day = 21, sky.year = 2024;
    SkyBody moon;
    moon.name = "MOON";
    moon.kind = SkyBodyKind::Moon;
    moon.hcDeg = 45;
    moon.znDeg = 45;
    moon.litFraction = static_cast<float>(lit);
    sky.bodies.push_back(moon);
    sky.sunKnown = true;
    sky.sunHcDeg = -10;
    sky.sunZnDeg = 260;
    const Pixels p = decodePng(pngBytes(drawSky(sky)));
    double x = 0, y = 0;
    skyPoint(45, 45, x, y);
    const Rgb bright = rgbOf(kSkyMoonColour);
    double litArea = 0, towardSun = 0;
    const double sideDeg = moonBrightSideDeg(sky, sky.bodies[0]) * M_PI / 180.0;
    for (int py = static_cast<int>(y) - 14; py <= static_cast<int>(y) + 14; ++py)
      for (int px = static_cast<int>(x) - 14; px <= static_cast<int>(x) + 14; ++px) {
        if (std::hypot(px + 0.5 - x, py + 0.5 - y) > kSkyMoonRadius + 1.5) continue;
        const std::size_t k = (static_cast<std::size_t>(py) * static_cast<std::size_t>(p.width) +
                               static_cast<std::size_t>(px)) * 3;
        // How lit the pixel is, from its blue (dark disc and sky alike are under 0.25).
        const double share = std::clamp((p.rgb[k + 2] / 255.0 - 0.22) / (bright.blue / 255.0 - 0.22), 0.0, 1.0);
        // And from red, to tell the lit Moon from the blue of the sky.
        const double red = std::clamp((p.rgb[k] / 255.0 - 0.22) / (1.0 - 0.22), 0.0, 1.0);
        const double v = std::min(share, red);
        litArea += v;
        towardSun += v * ((px + 0.5 - x) * std::sin(sideDeg) - (py + 0.5 - y) * std::cos(sideDeg));
      }
    const double drawn = litArea / (M_PI * kSkyMoonRadius * kSkyMoonRadius);
    EXPECT_NEAR(drawn, lit, 0.05) << "lit fraction " << lit;
    if (lit > 0.05 && lit < 0.95) {
      EXPECT_GT(towardSun, 0) << "lit fraction " << lit;
    }
  }
}

TEST(SkyPicture, PrintedOnWhitePaperInDarkInkWithTheScreensGeometry) {
  const SkyView sky = skyAt(kCrowded[3]);
  const Drawing d = drawSky(sky);
  const Pixels screen = decodePng(pngBytes(d));
  const Pixels print = decodePng(pngBytes(d, DrawingStyle::Print));
  // The paper white at the corners and round the caption; the screen dark.
  for (const auto& [x, y] : {std::pair{2, 2}, std::pair{797, 2}, std::pair{2, 927}, std::pair{797, 927}}) {
    EXPECT_TRUE(isColour(print, x, y, Rgb{255, 255, 255}, 0)) << x << "," << y;
    EXPECT_FALSE(isColour(screen, x, y, Rgb{255, 255, 255}, 60)) << x << "," << y;
  }
  // The caption's text in dark ink: the darkest pixels of its first line.
  int dark = 0;
  for (int y = 790; y < 810; ++y)
    for (int x = 20; x < 500; ++x) dark += isColour(print, x, y, Rgb{13, 13, 20}, 40);
  EXPECT_GT(dark, 200);
  // The same geometry: the SVGs of both styles differ only in their colours.
  const auto withoutColours = [](std::vector<unsigned char> bytes) {
    const std::string text(bytes.begin(), bytes.end());
    // (and in the number cairo gives each surface it makes)
    return std::regex_replace(std::regex_replace(text, std::regex(R"(rgb\([^)]*\))"), "rgb()"),
                              std::regex(R"(surface\d+)"), "surface");
  };
  const std::string printed = withoutColours(svgBytes(d, DrawingStyle::Print));
  EXPECT_TRUE(printed == withoutColours(svgBytes(d, DrawingStyle::Screen)));
  EXPECT_NE(printed.find("<svg"), std::string::npos);
  if (canWritePdf()) {
    const std::vector<unsigned char> pdf = pdfBytes(d);
    EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
  }
}
