/*
 * Turns the fix state of a dialogue into a plotting sheet and draws it. fixSheetOf gathers the
 * lines that cross, their crossings and the position into a FixSheet; sheetGeometry derives from
 * it one scale and the pixel of the assumed position; the painting, the label layout and the
 * caption each work from that same geometry. Places are held as miles east and north of the
 * sheet's assumed position and become pixels only in pixelOf. Painting goes from the grid up to
 * the labels, because later strokes cover earlier ones, and writePlottingSheet sends the result to
 * the picture files.
 */
#include "plotting_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "numbers.h"
#include "picture_file.h"
#include "plotting_geometry.h"
#include "text_format.h"

namespace nav {

namespace {

const Colour kPaper{1.0, 1.0, 0.975};
const Colour kGridColour = colour8(178, 196, 220);
const Colour kGridText = colour8(70, 90, 120);
const Colour kInk = colour8(20, 20, 30);
const Colour kPairInk = colour8(60, 60, 60);

// The darker ink of a body's azimuth line, intercept and name.
Colour darker(Colour c) { return Colour{c.red * 0.6, c.green * 0.6, c.blue * 0.6}; }

// Two lines that may cross, with the label drawn at their crossing. The label counts the lines
// from 1 and the indices from 0, so "13" is slots 0 and 2.
struct Pair {
  const char* label;
  int first, second;  // slot indices
};
// The order must be that of FixState's pairs, since fixSheetOf uses one index for both.
const Pair kPairs[3] = {{"12", 0, 1}, {"13", 0, 2}, {"23", 1, 2}};

// A point on the sheet's plane: nautical miles east and north of the
// assumed position.
using Miles = PlaneOffset;

// The line's own assumed position, and the foot of its intercept from it.
Miles apOf(const SheetLine& l) { return Miles{l.apEastNm, l.apNorthNm}; }
// The intercept is laid off from the line's own assumed position, so that position's offset is
// added to bring the foot onto the sheet's common plane.
Miles footOf(const SheetLine& l) {
  const Miles foot = interceptFootMiles(l.interceptDeg, l.znDeg);
  return Miles{foot.east + l.apEastNm, foot.north + l.apNorthNm};
}
// For an advanced line: the assumed position as reduced, and the foot of the
// line as reduced.
Miles reducedApOf(const SheetLine& l) { return Miles{l.reducedApEastNm, l.reducedApNorthNm}; }
// The same intercept and azimuth as in footOf, laid off from the place before the run: advancing
// shifts a line without turning it.
Miles reducedFootOf(const SheetLine& l) {
  const Miles foot = interceptFootMiles(l.interceptDeg, l.znDeg);
  return Miles{foot.east + l.reducedApEastNm, foot.north + l.reducedApNorthNm};
}

Miles milesOf(const SheetCrossing& c) { return crossingMiles(c.latOffsetDeg, c.lonOffsetDeg); }

// One cosine serves the whole sheet, taken at the latitude midway between the assumed position and
// the fix: 40 N and 41 N give the scale of 40.5. With no position to show, the assumed latitude
// alone decides.
double cosineOfSheet(const FixSheet& s) {
  const double middle = s.positionShown
                            ? (static_cast<double>(s.assumedLatDeg) + s.latDeg) / 2.0
                            : static_cast<double>(s.assumedLatDeg);
  return sheetLongitudeScale(middle);
}

// Needs the geometry's assumed position and cosine already filled in; the scale in pixels is not
// used, so sheetGeometry can call this before it has one.
Miles milesOfPosition(const SheetGeometry& g, double latDeg, double lonDeg) {
  return sheetMilesOfPosition(latDeg, lonDeg, g.assumedLatDeg, g.assumedLonDeg, g.cosLatitude);
}

// Pixels count downward while north is up, hence the minus for y. At 10 pixels a mile, a point 3
// miles east and 2 north falls 30 pixels right of the assumed position and 20 above it.
void pixelOf(const SheetGeometry& g, Miles m, double& x, double& y) {
  x = g.apX + m.east * g.pixelsPerMile;
  y = g.apY - m.north * g.pixelsPerMile;
}

// The smallest step of the list that is at least `pixels` long.
double niceStep(double pixelsPerUnit, double pixels) {
  static const double kSteps[] = {0.1, 0.2, 0.5, 1,    2,    5,    10,   15,    20,
                                  30,  60,  120, 300, 600, 1200, 3000, 5400, 10800, 21600};
  // At 6.5 pixels a unit and 55 wanted, a step of 5 gives 32.5 and is passed over, and 10 gives 65
  // and is taken.
  for (double step : kSteps)
    if (step * pixelsPerUnit >= pixels) return step;
  // When even the longest step falls short of the wanted pixels, it is used all the same.
  return kSteps[std::size(kSteps) - 1];
}

// A grid label: "40°10'N", or "40°10.5'N" on a grid finer than a minute.
std::string gridLabel(double minutesSigned, char positive, char negative) {
  const double m = std::fabs(minutesSigned);
  // The small addition keeps a value a hair under a whole degree from dropping to the one below:
  // 2399.99999999 minutes would otherwise come out as 39 degrees and 60 minutes instead of 40
  // degrees.
  const int degrees = static_cast<int>(std::floor(m / 60.0 + 1e-9));
  const double minutes = m - degrees * 60.0;
  char text[32];
  // Grid values are multiples of steps such as 0.1 and carry rounding errors, so a whole minute is
  // recognised within a tolerance. 610 gives 10°10'N, and 610.5 gives 10°10.5'N.
  if (std::fabs(minutes - std::round(minutes)) < 1e-6)
    std::snprintf(text, sizeof text, "%d\u00b0%02d'%c", degrees, static_cast<int>(std::round(minutes)),
                  minutesSigned < 0 ? negative : positive);
  else
    std::snprintf(text, sizeof text, "%d\u00b0%04.1f'%c", degrees, minutes,
                  minutesSigned < 0 ? negative : positive);
  // The equator and the Greenwich meridian belong to neither side, so the closing letter, a single
  // byte, is cut off.
  return minutesSigned == 0 ? std::string(text, std::strlen(text) - 1) : text;
}

std::string positionText(double latDeg, double lonDeg) {
  return gridLabel(latDeg * 60.0, 'N', 'S') + "  " + gridLabel(lonDeg * 60.0, 'E', 'W');
}

std::string number(float value) { return trimSpaces(formatNumber(value)); }

// A latitude or longitude as the dialogue prints it: whole degrees toward
// zero and the rest rounded to whole minutes (half to even) [deg].
double printedDeg(float valueDeg) {
  // The sum is right only if both parts carry the sign of the angle. The mark on the sheet is
  // placed from this value, so it agrees with the printed position and not with the unrounded one.
  const WholeAndMinutes p = wholeAndRoundedMinutes(valueDeg);
  return static_cast<double>(p.whole) + static_cast<double>(p.minutes) / 60.0;
}

// "LATITUDE= 37 DEG 4 MIN": whole degrees toward zero and the rounded
// minutes, as the dialogue prints them.
std::string printedAngle(const std::string& label, float valueDeg) {
  const WholeAndMinutes p = wholeAndRoundedMinutes(valueDeg);
  return label + number(p.whole) + " DEG " + number(p.minutes) + " MIN";
}

// The tip is at x, y and the direction must be a unit vector, since the head's 10 pixel length and
// 9 pixel width are measured along it and across it.
void drawArrowHead(Canvas& c, double x, double y, double dirX, double dirY, Colour colour) {
  const double size = 10, half = 4.5;
  const double nx = -dirY, ny = dirX;
  drawPolygon(c,
              {x, y, x - dirX * size + nx * half, y - dirY * size + ny * half,
               x - dirX * size - nx * half, y - dirY * size - ny * half},
              colour);
}

// The multiples of the step [arcmin] from `low` to `high`; none when the
// range is not a number, and never more than a sheet can show.
std::vector<double> gridMinutes(double low, double high, double step) {
  std::vector<double> minutes;
  // Written as a negation so that a step that is not a number is turned away along with zero and
  // negative ones.
  if (!(step > 0) || !std::isfinite(low) || !std::isfinite(high)) return minutes;
  // The first multiple at or above the lower end: from 2163 with a step of 10 this is 217, so the
  // lines begin at 2170.
  const double first = std::ceil(low / step);
  // Each value is multiplied out afresh instead of adding the step again and again, which would
  // let rounding errors build up. The tiny margin keeps a line that falls just on the upper end,
  // and the count of 400 bounds the loop.
  for (int k = 0; k < 400 && (first + k) * step <= high + 1e-9; ++k) minutes.push_back((first + k) * step);
  return minutes;
}

// Works in minutes of arc counted from the equator and from Greenwich, so the lines fall on round
// values whatever the assumed position. It has to run before the clip is set, as its labels stand
// outside the frame.
void drawGrid(Canvas& c, const SheetGeometry& g) {
  // Latitude lines, a minute of latitude being a mile.
  const double latStep = niceStep(g.pixelsPerMile, 55);
  const double northTop = (g.apY - kSheetTop) / g.pixelsPerMile;
  // Negative when the assumed position lies above the lower edge, so adding it to the assumed
  // latitude below goes south.
  const double northBottom = (g.apY - kSheetBottom) / g.pixelsPerMile;
  // Nothing beyond the poles.
  const double latTop = std::min(g.assumedLatDeg * 60.0 + northTop, 90.0 * 60.0);
  const double latBottom = std::max(g.assumedLatDeg * 60.0 + northBottom, -90.0 * 60.0);
  for (double m : gridMinutes(latBottom, latTop, latStep)) {
    const double y = g.apY - (m - g.assumedLatDeg * 60.0) * g.pixelsPerMile;
    drawLine(c, kSheetLeft, y, kSheetRight, y, kGridColour, 1.0);
    drawText(c, kSheetLeft - 6, y + 4, gridLabel(m, 'N', 'S'), 11, kGridText, Anchor::Right);
  }
  // Longitude lines, a minute of longitude cos(latitude) miles long.
  const double lonPixels = g.pixelsPerMile * g.cosLatitude;
  // A minute of longitude covers fewer pixels than one of latitude away from the equator, so the
  // step is chosen separately and can be the coarser of the two.
  const double lonStep = niceStep(lonPixels, 70);
  // No more than once round the globe either way.
  const double lonLeft =
      std::max(g.assumedLonDeg * 60.0 + (kSheetLeft - g.apX) / lonPixels, g.assumedLonDeg * 60.0 - 21600.0);
  const double lonRight =
      std::min(g.assumedLonDeg * 60.0 + (kSheetRight - g.apX) / lonPixels, g.assumedLonDeg * 60.0 + 21600.0);
  for (double m : gridMinutes(lonLeft, lonRight, lonStep)) {
    const double x = g.apX + (m - g.assumedLonDeg * 60.0) * lonPixels;
    drawLine(c, x, kSheetTop, x, kSheetBottom, kGridColour, 1.0);
    // The date line is neither east nor west.
    const double shown = longitudeMinutesWithinHalfTurn(m);
    // The value may come as plus or minus 10800 minutes; both are the same meridian and get one
    // label without a letter.
    const std::string label = std::fabs(shown) == 180.0 * 60.0 ? "180\u00b000'" : gridLabel(shown, 'E', 'W');
    drawText(c, x, kSheetBottom + 16, label, 11, kGridText, Anchor::Centre);
  }
  drawLine(c, kSheetLeft, kSheetTop, kSheetRight, kSheetTop, kGridText, 1.2);
  drawLine(c, kSheetRight, kSheetTop, kSheetRight, kSheetBottom, kGridText, 1.2);
  drawLine(c, kSheetRight, kSheetBottom, kSheetLeft, kSheetBottom, kGridText, 1.2);
  drawLine(c, kSheetLeft, kSheetBottom, kSheetLeft, kSheetTop, kGridText, 1.2);
}

// The bar is the shortest round distance that covers at least 120 pixels: at 7 pixels a mile 15
// miles would be 105, so it shows 20 miles over 140.
void drawScaleBar(Canvas& c, const SheetGeometry& g) {
  const double miles = niceStep(g.pixelsPerMile, 120);
  const double length = miles * g.pixelsPerMile;
  const double x = kSheetLeft + 16, y = kSheetBottom - 18;
  // This patch hides the plot beneath the bar. sheetLayout keeps labels off the same rectangle
  // with its own copy of the sums, so the two must change together.
  drawPolygon(c, {x - 6, y - 22, x + length + 60, y - 22, x + length + 60, y + 8, x - 6, y + 8},
              c.pick(kPaper, Colour{1, 1, 1}));
  drawLine(c, x, y, x + length, y, kInk, 2.0);
  drawLine(c, x, y - 6, x, y + 6, kInk, 1.5);
  drawLine(c, x + length, y - 6, x + length, y + 6, kInk, 1.5);
  char text[32];
  std::snprintf(text, sizeof text, "%g NMI", miles);
  drawText(c, x + length / 2, y - 9, text, 11, kInk, Anchor::Centre);
}

void drawSheetLine(Canvas& c, const SheetGeometry& g, const SheetLine& l) {
  // Slots count from 1, so 1 is taken off to reach the first colour. The table and the labels use
  // the same sum, which ties a line to its entries by colour.
  const Colour colour = kSheetLineColours[(l.slot - 1) % 3];
  const Colour ink = darker(colour);
  const PlaneOffset b = bearingUnit(static_cast<double>(l.znDeg));
  // Toward the body in pixels (y down), and along the line of position.
  const double towardX = b.east, towardY = -b.north;
  // A quarter turn from the direction of the body. For an azimuth of 090 the body is toward +x and
  // the line runs along y, that is north and south.
  const double alongX = b.north, alongY = b.east;
  const Miles foot = footOf(l);
  double fx = 0, fy = 0, ax = 0, ay = 0;
  pixelOf(g, foot, fx, fy);
  pixelOf(g, apOf(l), ax, ay);
  // Pixels drawn each way from the foot, far past what is to be seen; the clip set in
  // paintPlottingSheet cuts the line off at the frame.
  const double across = 4000;
  if (l.advanced) {
    // The line as reduced, faint and thin, and the run from its assumed
    // position to the advanced one.
    double rx = 0, ry = 0, rfx = 0, rfy = 0;
    pixelOf(g, reducedApOf(l), rx, ry);
    pixelOf(g, reducedFootOf(l), rfx, rfy);
    // Halfway between the line's colour and white, so it can still be matched to its advanced
    // copy.
    const Colour faint{0.5 + colour.red * 0.5, 0.5 + colour.green * 0.5, 0.5 + colour.blue * 0.5};
    drawLine(c, rfx - alongX * across, rfy - alongY * across, rfx + alongX * across,
             rfy + alongY * across, faint, 1.0, 0.0);
    drawLine(c, rx, ry, ax, ay, ink, 1.5, 4.0);
    const double runPx = std::hypot(ax - rx, ay - ry);
    // A run of a pixel or less gets no head: dividing by so small a length, or by zero, gives no
    // usable direction.
    if (runPx > 1.0) drawArrowHead(c, ax, ay, (ax - rx) / runPx, (ay - ry) / runPx, ink);
  }
  // The azimuth line through the assumed position, its arrow toward the body.
  const double end = g.reachMiles * g.pixelsPerMile;
  // A quarter of the length is carried back beyond the assumed position, on the side away from the
  // body.
  drawLine(c, ax - towardX * end * 0.25, ay - towardY * end * 0.25, ax + towardX * end,
           ay + towardY * end, ink, 1.0, 6.0);
  drawArrowHead(c, ax + towardX * end, ay + towardY * end, towardX, towardY, ink);
  // The intercept, from the assumed position to the line.
  drawLine(c, ax, ay, fx, fy, ink, 3.0);
  // The line of position, at right angles to the azimuth, across the sheet.
  drawLine(c, fx - alongX * across, fy - alongY * across, fx + alongX * across, fy + alongY * across,
           colour, 2.0, l.advanced ? 9.0 : 0.0);
}

// "2 NMI AWAY" with the body, as on the label beyond the arrow.
std::string lineLabelText(const SheetLine& l) {
  char text[96];
  // The miles are shown without a sign, so the last word tells the side; an intercept of zero
  // counts as TOWARD. An intercept of -0.04 degrees reads "2 NMI AWAY".
  std::snprintf(text, sizeof text, "#%d %s%s  ZN %03.0f\u00b0  %.0f NMI %s", l.slot,
                trimSpaces(l.name).c_str(), l.advanced ? " ADV" : "", roundHalfEven(l.znDeg),
                static_cast<double>(interceptMilesShown(l.interceptDeg)),
                l.interceptDeg >= 0 ? "TOWARD" : "AWAY");
  return text;
}

// The tip of a line's azimuth arrow [px].
void arrowTip(const SheetGeometry& g, const SheetLine& l, double& x, double& y) {
  // Must give the same point where drawSheetLine puts its arrowhead, because the line's label is
  // placed around it.
  const PlaneOffset b = bearingUnit(static_cast<double>(l.znDeg));
  const double end = g.reachMiles * g.pixelsPerMile;
  double ax = 0, ay = 0;
  pixelOf(g, apOf(l), ax, ay);
  x = ax + b.east * end;
  y = ay - b.north * end;
}

// The lines a line of position draws: the azimuth through the assumed
// position, the intercept and the line of position itself.
void lineSegments(const SheetGeometry& g, const SheetLine& l, std::vector<LabelObstacles::Segment>& out) {
  // Repeats the geometry of drawSheetLine so the labels can keep clear of the strokes. A stroke
  // changed there has to be changed here as well, or labels will avoid the old place and cover the
  // new one.
  const PlaneOffset b = bearingUnit(static_cast<double>(l.znDeg));
  const double towardX = b.east, towardY = -b.north;
  const double alongX = b.north, alongY = b.east;
  double fx = 0, fy = 0, ax = 0, ay = 0;
  pixelOf(g, footOf(l), fx, fy);
  pixelOf(g, apOf(l), ax, ay);
  const double end = g.reachMiles * g.pixelsPerMile;
  out.push_back({ax - towardX * end * 0.25, ay - towardY * end * 0.25, ax + towardX * end,
                 ay + towardY * end, 1.0});
  // The last number is half the width drawn, here 1.5 for a stroke of 3; the thin azimuth line
  // above is entered at its full width.
  out.push_back({ax, ay, fx, fy, 1.5});
  const double across = 4000;
  out.push_back({fx - alongX * across, fy - alongY * across, fx + alongX * across, fy + alongY * across, 1.0});
  if (l.advanced) {
    double rx = 0, ry = 0, rfx = 0, rfy = 0;
    pixelOf(g, reducedApOf(l), rx, ry);
    pixelOf(g, reducedFootOf(l), rfx, rfy);
    out.push_back({rfx - alongX * across, rfy - alongY * across, rfx + alongX * across,
                   rfy + alongY * across, 0.5});
    out.push_back({rx, ry, ax, ay, 0.75});
  }
}

// "10:24:30" of a GMT in hours.
std::string clockText(float utHours) {
  const long seconds = std::lround(static_cast<double>(utHours) * 3600.0);
  // Brought into one day, with the second remainder for times before 0 h: 25.5 hours shows as
  // 01:30:00, and -0.5 hours as 23:30:00.
  const long day = ((seconds % 86400) + 86400) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", day / 3600, day / 60 % 60, day % 60);
  return text;
}

// "38°12.3'": an altitude in degrees and minutes to a tenth, "-" before one below 0.
std::string altitudeText(float valueDeg) {
  return (valueDeg < 0 ? "-" : "") + degreesAndTenthMinutes(valueDeg, 1);
}

const char* const kMonthNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                   "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

std::string dateText(const SheetSight& sight) {
  // A month outside 1 to 12 prints as "?", so the table of names is not read past its ends.
  const int m = static_cast<int>(sight.month);
  char text[48];
  std::snprintf(text, sizeof text, "%d %s %d", static_cast<int>(sight.day),
                m >= 1 && m <= 12 ? kMonthNames[m - 1] : "?", static_cast<int>(sight.year));
  return text;
}

// The compass rose: true north up, ticked every 10 deg.
void drawCompassRose(Canvas& c) {
  const double x = kSheetRoseX, y = kSheetRoseY, r = kSheetRoseRadius;
  drawDisc(c, x, y, r + 13, c.pick(kPaper, Colour{1, 1, 1}));
  drawRing(c, x, y, r, kGridText, 1.2);
  for (int zn = 0; zn < 360; zn += 10) {
    const PlaneOffset b = bearingUnit(zn);
    // Longer ticks mark the rounder bearings: 10 pixels at 090, 6 at 060 and 3 at 050.
    const double inner = r - (zn % 90 == 0 ? 10 : zn % 30 == 0 ? 6 : 3);
    drawLine(c, x + inner * b.east, y - inner * b.north, x + r * b.east, y - r * b.north, kGridText, 1.0);
  }
  drawPolygon(c, {x, y - r + 12, x - 5, y, x + 5, y}, kInk);
  drawPolygon(c, {x, y + r - 12, x - 5, y, x + 5, y}, kGridColour);
  const char* names[] = {"N", "E", "S", "W"};
  for (int k = 0; k < 4; ++k) {
    const PlaneOffset b = bearingUnit(90.0 * k);
    // The letters stand 7 pixels outside the ring, and the 4 added to y lowers the baseline so
    // that they sit centred on their bearing.
    drawText(c, x + (r + 7) * b.east, y - (r + 7) * b.north + 4, names[k], 11, kInk, Anchor::Centre, true);
  }
}

// The table of the sights beside the plot.
void drawSightTable(Canvas& c, const FixSheet& s) {
  const double left = kSheetTableLeft;
  double y = kSheetTop + 12;
  drawText(c, left, y, "THE SIGHTS", 14, kInk, Anchor::Left, true);
  y += 22;
  const double columns[] = {left, left + 100, left + 162, left + 222, left + 282, left + 342, left + 382};
  const char* heads[] = {"BODY", "GMT", "HS", "HO", "HC", "ZN", "INTERCEPT"};
  for (int k = 0; k < 7; ++k) drawText(c, columns[k], y, heads[k], 10, kGridText, Anchor::Left, true);
  drawLine(c, left, y + 5, kSheetWidth - 12, y + 5, kGridColour, 1.0);
  y += 22;
  for (const SheetLine& l : s.lines) {
    const Colour ink = darker(kSheetLineColours[(l.slot - 1) % 3]);
    const std::string name = "#" + std::to_string(l.slot) + " " + trimSpaces(l.name) + (l.advanced ? " ADV" : "");
    drawText(c, columns[0], y, name, 10, ink, Anchor::Left, true);
    char zn[16], intercept[32];
    std::snprintf(zn, sizeof zn, "%03.0f\u00b0", roundHalfEven(l.znDeg));
    // To a tenth, where the plot's label has whole miles: -0.04 degrees gives "2.4 A" here and "2
    // NMI AWAY" there.
    std::snprintf(intercept, sizeof intercept, "%.1f %s", std::fabs(static_cast<double>(l.interceptDeg) * 60.0),
                  l.interceptDeg >= 0 ? "T" : "A");
    // The time and altitudes come from the sight and stay blank when it is not known. The azimuth
    // and intercept belong to the line itself, so they are printed in either case.
    if (l.sight.known) {
      drawText(c, columns[1], y, clockText(l.sight.utHours), 10, kInk);
      drawText(c, columns[2], y, altitudeText(l.sight.hsDeg), 10, kInk);
      drawText(c, columns[3], y, altitudeText(l.sight.hoDeg), 10, kInk);
      drawText(c, columns[4], y, altitudeText(l.sight.hcDeg), 10, kInk);
    }
    drawText(c, columns[5], y, zn, 10, kInk);
    drawText(c, columns[6], y, intercept, 10, kInk);
    y += 20;
  }
  drawText(c, left, y + 6, "INTERCEPTS IN NMI TO A TENTH, T TOWARD, A AWAY;", 9, kGridText);
  drawText(c, left, y + 20, "ON THE PLOT IN WHOLE NMI, AS TALVORIN PRINTS THEM", 9, kGridText);
}

void drawCaption(Canvas& c, const FixSheet& s) {
  double y = kSheetBottom + 48;
  std::string bodies;
  for (const SheetLine& l : s.lines)
    bodies += (bodies.empty() ? "" : ", ") + std::string("#") + std::to_string(l.slot) + " " + trimSpaces(l.name);
  std::string date;
  // The last line with a known sight sets the date, and with none the caption carries no date at
  // all.
  for (const SheetLine& l : s.lines)
    if (l.sight.known) date = dateText(l.sight) + "   ";
  drawText(c, 24, y, "PLOTTING SHEET   " + date + "LINES OF POSITION: " + bodies, 14, kInk, Anchor::Left,
           true);
  y += 26;
  if (s.positionShown) {
    drawText(c, 24, y,
             "COMPUTED POSITION:   " + printedAngle("LATITUDE= ", s.latDeg) + "    " +
                 printedAngle("LONGITUDE= ", s.lonDeg),
             14, kSheetFixColour, Anchor::Left, true);
  } else {
    drawText(c, 24, y, "NO FIX CAN BE COMPUTED FROM THESE LINES", 14, kSheetFixColour, Anchor::Left, true);
  }
  y += 24;
  // Worked out again from the same sheet, so the cosine quoted is the one the plot was drawn with;
  // it is turned back into its latitude for the text.
  const SheetGeometry g = sheetGeometry(s);
  char text[160];
  std::snprintf(text, sizeof text,
                "ASSUMED POSITION (AP) %s.   LONGITUDE SCALE SHORTENED BY COS %.1f\u00b0 = %.4f",
                positionText(s.assumedLatDeg, s.assumedLonDeg).c_str(),
                latitudeOfLongitudeScaleDeg(g.cosLatitude), g.cosLatitude);
  drawText(c, 24, y, text, 12, kGridText);
  y += 20;
  drawText(c, 24, y,
           "DASHED: AZIMUTH TOWARD THE BODY; HEAVY: INTERCEPT; SOLID: LINE OF POSITION; "
           "SQUARES: PAIR FIXES",
           11, kGridText);
  // The key to the advanced lines is printed once if at least one line has moved, and otherwise
  // left out.
  bool running = false;
  for (const SheetLine& l : s.lines) running = running || l.advanced;
  if (running)
    drawText(c, 24, y + 16,
             "ADV: A LINE ADVANCED ALONG THE BOAT'S RUN (ARROW) TO THE TIME OF THE FIX, DASHED; "
             "FAINT: THE LINE AS REDUCED",
             11, kGridText);
}

}  // namespace

// The numbers are compared exactly. That holds only while the sight and the line carry the very
// same values, so rounding or recomputing either side would part them.
bool sightGaveLine(const SheetSight& sight, const LineOfPosition& line) {
  return sight.known && sight.name == line.bodyName && sight.interceptDeg == line.interceptDeg &&
         sight.znDeg == line.znDeg;
}

// To be called once the slots hold the line of this sight. Slots that do not match keep what they
// had, and an entry outlived by its line does no harm, as fixSheetOf compares again.
void noteSheetSight(SheetSights& sights, const FixState& state, const SheetSight& sight) {
  for (std::size_t k = 0; k < 3; ++k)
    if (sightGaveLine(sight, state.slots[k])) sights[k] = sight;
}

// A half goes to the even mile: 0.375 degrees is 22.5 miles and shows as 22. The sign is dropped,
// so callers have to name the side themselves.
float interceptMilesShown(float interceptDeg) {
  return static_cast<float>(roundHalfEven(std::fabs(interceptDeg * 60.0f)));
}

FixSheet fixSheetOf(const FixState& state, float assumedLatDeg, float assumedLonDeg,
                    bool positionShown, float latDeg, float lonDeg, const SheetSights& sights) {
  FixSheet s;
  s.assumedLatDeg = assumedLatDeg;
  s.assumedLonDeg = assumedLonDeg;
  s.positionShown = positionShown;
  s.latDeg = latDeg;
  s.lonDeg = lonDeg;
  bool used[3] = {false, false, false};
  for (int k = 0; k < 3; ++k) {
    const PairResult& p = state.pairs[static_cast<std::size_t>(k)];
    // A pair with no crossing is passed over; the negated test does the same for a count that is
    // not a number.
    if (!(p.count > 0.0f)) continue;
    s.crossings.push_back({kPairs[k].label, p.latOffsetDeg, p.lonOffsetDeg});
    used[kPairs[k].first] = used[kPairs[k].second] = true;
  }
  for (int k = 0; k < 3; ++k) {
    // A line that takes part in no crossing is left off the sheet. If only "13" crosses, slots 1
    // and 3 are drawn and keep their numbers.
    if (!used[k]) continue;
    const LineOfPosition& l = state.slots[static_cast<std::size_t>(k)];
    const auto sk = static_cast<std::size_t>(k);
    SheetLine line{k + 1, l.bodyName, l.interceptDeg, l.znDeg, {}, false};
    // The stored sight may belong to an earlier line of this slot, so it is attached only if it
    // still matches.
    if (sightGaveLine(sights[sk], l)) line.sight = sights[sk];
    if (state.placedKnown[sk]) {
      // Each line from its own assumed position: as advanced along the run
      // to the fix, the line as reduced kept beside it when it moved.
      const PlanePoint at = toPlane(state.advanced[sk].assumedLatDeg, state.advanced[sk].assumedLonDeg,
                                    assumedLatDeg, assumedLonDeg);
      line.apEastNm = at.eastNm;
      line.apNorthNm = at.northNm;
      const PlanePoint from = toPlane(state.placed[sk].assumedLatDeg, state.placed[sk].assumedLonDeg,
                                      assumedLatDeg, assumedLonDeg);
      line.reducedApEastNm = from.eastNm;
      line.reducedApNorthNm = from.northNm;
      // A line that has not moved, such as one taken at the time of the fix, is drawn as an
      // ordinary line, without a faint copy or a run of no length.
      line.advanced = state.running && std::hypot(at.eastNm - from.eastNm, at.northNm - from.northNm) > 1e-6;
    }
    s.lines.push_back(line);
  }
  return s;
}

SheetGeometry sheetGeometry(const FixSheet& s) {
  SheetGeometry g;
  g.assumedLatDeg = s.assumedLatDeg;
  g.assumedLonDeg = s.assumedLonDeg;
  // Must come before the position is converted further down, which reads the cosine and the
  // assumed position from g.
  g.cosLatitude = cosineOfSheet(s);
  // Everything to be seen: the assumed position, the feet of the intercepts,
  // the crossings and the position.
  std::vector<Miles> points{{0, 0}};
  for (const SheetLine& l : s.lines) {
    points.push_back(footOf(l));
    points.push_back(apOf(l));
    if (l.advanced) {
      points.push_back(reducedApOf(l));
      points.push_back(reducedFootOf(l));
    }
  }
  for (const SheetCrossing& c : s.crossings) points.push_back(milesOf(c));
  // Rounded as printed, because that is where the mark will be drawn.
  if (s.positionShown) points.push_back(milesOfPosition(g, printedDeg(s.latDeg), printedDeg(s.lonDeg)));
  // The azimuth arrows reach a little beyond the farthest foot and crossing.
  double farthest = 3.0;
  for (const Miles& m : points)
    if (std::isfinite(m.east) && std::isfinite(m.north))
      farthest = std::max(farthest, planeLength(m));
  // With everything within 3 miles the arrows still reach 3.9; a farthest point at 10 miles makes
  // it 13. Values that are not finite are passed over, since one of them would spoil the scale of
  // the whole sheet.
  g.reachMiles = farthest * 1.3;
  // The tips depend on the reach, so they can join the points only now, and they must join before
  // the extent is taken or the arrows could run out of the frame.
  for (const SheetLine& l : s.lines) {
    const Miles tip = alongBearing(g.reachMiles, static_cast<double>(l.znDeg));
    points.push_back(Miles{tip.east + l.apEastNm, tip.north + l.apNorthNm});
  }
  double east0 = 0, east1 = 0, north0 = 0, north1 = 0;
  for (const Miles& m : points) {
    if (!std::isfinite(m.east) || !std::isfinite(m.north)) continue;
    east0 = std::min(east0, m.east);
    east1 = std::max(east1, m.east);
    north0 = std::min(north0, m.north);
    north1 = std::max(north1, m.north);
  }
  // At least 10 miles each way, so a cluster of near points is not blown up without limit and a
  // span of zero does not end in a division by zero.
  const double spanEast = std::max(east1 - east0, 10.0), spanNorth = std::max(north1 - north0, 10.0);
  const double width = kSheetRight - kSheetLeft, height = kSheetBottom - kSheetTop;
  // Room round the points for the labels.
  g.pixelsPerMile = std::min(width / (spanEast * 1.3), height / (spanNorth * 1.3));
  const double centreX = (kSheetLeft + kSheetRight) / 2, centreY = (kSheetTop + kSheetBottom) / 2;
  // Puts the middle of the extent at the middle of the frame. Points from 2 miles west to 8 east
  // have their middle 3 miles east, so at 10 pixels a mile the assumed position goes 30 pixels
  // left of centre.
  g.apX = centreX - (east0 + east1) / 2 * g.pixelsPerMile;
  g.apY = centreY + (north0 + north1) / 2 * g.pixelsPerMile;
  return g;
}

void sheetPoint(const SheetGeometry& g, double latDeg, double lonDeg, double& x, double& y) {
  pixelOf(g, milesOfPosition(g, latDeg, lonDeg), x, y);
}

Drawing drawPlottingSheet(const FixSheet& sheet) {
  // The sheet is captured by value because the drawing may be painted after the caller's sheet is
  // gone; writePlottingSheet passes a temporary.
  return Drawing{kSheetWidth, kSheetHeight, [sheet](Canvas& c) { paintPlottingSheet(c, sheet); }};
}

// Finds where each label goes without drawing; the canvas serves to measure the text. The order of
// the requests matters twice over: results are matched to labels by index, and paintPlottingSheet
// tells a label's colour from its place in the list.
SheetLayout sheetLayout(Canvas& c, const FixSheet& s, LabelPlacing placing) {
  SheetLayout layout;
  layout.frame = LabelBox{kSheetLeft + 2, kSheetTop + 2, kSheetRight - 2, kSheetBottom - 2};
  const SheetGeometry g = sheetGeometry(s);
  for (const SheetLine& l : s.lines) lineSegments(g, l, layout.lines);
  std::vector<LabelRequest> requests;
  // Adds one label, one mark and one request together, so the three lists share an index. The
  // texts are the forms the label may take, the fullest first, and the request carries the index
  // of its own mark.
  const auto request = [&](const std::vector<std::string>& texts, double size, double x, double y, double r) {
    SheetLabel l;
    std::vector<LabelText> forms;
    for (const std::string& t : texts) forms.push_back(measureLabel(c, t, size, true));
    layout.labels.push_back(l);
    layout.marks.push_back({x, y, r});
    requests.push_back({x, y, r, static_cast<int>(layout.marks.size()) - 1, forms});
  };
  // The position first, then the pair fixes, the assumed position and the lines.
  if (s.positionShown) {
    double x = 0, y = 0;
    sheetPoint(g, printedDeg(s.latDeg), printedDeg(s.lonDeg), x, y);
    // With more than one crossing the position is an average, and the label says so if the longer
    // form is the one chosen.
    if (s.crossings.size() > 1)
      request({"FIX (AVERAGE)", "FIX"}, 13, x, y, 10);
    else
      request({"FIX"}, 13, x, y, 10);
  }
  for (const SheetCrossing& k : s.crossings) {
    double x = 0, y = 0;
    pixelOf(g, milesOf(k), x, y);
    request({k.label}, 11, x, y, 6);
  }
  request({"AP"}, 12, g.apX, g.apY, 7);
  for (const SheetLine& l : s.lines) {
    double x = 0, y = 0;
    arrowTip(g, l, x, y);
    const std::string slot = "#" + std::to_string(l.slot);
    request({lineLabelText(l), slot + " " + trimSpaces(l.name), slot}, 12, x, y, 7);  // clear of the arrow's head
  }
  LabelObstacles obstacles;
  // Copied with the indices unchanged, since the requests refer to their marks by number; the rose
  // goes in behind them.
  obstacles.discs = layout.marks;
  obstacles.discs.push_back({kSheetRoseX, kSheetRoseY, kSheetRoseRadius + 13});
  obstacles.segments = layout.lines;
  // The scale bar's patch of paper.
  const double miles = niceStep(g.pixelsPerMile, 120);
  // The rectangle of drawScaleBar's patch, with the bar's length found by the same step of at
  // least 120 pixels.
  obstacles.boxes.push_back({kSheetLeft + 10, kSheetBottom - 40, kSheetLeft + 16 + miles * g.pixelsPerMile + 60,
                             kSheetBottom - 10});
  const std::vector<PlacedLabel> placed = placeLabels(requests, obstacles, layout.frame, placing);
  for (std::size_t k = 0; k < placed.size(); ++k) {
    layout.labels[k].where = placed[k];
    layout.labels[k].form = requests[k].forms[static_cast<std::size_t>(placed[k].form)];
    layout.labels[k].text = layout.labels[k].form.text;
  }
  // Added after the placing, so that the obstacles do not hold the rose twice and the marks before
  // it stay level with the labels.
  layout.marks.push_back({kSheetRoseX, kSheetRoseY, kSheetRoseRadius + 13});
  return layout;
}

// Paints from the bottom up: paper, grid, rose, lines, marks, then the scale bar and labels, and
// last the table and caption outside the plot.
void paintPlottingSheet(Canvas& c, const FixSheet& s) {
  fillCanvas(c, c.pick(kPaper, Colour{1, 1, 1}));
  const SheetGeometry g = sheetGeometry(s);
  drawGrid(c, g);
  // The lines are drawn far longer than the sheet, so the clip must be in force from here until
  // the marks are done.
  clipTo(c, kSheetLeft, kSheetTop, kSheetRight - kSheetLeft, kSheetBottom - kSheetTop);
  drawCompassRose(c);
  for (const SheetLine& l : s.lines) drawSheetLine(c, g, l);
  // The assumed position.
  drawRing(c, g.apX, g.apY, 6, kInk, 2.0);
  drawDisc(c, g.apX, g.apY, 2, kInk);
  // The pair fixes and the position.
  for (const SheetCrossing& k : s.crossings) {
    double x = 0, y = 0;
    pixelOf(g, milesOf(k), x, y);
    drawPolygon(c, {x - 4, y - 4, x + 4, y - 4, x + 4, y + 4, x - 4, y + 4}, kPairInk);
  }
  if (s.positionShown) {
    // Plotted where its printed latitude and longitude fall, as the navigator
    // plots it from the printout.
    double x = 0, y = 0;
    sheetPoint(g, printedDeg(s.latDeg), printedDeg(s.lonDeg), x, y);
    drawRing(c, x, y, 9, kSheetFixColour, 2.0);
    drawDisc(c, x, y, 4, kSheetFixColour);
  }
  // Lifted before the scale bar and labels, and needed for the table and caption, which lie
  // outside the frame.
  unclip(c);
  drawScaleBar(c, g);
  // The labels, each where it stands clear.
  const SheetLayout layout = sheetLayout(c, s);
  std::size_t k = 0;
  // Reads the colour from sheetLayout's order: position, crossings, assumed position, lines. With
  // a position, three crossings and three lines there are 8 labels: 0 is the fix, 1 to 3 the
  // crossings, 4 the assumed position and 5 to 7 the lines.
  const auto colourOf = [&](std::size_t index) {
    const std::size_t lineLabels = s.lines.size();
    const std::size_t first = layout.labels.size() - lineLabels;
    if (index >= first) return darker(kSheetLineColours[(s.lines[index - first].slot - 1) % 3]);
    if (s.positionShown && index == 0) return kSheetFixColour;
    if (index + 1 == first) return kInk;
    return kPairInk;
  };
  for (const SheetLabel& l : layout.labels) {
    // The count has to advance for labels that found no place too, so it is raised before they are
    // skipped; otherwise the later ones would take the wrong colours.
    const Colour ink = colourOf(k++);
    if (!l.where.placed) continue;
    if (l.where.leader)
      drawLine(c, l.where.leaderX1, l.where.leaderY1, l.where.leaderX2, l.where.leaderY2, ink, 0.8);
    // Gets the type size back from the measured ascent, 9.12 giving 12. The ratio must be the one
    // measureLabel works with, or the text will not fill the box it was placed by.
    const double size = l.form.ascent / 0.76;
    drawText(c, l.where.baselineX, l.where.baselineY, l.text, size, ink, Anchor::Left, true);
  }
  drawSightTable(c, s);
  drawCaption(c, s);
}

void writePlottingSheet(const FixState& state, const SheetSights& sights, float assumedLatDeg,
                        float assumedLonDeg, float latDeg, float lonDeg) {
  // A picture that cannot be written is reported on the error stream and goes no further, so the
  // caller carries on; exceptions of other types still pass through.
  try {
    writeDrawingFiles(drawPlottingSheet(fixSheetOf(state, assumedLatDeg, assumedLonDeg, true, latDeg, lonDeg,
                                                   sights)),
                      kTalvorinPicture, kTalvorinDrawing, kTalvorinPrint);
  } catch (const PictureError& e) {
    std::cerr << "TALVORIN: " << e.what() << '\n';
  }
}

}  // namespace nav
