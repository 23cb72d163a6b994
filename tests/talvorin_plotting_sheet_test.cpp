// TALVORIN's plotting sheet, read from the pixels of the TALVORIN.PNG a
// session writes. The worked fix: 1992 March 15, 0 h GMT, assumed position
// 40 N 70 W, three stars PLANNER names as the best three for that time and
// place (DUBHE, HAMAL, PROCYON), their sextant altitudes a few miles off the
// computed ones (height of eye 9 ft, no index error), the three-body average.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "picture_file.h"
#include "picture_pixels.h"
#include "plotting_sheet.h"
#include "scratch_directory.h"
#include "screen.h"
#include "fix_dialogue.h"
#include "talvorin_session.h"
#include <iostream>

using namespace nav;
namespace fs = std::filesystem;

namespace {

const std::string kData = "3\n15\n1992\n40\n0\n-70\n0\n0\n0\n0\n";  // date, 40 N 70 W, 0 h
// Star 26 DUBHE hs 47 00.0 (ic 0, eye 9 ft, no weather, limb 0), pairs, F;
// star 34 HAMAL hs 28 45.0, S; star 45 PROCYON hs 53 52.0, T.
const std::string kThreeStars = "Y\n" + kData + "3\n26\nY\nN\n47\n0\n0\n9\nN\n0\n\nP\nF\nY\n0\n0\n0\n" +
                                "3\n34\nY\n28\n45\n0\n\nS\nY\n0\n0\n0\n3\n45\nY\n53\n52\n0\n\nT\n";

// Runs the session's screens to the end, keeping its record (the slots and
// pair results of the fix).
int runTalvorin(const std::string& replies, std::string& out, TalvorinSession& s) {
  Screen screen(replies);
  TalvorinStep step = TalvorinStep::Banner;
  while (step != TalvorinStep::End) step = runTalvorinStep(screen.console, s, step);
  out = screen.text();
  return 0;
}

// The last position printed [deg]: whole degrees and minutes as shown.
bool printedPosition(const std::string& out, double& latDeg, double& lonDeg) {
  const std::regex position(R"(LATITUDE= *(-?\d+) *DEG *(-?\d+) *MIN\nLONGITUDE= *(-?\d+) *DEG *(-?\d+) *MIN)");
  bool found = false;
  for (std::sregex_iterator m(out.begin(), out.end(), position), end; m != end; ++m) {
    latDeg = std::stoi((*m)[1]) + std::stoi((*m)[2]) / 60.0;
    lonDeg = std::stoi((*m)[3]) + std::stoi((*m)[4]) / 60.0;
    found = true;
  }
  return found;
}

std::vector<int> printedAzimuths(const std::string& out) {
  std::vector<int> zn;
  const std::regex line(R"(BODY:  .{16}ZN= *(\d+) *DEG)");
  for (std::sregex_iterator m(out.begin(), out.end(), line), end; m != end; ++m)
    zn.push_back(std::stoi((*m)[1]));
  return zn;
}

// The direction [deg, 0..180, clockwise from the picture's x axis with y down]
// of the pixels of one colour in the plotting area, by their principal axis.
double lineDirectionDeg(const Pixels& p, Rgb c, int& count) {
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  count = 0;
  for (int y = static_cast<int>(kSheetTop) + 2; y < static_cast<int>(kSheetBottom) - 2; ++y)
    for (int x = static_cast<int>(kSheetLeft) + 2; x < static_cast<int>(kSheetRight) - 2; ++x) {
      if (!isColour(p, x, y, c, 4)) continue;
      sx += x, sy += y, sxx += double(x) * x, syy += double(y) * y, sxy += double(x) * y;
      ++count;
    }
  const double mx = sx / count, my = sy / count;
  const double cxx = sxx / count - mx * mx, cyy = syy / count - my * my, cxy = sxy / count - mx * my;
  double angle = 0.5 * std::atan2(2 * cxy, cxx - cyy) * 180.0 / M_PI;
  return angle < 0 ? angle + 180 : angle;
}

}  // namespace

TEST(PlottingSheet, WorkedThreeStarFix) {
  const ScratchDirectory scratch(true);
  std::string out;
  TalvorinSession session;
  runTalvorin(kThreeStars + "33\nQ\nY\n", out, session);
  ASSERT_TRUE(fs::exists("TALVORIN.SVG"));
  const Pixels p = decodePng(fileBytes("TALVORIN.PNG"));
  ASSERT_EQ(p.width, kSheetWidth);
  ASSERT_EQ(p.height, kSheetHeight);

  // The position as printed, and the sheet's layout of the fix shown.
  double lat = 0, lon = 0;
  ASSERT_TRUE(printedPosition(out, lat, lon)) << out;
  EXPECT_NEAR(lat, 39 + 51 / 60.0, 1e-9);
  EXPECT_NEAR(lon, -(69 + 49 / 60.0), 1e-9);
  float fixLat = 0, fixLon = 0;
  ASSERT_TRUE(fixPosition(session.series.fix, 40, -70, fixLat, fixLon));
  const FixSheet sheet = fixSheetOf(session.series.fix, 40, -70, true, fixLat, fixLon);
  ASSERT_EQ(sheet.lines.size(), 3u);
  ASSERT_EQ(sheet.crossings.size(), 3u);
  const SheetGeometry g = sheetGeometry(sheet);

  // The grid: a minute of latitude is a mile, a minute of longitude cos of the
  // middle latitude as long; and its lines are drawn where the layout puts
  // them (39 50 N and 69 50 W lie on the grid at any step up to 10').
  double x0 = 0, y0 = 0, xn = 0, yn = 0, xe = 0, ye = 0;
  sheetPoint(g, 40, -70, x0, y0);
  sheetPoint(g, 40 + 1 / 60.0, -70, xn, yn);
  sheetPoint(g, 40, -70 + 1 / 60.0, xe, ye);
  EXPECT_NEAR((xe - x0) / (y0 - yn), std::cos((40 + fixLat) / 2 * M_PI / 180), 1e-6);
  EXPECT_NEAR(xn, x0, 1e-9);
  EXPECT_NEAR(ye, y0, 1e-9);
  double gx = 0, gy = 0;
  sheetPoint(g, 39 + 50 / 60.0, -(69 + 50 / 60.0), gx, gy);
  // A grid pixel: the paper tinted toward the grid's blue, however the line
  // falls between two pixels.
  const auto isGrid = [&](int x, int y) {
    const std::size_t k = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                           static_cast<std::size_t>(x)) * 3;
    return p.rgb[k + 2] - p.rgb[k] >= 12 && p.rgb[k] > 150;
  };
  const int width = static_cast<int>(kSheetRight - kSheetLeft);
  const int height = static_cast<int>(kSheetBottom - kSheetTop);
  // Rows (columns) of pixels a line at y (x) touches, counted once each.
  const auto onGridRow = [&](double y) {
    int n = 0;
    for (int x = static_cast<int>(kSheetLeft) + 1; x < static_cast<int>(kSheetRight); ++x)
      n += isGrid(x, static_cast<int>(std::floor(y - 0.5))) || isGrid(x, static_cast<int>(std::floor(y + 0.5)));
    return n;
  };
  const auto onGridColumn = [&](double x) {
    int n = 0;
    for (int y = static_cast<int>(kSheetTop) + 1; y < static_cast<int>(kSheetBottom); ++y)
      n += isGrid(static_cast<int>(std::floor(x - 0.5)), y) || isGrid(static_cast<int>(std::floor(x + 0.5)), y);
    return n;
  };
  EXPECT_GT(onGridRow(gy), width / 2) << "no latitude line at 39 50 N (y " << gy << ")";
  EXPECT_GT(onGridColumn(gx), height / 2) << "no longitude line at 69 50 W (x " << gx << ")";
  EXPECT_LT(onGridRow(gy + 3), width / 10) << "the grid lies off the layout";
  EXPECT_LT(onGridColumn(gx + 3), height / 10) << "the grid lies off the layout";

  // The fix mark within 2 px of where the printed position falls.
  double fx = 0, fy = 0, cx = 0, cy = 0;
  sheetPoint(g, lat, lon, fx, fy);
  ASSERT_TRUE(markCentre(p, fx, fy, 11, rgbOf(kSheetFixColour), 40, cx, cy));
  EXPECT_LE(std::hypot(cx - fx, cy - fy), 2.0) << cx << ", " << cy << " against " << fx << ", " << fy;
  std::cout << "fix mark " << std::hypot(cx - fx, cy - fy) << " px from the printed position\n";

  // Each line of position at right angles to its body's azimuth: the line's
  // own colour runs (cos Zn, sin Zn) on the picture (x right, y down), whose
  // direction from the x axis is Zn itself.
  const std::vector<int> zn = printedAzimuths(out);
  ASSERT_EQ(zn.size(), 3u) << out;
  for (int k = 0; k < 3; ++k) {
    int count = 0;
    const double direction = lineDirectionDeg(p, rgbOf(kSheetLineColours[k]), count);
    const double expected = std::fmod(zn[static_cast<std::size_t>(k)], 180.0);
    double off = std::fabs(direction - expected);
    off = std::min(off, 180 - off);
    EXPECT_LE(off, 1.0) << "line #" << k + 1 << " runs at " << direction << " deg, Zn "
                        << zn[static_cast<std::size_t>(k)];
    EXPECT_GT(count, 300) << "line #" << k + 1;
  }
}

TEST(PlottingSheet, WrittenOnlyWhenAPositionIsShown) {
  struct Case {
    const char* what;
    std::string replies;
    bool picture;
  };
  const Case cases[] = {
      {"a sight without pairs", "Y\n" + kData + "3\n53\nY\nN\n33\n0\n0\n0\nN\n0\n\nQ\nY\n", false},
      {"one pair, 13", kThreeStars + "13\nQ\nQ\nY\n", true},
  };
  for (const Case& c : cases) {
    const ScratchDirectory scratch(true);
    std::string out;
    TalvorinSession session;
    runTalvorin(c.replies, out, session);
    EXPECT_NE(out.find("FAIR WEATHER"), std::string::npos) << c.what << "\n" << out;
    EXPECT_EQ(fs::exists("TALVORIN.PNG"), c.picture) << c.what;
    EXPECT_EQ(fs::exists("TALVORIN.SVG"), c.picture) << c.what;
  }
  // Lines that do not cross give no position and no sheet.
  FixState parallel;
  parallel.slots[0] = {0.1f, 90, "A"};
  parallel.slots[2] = {0.2f, 270, "B"};
  Screen screen("13\nQ\nQ\n");
  int shown = 0;
  pairFixDialogue(screen.console, parallel, 0, 0, FixTexts{},
                  [&](const FixState&, float, float, float, float) { ++shown; });
  EXPECT_EQ(shown, 0) << screen.text();
}

TEST(PlottingSheet, PairCrossingsAndAveragePlotted) {
  // 0 N 0 E: line 1 Zn 0, 6 miles toward; line 3 Zn 90, 6 miles toward; pair
  // 13 crosses 6' N, 6' E of the assumed position.
  FixState state;
  state.slots[0] = {0.1f, 0, "NORTH"};
  state.slots[2] = {0.1f, 90, "EAST"};
  state.pairs[kPair13] = crossLines(state.slots[0], state.slots[2]).result;
  float lat = 0, lon = 0;
  ASSERT_TRUE(fixPosition(state, 0, 0, lat, lon));
  const FixSheet sheet = fixSheetOf(state, 0, 0, true, lat, lon);
  ASSERT_EQ(sheet.lines.size(), 2u);
  EXPECT_EQ(sheet.lines[0].slot, 1);
  EXPECT_EQ(sheet.lines[1].slot, 3);
  const SheetGeometry g = sheetGeometry(sheet);
  const Pixels p = decodePng(pngBytes(drawPlottingSheet(sheet)));
  double fx = 0, fy = 0, cx = 0, cy = 0;
  sheetPoint(g, 0.1, 0.1, fx, fy);
  ASSERT_TRUE(markCentre(p, fx, fy, 11, rgbOf(kSheetFixColour), 40, cx, cy));
  EXPECT_LE(std::hypot(cx - fx, cy - fy), 2.0);
  // The assumed position is ringed in ink, 6' south and west of the fix.
  double ax = 0, ay = 0;
  sheetPoint(g, 0, 0, ax, ay);
  EXPECT_NEAR(fx - ax, 6 * g.pixelsPerMile, 0.01);
  EXPECT_NEAR(ay - fy, 6 * g.pixelsPerMile, 0.01);
  EXPECT_TRUE(markCentre(p, ax, ay, 8, Rgb{20, 20, 30}, 30, cx, cy));
  EXPECT_LE(std::hypot(cx - ax, cy - ay), 2.0);
}

TEST(PlottingSheet, FarLinesAndThePoleStillDraw) {
  // Intercepts of thousands of miles, an assumed position by the pole and one
  // on the date line: the sheet is drawn, its fix mark where it belongs.
  struct Case {
    float lat, lon, a1, z1, a2, z2;
  };
  const Case cases[] = {{40, -70, 41.7f, 297, -3.3f, 182}, {89.9f, 0, 0.2f, 0, 0.3f, 120},
                        {-10, 179.95f, 0.5f, 90, 0.4f, 200}};
  for (const Case& c : cases) {
    FixState state;
    state.slots[0] = {c.a1, c.z1, "ONE"};
    state.slots[2] = {c.a2, c.z2, "TWO"};
    state.pairs[kPair13] = crossLines(state.slots[0], state.slots[2]).result;
    float lat = 0, lon = 0;
    ASSERT_TRUE(fixPosition(state, c.lat, c.lon, lat, lon));
    const FixSheet sheet = fixSheetOf(state, c.lat, c.lon, true, lat, lon);
    const Pixels p = decodePng(pngBytes(drawPlottingSheet(sheet)));
    double fx = 0, fy = 0, cx = 0, cy = 0;
    sheetPoint(sheetGeometry(sheet), lat, lon, fx, fy);
    EXPECT_TRUE(fx > kSheetLeft && fx < kSheetRight && fy > kSheetTop && fy < kSheetBottom)
        << c.lat << " " << fx << ", " << fy;
    // The mark stands where the printed (whole-minute) position falls.
    const auto printed = [](float v) {
      const double d = std::trunc(v);
      return d + std::nearbyint((v - d) * 60.0) / 60.0;
    };
    sheetPoint(sheetGeometry(sheet), printed(lat), printed(lon), fx, fy);
    ASSERT_TRUE(markCentre(p, fx, fy, 11, rgbOf(kSheetFixColour), 40, cx, cy)) << c.lat;
    EXPECT_LE(std::hypot(cx - fx, cy - fy), 2.0) << c.lat;
  }
}

TEST(PlottingSheet, TheSessionTestsSeriesOfThreeStars) {
  // The three-star series of the session's dialogue tests: SIRIUS, CAPELLA and
  // PROCYON all taken at hs 30 deg, so the lines lie hundreds of miles out;
  // the sheet still shows the fix where its printed position falls.
  const ScratchDirectory scratch(true);
  const std::string sight = "N\n30\n0\n0\n0\nN\n0\n", sightValid = "Y\n30\n0\n0\n";
  std::string out;
  TalvorinSession session;
  runTalvorin("Y\n" + kData + "3\n53\nY\n" + sight + "\nP\nF\nY\n0\n0\n0\n3\n22\n" + sightValid +
                  "\nS\nY\n0\n0\n0\n3\n45\n" + sightValid + "\nT\n33\nQ\nY\n",
              out, session);
  double lat = 0, lon = 0;
  ASSERT_TRUE(printedPosition(out, lat, lon)) << out;
  float fixLat = 0, fixLon = 0;
  ASSERT_TRUE(fixPosition(session.series.fix, 40, -70, fixLat, fixLon));
  const SheetGeometry g = sheetGeometry(fixSheetOf(session.series.fix, 40, -70, true, fixLat, fixLon));
  const Pixels p = decodePng(fileBytes("TALVORIN.PNG"));
  double fx = 0, fy = 0, cx = 0, cy = 0;
  sheetPoint(g, lat, lon, fx, fy);
  ASSERT_TRUE(markCentre(p, fx, fy, 11, rgbOf(kSheetFixColour), 40, cx, cy));
  EXPECT_LE(std::hypot(cx - fx, cy - fy), 2.0);
}

TEST(PlottingSheet, AbsurdLinesAreDrawnWithoutEndlessGrids) {
  // Sextant data far out of reason (a height of eye of 3E+38 feet, found by
  // the fuzzer) leave lines and crossings at astronomical distances, or none
  // that is a number: the sheet is still drawn, or refused, at once.
  const float huge = 3e33f, nan = std::nanf("");
  struct Case {
    float interceptDeg, latOffsetDeg, lonOffsetDeg;
  };
  const Case cases[] = {{huge, huge, -huge}, {1e-30f, 1e-30f, 1e-30f}, {nan, nan, nan}, {0.1f, huge, 0}};
  for (const Case& c : cases) {
    FixState state;
    state.slots[0] = {c.interceptDeg, 10, "ONE"};
    state.slots[1] = {-c.interceptDeg, 250, "TWO"};
    state.pairs[kPair12] = {c.latOffsetDeg, c.lonOffsetDeg, 1};
    const FixSheet sheet = fixSheetOf(state, 40, -70, true, 40 + c.latOffsetDeg, -70 + c.lonOffsetDeg);
    try {
      const Pixels p = decodePng(pngBytes(drawPlottingSheet(sheet)));
      EXPECT_EQ(p.width, kSheetWidth);
    } catch (const PictureError&) {
      // cairo may refuse coordinates that are no numbers; the dialogue goes on.
    }
  }
}

TEST(PlottingSheet, RunningFixDrawsTheAdvancedLineFromItsOwnAssumedPosition) {
  // 0 N 0 E, the boat running north at 6 knots: line 1 (Zn 0, 6 miles toward)
  // taken at 10:00, line 3 (Zn 90, 6 miles toward) at 12:00 from the same
  // assumed position. Advanced by the 12 miles run, line 1 lies 18' N; the
  // running fix is 18' N, 6' E. The line as reduced stays drawn, faint, 6' N.
  FixState state;
  state.slots[0] = {0.1f, 0, "NORTH"};
  state.slots[2] = {0.1f, 90, "EAST"};
  const double day = 2461206.5;
  state.placed[0] = PositionLine{day + 10.0 / 24.0, 0.0, 0.0, 0.0, 6.0};
  state.placed[2] = PositionLine{day + 12.0 / 24.0, 0.0, 0.0, 90.0, 6.0};
  state.placedKnown = {true, false, true};
  setRun(state, true, 0.0, 6.0);
  const PairCrossing x = crossPlacedLines(state, 0, 2, 0, 0);
  ASSERT_EQ(x.status, PairStatus::Crossed);
  state.pairs[kPair13] = x.result;
  EXPECT_NEAR(x.result.latOffsetDeg * 60, 18.0, 0.01);
  EXPECT_NEAR(x.result.lonOffsetDeg * 60, 6.0, 0.01);
  float lat = 0, lon = 0;
  ASSERT_TRUE(fixPosition(state, 0, 0, lat, lon));
  const FixSheet sheet = fixSheetOf(state, 0, 0, true, lat, lon);
  ASSERT_EQ(sheet.lines.size(), 2u);
  const SheetLine& first = sheet.lines[0];
  EXPECT_TRUE(first.advanced);
  EXPECT_FALSE(sheet.lines[1].advanced);  // the line of the fix's own instant
  EXPECT_NEAR(first.apNorthNm, 12.0, 0.01);
  EXPECT_NEAR(first.apEastNm, 0.0, 1e-9);
  EXPECT_NEAR(first.reducedApNorthNm, 0.0, 1e-9);
  const SheetGeometry g = sheetGeometry(sheet);
  const Pixels p = decodePng(pngBytes(drawPlottingSheet(sheet)));
  // The fix is marked where the advanced lines cross.
  double fx = 0, fy = 0, cx = 0, cy = 0;
  sheetPoint(g, 0.3, 0.1, fx, fy);
  ASSERT_TRUE(markCentre(p, fx, fy, 11, rgbOf(kSheetFixColour), 40, cx, cy));
  EXPECT_LE(std::hypot(cx - fx, cy - fy), 2.0);
  // Along the advanced line (18' N) its colour; along the line as reduced
  // (6' N) a paler tint of it; a little west of the assumed position, where
  // no other line runs.
  const Rgb line = rgbOf(kSheetLineColours[0]);
  const Rgb faint{(255 + line.red) / 2, (255 + line.green) / 2, (255 + line.blue) / 2};
  auto drawnIn = [&](double latDeg, Rgb want) {
    double x = 0, y = 0;
    sheetPoint(g, latDeg, -0.05, x, y);
    const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
    return countColour(p, px, py - 1, px, py + 1, want, 12) > 0;
  };
  EXPECT_TRUE(drawnIn(0.3, line));
  EXPECT_FALSE(drawnIn(0.1, line));
  EXPECT_TRUE(drawnIn(0.1, faint)) << "no trace of the line as reduced at 6' N";
}
