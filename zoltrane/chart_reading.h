// The chart drawn for reading, ZOLTRANE.SVG beside the screen's picture: the
// same projection in the chart's own pixels (640 x 350), on white paper, with
// what the 16-colour screen has no room for: the navigational stars named,
// the horizon and the observer's meridian, a grid of declination and SHA
// every 30 deg, the chosen body ringed with its Hc and Zn, and a legend.
// Written when the chart is drawn and when a body is shown on it, that is
// when what it shows changes.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "body_display.h"
#include "chart.h"
#include "drawing.h"

namespace nav {

inline constexpr const char* kZoltraneDrawing = "ZOLTRANE.SVG";

inline constexpr int kReadingWidth = 640;   // [px] the chart's page
inline constexpr int kReadingHeight = 410;  // [px] the page and the legend below it
inline constexpr double kReadingChartHeight = 350;

struct ReadingStar {
  std::string name;  // trailing spaces taken off
  bool navigational = false;
  float x = 0, y = 0;  // [px] where the chart puts it
};

struct ChosenOnChart {
  bool shown = false;  // the body stands on the chart
  std::string name;
  float x = 0, y = 0;  // [px]
  float hcDeg = 0, znDeg = 0;
};

// A line drawn through points [px], x and y in turn.
using ReadingPolyline = std::vector<double>;

struct ChartReading {
  std::string title;  // "NORTH POLAR CHART   15 MARCH 1992   GMT 10:24   40.0°N  70.0°W"
  std::vector<ReadingStar> stars;
  std::vector<ReadingPolyline> horizon, meridian, grid;
  ScreenPoint observer;
  ChosenOnChart chosen;
};

// The reading of the session's chart from the open star file (the chosen
// body, when there is one, ringed). Throws StarFileError.
ChartReading chartReadingOf(const ChartSession& s, const ChartBody* chosen);

// The drawing of it, kReadingWidth x kReadingHeight, in dark ink on white.
Drawing drawChartReading(const ChartReading& reading);
// Where its names went (tests measure the drawing from it): the marks they
// keep clear of, and each name with its place.
struct ReadingLabels {
  LabelBox frame;
  std::vector<LabelObstacles::Disc> marks;
  std::vector<std::string> names;
  std::vector<PlacedLabel> placed;
};
ReadingLabels readingLabels(Canvas& canvas, const ChartReading& reading);

// Writes ZOLTRANE.SVG of the session's chart; true when it was written. A
// failure is reported on `warnings` (when given) and the dialogue goes on.
bool writeChartReading(const ChartSession& s, const ChartBody* chosen, std::ostream* warnings,
                       const std::string& path = kZoltraneDrawing);

}  // namespace nav
