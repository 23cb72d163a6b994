// The chart: where a body of given SHA and declination lies on the north
// polar, south polar or equatorial chart, where the observer is marked, and the
// drawing of one whole chart from the star file.
//
// The charts convert degrees and radians with 57.3 and take pi as 3.1415925,
// their own constants. The polar charts are an orthographic view of the sky on
// the equator's plane, the pole at (320, 175), radius cos(declination) scaled
// by 211.49998 across and 154.8 down. The equatorial chart is a transverse
// Mercator projection centred on the observer's meridian: x = 320 + 81 ln((1 +
// h) / (1 - h)), y = 175 + 103.5 atan(tan g / cos d). North is up on every chart
// and a body west of the observer (greater SHA) lies left of the centre.
#pragma once

#include "chart_display.h"
#include "chart_session.h"

namespace nav {

inline constexpr float kChartDegPerRad = 57.3f;
inline constexpr float kChartPi = 3.1415925f;
inline constexpr float kPolarLimit = 1.5706806f;        // [rad] 90 / 57.3, the equator's co-declination
inline constexpr float kVisibleDistance = kChartPi / 2;  // [rad] flat distance of a listed star

// How the session's projection reply is read.
enum class Projection { NorthPolar, SouthPolar, Equatorial, None };
Projection projectionOf(float projection);

struct ChartPoint {
  float x = 0;     // [pixels]
  float y = 0;     // [pixels]
  float dist = 0;  // [rad] flat distance between the body and the observer's position
  // Polar charts: the body lies beyond the equator from the chart's pole (x and
  // y are computed all the same).
  bool wrongHemisphere = false;
  // Equatorial chart: more than 90 degrees of SHA from the observer's meridian.
  bool beyondRange = false;
  // No finite point: a body on the equator exactly 90 degrees of SHA from the
  // observer, which the equatorial formula puts at infinity (x and y are 0).
  bool noPoint = false;
};

// The chart's geometry for an LHA of Aries [deg] (ghaAries + longitude, not reduced).
ChartGeometry chartGeometry(float lhaAries);

// The values that follow from the entered observation: the time quantities,
// the LHA of Aries, the planets' day count (GMT hour and minutes, no seconds)
// and the chart's geometry.
void deriveChartValues(ChartSession& s);

// The point of a body [SHA and declination in degrees] on the session's chart.
ChartPoint projectToChart(float shaDeg, float decDeg, const ChartSession& s);

// The pixel point of the observer mark. On the south polar chart it lies at the
// point reflected through the centre from where the zenith's stars are plotted.
ScreenPoint observerMark(const ChartSession& s);

// Builds the whole chart on page 0: the star file written anew (290 records of
// 32 bytes) and kept open, the 290 stars (navigational stars as a point with a
// ring of radius 1, the further stars as a point), the dotted axes, the title
// row and the observer mark; fills the visible-star list and leaves the cursor
// at column 1 of row 2. Throws StarFileError on a failure of the star file.
void drawChart(ChartDisplay& d, ChartSession& s);

// The seventh number of a record of the open star file: 1 for a navigational
// star, 0 for another. Throws StarFileError.
int readStarFlag(const StarFile& file, int n);

}  // namespace nav
