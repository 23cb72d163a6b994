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

struct Pair {
  const char* label;
  int first, second;  // slot indices
};
const Pair kPairs[3] = {{"12", 0, 1}, {"13", 0, 2}, {"23", 1, 2}};

// A point on the sheet's plane: nautical miles east and north of the
// assumed position.
using Miles = PlaneOffset;

Miles footOf(const SheetLine& l) { return interceptFootMiles(l.interceptDeg, l.znDeg); }

Miles milesOf(const SheetCrossing& c) { return crossingMiles(c.latOffsetDeg, c.lonOffsetDeg); }

double cosineOfSheet(const FixSheet& s) {
  const double middle = s.positionShown
                            ? (static_cast<double>(s.assumedLatDeg) + s.latDeg) / 2.0
                            : static_cast<double>(s.assumedLatDeg);
  return sheetLongitudeScale(middle);
}

Miles milesOfPosition(const SheetGeometry& g, double latDeg, double lonDeg) {
  return sheetMilesOfPosition(latDeg, lonDeg, g.assumedLatDeg, g.assumedLonDeg, g.cosLatitude);
}

void pixelOf(const SheetGeometry& g, Miles m, double& x, double& y) {
  x = g.apX + m.east * g.pixelsPerMile;
  y = g.apY - m.north * g.pixelsPerMile;
}

// The smallest step of the list that is at least `pixels` long.
double niceStep(double pixelsPerUnit, double pixels) {
  static const double kSteps[] = {0.1, 0.2, 0.5, 1,    2,    5,    10,   15,    20,
                                  30,  60,  120, 300, 600, 1200, 3000, 5400, 10800, 21600};
  for (double step : kSteps)
    if (step * pixelsPerUnit >= pixels) return step;
  return kSteps[std::size(kSteps) - 1];
}

// A grid label: "40°10'N", or "40°10.5'N" on a grid finer than a minute.
std::string gridLabel(double minutesSigned, char positive, char negative) {
  const double m = std::fabs(minutesSigned);
  const int degrees = static_cast<int>(std::floor(m / 60.0 + 1e-9));
  const double minutes = m - degrees * 60.0;
  char text[32];
  if (std::fabs(minutes - std::round(minutes)) < 1e-6)
    std::snprintf(text, sizeof text, "%d\u00b0%02d'%c", degrees, static_cast<int>(std::round(minutes)),
                  minutesSigned < 0 ? negative : positive);
  else
    std::snprintf(text, sizeof text, "%d\u00b0%04.1f'%c", degrees, minutes,
                  minutesSigned < 0 ? negative : positive);
  return minutesSigned == 0 ? std::string(text, std::strlen(text) - 1) : text;
}

std::string positionText(double latDeg, double lonDeg) {
  return gridLabel(latDeg * 60.0, 'N', 'S') + "  " + gridLabel(lonDeg * 60.0, 'E', 'W');
}

std::string number(float value) { return trimSpaces(formatNumber(value)); }

// A latitude or longitude as the dialogue prints it: whole degrees toward
// zero and the rest rounded to whole minutes (half to even) [deg].
double printedDeg(float valueDeg) {
  const WholeAndMinutes p = wholeAndRoundedMinutes(valueDeg);
  return static_cast<double>(p.whole) + static_cast<double>(p.minutes) / 60.0;
}

// "LATITUDE= 37 DEG 4 MIN": whole degrees toward zero and the rounded
// minutes, as the dialogue prints them.
std::string printedAngle(const std::string& label, float valueDeg) {
  const WholeAndMinutes p = wholeAndRoundedMinutes(valueDeg);
  return label + number(p.whole) + " DEG " + number(p.minutes) + " MIN";
}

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
  if (!(step > 0) || !std::isfinite(low) || !std::isfinite(high)) return minutes;
  const double first = std::ceil(low / step);
  for (int k = 0; k < 400 && (first + k) * step <= high + 1e-9; ++k) minutes.push_back((first + k) * step);
  return minutes;
}

void drawGrid(Canvas& c, const SheetGeometry& g) {
  // Latitude lines, a minute of latitude being a mile.
  const double latStep = niceStep(g.pixelsPerMile, 55);
  const double northTop = (g.apY - kSheetTop) / g.pixelsPerMile;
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
    const std::string label = std::fabs(shown) == 180.0 * 60.0 ? "180\u00b000'" : gridLabel(shown, 'E', 'W');
    drawText(c, x, kSheetBottom + 16, label, 11, kGridText, Anchor::Centre);
  }
  drawLine(c, kSheetLeft, kSheetTop, kSheetRight, kSheetTop, kGridText, 1.2);
  drawLine(c, kSheetRight, kSheetTop, kSheetRight, kSheetBottom, kGridText, 1.2);
  drawLine(c, kSheetRight, kSheetBottom, kSheetLeft, kSheetBottom, kGridText, 1.2);
  drawLine(c, kSheetLeft, kSheetBottom, kSheetLeft, kSheetTop, kGridText, 1.2);
}

void drawScaleBar(Canvas& c, const SheetGeometry& g) {
  const double miles = niceStep(g.pixelsPerMile, 120);
  const double length = miles * g.pixelsPerMile;
  const double x = kSheetLeft + 16, y = kSheetBottom - 18;
  drawPolygon(c, {x - 6, y - 22, x + length + 60, y - 22, x + length + 60, y + 8, x - 6, y + 8}, kPaper);
  drawLine(c, x, y, x + length, y, kInk, 2.0);
  drawLine(c, x, y - 6, x, y + 6, kInk, 1.5);
  drawLine(c, x + length, y - 6, x + length, y + 6, kInk, 1.5);
  char text[32];
  std::snprintf(text, sizeof text, "%g NMI", miles);
  drawText(c, x + length / 2, y - 9, text, 11, kInk, Anchor::Centre);
}

void drawSheetLine(Canvas& c, const SheetGeometry& g, const SheetLine& l) {
  const Colour colour = kSheetLineColours[(l.slot - 1) % 3];
  const Colour ink = darker(colour);
  const PlaneOffset b = bearingUnit(static_cast<double>(l.znDeg));
  // Toward the body in pixels (y down), and along the line of position.
  const double towardX = b.east, towardY = -b.north;
  const double alongX = b.north, alongY = b.east;
  const Miles foot = footOf(l);
  double fx = 0, fy = 0;
  pixelOf(g, foot, fx, fy);
  // The azimuth line through the assumed position, its arrow toward the body.
  const double end = g.reachMiles * g.pixelsPerMile;
  drawLine(c, g.apX - towardX * end * 0.25, g.apY - towardY * end * 0.25, g.apX + towardX * end,
           g.apY + towardY * end, ink, 1.0, 6.0);
  drawArrowHead(c, g.apX + towardX * end, g.apY + towardY * end, towardX, towardY, ink);
  // The intercept, from the assumed position to the line.
  drawLine(c, g.apX, g.apY, fx, fy, ink, 3.0);
  // The line of position, at right angles to the azimuth, across the sheet.
  const double across = 4000;
  drawLine(c, fx - alongX * across, fy - alongY * across, fx + alongX * across, fy + alongY * across,
           colour, 2.0);
}

// A line's label beyond its arrow: designation, body, azimuth and intercept.
void drawLineLabel(Canvas& c, const SheetGeometry& g, const SheetLine& l) {
  const Colour ink = darker(kSheetLineColours[(l.slot - 1) % 3]);
  const PlaneOffset b = bearingUnit(static_cast<double>(l.znDeg));
  const double towardX = b.east, towardY = -b.north;
  const double distance = std::fabs(static_cast<double>(l.interceptDeg) * 60.0);
  char text[96];
  std::snprintf(text, sizeof text, "#%d %s  ZN %03.0f\u00b0  %.1f NMI %s", l.slot, trimSpaces(l.name).c_str(),
                std::round(static_cast<double>(l.znDeg)), distance,
                l.interceptDeg >= 0 ? "TOWARD" : "AWAY");
  const double end = g.reachMiles * g.pixelsPerMile + 14;
  const double width = textWidth(c, text, 12, true);
  // Beside the arrow's tip, kept on the sheet.
  double x = g.apX + towardX * end, y = g.apY + towardY * end + 4;
  x = towardX > 0.3 ? x : towardX < -0.3 ? x - width : x - width / 2;
  x = std::clamp(x, kSheetLeft + 4, kSheetRight - 4 - width);
  y = std::clamp(y, kSheetTop + 16, kSheetBottom - 30);
  drawText(c, x, y, text, 12, ink, Anchor::Left, true);
}

void drawCaption(Canvas& c, const FixSheet& s) {
  double y = kSheetBottom + 48;
  std::string bodies;
  for (const SheetLine& l : s.lines)
    bodies += (bodies.empty() ? "" : ", ") + std::string("#") + std::to_string(l.slot) + " " + trimSpaces(l.name);
  drawText(c, 24, y, "PLOTTING SHEET   LINES OF POSITION: " + bodies, 14, kInk, Anchor::Left, true);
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
}

}  // namespace

FixSheet fixSheetOf(const FixState& state, float assumedLatDeg, float assumedLonDeg,
                    bool positionShown, float latDeg, float lonDeg) {
  FixSheet s;
  s.assumedLatDeg = assumedLatDeg;
  s.assumedLonDeg = assumedLonDeg;
  s.positionShown = positionShown;
  s.latDeg = latDeg;
  s.lonDeg = lonDeg;
  bool used[3] = {false, false, false};
  for (int k = 0; k < 3; ++k) {
    const PairResult& p = state.pairs[static_cast<std::size_t>(k)];
    if (!(p.count > 0.0f)) continue;
    s.crossings.push_back({kPairs[k].label, p.latOffsetDeg, p.lonOffsetDeg});
    used[kPairs[k].first] = used[kPairs[k].second] = true;
  }
  for (int k = 0; k < 3; ++k) {
    if (!used[k]) continue;
    const LineOfPosition& l = state.slots[static_cast<std::size_t>(k)];
    s.lines.push_back({k + 1, l.bodyName, l.interceptDeg, l.znDeg});
  }
  return s;
}

SheetGeometry sheetGeometry(const FixSheet& s) {
  SheetGeometry g;
  g.assumedLatDeg = s.assumedLatDeg;
  g.assumedLonDeg = s.assumedLonDeg;
  g.cosLatitude = cosineOfSheet(s);
  // Everything to be seen: the assumed position, the feet of the intercepts,
  // the crossings and the position.
  std::vector<Miles> points{{0, 0}};
  for (const SheetLine& l : s.lines) points.push_back(footOf(l));
  for (const SheetCrossing& c : s.crossings) points.push_back(milesOf(c));
  if (s.positionShown) points.push_back(milesOfPosition(g, printedDeg(s.latDeg), printedDeg(s.lonDeg)));
  // The azimuth arrows reach a little beyond the farthest foot and crossing.
  double farthest = 3.0;
  for (const Miles& m : points)
    if (std::isfinite(m.east) && std::isfinite(m.north))
      farthest = std::max(farthest, planeLength(m));
  g.reachMiles = farthest * 1.3;
  for (const SheetLine& l : s.lines) {
    points.push_back(alongBearing(g.reachMiles, static_cast<double>(l.znDeg)));
  }
  double east0 = 0, east1 = 0, north0 = 0, north1 = 0;
  for (const Miles& m : points) {
    if (!std::isfinite(m.east) || !std::isfinite(m.north)) continue;
    east0 = std::min(east0, m.east);
    east1 = std::max(east1, m.east);
    north0 = std::min(north0, m.north);
    north1 = std::max(north1, m.north);
  }
  const double spanEast = std::max(east1 - east0, 10.0), spanNorth = std::max(north1 - north0, 10.0);
  const double width = kSheetRight - kSheetLeft, height = kSheetBottom - kSheetTop;
  // Room round the points for the labels.
  g.pixelsPerMile = std::min(width / (spanEast * 1.3), height / (spanNorth * 1.3));
  const double centreX = (kSheetLeft + kSheetRight) / 2, centreY = (kSheetTop + kSheetBottom) / 2;
  g.apX = centreX - (east0 + east1) / 2 * g.pixelsPerMile;
  g.apY = centreY + (north0 + north1) / 2 * g.pixelsPerMile;
  return g;
}

void sheetPoint(const SheetGeometry& g, double latDeg, double lonDeg, double& x, double& y) {
  pixelOf(g, milesOfPosition(g, latDeg, lonDeg), x, y);
}

Drawing drawPlottingSheet(const FixSheet& sheet) {
  return Drawing{kSheetWidth, kSheetHeight, [sheet](Canvas& c) { paintPlottingSheet(c, sheet); }};
}

void paintPlottingSheet(Canvas& c, const FixSheet& s) {
  fillCanvas(c, kPaper);
  const SheetGeometry g = sheetGeometry(s);
  drawGrid(c, g);
  clipTo(c, kSheetLeft, kSheetTop, kSheetRight - kSheetLeft, kSheetBottom - kSheetTop);
  for (const SheetLine& l : s.lines) drawSheetLine(c, g, l);
  // The assumed position.
  drawRing(c, g.apX, g.apY, 6, kInk, 2.0);
  drawDisc(c, g.apX, g.apY, 2, kInk);
  drawText(c, g.apX + 9, g.apY + 16, "AP", 12, kInk, Anchor::Left, true);
  // The pair fixes and the position.
  for (const SheetCrossing& k : s.crossings) {
    double x = 0, y = 0;
    pixelOf(g, milesOf(k), x, y);
    drawPolygon(c, {x - 4, y - 4, x + 4, y - 4, x + 4, y + 4, x - 4, y + 4}, kPairInk);
    drawText(c, x + 7, y - 7, k.label, 11, kPairInk, Anchor::Left, true);
  }
  if (s.positionShown) {
    // Plotted where its printed latitude and longitude fall, as the navigator
    // plots it from the printout.
    double x = 0, y = 0;
    sheetPoint(g, printedDeg(s.latDeg), printedDeg(s.lonDeg), x, y);
    drawRing(c, x, y, 9, kSheetFixColour, 2.0);
    drawDisc(c, x, y, 4, kSheetFixColour);
    // Below and to the left, clear of the pair labels above and to the right.
    drawText(c, x - 10, y + 24, s.crossings.size() > 1 ? "FIX (AVERAGE)" : "FIX", 13, kSheetFixColour,
             Anchor::Right, true);
  }
  unclip(c);
  for (const SheetLine& l : s.lines) drawLineLabel(c, g, l);
  drawScaleBar(c, g);
  drawCaption(c, s);
}

void writePlottingSheet(const FixState& state, float assumedLatDeg, float assumedLonDeg,
                        float latDeg, float lonDeg) {
  try {
    writeDrawingFiles(drawPlottingSheet(fixSheetOf(state, assumedLatDeg, assumedLonDeg, true, latDeg, lonDeg)),
                      kTalvorinPicture, kTalvorinDrawing);
  } catch (const PictureError& e) {
    std::cerr << "TALVORIN: " << e.what() << '\n';
  }
}

}  // namespace nav
