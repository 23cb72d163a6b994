// The visible-star page with its pause, the planet-number page, and the
// display of a named body: the result lines, the NOT VISIBLE line and the marks
// of the worked examples of 1992 March 15, 16 h GMT at 40 N 70 W.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "body_display.h"
#include "horizon.h"
#include "reference.h"
#include "zoltrane_support.h"

namespace nav {
namespace {

// A drawn chart on a screen whose console reads the given replies (keys).
struct ChartRig {
  ChartRig(ChartSession session, const std::string& replies)
      : rig(replies), s(std::move(session)) {
    drawChart(rig.display, s);
  }
  InTempDir dir;
  ScreenRig rig;
  ChartSession s;

  // As after an in-place star-number reply on row 2.
  void afterReply(const std::string& reply) {
    moveToQuestionRow(rig.display);
    printText(rig.console, " ENTER STAR NUMBER FROM 1 TO 58? " + reply);
  }
  bool lit(int x, int y, unsigned char colour) const {
    return pixelAt(rig.page(0), x, y) == colour;
  }
};

// A reference place from PyEphem agrees with the library's within its
// theory's error: the planets and the catalogue stars keep within about 1.5'
// (0.025 deg) in these years, which on the chart is below 0.1 pixel.
constexpr double kTheoryDeg = 0.025;
constexpr double kTheoryPixels = 0.1;

// The centre of the light-blue pixels of page 0 (the body circles), and how
// many there are.
struct Circled {
  double x = 0, y = 0;
  int count = 0;
};
Circled lightBlueCentre(const ChartRig& c) {
  Circled r;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (c.lit(x, y, kLightBlue)) {
        r.x += x;
        r.y += y;
        ++r.count;
      }
  if (r.count > 0) {
    r.x /= r.count;
    r.y /= r.count;
  }
  return r;
}

std::string pad(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

TEST(VisibleList, NorthPolarPageWithoutPause) {
  ChartRig c(northExample(), "K\n");
  showVisibleList(c.rig.display, c.s);
  EXPECT_EQ(c.rig.display.screen.shown, 0) << "back on the chart page";
  EXPECT_EQ(c.rig.row(1, 2), "THE VISIBLE NAVIGATIONAL STARS ON THIS CHART ARE LISTED BELOW.");
  EXPECT_EQ(c.rig.row(1, 3), "GREATER SHA'S THAN THE OBSERVER'S SHA ARE WEST OF THE OBSERVER");
  EXPECT_EQ(c.rig.row(1, 4), "NOTE THE NAME AND NUMBER YOU WANT. ENTER NUMBER WHEN ASKED.");
  EXPECT_EQ(c.rig.row(1, 6), "STAR NAME       SHA     DEC   STAR NUMBER");
  // Mended: 14 stars since the SHA difference is wrapped on the polar charts
  // too (7 were listed before; ALPHERATZ and POLARIS were drawn, not listed),
  // still within the page.
  const char* rows[] = {
      "ALDEBERAN       291     16      # 5",  "ALPHERATZ       358     29      # 12",
      "ALTAIR          62      9       # 13", "DENEB           50      45      # 23",
      "ELTANIN         91      51      # 28", "ENIF            34      10      # 29",
      "HAMAL           328     23      # 34", "MARKAB          14      15      # 37",
      "MENKAR          315     4       # 38", "MIRFAK          309     50      # 41",
      "RASALHAGUE      96      13      # 46", "SCHEDAR         350     56      # 51",
      "VEGA            81      39      # 56", "POLARIS         324     89      # 58",
  };
  for (int i = 0; i < 14; ++i) EXPECT_EQ(c.rig.row(1, 8 + i), rows[i]) << i;
  EXPECT_EQ(c.rig.row(1, 22), "THIS COMPLETES THE LIST, TO CONTINUE PRESS SPACE BAR.");
  EXPECT_EQ(c.rig.out.str().find("TO CONTINUE LIST"), std::string::npos);
  // The chart page is untouched, the one key consumed.
  EXPECT_EQ(c.rig.row(0, 1).substr(0, 11), "OBSERVER ST");
  EXPECT_THROW(waitForKey(c.rig.console), InputEnded);
}

TEST(VisibleList, EquatorialPagePausesOnceAfterTheFifteenthStar) {
  // Mended: the equatorial list holds 19 stars since the SHA difference is
  // taken the short way round across the seam (ALDEBERAN, MENKAR and MIRFAK
  // joined it), so the fifteenth, after which the page pauses, is NUNKI, not
  // VEGA; four stars follow the pause instead of POLARIS alone.
  ChartRig c(equatorialExample(), "K1\nK2\n");
  showVisibleList(c.rig.display, c.s);
  const std::string out = c.rig.out.str();
  const std::size_t pause = out.find("TO CONTINUE LIST, PRESS SPACE BAR.\n");
  ASSERT_NE(pause, std::string::npos);
  EXPECT_EQ(out.find("TO CONTINUE LIST", pause + 1), std::string::npos) << "only once";
  // The pause comes after NUNKI, the fifteenth, and before RASALHAGUE.
  EXPECT_NE(out.find("NUNKI           76     -26      # 42 \n"
                     "TO CONTINUE LIST, PRESS SPACE BAR.\n"
                     "RASALHAGUE      96      13      # 46 \n"),
            std::string::npos);
  EXPECT_NE(out.find("POLARIS         324     89      # 58 \n"
                     "THIS COMPLETES THE LIST, TO CONTINUE PRESS SPACE BAR.\n"),
            std::string::npos);
  EXPECT_NE(out.find("ALDEBERAN       291     16      # 5 \n"), std::string::npos);
  EXPECT_NE(out.find("MENKAR          315     4       # 38 \n"), std::string::npos);
  EXPECT_NE(out.find("MIRFAK          309     50      # 41 \n"), std::string::npos);
  // Entries 1..15 on rows 8..22, the pause line on row 23; the four stars
  // after it and the completion line then scroll the page by four rows.
  EXPECT_EQ(c.rig.row(1, 18).substr(0, 5), "NUNKI");
  EXPECT_EQ(c.rig.row(1, 19), "TO CONTINUE LIST, PRESS SPACE BAR.");
  EXPECT_EQ(c.rig.row(1, 23).substr(0, 7), "POLARIS");
  EXPECT_EQ(c.rig.row(1, 24), "THIS COMPLETES THE LIST, TO CONTINUE PRESS SPACE BAR.");
  EXPECT_EQ(c.rig.row(1, 2), "STAR NAME       SHA     DEC   STAR NUMBER");
  EXPECT_EQ(c.rig.display.screen.shown, 0);
}

// Mended: ALPHERATZ, drawn on both charts, was once listed on the equatorial
// chart only.
TEST(VisibleList, AlpheratzOnBothCharts) {
  ChartRig north(northExample(), "K\n");
  ChartRig equatorial(equatorialExample(), "K\nK\n");
  showVisibleList(north.rig.display, north.s);
  showVisibleList(equatorial.rig.display, equatorial.s);
  EXPECT_NE(north.rig.out.str().find("ALPHERATZ       358     29      # 12 "), std::string::npos);
  EXPECT_NE(equatorial.rig.out.str().find("ALPHERATZ       358     29      # 12 "),
            std::string::npos);
}

TEST(PlanetNumbers, PageAndKey) {
  ChartRig c(northExample(), "K\n");
  showPlanetNumbers(c.rig.display);
  EXPECT_EQ(c.rig.row(1, 5), "                   PLANET NUMBERS");
  EXPECT_EQ(c.rig.row(1, 8), "         VENUS=291, MARS=292, JUPITER=293, SATURN=294");
  EXPECT_EQ(c.rig.row(1, 11), "  NOTE THE PLANET NUMBER YOU WANT TO SEE, WHEN YOU ARE READY TO");
  EXPECT_EQ(c.rig.row(1, 12), "  PROCEED, PRESS SPACE BAR.");
  EXPECT_EQ(c.rig.display.screen.shown, 0);
}

TEST(DisplayBody, VegaOnTheNorthPolarChart) {
  ChartRig c(northExample(), "");
  const ChartBody vega = starBody(c.s, 56);
  BodyPosition position{vega.shaDeg, vega.decDeg / kDegPerRad};
  const HorizonCoordinates h =
      horizonCoordinates(position, c.s.time.ghaAriesDeg, c.s.observation.latitudeDeg,
                         c.s.observation.longitudeDeg);
  expectTable({
      {"SHA", vega.shaDeg, 80.83214, 3e-5},
      {"declination", vega.decDeg, 38.77665, 1e-5},
      {"LHA", h.lhaDeg, 64.33337, 3e-5},
      {"Hc", h.hcDeg, 41.39436, 1e-5},
      {"Zn", h.znDeg, 290.49976, 3e-5},
  });
  c.afterReply("56");
  displayBody(c.rig.display, c.s, vega);
  const std::string line = c.rig.row(0, 3);
  EXPECT_EQ(line, "VEGA           HC= 41 DEG    24 MIN     ZN= 290 DEG");
  EXPECT_EQ(line.substr(15, 3), "HC=");  // column 16
  EXPECT_EQ(line.substr(22, 3), "DEG");  // column 23
  EXPECT_EQ(line.substr(28, 4), " 24 ");  // column 29
  EXPECT_EQ(line.substr(32, 3), "MIN");  // column 33
  EXPECT_EQ(line.substr(40, 3), "ZN=");  // column 41
  EXPECT_EQ(line.substr(48, 3), "DEG");  // column 49
  EXPECT_EQ(c.rig.console.cursorRow(), 4);
  EXPECT_EQ(c.rig.console.column(), 0);
  // Body circle of radius 3 in light blue around (171.41, 227.29).
  EXPECT_TRUE(c.lit(174, 227, kLightBlue));
  EXPECT_TRUE(c.lit(168, 227, kLightBlue));
  EXPECT_TRUE(c.lit(171, 230, kLightBlue));
  EXPECT_TRUE(c.lit(171, 224, kLightBlue));
  // Sight line (mask 9090) from the body to the mark at (320.02, 293.58): its
  // first pixel is on, the next two off.
  EXPECT_TRUE(c.lit(171, 227, kDefaultColour));
  // Reference line (mask 1010) from the mark up to the pole: pixels 3 and 11
  // of every 16 above the mark at (320, 294).
  EXPECT_TRUE(c.lit(320, 294 - 3, kDefaultColour));
  EXPECT_TRUE(c.lit(320, 294 - 11, kDefaultColour));
  EXPECT_FALSE(c.lit(320, 294 - 4, kDefaultColour));
  // A point halfway along the sight line is drawn or lies next to a drawn one.
  int near = 0;
  for (int x = 240; x <= 250; ++x)
    for (int y = 255; y <= 266; ++y) near += c.lit(x, y, kDefaultColour);
  EXPECT_GT(near, 0);
}

TEST(DisplayBody, VegaOnTheEquatorialChartGivesTheSameLine) {
  ChartRig c(equatorialExample(), "");
  c.afterReply("56");
  displayBody(c.rig.display, c.s, starBody(c.s, 56));
  EXPECT_EQ(c.rig.row(0, 3), "VEGA           HC= 41 DEG    24 MIN     ZN= 290 DEG");
  // Circled at (178.65, 63.61); reference line from (320, 102.75) up to (320, 12).
  EXPECT_TRUE(c.lit(182, 64, kLightBlue));
  EXPECT_TRUE(c.lit(320, 103 - 3, kDefaultColour));
}

TEST(DisplayBody, SiriusBelowTheHorizonIsNotVisible) {
  ChartRig c(northExample(), "");
  const ChartPage before = c.rig.page(0);
  c.afterReply("53");
  displayBody(c.rig.display, c.s, starBody(c.s, 53));
  EXPECT_EQ(c.rig.row(0, 3), "SIRIUS         NOT VISIBLE THIS CHART");
  EXPECT_EQ(c.rig.console.cursorRow(), 4);
  // No marks: only text rows 2 and 3 changed.
  const ChartPage& after = c.rig.page(0);
  for (int y = 42; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      ASSERT_EQ(pixelAt(after, x, y), pixelAt(before, x, y)) << x << "," << y;
}

TEST(DisplayBody, VenusOnTheEquatorialChart) {
  // Mended: the chart places a planet by the planet theory of the sights, no
  // longer from the orbital elements of 1989 (declination -11.77913, SHA
  // 25.57147, circled at (294.79, 196.54), HC= 37 32). Expected: PyEphem's
  // apparent geocentric place of date, SHA 25.5450 and declination -11.7687,
  // projected with the chart's formulas to (294.85, 196.52); from it Hc
  // 37 deg 33.20' and Zn 191.20 (see the reference note above the Peacock case).
  ChartRig c(equatorialExample(), "");
  const ChartBody body = planetBody(c.s, Planet::Venus);
  EXPECT_EQ(body.name, "VENUS");
  const ChartPoint p = projectToChart(body.shaDeg, body.decDeg, c.s);
  expectTable({{"Venus SHA", body.shaDeg, 25.5450, kTheoryDeg},
               {"Venus declination", body.decDeg, -11.7687, kTheoryDeg},
               {"Venus x", p.x, 294.85, kTheoryPixels},
               {"Venus y", p.y, 196.52, kTheoryPixels}});
  c.afterReply("291");
  displayBody(c.rig.display, c.s, body);
  EXPECT_EQ(c.rig.row(0, 3), "VENUS          HC= 37 DEG    33 MIN     ZN= 191 DEG");
  EXPECT_TRUE(c.lit(298, 197, kLightBlue));
  EXPECT_TRUE(c.lit(295, 194, kLightBlue));
}

// Bodies well above the horizon and within 90 deg of SHA of the observer's
// meridian, but across the seam at SHA 0/360 from it. Mended: the SHA
// difference was wrapped only past 300 deg, so these were "NOT VISIBLE THIS
// CHART"; they are now drawn, circled and given their line.
//
// Reference: PyEphem 4.1.4, the body's apparent geocentric place of date
// (g_ra, g_dec after compute(date, epoch=date)), SHA = 360 - RA; Hc and Zn
// from it with the apparent sidereal time at the position (spherical formulas,
// double precision, airless); the point from that place with the chart's own
// formulas (observer SHA 360 - (sidereal time + longitude)).
TEST(DisplayBody, BodiesAcrossTheSeamOfTheEquatorialChartAreDrawn) {
  struct Case {
    const char* what;
    CalendarInstant when;
    float latDeg, latMin, lonDeg, lonMin;
    int star;  // 0 for Saturn
    double shaDeg, dec, x, y;
    double hcDeg, znDeg;     // [deg]
    const char* line;  // the name, HC= and the degrees; ZN= and the degrees
  };
  const Case cases[] = {
      // 69.6 deg of SHA west across the seam.
      {"PEACOCK", {2, 25, 2032, 18, 36, 0}, -51, -30, -57, -30, 43, 52.9628, -56.6257,
       227.59, 314.22, 50.58906, 234.3331, "PEACOCK        HC= 50 DEG    35 MIN     ZN= 234 DEG"},
      // 72.4 deg of SHA east across the seam.
      {"SATURN", {2, 22, 2000, 16, 53, 0}, 23, 36, -77, -30, 0, 319.9001, 13.2972, 585.82,
       106.36, 21.17159, 84.2636, "SATURN         HC= 21 DEG    10 MIN     ZN= 84  DEG"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ChartSession s;
    s.observation = observationAt(k.when, k.latDeg, k.latMin, k.lonDeg, k.lonMin);
    deriveChartValues(s);
    s.projection = 0;
    ChartRig c(std::move(s), "");
    const ChartBody body = k.star ? starBody(c.s, k.star) : planetBody(c.s, Planet::Saturn);
    const ChartPoint p = projectToChart(body.shaDeg, body.decDeg, c.s);
    EXPECT_FALSE(p.beyondRange);
    expectTable({{"SHA", body.shaDeg, k.shaDeg, kTheoryDeg},
                 {"declination", body.decDeg, k.dec, kTheoryDeg},
                 {"x", p.x, k.x, kTheoryPixels},
                 {"y", p.y, k.y, kTheoryPixels}});
    const HorizonCoordinates h =
        horizonCoordinates(BodyPosition{body.shaDeg, body.decDeg / kDegPerRad},
                           c.s.time.ghaAriesDeg, c.s.observation.latitudeDeg, c.s.observation.longitudeDeg);
    expectTable({{"Hc", h.hcDeg, k.hcDeg, kTheoryDeg}, {"Zn", h.znDeg, k.znDeg, kTheoryDeg * 2}});
    c.afterReply(k.star ? "43" : "294");
    displayBody(c.rig.display, c.s, body);
    // The line as the reference gives it, but for the minutes, which may differ
    // by one where the library's place (within its 1.5') and the reference's
    // round to neighbouring minutes (PEACOCK: 35.34' here, 35.6' in the
    // library, whose catalogue leaves out proper motion).
    const std::string line = c.rig.row(0, 3), want = k.line;
    EXPECT_EQ(line.substr(0, 28), want.substr(0, 28));
    EXPECT_EQ(line.substr(32), want.substr(32));
    EXPECT_NEAR(std::stoi(line.substr(28, 4)), std::stoi(want.substr(28, 4)), 1);
    // The circle, read from the pixels, stands where the reference puts the body.
    const Circled circle = lightBlueCentre(c);
    EXPECT_GE(circle.count, 8);
    EXPECT_NEAR(circle.x, k.x, 0.5);
    EXPECT_NEAR(circle.y, k.y, 0.5);
    // The sight line leaves the body: a drawn pixel next to its point.
    int near = 0;
    for (int x = -1; x <= 1; ++x)
      for (int y = -1; y <= 1; ++y)
        near += c.lit(static_cast<int>(std::lround(k.x)) + x, static_cast<int>(std::lround(k.y)) + y,
                      kDefaultColour);
    EXPECT_GT(near, 0);
  }
}

TEST(DisplayBody, AboveTheHorizonButBeyondTheSpanIsNotVisible) {
  // DUBHE (SHA 194) stands about 12 deg up below the pole, 178 deg of SHA
  // from the observer's meridian: outside the equatorial chart.
  ChartRig c(equatorialExample(), "");
  const ChartBody dubhe = starBody(c.s, 26);
  const HorizonCoordinates h =
      horizonCoordinates(BodyPosition{dubhe.shaDeg, dubhe.decDeg / kDegPerRad},
                         c.s.time.ghaAriesDeg, c.s.observation.latitudeDeg, c.s.observation.longitudeDeg);
  EXPECT_GT(h.hcDeg, 10.0f);
  c.afterReply("26");
  displayBody(c.rig.display, c.s, dubhe);
  EXPECT_EQ(c.rig.row(0, 3), "DUBHE          NOT VISIBLE THIS CHART");
  EXPECT_EQ(lightBlueCentre(c).count, 0);
}

TEST(DisplayBody, BodyAcrossTheEquatorOfAPolarChartIsNotVisible) {
  // Venus is above the horizon but south of the equator: the polar formula
  // would circle it at (287.47, 324.67) on the north polar chart. (Mended: by
  // the planet theory of the sights, no longer the orbital elements' (287.38,
  // 324.65); the point is PyEphem's place of the Venus case below, projected.)
  ChartRig c(northExample(), "");
  const ChartBody venus = planetBody(c.s, Planet::Venus);
  const ChartPoint p = projectToChart(venus.shaDeg, venus.decDeg, c.s);
  EXPECT_TRUE(p.wrongHemisphere);
  expectTable({{"x", p.x, 287.47, kTheoryPixels}, {"y", p.y, 324.67, kTheoryPixels}});
  c.afterReply("291");
  displayBody(c.rig.display, c.s, venus);
  EXPECT_EQ(c.rig.row(0, 3), "VENUS          NOT VISIBLE THIS CHART");
  for (int x = 283; x <= 292; ++x)
    for (int y = 320; y <= 329; ++y) EXPECT_FALSE(c.lit(x, y, kLightBlue)) << x << "," << y;
}

TEST(DisplayBody, ResultLineOfARoundedUpMinuteAndZnCutDown) {
  // A body half a degree west of the meridian at the declination that gives an
  // Hc just under 42 degrees prints 42 and 0 minutes (once 41 and 60: the
  // rounding is now carried into the degrees); Zn (about 180.6) is cut
  // down to whole degrees, not rounded.
  ChartRig c(equatorialExample(), "");
  ChartBody body{pad("TEST", 15), 0, 0};
  body.shaDeg = 360.0f - c.s.time.ghaAriesDeg - c.s.observation.longitudeDeg + 0.5f;
  HorizonCoordinates h;
  bool found = false;
  for (float dec = -8.01f; dec < -7.99f && !found; dec += 1e-5f) {
    body.decDeg = dec;
    h = horizonCoordinates(BodyPosition{body.shaDeg, dec / kDegPerRad}, c.s.time.ghaAriesDeg,
                           c.s.observation.latitudeDeg, c.s.observation.longitudeDeg);
    found = h.hcDeg < 42.0f && (h.hcDeg - 41.0f) * 60.0f > 59.5f;
  }
  ASSERT_TRUE(found);
  ASSERT_GT(h.znDeg - std::floor(h.znDeg), 0.5f) << "a Zn that rounding would carry up";
  c.afterReply("1");
  displayBody(c.rig.display, c.s, body);
  const std::string line = c.rig.row(0, 3);
  EXPECT_EQ(line.substr(15, 8), "HC= 42 D");
  EXPECT_EQ(line.substr(28, 4), " 0  ");
  EXPECT_EQ(line.substr(40, 8), "ZN= " + std::to_string(static_cast<int>(std::floor(h.znDeg))) + " ");
}

}  // namespace
}  // namespace nav
