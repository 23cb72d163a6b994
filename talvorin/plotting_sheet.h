// TALVORIN's plotting sheet of a fix, as a navigator would plot it by hand:
// the assumed position, each body's azimuth line with its intercept toward
// or away and its line of position at right angles to it, the crossing of
// each pair of lines held and the position they give, labelled; a grid of
// latitude and longitude in minutes with the longitude scale shortened by the
// cosine of the latitude, a scale bar in nautical miles, and the position
// written as TALVORIN prints it; the date, a compass rose, and beside the
// plot a table of the sights (body, GMT, Hs, Ho, Hc, Zn, intercept to a
// tenth of a mile). The labels are placed clear of one another, of the marks
// and of the lines. Written as TALVORIN.PNG with TALVORIN.SVG (and
// TALVORIN.PDF) for printing beside it whenever the pair-fix dialogue shows a
// computed position.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "drawing.h"
#include "fix.h"

namespace nav {

inline constexpr const char* kTalvorinPicture = "TALVORIN.PNG";
inline constexpr const char* kTalvorinDrawing = "TALVORIN.SVG";
inline constexpr const char* kTalvorinPrint = "TALVORIN.PDF";  // when cairo writes PDF

// A sight as reduced, for the sheet's table: the line it gave (to know its
// slot by) and its time and altitudes.
struct SheetSight {
  bool known = false;
  std::string name;        // as on the result lines
  float interceptDeg = 0;  // [deg] Ho - Hc
  float znDeg = 0;         // [deg]
  float month = 0, day = 0, year = 0;
  float utHours = 0;       // [h] GMT of the sight
  float hsDeg = 0;         // [deg] sextant altitude
  float hoDeg = 0;         // [deg] observed altitude
  float hcDeg = 0;         // [deg] computed altitude
};

// The sights of the three slots as the session last reduced them.
using SheetSights = std::array<SheetSight, 3>;

// Notes the sight in each slot whose line it gave.
void noteSheetSight(SheetSights& sights, const FixState& state, const SheetSight& sight);

// One line of position of the fix.
struct SheetLine {
  int slot = 0;          // 1, 2 or 3: the body's designation
  std::string name;      // as on the result lines (trailing spaces are not drawn)
  float interceptDeg = 0;  // [deg] Ho - Hc, positive toward the body
  float znDeg = 0;         // [deg] true azimuth
  SheetSight sight{};      // its sight, when known
  // Advanced to the time of the fix from an earlier sight (a running fix):
  // drawn dashed and marked "ADV" on the sheet and in the table.
  bool advanced = false;
  // [nm] east and north of the sheet's assumed position: the line's own
  // assumed position (advanced along the run for an advanced line), and for an
  // advanced line the assumed position as reduced, where the line as reduced is
  // drawn faint with the run from it to the advanced one.
  double apEastNm = 0, apNorthNm = 0;
  double reducedApEastNm = 0, reducedApNorthNm = 0;
};

// The crossing of one pair of lines, as offsets from the assumed position.
struct SheetCrossing {
  std::string label;       // "12", "13" or "23"
  float latOffsetDeg = 0;  // [deg] northward
  float lonOffsetDeg = 0;  // [deg] eastward arc along the parallel
};

// What the sheet shows.
struct FixSheet {
  float assumedLatDeg = 0;  // [deg] north positive
  float assumedLonDeg = 0;  // [deg] east positive
  std::vector<SheetLine> lines;          // the lines of the pairs held
  std::vector<SheetCrossing> crossings;  // the pairs held
  bool positionShown = false;  // a position was computed (and printed)
  float latDeg = 0, lonDeg = 0;  // [deg] that position, as computed; the sheet
                                 // plots it where it falls as printed (whole
                                 // minutes), the pair crossings where computed
};

// The sheet of the pair fixes as the dialogue holds them, from the assumed
// position, with the position printed (when there is one).
FixSheet fixSheetOf(const FixState& state, float assumedLatDeg, float assumedLonDeg,
                    bool positionShown, float latDeg, float lonDeg,
                    const SheetSights& sights = {});

inline constexpr int kSheetWidth = 1340;  // [px] the plot, and the table of the sights to its right
inline constexpr int kSheetHeight = 860;  // [px]
// The plotting area [px]; the caption lies below it, the table to its right.
inline constexpr double kSheetLeft = 80, kSheetTop = 40, kSheetRight = 860, kSheetBottom = 680;
inline constexpr double kSheetTableLeft = 885;
// The compass rose, in the plot's upper right corner [px].
inline constexpr double kSheetRoseX = kSheetRight - 62, kSheetRoseY = kSheetTop + 62, kSheetRoseRadius = 44;

// Colours a reader of the picture can tell apart (tests look for them).
inline constexpr Colour kSheetFixColour = colour8(204, 0, 0);  // the position's mark
inline constexpr Colour kSheetLineColours[3] = {colour8(0, 102, 204), colour8(0, 136, 51),
                                                colour8(204, 102, 0)};  // body #1, #2, #3

// How the sheet lies on the picture: the pixels of the assumed position, the
// pixels to a nautical mile (a minute of latitude) and the cosine that
// shortens a minute of longitude, that of the latitude midway between the
// assumed position and the fix (the same as the fix's own).
struct SheetGeometry {
  double apX = 0, apY = 0;    // [px]
  double pixelsPerMile = 1;   // [px / nmi]
  double cosLatitude = 1;
  double reachMiles = 1;      // [nmi] length of the azimuth arrows from the assumed position
  float assumedLatDeg = 0, assumedLonDeg = 0;
};

SheetGeometry sheetGeometry(const FixSheet& sheet);

// The pixel of a latitude and longitude on the sheet [deg -> px].
void sheetPoint(const SheetGeometry& g, double latDeg, double lonDeg, double& x, double& y);

// What the sheet places, in pixels: the marks and lines the labels keep
// clear of, and each label where it went. Tests measure the sheet from it.
struct SheetLabel {
  std::string text;
  LabelText form;
  PlacedLabel where;
};
struct SheetLayout {
  LabelBox frame;                          // the plotting area
  std::vector<LabelObstacles::Disc> marks;  // the AP, the pair fixes, the fix, the rose
  std::vector<LabelObstacles::Segment> lines;  // lines of position, azimuths, intercepts
  std::vector<SheetLabel> labels;
};
SheetLayout sheetLayout(Canvas& canvas, const FixSheet& sheet,
                        LabelPlacing placing = LabelPlacing::Clear);

// The intercept as the console says it: whole miles, half to even.
float interceptMilesShown(float interceptDeg);

// The picture of the sheet, kSheetWidth x kSheetHeight (it keeps a copy of
// the sheet).
Drawing drawPlottingSheet(const FixSheet& sheet);
// What it draws, on a canvas of that size.
void paintPlottingSheet(Canvas& canvas, const FixSheet& sheet);

// The sheet of a position the dialogue shows, written as TALVORIN.PNG and
// TALVORIN.SVG in the current folder; a failure is reported on standard
// error and the dialogue goes on.
void writePlottingSheet(const FixState& state, const SheetSights& sights, float assumedLatDeg,
                        float assumedLonDeg, float latDeg, float lonDeg);

}  // namespace nav
