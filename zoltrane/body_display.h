// The help pages shown before the navigator names a body (the visible
// navigational stars, the planet numbers), and the display of one named body:
// its computed altitude HC and true azimuth ZN for the observer, and either the
// NOT VISIBLE line or its marks on the chart with the result line.
#pragma once
#include <string>

#include "chart.h"
#include "bodies.h"

namespace nav {

// A body to display: its name as printed (15 characters for a star, as read
// from the star file), SHA and declination in degrees.
struct ChartBody {
  std::string name;
  float shaDeg = 0;
  float decDeg = 0;
};

// Star n (1..58) read from the session's star file and brought to the date.
// Throws StarFileError.
ChartBody starBody(const ChartSession& s, int n);
// A planet's apparent place for the session's instant, from the planet theory
// that a sight of it is reduced with.
ChartBody planetBody(const ChartSession& s, Planet planet);

// The visible-star page on page 1 (pausing for a key when the list reaches
// row 23), then back to the chart page.
void showVisibleList(ChartDisplay& d, const ChartSession& s);

// The planet-number page on page 1, a key, then back to the chart page.
void showPlanetNumbers(ChartDisplay& d);

// Called with the cursor directly after the navigator's reply on row 2. A body
// below the horizon, outside the equatorial chart or beyond the equator from a
// polar chart's pole gets the NOT VISIBLE line; any other is marked on page 0
// (a circle of radius 3 in light blue, a dotted sight line to the observer mark,
// a dotted reference line from the mark to the top of the central meridian or
// to the pole) and gets its result line. The cursor is left at column 1 of the
// row after the line printed.
void displayBody(ChartDisplay& d, const ChartSession& s, const ChartBody& body);

}  // namespace nav
