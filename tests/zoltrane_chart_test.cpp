// The chart's geometry, projections and drawing: the three example charts of
// 1992 March 15, 16 h GMT (north polar and equatorial at 40 N 70 W, south polar
// at 33 45 S 151 E) with their observer marks, named stars, visible-star lists
// and title row, the seam of the equatorial chart and its singular points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart.h"
#include "reference.h"
#include "zoltrane_support.h"

namespace nav {
namespace {

constexpr double kPixel = 0.01;  // worked points are given to 0.01 pixel

std::vector<int> listedStars(const ChartSession& s) {
  std::vector<int> n;
  for (int i = 1; i <= kNavigationalStarCount; ++i)
    if (s.visible.entries[static_cast<std::size_t>(i - 1)].listed) n.push_back(i);
  return n;
}

ChartPoint starPoint(int n, const ChartSession& s) {
  const StarOfDate star = starOfDate(n, s);
  return projectToChart(star.shaDeg, star.dec, s);
}

// Draws the session's chart on a fresh screen in a fresh directory.
struct DrawnChart {
  explicit DrawnChart(ChartSession session) : s(std::move(session)) { drawChart(rig.display, s); }
  InTempDir dir;
  ScreenRig rig;
  ChartSession s;
};

TEST(ChartGeometry, ExampleCharts) {
  const ChartSession north = northExample();
  const ChartSession south = southExample();
  expectTable({
      {"north lhaAries", north.lhaAries, -16.49876, 1e-5},
      {"north observerSha", north.chart.observerSha, 16.49875, 2e-5},
      {"north rotation", north.chart.rotation, 1.2827443, 1e-7},
      {"north markAngle", north.chart.markAngle, 89.99999, 2e-5},
      {"south lhaAries", south.lhaAries, 204.50125, 1e-5},
      {"south observerSha", south.chart.observerSha, 155.49875, 2e-5},
      {"south rotation", south.chart.rotation, 5.1396379, 1e-7},
      {"south markAngle", south.chart.markAngle, 450.0, 2e-5},
  });
}

TEST(ChartGeometry, ObserverShaStaysNegativeAboveOneTurnOfLha) {
  // ghaAries 350 and longitude 30 E: lhaAries 380.
  const ChartGeometry g = chartGeometry(380.0f);
  EXPECT_FLOAT_EQ(g.observerSha, -20.0f);
  // The rotation loses one turn once above 2 pi: (90 + 380) / 57.3 = 8.2024.
  EXPECT_NEAR(g.rotation, 470.0 / 57.3 - 6.283185, 1e-6);
}

TEST(ChartProjection, NorthPolarExample) {
  const ChartSession s = northExample();
  const ScreenPoint mark = observerMark(s);
  const ChartPoint vega = starPoint(56, s), polaris = starPoint(58, s),
                   alpheratz = starPoint(12, s);
  expectTable({
      {"mark x", mark.x, 320.02, kPixel},
      {"mark y", mark.y, 293.58, kPixel},
      {"VEGA x", vega.x, 171.41, kPixel},
      {"VEGA y", vega.y, 227.29, kPixel},
      {"VEGA dist", vega.dist, 1.1229, 1e-4},
      {"POLARIS x", polaris.x, 322.25, kPixel},
      {"POLARIS y", polaris.y, 176.27, kPixel},
      {"ALPHERATZ x", alpheratz.x, 378.75, kPixel},
      {"ALPHERATZ y", alpheratz.y, 303.31, kPixel},
      // Mended: the SHA difference is taken the short way round on the polar
      // charts too, so ALPHERATZ's flat distance is that of the equatorial
      // chart (once 5.9630, unwrapped, and the star drawn but not listed).
      {"ALPHERATZ dist (wrapped by -6.282)", alpheratz.dist, 0.3745, 1e-4},
  });
  EXPECT_FALSE(vega.wrongHemisphere);
  EXPECT_TRUE(starPoint(53, s).wrongHemisphere) << "SIRIUS is south of the equator";
}

TEST(ChartProjection, EquatorialExample) {
  const ChartSession s = equatorialExample();
  const ScreenPoint mark = observerMark(s);
  const ChartPoint vega = starPoint(56, s), polaris = starPoint(58, s),
                   alpheratz = starPoint(12, s);
  expectTable({
      {"mark x", mark.x, 320.0, kPixel},
      {"mark y", mark.y, 102.75, kPixel},
      {"VEGA x", vega.x, 178.65, kPixel},
      {"VEGA y", vega.y, 63.61, kPixel},
      {"POLARIS x", polaris.x, 321.74, kPixel},
      {"POLARIS y", polaris.y, 13.28, kPixel},
      {"ALPHERATZ x", alpheratz.x, 366.02, kPixel},
      {"ALPHERATZ y", alpheratz.y, 120.18, kPixel},
      {"ALPHERATZ dist (wrapped by -6.282)", alpheratz.dist, 0.3745, 1e-4},
  });
  EXPECT_FALSE(alpheratz.beyondRange);
  EXPECT_TRUE(starPoint(26, s).beyondRange) << "DUBHE, SHA 194";
}

TEST(ChartProjection, SouthPolarExample) {
  const ChartSession s = southExample();
  const ScreenPoint mark = observerMark(s);
  const ChartPoint acrux = starPoint(3, s), sirius = starPoint(53, s);
  expectTable({
      {"mark x", mark.x, 319.90, kPixel},
      {"mark y (above the centre)", mark.y, 46.28, kPixel},
      {"ACRUX x", acrux.x, 290.49, kPixel},
      {"ACRUX y (below the centre)", acrux.y, 241.76, kPixel},
      {"SIRIUS x", sirius.x, 122.82, kPixel},
      {"SIRIUS y", sirius.y, 140.99, kPixel},
  });
  EXPECT_FALSE(sirius.wrongHemisphere);
  EXPECT_TRUE(starPoint(56, s).wrongHemisphere) << "VEGA is north of the equator";
}

TEST(ChartProjection, DeclinationZeroPassesBothPolarCharts) {
  for (float projection : {90.0f, -90.0f}) {
    ChartSession s = northExample();
    s.projection = projection;
    EXPECT_FALSE(projectToChart(100.0f, 0.0f, s).wrongHemisphere) << projection;
    EXPECT_TRUE(projectToChart(100.0f, projection > 0 ? -0.01f : 0.01f, s).wrongHemisphere)
        << projection;
  }
}

TEST(ChartProjection, EquatorialSeamTakesTheShortWayRound) {
  const ChartSession s = equatorialExample();
  const float observer = s.chart.observerSha;
  // Mended: a star 280 degrees of SHA east of the observer is 80 west across
  // the seam. The difference used to be wrapped only past 300 degrees, which
  // left such a star beyond range and undrawn; it is now wrapped, on the chart
  // and left of centre (west), like any star within 90 degrees of the meridian.
  const ChartPoint west80 = projectToChart(observer - 280.0f, 20.0f, s);
  EXPECT_FALSE(west80.beyondRange);
  EXPECT_LT(west80.x, 320.0f);
  // Wrapped by the chart's turn of 6.282: d = 6.282 - 280 / 57.3, f = -20 / 57.3.
  EXPECT_NEAR(west80.dist, std::hypot(6.282 - 280.0 / 57.3, -20.0 / 57.3), 1e-4);
  // The same the other way: 280 degrees west is 80 east, right of centre.
  const ChartPoint east80 = projectToChart(observer + 280.0f, 20.0f, s);
  EXPECT_FALSE(east80.beyondRange);
  EXPECT_GT(east80.x, 320.0f);
  // 310 degrees east is 50 west across the seam: wrapped, on the chart, left of centre.
  const ChartPoint wrapped = projectToChart(observer - 310.0f, 20.0f, s);
  EXPECT_FALSE(wrapped.beyondRange);
  EXPECT_LT(wrapped.x, 320.0f);
  // Across the seam more than 90 degrees away is still off the chart.
  EXPECT_TRUE(projectToChart(observer - 260.0f, 20.0f, s).beyondRange);
  EXPECT_TRUE(projectToChart(observer + 265.0f, 20.0f, s).beyondRange);
  // 90 degrees is still on the chart, a little more is not.
  EXPECT_FALSE(projectToChart(observer + 89.9f, 20.0f, s).beyondRange);
  EXPECT_TRUE(projectToChart(observer + 90.2f, 20.0f, s).beyondRange);
}

TEST(ChartProjection, EquatorialSingularPointsGiveNoInfinity) {
  const ChartSession s = equatorialExample();
  // On the equator exactly 90 degrees (of the chart's 57.3) of SHA from the
  // observer, h is -1 and x would be infinite: no point.
  const float b = s.chart.observerSha / kChartDegPerRad;
  const float sha90 = (b + 90.0f / kChartDegPerRad) * kChartDegPerRad;
  const ChartPoint edge = projectToChart(sha90, 0.0f, s);
  EXPECT_TRUE(edge.noPoint);
  EXPECT_TRUE(std::isfinite(edge.x) && std::isfinite(edge.y) && std::isfinite(edge.dist));
  // At d = 90 degrees the y formula tends to 175 -/+ 103.5 pi / 2 (north / south).
  const float limit = 103.5f * kChartPi / 2.0f;
  for (float dec : {45.0f, -45.0f, 89.0f}) {
    const ChartPoint p = projectToChart(sha90, dec, s);
    ASSERT_FALSE(p.noPoint || p.beyondRange) << dec;
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << dec;
    EXPECT_NEAR(p.y, dec > 0 ? 175.0f - limit : 175.0f + limit, 0.05) << dec;
  }
  // The observer mark of a pole-standing observer stays finite.
  for (float lat : {90.0f, -90.0f}) {
    ChartSession pole = exampleSession(lat, 0, -70, 0, 0);
    const ScreenPoint m = observerMark(pole);
    EXPECT_TRUE(std::isfinite(m.y)) << lat;
    EXPECT_NEAR(m.y, 175.0f - 103.5f * lat / 57.3f, 0.1) << lat;
  }
}

TEST(DrawChart, VisibleStarListsOfTheThreeCharts) {
  // Mended: with the wrap on the polar charts the north polar list is the
  // equatorial list's northern stars (the flat distance is the same on both
  // charts): ALDEBERAN, ALPHERATZ, HAMAL, MENKAR, MIRFAK, SCHEDAR and POLARIS
  // join the 7 stars it held when they were drawn but left off.
  const std::vector<int> north = {5, 12, 13, 23, 28, 29, 34, 37, 38, 41, 46, 51, 56, 58};
  // Mended: with the SHA difference taken the short way round, ALDEBERAN (5,
  // 85 deg east across the seam), MENKAR (38, 62 deg) and MIRFAK (41, 67 deg)
  // join the equatorial list, which held 16 stars while the seam was wrapped
  // only past 300 deg. (A list made independently from the catalogue places
  // precessed by PyEphem and the chart's rule gives the same 19 stars.)
  const std::vector<int> equatorial = {5,  8,  12, 13, 14, 23, 25, 28, 29, 30,
                                       34, 37, 38, 41, 42, 46, 51, 56, 58};
  EXPECT_EQ(listedStars(DrawnChart(northExample()).s), north);
  EXPECT_EQ(listedStars(DrawnChart(equatorialExample()).s), equatorial);
  EXPECT_EQ(listedStars(DrawnChart(southExample()).s).size(), 18u);
}

TEST(DrawChart, ListEntriesHoldNameAndWholeDegrees) {
  DrawnChart north(northExample());
  const VisibleStar& vega = north.s.visible.entries[55];
  EXPECT_EQ(vega.name, "VEGA           ");
  EXPECT_EQ(vega.shaDeg, 81.0f);
  EXPECT_EQ(vega.dec, 39.0f);
  const VisibleStar& altair = north.s.visible.entries[12];
  EXPECT_EQ(altair.shaDeg, 62.0f);
  EXPECT_EQ(altair.dec, 9.0f);
  // ALPHERATZ is drawn (its point and ring are on the page) and, since the
  // SHA difference is wrapped on the polar charts too, listed (once it was not).
  EXPECT_TRUE(north.s.visible.entries[11].listed);
  const ChartPage& page = north.rig.page(0);
  EXPECT_EQ(pixelAt(page, 379, 303), kDefaultColour);
  EXPECT_EQ(pixelAt(page, 380, 303), kDefaultColour) << "ring of radius 1";
}

TEST(DrawChart, StarsRingsAxesAndMark) {
  DrawnChart north(northExample());
  const ChartPage& page = north.rig.page(0);
  // VEGA at (171.41, 227.29): point and ring of radius 1.
  EXPECT_EQ(pixelAt(page, 171, 227), kDefaultColour);
  EXPECT_EQ(pixelAt(page, 172, 227), kDefaultColour);
  EXPECT_EQ(pixelAt(page, 171, 226), kDefaultColour);
  // SIRIUS's point on the far side of the equator is not drawn.
  const ChartPoint sirius = starPoint(53, north.s);
  EXPECT_EQ(pixelAt(page, static_cast<int>(std::lround(sirius.x)),
                    static_cast<int>(std::lround(sirius.y))),
            kBlack);
  // Axes dotted one pixel in sixteen from their first pixel.
  EXPECT_EQ(pixelAt(page, 105 + 3 * 16 + 3, 175), kDefaultColour);
  EXPECT_EQ(pixelAt(page, 320, 18 + 5 * 16 + 3), kDefaultColour);
  // Observer mark: green circle of radius 4 around (320.02, 293.58).
  EXPECT_EQ(pixelAt(page, 324, 294), kGreen);
  EXPECT_EQ(pixelAt(page, 316, 294), kGreen);
  EXPECT_EQ(pixelAt(page, 320, 290), kGreen);
  EXPECT_EQ(pixelAt(page, 320, 298), kGreen);
  // Cursor on the question row, the star file written with 32-byte records.
  EXPECT_EQ(north.rig.console.cursorRow(), 2);
  EXPECT_EQ(north.rig.console.column(), 0);
  EXPECT_EQ(std::filesystem::file_size("STAR2000"), 290u * 32u);
  EXPECT_EQ(readStarFlag(north.s.starFile, 58), 1);
  EXPECT_EQ(readStarFlag(north.s.starFile, 59), 0);
}

TEST(DrawChart, TitleRowCells) {
  DrawnChart north(northExample());
  const std::string title = rowText(north.rig.page(0), 1);
  EXPECT_EQ(title.substr(0, 32), "OBSERVER STARCHART POSITION SHA=");
  EXPECT_EQ(title.substr(32, 4), " 16 ");
  EXPECT_EQ(title.substr(36, 6), std::string(6, ' '));
  EXPECT_EQ(title.substr(42, 8), "LAT= 40 ");
  // Every cell up to the end of the latitude was printed (spaces included).
  for (int c = 1; c <= 50; ++c) EXPECT_NE(cellAt(north.rig.page(0), 1, c), '\0') << c;
  EXPECT_EQ(cellAt(north.rig.page(0), 1, 51), '\0');

  ChartSession seam = exampleSession(0, 0, 30, 0, 0);
  seam.lhaAries = 380.0f;  // ghaAries 350 and longitude 30 E
  seam.chart = chartGeometry(seam.lhaAries);
  DrawnChart shifted(std::move(seam));
  EXPECT_EQ(rowText(shifted.rig.page(0), 1).substr(0, 36),
            "OBSERVER STARCHART POSITION SHA=-20 ");
}

TEST(DrawChart, SouthernLatitudeInTheTitle) {
  DrawnChart south(southExample());
  EXPECT_EQ(south.rig.row(0, 1), "OBSERVER STARCHART POSITION SHA= 155      LAT=-33.75");
}

}  // namespace
}  // namespace nav
