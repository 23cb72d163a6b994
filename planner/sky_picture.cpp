#include "sky_picture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "text_format.h"
#include "sky_view.h"

namespace nav {

namespace {

const Colour kBackground{0.04, 0.06, 0.14};
const Colour kSkyDisc{0.07, 0.10, 0.22};
const Colour kHorizon{0.62, 0.68, 0.80};
const Colour kGrid{0.32, 0.38, 0.55};
const Colour kScaleText{0.75, 0.78, 0.86};
const Colour kCaption{0.92, 0.93, 0.96};

const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// "40°00.0'N" or "070°00.0'W": whole degrees and minutes to a tenth.
std::string angleText(float valueDeg, int degreeDigits, char positive, char negative) {
  const double a = std::fabs(static_cast<double>(valueDeg));
  int degrees = static_cast<int>(a);
  double minutes = std::round((a - degrees) * 600.0) / 10.0;
  if (minutes >= 60.0) {
    ++degrees;
    minutes -= 60.0;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%0*d\u00b0%04.1f'%c", degreeDigits, degrees, minutes,
                valueDeg < 0 ? negative : positive);
  return text;
}

// The GMT date and time of the list, "15 MARCH 1992   GMT 10:24": a list time
// past 24 h or before 0 h (a twilight that falls on the next or the previous
// GMT date) is shown on the date it falls on.
std::string dateAndTimeText(const SkyView& s) {
  using namespace std::chrono;
  const double minutesOfDay = std::round(static_cast<double>(s.utHours) * 60.0);
  const double days = std::floor(minutesOfDay / 1440.0);
  const int minutes = static_cast<int>(minutesOfDay - days * 1440.0);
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

void drawScale(Canvas& c) {
  drawDisc(c, kSkyCentreX, kSkyCentreY, kSkyRadius, kSkyDisc);
  for (double altitude : {30.0, 60.0})
    drawRing(c, kSkyCentreX, kSkyCentreY, kSkyRadius * (90.0 - altitude) / 90.0, kGrid, 1.0, 4.0);
  drawLine(c, kSkyCentreX - kSkyRadius, kSkyCentreY, kSkyCentreX + kSkyRadius, kSkyCentreY, kGrid,
           0.6, 2.0);
  drawLine(c, kSkyCentreX, kSkyCentreY - kSkyRadius, kSkyCentreX, kSkyCentreY + kSkyRadius, kGrid,
           0.6, 2.0);
  drawRing(c, kSkyCentreX, kSkyCentreY, kSkyRadius, kHorizon, 2.0);
  // Altitude labels on the way to the north point.
  for (int altitude : {30, 60}) {
    const double y = kSkyCentreY - kSkyRadius * (90.0 - altitude) / 90.0;
    drawText(c, kSkyCentreX + 4, y - 3, std::to_string(altitude) + "\u00b0", 11, kScaleText);
  }
  for (int zn = 0; zn < 360; zn += 10) {
    const PlaneOffset b = bearingUnit(zn);
    const double s = b.east, k = b.north;
    const double inner = kSkyRadius, outer = kSkyRadius + (zn % 30 == 0 ? 12.0 : 6.0);
    drawLine(c, kSkyCentreX + inner * s, kSkyCentreY - inner * k, kSkyCentreX + outer * s,
             kSkyCentreY - outer * k, kHorizon, 1.5);
    if (zn % 30 != 0) continue;
    const char* cardinal = zn == 0 ? "N" : zn == 90 ? "E" : zn == 180 ? "S" : zn == 270 ? "W" : nullptr;
    char number[8];
    std::snprintf(number, sizeof number, "%03d", zn);
    const double r = kSkyRadius + 27;
    drawText(c, kSkyCentreX + r * s, kSkyCentreY - r * k + 5, cardinal ? cardinal : number,
             cardinal ? 17 : 12, cardinal ? kCaption : kScaleText, Anchor::Centre, cardinal != nullptr);
  }
}

// A name beside its mark: to the right, or to the left near the right edge.
void drawName(Canvas& c, double x, double y, double markRadius, const std::string& name,
              Colour colour) {
  if (x > kSkyCentreX + kSkyRadius - 110)
    drawText(c, x - markRadius - 4, y + 4, name, 11, colour, Anchor::Right);
  else
    drawText(c, x + markRadius + 4, y + 4, name, 11, colour);
}

// The body's mark; returns its radius [px].
double drawMark(Canvas& c, const SkyBody& b, double x, double y) {
  switch (b.kind) {
    case SkyBodyKind::Star: {
      const double r = starDotRadius(b.magnitude);
      drawDisc(c, x, y, r, kSkyStarColour);
      return r;
    }
    case SkyBodyKind::Planet:
      // A ring with a dot in it.
      drawRing(c, x, y, 6, kSkyPlanetColour, 2.0);
      drawDisc(c, x, y, 2, kSkyPlanetColour);
      return 7;
    case SkyBodyKind::Moon:
      // A crescent: a disc with a bite of the sky taken out of it.
      drawDisc(c, x, y, 9, kSkyMoonColour);
      drawDisc(c, x + 4.5, y - 2.5, 7.5, kSkyDisc);
      return 10;
  }
  return 0;
}

void drawCaption(Canvas& c, const SkyView& s) {
  const double left = 24;
  double y = 806;
  drawText(c, left, y, skyCaption(s), 15, kCaption, Anchor::Left, true);
  y += 26;
  const auto bestLine = [&](const std::vector<int>& set, int size, Colour ring) {
    drawRing(c, left + 7, y - 5, 7, ring, 2.0);
    const std::string label = "BEST " + std::to_string(size) + " FOR A FIX: ";
    drawText(c, left + 22, y, label + (set.empty() ? "NONE, TOO FEW BODIES 15\u00b0 TO 65\u00b0 HIGH"
                                                    : namesOf(s, set)),
             13, kCaption);
    y += 22;
  };
  bestLine(s.best.three, 3, kSkyBestThreeColour);
  bestLine(s.best.four, 4, kSkyBestFourColour);
  // The marks' key.
  double x = left;
  drawDisc(c, x + 7, y - 5, 3.5, kSkyStarColour);
  drawText(c, x + 16, y, "STAR (LARGER IS BRIGHTER)", 11, kScaleText);
  x += 200;
  drawRing(c, x + 7, y - 5, 6, kSkyPlanetColour, 2.0);
  drawDisc(c, x + 7, y - 5, 2, kSkyPlanetColour);
  drawText(c, x + 18, y, "PLANET", 11, kScaleText);
  x += 90;
  drawDisc(c, x + 7, y - 5, 7, kSkyMoonColour);
  drawDisc(c, x + 10.5, y - 7, 5.8, kBackground);
  drawText(c, x + 18, y, "MOON", 11, kScaleText);
  x += 80;
  drawText(c, x, y, "CENTRE ZENITH, RIM HORIZON, CIRCLES AT 30\u00b0 AND 60\u00b0", 11, kScaleText);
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
  return std::clamp(5.0 - static_cast<double>(magnitude), 2.0, 6.5);
}

std::string skyName(const SkyBody& body) { return trimSpaces(body.name); }

Drawing drawSky(const SkyView& sky) {
  return Drawing{kSkyWidth, kSkyHeight, [sky](Canvas& c) { paintSky(c, sky); }};
}

void paintSky(Canvas& c, const SkyView& s) {
  fillCanvas(c, kBackground);
  drawScale(c);
  // The further stars first, so that names and the brighter marks lie on top.
  std::vector<std::size_t> order(s.bodies.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return s.bodies[a].magnitude > s.bodies[b].magnitude;
  });
  for (std::size_t i : order) {
    const SkyBody& b = s.bodies[i];
    double x = 0, y = 0;
    skyPoint(b.hcDeg, b.znDeg, x, y);
    double outside = drawMark(c, b, x, y);
    const int index = static_cast<int>(i);
    if (contains(s.best.three, index)) {
      drawRing(c, x, y, outside + 5, kSkyBestThreeColour, 2.0);
      outside += 6;
    }
    if (contains(s.best.four, index)) {
      drawRing(c, x, y, outside + 4, kSkyBestFourColour, 1.5, 3.0);
      outside += 5;
    }
    if (b.kind == SkyBodyKind::Planet) drawName(c, x, y, outside, skyName(b), kSkyPlanetColour);
    if (b.kind == SkyBodyKind::Moon) drawName(c, x, y, outside, skyName(b), kSkyMoonColour);
    if (b.kind == SkyBodyKind::Star && b.navigational)
      drawName(c, x, y, outside, skyName(b), kSkyLabelColour);
  }
  drawCaption(c, s);
}

}  // namespace nav
