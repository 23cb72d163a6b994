/*
 * Lays out and paints the sky of a body list on a canvas. The layout step works out the marks, the
 * fixed obstacles and the place of each name, measuring text on the same canvas; the paint step
 * then draws the scale, marks, rings, names and caption in that order, later things covering
 * earlier ones. Both steps rely on the marks standing in the order of the bodies with the Sun's
 * mark last. Screen and print share all positions and differ only in the palette. Canvas y runs
 * downward, so every northward offset is subtracted.
 */
#include "sky_picture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "text_format.h"
#include "sky_view.h"

namespace nav {

namespace {

// The picture's colours in the screen's style and in print.
struct SkyPalette {
  Colour background, skyDisc, lowBand, horizon, grid, scaleText, caption;
  Colour star, label, planet, moonLit, moonDark, sun, bestThree, bestFour, detail;
};

// The colours are matched to the fields of SkyPalette by position, sixteen in each palette. A
// field added or moved there must be added or moved in both lists, or later colours shift to the
// wrong use.
const SkyPalette kScreen{{0.04, 0.06, 0.14}, {0.07, 0.10, 0.22}, {0.10, 0.11, 0.20},
                         {0.62, 0.68, 0.80}, {0.32, 0.38, 0.55}, {0.75, 0.78, 0.86},
                         {0.92, 0.93, 0.96}, kSkyStarColour,      kSkyLabelColour,
                         kSkyPlanetColour,   kSkyMoonColour,      {0.22, 0.22, 0.20},
                         {1.0, 0.80, 0.10},  kSkyBestThreeColour, kSkyBestFourColour,
                         {0.58, 0.64, 0.78}};
const SkyPalette kPrint{{1, 1, 1},          {0.97, 0.98, 1.0},   {0.88, 0.89, 0.93},
                        {0.25, 0.28, 0.35}, {0.55, 0.58, 0.66}, {0.25, 0.27, 0.32},
                        {0.05, 0.05, 0.08}, {0, 0, 0},          {0.05, 0.15, 0.45},
                        {0.62, 0.30, 0.0},  {1.0, 0.93, 0.55},  {0.35, 0.35, 0.38},
                        {0.75, 0.45, 0.0},  {0.0, 0.50, 0.15},  {0.60, 0.0, 0.50},
                        {0.30, 0.33, 0.42}};

// The one place where the drawing style is asked for, which keeps the geometry independent of it.
const SkyPalette& paletteOf(const Canvas& c) {
  return c.style() == DrawingStyle::Print ? kPrint : kScreen;
}

constexpr double kNameSize = 11, kDetailSize = 8.5;

const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// "40°00.0'N" or "070°00.0'W": whole degrees and minutes to a tenth.
std::string angleText(float valueDeg, int degreeDigits, char positive, char negative) {
  // Zero takes the positive letter: N or E.
  return degreesAndTenthMinutes(valueDeg, degreeDigits) + (valueDeg < 0 ? negative : positive);
}

// The GMT date and time of the list, "15 MARCH 1992   GMT 10:24": a list time
// past 24 h or before 0 h (a twilight that falls on the next or the previous
// GMT date) is shown on the date it falls on.
std::string dateAndTimeText(const SkyView& s) {
  using namespace std::chrono;
  // Rounding to whole minutes comes before the split into days, so 23.999 h becomes 1440 minutes
  // and shows as 00:00 of the next date, not as 24:00.
  const double minutesOfDay = std::round(static_cast<double>(s.utHours) * 60.0);
  // Floor, not truncation, keeps the remainder in 0..1439 for negative times: -0.5 h is -30
  // minutes, which gives day -1 and minute 1410, shown as 23:30 of the previous date.
  const double days = std::floor(minutesOfDay / 1440.0);
  const int minutes = static_cast<int>(minutesOfDay - days * 1440.0);
  // The shift is made on a count of days, so it carries over month and year ends. A day beyond the
  // end of its month runs on as well: 31 April becomes 1 May.
  const year_month_day date{sys_days{year_month_day{year{static_cast<int>(s.year)},
                                                    month{static_cast<unsigned>(s.month)},
                                                    day{static_cast<unsigned>(s.day)}}} +
                            std::chrono::days{static_cast<int>(days)}};
  const unsigned m = static_cast<unsigned>(date.month());
  char text[80];
  std::snprintf(text, sizeof text, "%u %s %d   GMT %02d:%02d", static_cast<unsigned>(date.day()),
                m >= 1 && m <= 12 ? kMonths[m - 1] : "?", static_cast<int>(date.year()),
                minutes / 60, minutes % 60);
  return text;
}

std::string namesOf(const SkyView& s, const std::vector<int>& set) {
  std::string text;
  for (int i : set) {
    if (!text.empty()) text += ", ";
    text += skyName(s.bodies[static_cast<std::size_t>(i)]);
  }
  return text;
}

bool contains(const std::vector<int>& set, int i) {
  return std::find(set.begin(), set.end(), i) != set.end();
}

// Linear in zenith distance: 90 deg gives 0, 45 deg gives 170 px, 15 deg gives 283.3 px and 0 deg
// the full 340.
double radiusOfAltitude(double altitudeDeg) { return kSkyRadius * (90.0 - altitudeDeg) / 90.0; }

// The scale's texts that stay where they are: the cardinal points and the
// bearings round the rim. (The altitudes of the circles are placed as
// labels, on the way to the north point where no mark is in the way.)
struct ScaleText {
  double x, y;
  std::string text;
  double size;
  bool cardinal;
};

// Used both for drawing the texts and for reserving their room in the layout, so the two cannot
// drift apart.
std::vector<ScaleText> scaleTexts() {
  std::vector<ScaleText> texts;
  for (int zn = 0; zn < 360; zn += 30) {
    const PlaneOffset b = bearingUnit(zn);
    const char* cardinal = zn == 0 ? "N" : zn == 90 ? "E" : zn == 180 ? "S" : zn == 270 ? "W" : nullptr;
    char number[8];
    std::snprintf(number, sizeof number, "%03d", zn);
    const double r = kSkyRadius + 27;
    // The 5 px added to y lower the baseline so that the figures stand about centred on their
    // bearing. The local number buffer is copied into the string here.
    texts.push_back({kSkyCentreX + r * b.east, kSkyCentreY - r * b.north + 5, cardinal ? cardinal : number,
                     cardinal ? 17.0 : 12.0, cardinal != nullptr});
  }
  return texts;
}

void drawScale(Canvas& c) {
  const SkyPalette& p = paletteOf(c);
  drawDisc(c, kSkyCentreX, kSkyCentreY, kSkyRadius, p.skyDisc);
  // The band below 15 deg, where sights are poor.
  const double bandInner = radiusOfAltitude(kSkyLowBandDeg);
  // One thick ring fills the band: its radius is the middle of 283.3 and 340, 311.7 px, and its
  // width their difference, 56.7 px. It must follow the sky disc, which would cover it, and
  // precede the grid and the rim.
  drawRing(c, kSkyCentreX, kSkyCentreY, (bandInner + kSkyRadius) / 2, p.lowBand, kSkyRadius - bandInner);
  for (double altitude : {30.0, 60.0})
    drawRing(c, kSkyCentreX, kSkyCentreY, radiusOfAltitude(altitude), p.grid, 1.0, 4.0);
  drawRing(c, kSkyCentreX, kSkyCentreY, bandInner, p.grid, 0.6, 1.5);
  drawLine(c, kSkyCentreX - kSkyRadius, kSkyCentreY, kSkyCentreX + kSkyRadius, kSkyCentreY, p.grid,
           0.6, 2.0);
  drawLine(c, kSkyCentreX, kSkyCentreY - kSkyRadius, kSkyCentreX, kSkyCentreY + kSkyRadius, p.grid,
           0.6, 2.0);
  drawRing(c, kSkyCentreX, kSkyCentreY, kSkyRadius, p.horizon, 2.0);
  for (int zn = 0; zn < 360; zn += 10) {
    const PlaneOffset b = bearingUnit(zn);
    const double s = b.east, k = b.north;
    // Ticks point outward from the rim, 12 px at the labelled bearings and 6 px at the others.
    const double inner = kSkyRadius, outer = kSkyRadius + (zn % 30 == 0 ? 12.0 : 6.0);
    drawLine(c, kSkyCentreX + inner * s, kSkyCentreY - inner * k, kSkyCentreX + outer * s,
             kSkyCentreY - outer * k, p.horizon, 1.5);
  }
  for (const ScaleText& t : scaleTexts())
    drawText(c, t.x, t.y, t.text, t.size, t.cardinal ? p.caption : p.scaleText, Anchor::Centre,
             t.cardinal);
}

// The Moon in its phase: the dark disc, and the lit part, bounded by the limb
// on the side toward the Sun and by the terminator, half an ellipse.
void drawMoon(Canvas& c, double x, double y, double r, double litFraction, double brightSideDeg,
              Colour lit, Colour dark) {
  drawDisc(c, x, y, r, dark);
  // With nothing lit the dark disc is the whole picture; a fraction above 1 is drawn as full.
  const double k = std::clamp(litFraction, 0.0, 1.0);
  if (k <= 0) return;
  const double a = brightSideDeg * M_PI / 180.0;
  // The angle runs clockwise from up, hence sine for x and minus cosine for y: 90 deg gives (1,
  // 0), to the right. The second vector is at right angles to it, along the line joining the
  // horns.
  const double ux = std::sin(a), uy = -std::cos(a);  // toward the Sun
  const double vx = -uy, vy = ux;
  // Runs from 1 for a new Moon, where the terminator meets the bright limb, through 0 at half, a
  // straight line, to -1 at full, the opposite limb. A fraction of 0.6 gives -0.2, so the lit part
  // reaches a little past the centre.
  const double terminator = 1.0 - 2.0 * k;  // where the terminator crosses the axis, in radii
  std::vector<double> xy;
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) {  // the limb
    const double t = -r + 2.0 * r * i / kSteps;
    // Rounding could make the difference slightly negative at the horns, where it should be 0; max
    // keeps the root valid.
    const double s = std::sqrt(std::max(0.0, r * r - t * t));
    xy.push_back(x + s * ux + t * vx);
    xy.push_back(y + s * uy + t * vy);
  }
  // Walked in the opposite direction to the limb, so the outline goes from horn to horn and back
  // without crossing itself.
  for (int i = kSteps; i >= 0; --i) {  // the terminator
    const double t = -r + 2.0 * r * i / kSteps;
    const double s = terminator * std::sqrt(std::max(0.0, r * r - t * t));
    xy.push_back(x + s * ux + t * vx);
    xy.push_back(y + s * uy + t * vy);
  }
  drawPolygon(c, xy, lit);
}

// The body's mark; returns its radius [px].
double markRadius(const SkyBody& b) {
  switch (b.kind) {
    case SkyBodyKind::Star:
      return starDotRadius(b.magnitude);
    case SkyBodyKind::Planet:
      // The outer edge of the mark as drawn: a ring of radius 6 with a stroke 2 wide.
      return 7;
    case SkyBodyKind::Moon:
      return kSkyMoonRadius;
  }
  return 0;
}

void drawMark(Canvas& c, const SkyView& s, const SkyBody& b, double x, double y) {
  const SkyPalette& p = paletteOf(c);
  switch (b.kind) {
    case SkyBodyKind::Star:
      drawDisc(c, x, y, starDotRadius(b.magnitude), p.star);
      return;
    case SkyBodyKind::Planet:
      // A ring with a dot in it.
      drawRing(c, x, y, 6, p.planet, 2.0);
      drawDisc(c, x, y, 2, p.planet);
      return;
    case SkyBodyKind::Moon:
      drawMoon(c, x, y, kSkyMoonRadius, b.litFraction, moonBrightSideDeg(s, b), p.moonLit, p.moonDark);
      return;
  }
}

Colour nameColour(const SkyPalette& p, const SkyBody& b) {
  return b.kind == SkyBodyKind::Planet ? p.planet : b.kind == SkyBodyKind::Moon ? p.moonLit : p.label;
}

// "44° 123°": Hc and Zn in whole degrees.
std::string detailOf(double hcDeg, double znDeg) {
  char text[32];
  // The remainder is taken after rounding, so 359.6 shows as 000 and not as 360.
  int zn = static_cast<int>(std::lround(znDeg)) % 360;
  std::snprintf(text, sizeof text, "%d\u00b0 %03d\u00b0", static_cast<int>(std::lround(hcDeg)), zn);
  return text;
}

// The Sun's point: where it stands when up, on the rim at its bearing when down.
void sunPoint(const SkyView& s, double& x, double& y) {
  skyPoint(std::max(s.sunHcDeg, 0.0f), s.sunZnDeg, x, y);
}

// The label's forms: name with Hc and Zn, the name alone, the name cut to
// four letters.
std::vector<LabelText> labelForms(Canvas& c, const std::string& name, const std::string& detail) {
  // The forms run from longest to shortest, and drawLabel depends on form 0 being the one with the
  // detail whenever there is a detail.
  std::vector<LabelText> forms;
  const LabelText n = measureLabel(c, name, kNameSize);
  if (!detail.empty()) {
    LabelText full = n;
    full.text = name + "  " + detail;
    // The 4 px gap and the two text sizes must match drawLabel, or the room reserved would differ
    // from the text drawn.
    full.width = n.width + 4 + measureLabel(c, detail, kDetailSize).width;
    forms.push_back(full);
  }
  forms.push_back(n);
  // A name of five letters or fewer gets no short form, since four letters and a point would not
  // be shorter.
  if (name.size() > 5) forms.push_back(measureLabel(c, name.substr(0, 4) + ".", kNameSize));
  return forms;
}

void drawLabel(Canvas& c, const SkyLabel& l, Colour colour, Colour detailColour, Colour leader) {
  if (!l.where.placed) return;
  const PlacedLabel& w = l.where;
  if (w.leader) drawLine(c, w.leaderX1, w.leaderY1, w.leaderX2, w.leaderY2, leader, 0.8);
  const std::string& shown = l.forms[static_cast<std::size_t>(w.form)].text;
  // The full form is drawn in two pieces because name and detail differ in size and colour; the
  // other forms are a single text. Without a detail, form 0 is the plain name and takes the other
  // branch.
  if (w.form == 0 && !l.detail.empty()) {
    drawText(c, w.baselineX, w.baselineY, l.name, kNameSize, colour);
    drawText(c, w.baselineX + textWidth(c, l.name, kNameSize) + 4, w.baselineY, l.detail, kDetailSize,
             detailColour);
  } else {
    drawText(c, w.baselineX, w.baselineY, shown, kNameSize, colour);
  }
}

void drawCaption(Canvas& c, const SkyView& s) {
  const SkyPalette& p = paletteOf(c);
  const double left = 24;
  // Below the frame that holds the labels, which ends at 784. The baselines that follow are 832,
  // 854, 876, 896 and 916, inside the height of 930.
  double y = 806;
  drawText(c, left, y, skyCaption(s), 15, p.caption, Anchor::Left, true);
  y += 26;
  // Draws one line at the current y and moves y down to the next, so the order of the calls is the
  // order on the page.
  const auto bestLine = [&](const std::vector<int>& set, int size, Colour ring) {
    drawRing(c, left + 7, y - 5, 7, ring, 2.0);
    const std::string label = "BEST " + std::to_string(size) + " FOR A FIX: ";
    drawText(c, left + 22, y, label + (set.empty() ? "NONE, TOO FEW BODIES 15\u00b0 TO 65\u00b0 HIGH"
                                                    : namesOf(s, set)),
             13, p.caption);
    y += 22;
  };
  bestLine(s.best.three, 3, p.bestThree);
  bestLine(s.best.four, 4, p.bestFour);
  // The marks' key, with the stars' dots for each magnitude.
  double x = left;
  drawText(c, x, y, "MAGNITUDE", 11, p.scaleText);
  x += 72;
  // Uses the same radius function as the sky itself: 6 px for magnitude -1 down to 2 px, which
  // magnitudes 3 and 4 share.
  for (int m = -1; m <= 4; ++m) {
    const double r = starDotRadius(static_cast<float>(m));
    drawDisc(c, x + 7, y - 5, r, p.star);
    drawText(c, x + 7 + r + 3, y, std::to_string(m), 10, p.scaleText);
    x += 32;
  }
  x += 6;
  drawRing(c, x + 7, y - 5, 6, p.planet, 2.0);
  drawDisc(c, x + 7, y - 5, 2, p.planet);
  drawText(c, x + 18, y, "PLANET", 11, p.scaleText);
  x += 70;
  // A sample only, six tenths lit from the left.
  drawMoon(c, x + 7, y - 5, 7, 0.6, 270, p.moonLit, p.moonDark);
  drawText(c, x + 18, y, "MOON, LIT ON THE SIDE OF THE SUN", 11, p.scaleText);
  y += 20;
  x = left;
  drawDisc(c, x + 7, y - 5, 5, p.sun);
  drawText(c, x + 18, y, "SUN (ON THE RIM AT ITS BEARING WHEN DOWN)", 11, p.scaleText);
  x += 330;
  // A stroke 8 wide at radius 4 covers everything from the centre to 8 px, a filled disc in the
  // band's colour; the next ring outlines it.
  drawRing(c, x + 7, y - 5, 4, p.lowBand, 8);
  drawRing(c, x + 7, y - 5, 8, p.horizon, 1);
  drawText(c, x + 20, y, "SHADED: BELOW 15\u00b0, SIGHTS POOR", 11, p.scaleText);
  y += 20;
  drawText(c, left, y,
           "CENTRE ZENITH, RIM HORIZON, CIRCLES AT 30\u00b0 AND 60\u00b0.   BESIDE EACH NAME: HC AND ZN",
           11, p.scaleText);
}

}  // namespace

std::string skyCaption(const SkyView& s) {
  return s.title + "   " + dateAndTimeText(s) + "   " + angleText(s.latitudeDeg, 2, 'N', 'S') +
         "  " + angleText(s.longitudeDeg, 3, 'E', 'W');
}

void skyPoint(float hcDeg, float znDeg, double& x, double& y) {
  const PlaneOffset p = skyViewOffset(kSkyRadius, hcDeg, znDeg);
  x = kSkyCentreX + p.east;
  y = kSkyCentreY - p.north;
}

double starDotRadius(float magnitude) {
  // Magnitude 1.2 gives 3.8 px. The lower limit keeps faint stars visible and the upper one is
  // reached at magnitude -1.5.
  return std::clamp(5.0 - static_cast<double>(magnitude), 2.0, 6.5);
}

std::string skyName(const SkyBody& body) { return trimSpaces(body.name); }

double moonBrightSideDeg(const SkyView& s, const SkyBody& moon) {
  // Without a Sun the left side is taken, an arbitrary but fixed choice; the same is used below
  // when both points coincide and no direction exists.
  if (!s.sunKnown) return 270;
  double mx = 0, my = 0, sx = 0, sy = 0;
  skyPoint(moon.hcDeg, moon.znDeg, mx, my);
  // The Sun's true altitude is used, not the rim point where it is marked, so the lit side follows
  // its real direction even when it is down.
  skyPoint(s.sunHcDeg, s.sunZnDeg, sx, sy);  // below the rim when the Sun is down
  if (std::hypot(sx - mx, sy - my) < 1e-6) return 270;
  // Swapping the usual arguments and negating y measures clockwise from up: a Sun straight to the
  // right gives 90. The result may be negative, which drawMoon's sine and cosine accept.
  return std::atan2(sx - mx, -(sy - my)) * 180.0 / M_PI;
}

// Works in three stages: collect what cannot move, decide the order in which names are placed,
// then have them placed and store each result with its label. The canvas is needed for measuring
// text.
SkyLayout skyLayout(Canvas& c, const SkyView& s, LabelPlacing placing) {
  SkyLayout layout;
  layout.frame = LabelBox{4, 4, kSkyWidth - 4.0, 784};
  LabelObstacles& fixed = layout.fixed;
  // The last number is half the width of the stroke drawn in drawScale: 1.0 for the rim's 2.0, and
  // 0.75 for the ticks' 1.5 below.
  fixed.rings.push_back({kSkyCentreX, kSkyCentreY, kSkyRadius, 1.0});
  for (int zn = 0; zn < 360; zn += 10) {
    const PlaneOffset b = bearingUnit(zn);
    const double outer = kSkyRadius + (zn % 30 == 0 ? 12.0 : 6.0);
    fixed.segments.push_back({kSkyCentreX + kSkyRadius * b.east, kSkyCentreY - kSkyRadius * b.north,
                              kSkyCentreX + outer * b.east, kSkyCentreY - outer * b.north, 0.75});
  }
  for (const ScaleText& t : scaleTexts()) {
    const LabelText m = measureLabel(c, t.text, t.size, t.cardinal);
    const double left = t.x - m.width / 2;
    fixed.boxes.push_back({left, t.y - m.ascent, left + m.width, t.y + m.descent});
  }
  // The marks, each with the rings round it.
  for (std::size_t i = 0; i < s.bodies.size(); ++i) {
    const SkyBody& b = s.bodies[i];
    double x = 0, y = 0;
    skyPoint(b.hcDeg, b.znDeg, x, y);
    double outside = markRadius(b);
    const int index = static_cast<int>(i);
    // These steps mirror the rings in paintSky: the first is drawn 5 px out with a stroke of 2,
    // ending at 6; the second 4 px out with 1.5, ending just under 5. A 3.8 px star in both sets
    // takes up 14.8 px. A change to either place needs the same change in the other.
    if (contains(s.best.three, index)) outside += 6;
    if (contains(s.best.four, index)) outside += 5;
    layout.marks.push_back({x, y, outside});
  }
  if (s.sunKnown) {
    double x = 0, y = 0;
    sunPoint(s, x, y);
    // Added after all the bodies, so that mark i still belongs to body i. The radius is 1 px more
    // than the disc that is drawn.
    layout.marks.push_back({x, y, 7});
  }
  // A copy, so that layout.fixed keeps only the scale and rim while the marks are reported
  // separately.
  LabelObstacles obstacles = fixed;
  obstacles.discs = layout.marks;
  // The names in turn: the Sun, the best sights, then the Moon and the
  // planets, then the stars from the brightest.
  std::vector<int> order;
  for (std::size_t i = 0; i < s.bodies.size(); ++i) {
    const SkyBody& b = s.bodies[i];
    // Stars that are not navigational keep their dot but get no name.
    if (b.kind != SkyBodyKind::Star || b.navigational) order.push_back(static_cast<int>(i));
  }
  // Best sights come first whatever their kind, then the Moon and planets, then the remaining
  // stars. Within a rank the smaller magnitude, the brighter body, goes first, and ties keep the
  // order of the list.
  const auto rank = [&](int i) {
    const SkyBody& b = s.bodies[static_cast<std::size_t>(i)];
    if (contains(s.best.three, i) || contains(s.best.four, i)) return 0;
    return b.kind == SkyBodyKind::Star ? 2 : 1;
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    return s.bodies[static_cast<std::size_t>(a)].magnitude < s.bodies[static_cast<std::size_t>(b)].magnitude;
  });
  // The value -1 stands for the Sun here and in SkyLabel::body, so it must not be used as an
  // index.
  if (s.sunKnown) order.insert(order.begin(), -1);
  std::vector<LabelRequest> requests;
  // The circles' altitudes first, where they cross the way to the north point.
  for (int altitude : {30, 60}) {
    SkyLabel l;
    l.body = kSkyScaleLabel;
    l.name = std::to_string(altitude) + "\u00b0";
    l.forms = {measureLabel(c, l.name, 11)};
    // The anchor is a 1 px point on the line to north, at y 173.3 for 30 deg and 286.7 for 60 deg.
    // The -1 says that it belongs to none of the mark discs.
    requests.push_back({kSkyCentreX, kSkyCentreY - radiusOfAltitude(altitude), 1, -1, l.forms});
    layout.labels.push_back(l);
  }
  for (int i : order) {
    SkyLabel l;
    l.body = i;
    if (i < 0) {
      l.name = "SUN";
      l.detail = detailOf(s.sunHcDeg, s.sunZnDeg);
    } else {
      const SkyBody& b = s.bodies[static_cast<std::size_t>(i)];
      l.name = skyName(b);
      l.detail = detailOf(b.hcDeg, b.znDeg);
    }
    l.forms = labelForms(c, l.name, l.detail);
    // The Sun's disc is the last mark; a body's disc has the body's own index.
    const int disc = i < 0 ? static_cast<int>(layout.marks.size()) - 1 : i;
    const LabelObstacles::Disc& m = layout.marks[static_cast<std::size_t>(disc)];
    // Each request is pushed together with its label, so that placed[k] belongs to labels[k] in
    // the copy below.
    requests.push_back({m.x, m.y, m.r, disc, l.forms});
    layout.labels.push_back(l);
  }
  const std::vector<PlacedLabel> placed = placeLabels(requests, obstacles, layout.frame, placing);
  for (std::size_t k = 0; k < placed.size(); ++k) layout.labels[k].where = placed[k];
  return layout;
}

// The function holds its own copy of the sky, so the drawing can be painted after the caller's
// view is gone, and more than once.
Drawing drawSky(const SkyView& sky) {
  return Drawing{kSkyWidth, kSkyHeight, [sky](Canvas& c) { paintSky(c, sky); }};
}

void paintSky(Canvas& c, const SkyView& s) {
  const SkyPalette& p = paletteOf(c);
  fillCanvas(c, p.background);
  drawScale(c);
  const SkyLayout layout = skyLayout(c, s);
  // The further stars first, so that the brighter marks lie on top.
  std::vector<std::size_t> order(s.bodies.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Descending magnitude puts the faintest first; equal ones keep the order of the list. Only the
  // indices are sorted, because marks and best sights refer to bodies by their original place.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return s.bodies[a].magnitude > s.bodies[b].magnitude;
  });
  for (std::size_t i : order) {
    const SkyBody& b = s.bodies[i];
    const LabelObstacles::Disc& m = layout.marks[i];
    drawMark(c, s, b, m.x, m.y);
    double outside = markRadius(b);
    const int index = static_cast<int>(i);
    if (contains(s.best.three, index)) {
      // The first ring widens the radius for the second, so a body in both sets shows two separate
      // rings, the best three inside and the dashed best four outside.
      drawRing(c, m.x, m.y, outside + 5, p.bestThree, 2.0);
      outside += 6;
    }
    if (contains(s.best.four, index)) drawRing(c, m.x, m.y, outside + 4, p.bestFour, 1.5, 3.0);
  }
  if (s.sunKnown) {
    // Valid because skyLayout adds the Sun's mark last, under the same sunKnown condition.
    const LabelObstacles::Disc& m = layout.marks.back();
    drawDisc(c, m.x, m.y, 6, p.sun);
  }
  for (const SkyLabel& l : layout.labels) {
    // The scale label is tested first because its value, -2, is negative too and would otherwise
    // take the Sun's colour. Only values from 0 up reach the lookup in bodies.
    const Colour colour = l.body == kSkyScaleLabel ? p.scaleText
                          : l.body < 0             ? p.sun
                                                   : nameColour(p, s.bodies[static_cast<std::size_t>(l.body)]);
    drawLabel(c, l, colour, p.detail, p.grid);
  }
  drawCaption(c, s);
}

}  // namespace nav
