#include "body_list_screen.h"

#include <cstddef>
#include <vector>

#include "catalogue.h"
#include "console.h"
#include "planner_session_record.h"
#include "result_lines.h"
#include "sight_plan.h"

namespace nav {

namespace {

// The lines that fitted the sight, in list order, with their differences.
struct FittedLines {
  std::vector<ListLine> lines;
  std::vector<SightFit> fits;
};

// One line of the list: printed and compared while no line has fitted,
// compared without being printed after the first that fitted. True when it
// fits. The magnitude of its body weighs in the choice among those that fit
// (0 for the Moon, which no star is taken for).
bool takeLine(Console& c, const PlannerSession& s, const ListLine& line, FittedLines& fitted,
              float magnitude) {
  if (fitted.lines.empty()) printListLine(c, line);
  SightFit fit = listLineFit(line, s.sight.haDeg, s.sight.azimuth);
  fit.magnitude = magnitude;
  if (!fits(fit)) return false;
  fitted.lines.push_back(line);
  fitted.fits.push_back(fit);
  return true;
}

// The end of a list in which lines fitted: the best of them, its line when it
// is not the first that fitted (the one listed last), the match lines, and
// the line that names the others, the best first.
void reportFitted(Console& c, const FittedLines& fitted) {
  const std::size_t taken = bestFit(fitted.fits);
  if (taken != 0) printListLine(c, fitted.lines[taken]);
  printListMatch(c, fitted.lines[taken]);
  if (fitted.lines.size() < 2) return;
  std::vector<OtherFit> others;
  for (std::size_t k : othersByFit(fitted.fits, taken))
    others.push_back(otherFitOf(fitted.lines[k]));
  printLine(c, otherFitsLine(others));
}

// After a star line that leaves the cursor on row 23 or below: wait for a
// key, then clear the screen and go on at the top. A list that begins low on
// the screen (after the Sun's output and its questions) waits as soon as it
// reaches row 23, so no page is cleared or scrolled away unread.
void pageAfterStar(Console& c) {
  if (c.cursorRow() < kListPauseRow) return;
  printLine(c, "TO CONTINUE PRESS ANY KEY");
  waitForKey(c);
  clearScreen(c);
}

}  // namespace

int lastListedStar(float choice) {
  return (choice == 1.0f || choice == 3.0f) ? kNavigationalStarCount : kLastStar;
}

TimeQuantities listTimeQuantities(const PlannerSession& s) {
  if (choiceValue(s) != 1.0f) return s.time;
  const Observation& o = s.observation;
  return timeQuantitiesAt(CalendarInstant{o.month, s.savedDay, o.year, s.time.utHours, 0, 0});
}

void printListLine(Console& c, const ListLine& line) {
  printHcZnLine(c, kListingColumns, line.name, line.degreesShown, line.minutesShown,
                line.znShownDeg);
}

void printListMatch(Console& c, const ListLine& line) {
  c.bell();
  printText(c, line.kind == ListBodyKind::Star ? " MATCH BOTH ALT & AZ" : "MATCH BOTH ALT & AZ");
  printAt(c, 35);
  printLine(c, line.name);
  printBodyLine(c, line.name, line.znShownDeg);
}

BodyListEnd bodyList(Console& c, PlannerSession& s) {
  s.time = listTimeQuantities(s);
  const TimeQuantities& t = s.time;
  const float lat = s.observation.latitudeDeg;
  const float lon = s.observation.longitudeDeg;
  const SkyInstant sky = skyOf(s, t);

  printText(c, "HC AND ZN OF VISIBLE STARS, PLANETS AND MOON FOR GMT=");
  printNumber(c, t.utHours);
  printLine(c, "HRS");
  std::vector<ListedBody> listed;  // the lines printed, for the sight plan after the list

  // Listed up to the first line that fits the sight; the bodies after it are
  // still compared, without a line of their own.
  FittedLines fitted;
  {
    // Written anew for every list; closed when the stars are done.
    StarFile file = writeStarFile(kPlannerStars);
    const StarFileRecords records = readStarFile(file);  // all of them in one read
    const int last = lastListedStar(choiceValue(s));
    for (int n = 1; n <= last; ++n) {
      const StarRecord& star = records.stars[static_cast<std::size_t>(n - 1)];
      const ListLine line = starListLine(star, n, sky, lat, lon);
      if (!isListed(line)) continue;
      const bool listing = fitted.lines.empty();
      if (listing) listed.push_back({n, line});
      if (!takeLine(c, s, line, fitted, starMagnitude(n)) && listing) pageAfterStar(c);
    }
  }

  for (Planet p : kPlanets) {
    const ListLine line = planetListLine(p, sky, lat, lon);
    if (!isListed(line)) continue;
    if (fitted.lines.empty()) listed.push_back({bodyNumber(p), line});
    takeLine(c, s, line, fitted, typicalPlanetMagnitude(p));
  }

  const ListLine line = moonListLine(sky, lat, lon);
  if (isListed(line)) {
    if (fitted.lines.empty()) listed.push_back({0, line});
    takeLine(c, s, line, fitted, 0.0f);
  }

  if (fitted.lines.empty()) {
    if (listHasSightPlan(choiceValue(s))) showSightPlan(c, s, listed);
    return BodyListEnd::Ended;
  }
  reportFitted(c, fitted);
  return BodyListEnd::Matched;
}

}  // namespace nav
