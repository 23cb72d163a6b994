/*
 * Turns a star or planet into the ChartBody form, name with SHA and declination in degrees, and
 * sets such a body against the session's observer. Help pages are built on page 1, so the chart
 * drawn on page 0 survives them. The session must be prepared first: deriveChartValues sets the
 * sky and geometry used here, and drawChart opens the star file and fills the visible list.
 */
#include "body_display.h"

#include "console.h"
#include "horizon.h"
#include "numbers.h"
#include "planets.h"
#include "result_lines.h"
#include "star_place.h"

namespace nav {

namespace {

constexpr std::uint16_t kSightLineMask = 0x9090;
constexpr std::uint16_t kReferenceLineMask = 0x1010;

// The Hc/Zn line of a body shown on the chart.
constexpr HcZnColumns kChartColumns{16, 23, 29, 33, 41, 49};

constexpr int kListPauseRow = 23;

// Column 1 of the result row, emptied of an earlier result.
void startResultRow(Console& c) {
  // The cursor still stands behind the reply, so going to column 1 moves to the row below;
  // clearing first would empty the wrong row.
  printAt(c, 1);
  c.clearRestOfRow();
}

void printNotVisible(Console& c, const std::string& name) {
  startResultRow(c);
  printText(c, name);
  // A star name fills columns 1 to 15, so 16 is the first free column.
  printAt(c, 16);
  printLine(c, "NOT VISIBLE THIS CHART");
}

}  // namespace

ChartBody starBody(const ChartSession& s, int n) {
  const StarRecord star = readStarRecord(s.starFile, n);
  // The position has SHA in degrees but declination in radians, hence the one conversion below.
  const BodyPosition place =
      bodyPlace(s.sky, {.kind = EphemerisBodyKind::Star, .number = n, .record = &star});
  return ChartBody{star.name, place.shaDeg, place.declinationRad * kDegPerRad};
}

ChartBody planetBody(const ChartSession& s, Planet planet) {
  const BodyPosition place = bodyPlace(s.sky, ephemerisBodyOfNumber(bodyNumber(planet)));
  return ChartBody{planetName(planet), place.shaDeg, place.declinationRad * kDegPerRad};
}

void showVisibleList(ChartDisplay& d, const ChartSession& s) {
  Console& c = d.console;
  // Switch before clearing: clearPage wipes the active page, which would otherwise be the chart.
  showInfoPage(d);
  clearPage(d);
  printLines(c, {
      "",
      "THE VISIBLE NAVIGATIONAL STARS ON THIS CHART ARE LISTED BELOW.",
      "GREATER SHA'S THAN THE OBSERVER'S SHA ARE WEST OF THE OBSERVER",
      "NOTE THE NAME AND NUMBER YOU WANT. ENTER NUMBER WHEN ASKED.",
      "",
  });
  printText(c, "STAR NAME");
  printAt(c, 17);
  printText(c, "SHA");
  printAt(c, 25);
  printText(c, "DEC");
  printAt(c, 31);
  printLine(c, "STAR NUMBER");
  printBlank(c);
  for (int n = 1; n <= kNavigationalStarCount; ++n) {
    // Star n sits at index n - 1, and unlisted stars keep their entry, so n is the number to
    // enter.
    const VisibleStar& v = s.visible.entries[static_cast<std::size_t>(n - 1)];
    if (v.listed) {
      printAt(c, 1);
      printText(c, v.name);
      printAt(c, 16);
      printNumber(c, v.shaDeg);
      printAt(c, 24);
      printNumber(c, v.dec);
      printAt(c, 33);
      printText(c, "#");
      printAt(c, 34);
      printNumber(c, static_cast<float>(n));
      c.endLine();
    }
    // Tested for unlisted stars too, but the prompt's own line end moves the cursor off row 23, so
    // they do not repeat the pause.
    if (cursorRow(d) == kListPauseRow) {
      printLine(c, "TO CONTINUE LIST, PRESS SPACE BAR.");
      waitForKey(c);
    }
  }
  printLine(c, "THIS COMPLETES THE LIST, TO CONTINUE PRESS SPACE BAR.");
  waitForKey(c);
  showChartPage(d);
}

void showPlanetNumbers(ChartDisplay& d) {
  Console& c = d.console;
  showInfoPage(d);
  clearPage(d);
  printBlank(c, 4);
  printLines(c, {
      std::string(19, ' ') + "PLANET NUMBERS",
      "",
      "",
      std::string(9, ' ') + "VENUS=291, MARS=292, JUPITER=293, SATURN=294",
      "",
      "",
      "  NOTE THE PLANET NUMBER YOU WANT TO SEE, WHEN YOU ARE READY TO",
      "  PROCEED, PRESS SPACE BAR.",
  });
  // Without this wait the chart would replace the page at once.
  waitForKey(c);
  showChartPage(d);
}

void displayBody(ChartDisplay& d, const ChartSession& s, const ChartBody& body) {
  Console& c = d.console;
  const BodyPosition position =
      bodyAt(EquatorialPlace{.shaDeg = body.shaDeg, .declinationRad = body.decDeg / kDegPerRad});
  const HorizonCoordinates h = horizonCoordinates(position, s.sky.ghaAriesDeg,
                                                  s.observation.latitudeDeg,
                                                  s.observation.longitudeDeg);
  // An altitude of exactly 0 still counts as visible.
  if (h.hcDeg < 0.0f) {
    printNotVisible(c, body.name);
    return;
  }
  const ChartPoint p = projectToChart(body.shaDeg, body.decDeg, s);
  const Projection kind = projectionOf(s.projection);
  // A polar chart shows one hemisphere only: a body beyond the equator from
  // its pole has no place on it, though the formula gives a point.
  if (p.beyondRange || p.noPoint || p.wrongHemisphere || kind == Projection::None) {
    printNotVisible(c, body.name);
    return;
  }

  const ScreenPoint at{p.x, p.y};
  const ScreenPoint mark = observerMark(s);
  drawCircle(d.screen, at, 3, kLightBlue);
  drawLine(d.screen, at, mark, kSightLineMask);
  // Both polar charts have their pole at the centre: declination 90 gives co-declination 0, sine
  // 0, and so (320, 175).
  const ScreenPoint reference =
      kind == Projection::Equatorial ? ScreenPoint{320, 12} : ScreenPoint{320, 175};
  drawLine(d.screen, mark, reference, kReferenceLineMask);

  const WholeAndMinutes hc = wholeAndRoundedMinutes(h.hcDeg);
  startResultRow(c);
  // ZN is cut to whole degrees, not rounded: 359.7 prints as 359, never 360.
  printHcZnLine(c, kChartColumns, body.name, hc.whole, hc.minutes,
                static_cast<float>(floorInt(h.znDeg)));
}

}  // namespace nav
