#include "chart.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include <unistd.h>

#include "console.h"
#include "numbers.h"
#include "text_format.h"
#include "star_place.h"

namespace nav {

namespace {

constexpr float kCentreX = 320.0f, kCentreY = 175.0f;  // [pixels]
constexpr float kEquatorialX = 81.0f;    // [pixels] per unit of ln((1 + h) / (1 - h))
constexpr float kEquatorialY = 103.5f;   // [pixels] per radian
constexpr float kPolarX = 211.49998f;    // [pixels] per unit of sin(co-declination)
constexpr float kPolarY = 154.8f;        // [pixels] per unit of sin(co-declination)
constexpr float kSeamBound = 180.0f;     // [deg] the SHA difference is kept within +-180
constexpr float kSeamStep = 6.282f;      // [rad] one turn, as the chart has always taken it
constexpr float kTurn = 6.283185f;       // [rad]

constexpr std::uint16_t kAxisMask = 0x1000;

}  // namespace

Projection projectionOf(float projection) {
  if (projection == 90.0f) return Projection::NorthPolar;
  if (projection == -90.0f) return Projection::SouthPolar;
  if (projection == 0.0f) return Projection::Equatorial;
  return Projection::None;
}

ChartGeometry chartGeometry(float lhaAries) {
  ChartGeometry g;
  g.observerSha = reduceAngle(360.0f - lhaAries, 360.0f, RangePolicy::AtMostTurn);
  g.rotation = (90.0f + lhaAries) / kChartDegPerRad;
  if (g.rotation > kTurn) g.rotation -= kTurn;
  g.markAngle = g.rotation * kChartDegPerRad + g.observerSha;
  return g;
}

void deriveChartValues(ChartSession& s) {
  s.time = computeTimeQuantities(s.observation);
  s.sky = skyInstant(s.ephemeris, s.time);
  s.lhaAries = s.sky.ghaAriesDeg + s.observation.longitudeDeg;
  s.chart = chartGeometry(s.lhaAries);
}

ChartPoint projectToChart(float shaDeg, float decDeg, const ChartSession& s) {
  const Projection kind = projectionOf(s.projection);
  const float phi = s.observation.latitudeDeg;
  ChartPoint p;
  const float a = shaDeg / kChartDegPerRad;
  const float b = s.chart.observerSha / kChartDegPerRad;

  float c = 0, e = 0;
  if (kind == Projection::NorthPolar || kind == Projection::SouthPolar) {
    c = (90.0f - decDeg) / kChartDegPerRad;  // co-declination [rad]
    p.wrongHemisphere = kind == Projection::NorthPolar ? std::fabs(c) > kPolarLimit
                                                       : std::fabs(c) < kPolarLimit;
    e = shaDeg / kChartDegPerRad + s.chart.rotation;
  }

  float d = a - b;
  const float f = (decDeg - phi) / kChartDegPerRad;
  // The SHA difference across the seam at 0/360 degrees, taken the short way
  // round (within +-180 deg), on every chart: on the equatorial chart every
  // body within 90 deg of the observer's meridian is then on the chart
  // whichever side of the seam it lies, and on the polar charts a star near
  // the observer beyond the seam is near in the flat distance too (ALPHERATZ
  // and POLARIS from 40 N 70 W were once drawn there but left off the list).
  if (d * kChartDegPerRad < -kSeamBound) d = a - b + kSeamStep;
  if (d * kChartDegPerRad > kSeamBound) d = a - b - kSeamStep;
  p.dist = std::sqrt(d * d + f * f);

  switch (kind) {
    case Projection::Equatorial: {
      p.beyondRange = std::fabs(d) * kChartDegPerRad > 90.0f;
      const float g = -decDeg / kChartDegPerRad;
      const float h = -std::cos(g) * std::sin(d);
      if (!(h < 1.0f && h > -1.0f)) {
        p.noPoint = true;  // x would be infinite
        break;
      }
      p.x = kCentreX + kEquatorialX * std::log((1.0f + h) / (1.0f - h));
      const float q = std::tan(g) / std::cos(d);
      if (std::isfinite(q)) {
        p.y = kCentreY + kEquatorialY * std::atan(q);
      } else {
        // cos d = 0: the limit, above the centre for a northern body.
        const float limit = kEquatorialY * kChartPi / 2.0f;
        p.y = decDeg > 0.0f ? kCentreY - limit : kCentreY + limit;
      }
      break;
    }
    case Projection::NorthPolar:
    case Projection::SouthPolar:
      p.x = kCentreX + kPolarX * std::sin(c) * std::cos(e);
      p.y = kCentreY + kPolarY * std::sin(c) * std::sin(e);
      break;
    case Projection::None:
      p.noPoint = true;
      break;
  }
  return p;
}

ScreenPoint observerMark(const ChartSession& s) {
  const float phi = s.observation.latitudeDeg;
  ScreenPoint mark{kCentreX, kCentreY};
  switch (projectionOf(s.projection)) {
    case Projection::NorthPolar:
    case Projection::SouthPolar: {
      const float cl = projectionOf(s.projection) == Projection::NorthPolar
                           ? -(90.0f - phi) / kChartDegPerRad
                           : (90.0f - phi) / kChartDegPerRad;
      const float m = s.chart.markAngle / kChartDegPerRad;
      mark.x = kCentreX - kPolarX * std::sin(cl) * std::cos(m);
      mark.y = kCentreY - kPolarY * std::sin(cl) * std::sin(m);
      break;
    }
    case Projection::Equatorial:
      mark.x = kCentreX + kEquatorialX * std::log((1.0f + 0.0f) / (1.0f - 0.0f));
      mark.y = kCentreY + kEquatorialY * std::atan(std::tan(-phi / kChartDegPerRad));
      break;
    case Projection::None:
      break;
  }
  return mark;
}

// The flag is read with the whole record and checked as the place is: another
// program in the folder may have laid its own records over ZOLTRANE's.
int readStarFlag(const StarFile& file, int n) { return readStarRecordFlag(file, n); }

void drawChart(ChartDisplay& d, ChartSession& s) {
  showChartPage(d);
  closeStarFile(s.starFile);
  s.starFile = writeStarFile(kZoltraneStars);
  s.visible = VisibleStarList{};
  // Every record with its flag in one read of the file.
  const StarFileRecords records = readStarFile(s.starFile);

  for (int n = 1; n <= kZoltraneStars.rows; ++n) {
    const StarRecord& star = records.stars[static_cast<std::size_t>(n - 1)];
    const int ring = records.flags[static_cast<std::size_t>(n - 1)];
    const BodyPosition place =
        bodyPlace(s.sky, {.kind = EphemerisBodyKind::Star, .number = n, .record = &star});
    const float decDeg = place.declinationRad * kDegPerRad;
    const ChartPoint p = projectToChart(place.shaDeg, decDeg, s);
    if (p.wrongHemisphere || p.beyondRange || p.noPoint) continue;
    const ScreenPoint at{p.x, p.y};
    plotPoint(d.screen, at);
    drawCircle(d.screen, at, static_cast<float>(ring));
    if (n <= kNavigationalStarCount && p.dist < kVisibleDistance) {
      VisibleStar& v = s.visible.entries[static_cast<std::size_t>(n - 1)];
      v.listed = true;
      v.name = star.name;
      v.shaDeg = static_cast<float>(roundHalfEven(place.shaDeg));
      v.dec = static_cast<float>(roundHalfEven(decDeg));
    }
  }

  drawLine(d.screen, {105, 175}, {535, 175}, kAxisMask);
  drawLine(d.screen, {320, 18}, {320, 333}, kAxisMask);

  Console& c = d.console;
  c.moveCursor(1, 1);
  printText(c, "OBSERVER STARCHART POSITION SHA=" +
                   formatNumber(static_cast<float>(truncate(s.chart.observerSha))));
  printAt(c, 43);
  printText(c, "LAT=" + formatNumber(s.observation.latitudeDeg));
  c.endLine();

  drawCircle(d.screen, observerMark(s), 4, kGreen);
  moveToQuestionRow(d);
}

}  // namespace nav
