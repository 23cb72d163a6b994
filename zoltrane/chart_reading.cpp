/*
 * Draws a session's chart for reading in two stages. The first projects the stars, the horizon,
 * the observer's meridian and a grid into pixel positions and keeps them in a ChartReading; the
 * second wraps that record in a Drawing whose callback paints it. Names are placed while painting,
 * because measuring text needs the canvas. Writing the picture runs both stages and turns star
 * file and picture errors into a warning and a false result.
 */
#include "chart_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "horizon.h"
#include "numbers.h"
#include "picture_file.h"
#include "star_place.h"
#include "text_format.h"

namespace nav {

namespace {

const Colour kPaper{1, 1, 1};
const Colour kInk{0.05, 0.05, 0.10};
const Colour kFaint{0.45, 0.47, 0.55};
const Colour kGridInk{0.72, 0.76, 0.84};
const Colour kHorizonInk{0.10, 0.45, 0.15};
const Colour kMeridianInk{0.65, 0.10, 0.10};
const Colour kNameInk{0.05, 0.15, 0.45};
const Colour kChosenInk{0.0, 0.40, 0.75};
const Colour kObserverInk{0.0, 0.55, 0.10};

constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;

// The chart's points of a run of places, broken where the chart has none or
// where the line would leap across the page.
void addPolylines(const ChartSession& s, const std::vector<std::pair<double, double>>& shaDec,
                  std::vector<ReadingPolyline>& out) {
  ReadingPolyline line;
  double lastX = 0, lastY = 0;
  // Ends the current piece. It is kept from two points, four numbers, upwards, so a lone point
  // between two breaks is dropped. Pieces are appended, which lets several calls fill one list, as
  // the grid does.
  const auto flush = [&] {
    if (line.size() >= 4) out.push_back(line);
    line.clear();
  };
  for (const auto& [sha, dec] : shaDec) {
    const ChartPoint p = projectToChart(static_cast<float>(sha), static_cast<float>(dec), s);
    if (p.noPoint || p.beyondRange || p.wrongHemisphere || !std::isfinite(p.x) || !std::isfinite(p.y)) {
      flush();
      continue;
    }
    // A step of more than 80 pixels starts a new piece at this point. The first point of a piece
    // is not tested, as lastX and lastY then belong to an earlier piece or to none.
    if (!line.empty() && std::hypot(p.x - lastX, p.y - lastY) > 80) flush();
    line.push_back(p.x);
    line.push_back(p.y);
    lastX = p.x;
    lastY = p.y;
  }
  flush();
}

const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// The signs become letters: a longitude of -70 prints as 70.0°W. A month outside 1 to 12 prints as
// ?, which keeps the index into kMonths in range.
std::string titleOf(const ChartSession& s) {
  const Projection kind = projectionOf(s.projection);
  const char* chart = kind == Projection::NorthPolar   ? "NORTH POLAR CHART"
                      : kind == Projection::SouthPolar ? "SOUTH POLAR CHART"
                                                       : "EQUATORIAL CHART";
  const Observation& o = s.observation;
  const int m = static_cast<int>(o.month);
  const double lat = o.latitudeDeg, lon = o.longitudeDeg;
  char text[160];
  std::snprintf(text, sizeof text, "%s   %d %s %d   GMT %02d:%02d   %.1f\u00b0%c  %.1f\u00b0%c", chart,
                static_cast<int>(o.day), m >= 1 && m <= 12 ? kMonths[m - 1] : "?", static_cast<int>(o.year),
                static_cast<int>(o.hour), static_cast<int>(o.minute), std::fabs(lat), lat < 0 ? 'S' : 'N',
                std::fabs(lon), lon < 0 ? 'W' : 'E');
  return text;
}

void drawPolyline(Canvas& c, const ReadingPolyline& xy, Colour colour, double width, double dash = 0) {
  // k is the x of a segment's end point, so six numbers give two segments. Testing k + 1 < size
  // also holds for an empty list.
  for (std::size_t k = 2; k + 1 < xy.size(); k += 2)
    drawLine(c, xy[k - 2], xy[k - 1], xy[k], xy[k + 1], colour, width, dash);
}

}  // namespace

ChartReading chartReadingOf(const ChartSession& s, const ChartBody* chosen) {
  ChartReading r;
  r.title = titleOf(s);
  const StarFileRecords records = readStarFile(s.starFile);
  for (std::size_t n = 0; n < records.stars.size(); ++n) {
    const StarRecord& star = records.stars[n];
    const EquatorialPlace place = starPosition(star, s.time.t2000);
    // The star's declination is in radians and the projection takes degrees; for the chosen body
    // below, horizonCoordinates needs the opposite conversion.
    const ChartPoint p = projectToChart(place.shaDeg, place.declinationRad * kDegPerRad, s);
    if (p.wrongHemisphere || p.beyondRange || p.noPoint) continue;
    r.stars.push_back({trimSpaces(star.name), records.flags[n] == 1, p.x, p.y});
  }
  // The horizon: the places 90 deg from the zenith, azimuth by azimuth.
  const double lat = s.observation.latitudeDeg * kRadPerDeg;
  std::vector<std::pair<double, double>> places;
  for (int a = 0; a <= 360; ++a) {
    const double az = a * kRadPerDeg;
    // With altitude 0 the sine of the declination is cos(lat) cos(az). At latitude 40 the north
    // point, az 0, has sine 0.766, so declination 50, and lies 180 deg of hour angle from the
    // observer's meridian.
    const double sinDec = std::cos(lat) * std::cos(az);
    const double dec = std::asin(std::clamp(sinDec, -1.0, 1.0));
    // The hour angle west of the meridian, from its sine and cosine.
    const double lha = std::atan2(-std::sin(az), -std::sin(lat) * std::cos(az));
    // SHA is the hour angle less lhaAries. Due east, az 90, has hour angle -90 and due west +90.
    // The difference is not brought into 0..360 before it is projected.
    places.push_back({lha / kRadPerDeg - s.lhaAries, dec / kRadPerDeg});
  }
  addPolylines(s, places, r.horizon);
  // The observer's meridian, pole to pole.
  places.clear();
  for (int d = -89; d <= 89; ++d) places.push_back({s.chart.observerSha, d});
  addPolylines(s, places, r.meridian);
  // Parallels and meridians every 30 deg.
  for (int d = -60; d <= 60; d += 30) {
    places.clear();
    // SHA runs to 360 inclusive so that the parallel closes on its starting point.
    for (int sha = 0; sha <= 360; ++sha) places.push_back({sha, d});
    addPolylines(s, places, r.grid);
  }
  for (int sha = 0; sha < 360; sha += 30) {
    places.clear();
    for (int d = -80; d <= 80; ++d) places.push_back({sha, d});
    addPolylines(s, places, r.grid);
  }
  r.observer = observerMark(s);
  if (chosen) {
    const BodyPosition position{chosen->shaDeg, chosen->decDeg / kDegPerRad, 0, 0};
    const HorizonCoordinates h = horizonCoordinates(position, s.time.ghaAriesDeg, s.observation.latitudeDeg,
                                                    s.observation.longitudeDeg);
    const ChartPoint p = projectToChart(chosen->shaDeg, chosen->decDeg, s);
    // A body below the horizon is not shown, even where the projection has a point for it. Name,
    // place and angles are stored all the same, so their users test shown first.
    r.chosen.shown = h.hcDeg >= 0 && !p.beyondRange && !p.noPoint && !p.wrongHemisphere &&
                     projectionOf(s.projection) != Projection::None;
    r.chosen.name = trimSpaces(chosen->name);
    r.chosen.x = p.x;
    r.chosen.y = p.y;
    r.chosen.hcDeg = h.hcDeg;
    r.chosen.znDeg = h.znDeg;
  }
  return r;
}

// The marks lie in a fixed order: each star at its own index, then the observer, then the chosen
// body when shown. With 50 stars the observer is mark 50 and the chosen body mark 51. Requests
// refer to marks by index, so the order must change in both places together. Names and requests
// grow in step, the chosen body first, and drawChartReading relies on that to tell it apart.
ReadingLabels readingLabels(Canvas& c, const ChartReading& r) {
  ReadingLabels l;
  l.frame = LabelBox{2, 14, kReadingWidth - 2.0, kReadingChartHeight - 2};
  for (const ReadingStar& star : r.stars) l.marks.push_back({star.x, star.y, star.navigational ? 2.5 : 1.2});
  l.marks.push_back({r.observer.x, r.observer.y, 5});
  if (r.chosen.shown) l.marks.push_back({r.chosen.x, r.chosen.y, 7});
  LabelObstacles obstacles;
  obstacles.discs = l.marks;
  std::vector<LabelRequest> requests;
  if (r.chosen.shown) {
    char text[96];
    // std::round takes halves away from zero: 44.5 prints as 045, where the format alone, rounding
    // halves to even, would give 044.
    std::snprintf(text, sizeof text, "%s  HC %.1f\u00b0  ZN %03.0f\u00b0", r.chosen.name.c_str(),
                  static_cast<double>(r.chosen.hcDeg), std::round(static_cast<double>(r.chosen.znDeg)));
    l.names.push_back(text);
    requests.push_back({r.chosen.x, r.chosen.y, 7, static_cast<int>(l.marks.size()) - 1,
                        {measureLabel(c, text, 9, true), measureLabel(c, r.chosen.name, 9, true)}});
  }
  for (std::size_t k = 0; k < r.stars.size(); ++k) {
    const ReadingStar& star = r.stars[k];
    if (!star.navigational) continue;
    l.names.push_back(star.name);
    std::vector<LabelText> forms{measureLabel(c, star.name, 7.5)};
    // A short form is offered from six letters on: CAPELLA becomes CAPE., while a five-letter name
    // would save nothing.
    if (star.name.size() > 5) forms.push_back(measureLabel(c, star.name.substr(0, 4) + ".", 7.5));
    requests.push_back({star.x, star.y, 2.5, static_cast<int>(k), forms});
  }
  l.placed = placeLabels(requests, obstacles, l.frame);
  // The layout picks one wording by its index; the name is replaced by it so that the text drawn
  // is the text measured.
  for (std::size_t k = 0; k < l.placed.size(); ++k)
    l.names[k] = requests[k].forms[static_cast<std::size_t>(l.placed[k].form)].text;
  return l;
}

// The callback holds its own copy of the reading, so the Drawing does not depend on the argument
// staying alive.
Drawing drawChartReading(const ChartReading& reading) {
  return Drawing{kReadingWidth, kReadingHeight, [reading](Canvas& c) {
                   const ChartReading& r = reading;
                   fillCanvas(c, kPaper);
                   clipTo(c, 0, 0, kReadingWidth, kReadingChartHeight);
                   for (const ReadingPolyline& p : r.grid) drawPolyline(c, p, kGridInk, 0.6);
                   for (const ReadingPolyline& p : r.meridian) drawPolyline(c, p, kMeridianInk, 0.9, 3);
                   for (const ReadingPolyline& p : r.horizon) drawPolyline(c, p, kHorizonInk, 1.4);
                   for (const ReadingStar& star : r.stars)
                     drawDisc(c, star.x, star.y, star.navigational ? 2.2 : 1.0, star.navigational ? kInk : kFaint);
                   drawRing(c, r.observer.x, r.observer.y, 4, kObserverInk, 1.5);
                   if (r.chosen.shown) {
                     drawRing(c, r.chosen.x, r.chosen.y, 6, kChosenInk, 1.6);
                     drawLine(c, r.chosen.x, r.chosen.y, r.observer.x, r.observer.y, kChosenInk, 0.7, 2);
                   }
                   const ReadingLabels labels = readingLabels(c, r);
                   const bool chosenFirst = r.chosen.shown;
                   for (std::size_t k = 0; k < labels.placed.size(); ++k) {
                     const PlacedLabel& p = labels.placed[k];
                     if (!p.placed) continue;
                     // Label 0 is the chosen body's when that body is shown, otherwise a star's.
                     // The text sizes here must match those measured in readingLabels.
                     const bool chosen = chosenFirst && k == 0;
                     if (p.leader) drawLine(c, p.leaderX1, p.leaderY1, p.leaderX2, p.leaderY2, kFaint, 0.5);
                     drawText(c, p.baselineX, p.baselineY, labels.names[k], chosen ? 9 : 7.5,
                              chosen ? kChosenInk : kNameInk, Anchor::Left, chosen);
                   }
                   // The legend lies below the clipped area, so the clip has to end before it is
                   // drawn.
                   unclip(c);
                   drawText(c, 6, 10, r.title, 9, kInk, Anchor::Left, true);
                   drawLine(c, 0, kReadingChartHeight, kReadingWidth, kReadingChartHeight, kFaint, 1);
                   // The legend.
                   double y = kReadingChartHeight + 16, x = 8;
                   drawDisc(c, x + 3, y - 3, 2.2, kInk);
                   drawText(c, x + 9, y, "NAVIGATIONAL STAR", 8, kInk);
                   x += 100;
                   drawDisc(c, x + 3, y - 3, 1.0, kFaint);
                   drawText(c, x + 9, y, "OTHER STAR", 8, kInk);
                   x += 70;
                   drawLine(c, x, y - 3, x + 16, y - 3, kHorizonInk, 1.4);
                   drawText(c, x + 20, y, "HORIZON", 8, kInk);
                   x += 64;
                   drawLine(c, x, y - 3, x + 16, y - 3, kMeridianInk, 0.9, 3);
                   drawText(c, x + 20, y, "OBSERVER'S MERIDIAN", 8, kInk);
                   x += 118;
                   drawRing(c, x + 4, y - 3, 4, kObserverInk, 1.5);
                   drawText(c, x + 12, y, "OBSERVER", 8, kInk);
                   x += 62;
                   drawRing(c, x + 5, y - 3, 5, kChosenInk, 1.6);
                   drawText(c, x + 14, y, "CHOSEN BODY, HC AND ZN", 8, kInk);
                   y += 16;
                   drawLine(c, 8, y - 3, 24, y - 3, kGridInk, 0.6);
                   drawText(c, 28, y, "DECLINATION AND SHA EVERY 30\u00b0.   NORTH UP; WEST OF THE OBSERVER TO THE LEFT.",
                            8, kInk);
                   // Given in full here because the label on the chart may have been shortened or
                   // left out. Its baseline is 382 + 16 = 398, within the page's 410.
                   if (r.chosen.shown) {
                     char text[120];
                     std::snprintf(text, sizeof text, "%s: HC %.1f\u00b0, ZN %03.0f\u00b0", r.chosen.name.c_str(),
                                   static_cast<double>(r.chosen.hcDeg),
                                   std::round(static_cast<double>(r.chosen.znDeg)));
                     drawText(c, 8, y + 16, text, 9, kChosenInk, Anchor::Left, true);
                   }
                 }};
}

bool writeChartReading(const ChartSession& s, const ChartBody* chosen, std::ostream* warnings,
                       const std::string& path) {
  try {
    // The picture is complete in memory before writePictureFile is called, so a star file error
    // leaves the file at path as it was.
    writePictureFile(path, svgBytes(drawChartReading(chartReadingOf(s, chosen)), DrawingStyle::Print));
    return true;
  } catch (const StarFileError& e) {
    if (warnings) *warnings << "ZOLTRANE: cannot draw " << path << ": " << e.what() << '\n';
  } catch (const PictureError& e) {
    // Runs even without a warnings stream; only the message depends on one.
    const std::string why = removeStalePictures(e, {path});
    if (warnings) *warnings << "ZOLTRANE: " << why << '\n';
  }
  return false;
}

}  // namespace nav
