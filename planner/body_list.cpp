#include "body_list.h"

#include "console.h"
#include "planner_session.h"

namespace nav {

namespace {

// The comparison, and the match lines when the body agrees with the sight.
bool compareLine(Console& c, const PlannerSession& s, const ListLine& line) {
  if (!listLineMatches(line, s.sight.ha, s.sight.azimuth)) return false;
  printListMatch(c, line);
  return true;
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
  return timeQuantitiesAt(CalendarInstant{o.month, s.savedDay, o.year, s.time.ut, 0, 0});
}

void printListLine(Console& c, const ListLine& line) {
  printText(c, line.name);
  printAt(c, 16);
  printText(c, "HC=");
  printNumber(c, line.degreesShown);
  printAt(c, 23);
  printText(c, "DEG");
  printAt(c, 27);
  printNumber(c, line.minutesShown);
  printAt(c, 31);
  printText(c, "MIN");
  printAt(c, 36);
  printText(c, "ZN=");
  printNumber(c, line.znShown);
  printAt(c, 45);
  printLine(c, "DEG");
}

void printListMatch(Console& c, const ListLine& line) {
  c.bell();
  printText(c, line.kind == ListBodyKind::Star ? " MATCH BOTH ALT & AZ" : "MATCH BOTH ALT & AZ");
  printAt(c, 35);
  printLine(c, line.name);
  printText(c, "BODY:");
  printAt(c, 8);
  printText(c, line.name);
  printAt(c, 24);
  printText(c, "ZN=");
  printNumber(c, line.znShown);
  printAt(c, 32);
  printLine(c, "DEG");
}

BodyListEnd bodyList(Console& c, PlannerSession& s) {
  s.time = listTimeQuantities(s);
  const TimeQuantities& t = s.time;
  const float lat = s.observation.latitude;
  const float lon = s.observation.longitude;

  printText(c, "HC AND ZN OF VISIBLE STARS, PLANETS AND MOON FOR GMT=");
  printNumber(c, t.ut);
  printLine(c, "HRS");

  {
    // Written anew for every list; closed when the stars are done or a star
    // has matched.
    StarFile file = writeStarFile(kPlannerStars);
    const StarFileRecords records = readStarFile(file);  // all of them in one read
    const int last = lastListedStar(choiceValue(s));
    for (int n = 1; n <= last; ++n) {
      const StarRecord& star = records.stars[static_cast<std::size_t>(n - 1)];
      const ListLine line = starListLine(star, t, lat, lon);
      if (!isListed(line)) continue;
      printListLine(c, line);
      if (compareLine(c, s, line)) return BodyListEnd::Matched;
      pageAfterStar(c);
    }
  }

  for (Planet p : kPlanets) {
    const ListLine line = planetListLine(p, t, lat, lon);
    if (!isListed(line)) continue;
    printListLine(c, line);
    if (compareLine(c, s, line)) return BodyListEnd::Matched;
  }

  const ListLine line = moonListLine(t, lat, lon);
  if (isListed(line)) {
    printListLine(c, line);
    if (compareLine(c, s, line)) return BodyListEnd::Matched;
  }
  return BodyListEnd::Ended;
}

}  // namespace nav
