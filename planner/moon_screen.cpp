/*
 * Prints the Moon's output for one date: moonEvents computes the day once with moonDay, then
 * prints its event block and, through printMoonPhase, the phase line.
 */
#include "moon_screen.h"

#include "console.h"
#include "numbers.h"
#include "planner_session_record.h"
#include "sun_screen.h"

namespace nav {

namespace {

struct PhaseTexts {
  const char* first;
  const char* second;
  int column;  // of the days to the next quarter
};

PhaseTexts phaseTexts(MoonQuarter q) {
  switch (q) {
    case MoonQuarter::New:
      return {"PHASE=NEW; AGE=", "DAYS; NUMBER OF DAYS TO SECOND QUARTER=", 57};
    case MoonQuarter::Second:
      return {"PHASE=2ND QTR; AGE=", "DAYS; NUMBER OF DAYS TO FULL MOON=", 57};
    case MoonQuarter::Full:
      return {"PHASE=FULL; AGE=", "DAYS; NUMBER OF DAYS TO FOURTH QUARTER=", 61};
    case MoonQuarter::Fourth:
      break;
  }
  // Fourth breaks out of the switch to here, so the function returns a value on every path.
  return {"PHASE=4TH QTR; AGE=", "DAYS; NUMBER OF DAYS TO NEW MOON=", 57};
}

}  // namespace

void printMoonPhase(Console& c, const MoonPhase& phase) {
  const PhaseTexts t = phaseTexts(phase.quarter);
  printText(c, t.first);
  printNumber(c, phase.age);
  printText(c, t.second);
  printAtOrOn(c, t.column);  // a long age moves the value along, never onto a line of its own
  printNumber(c, phase.daysToNext);
  printLine(c, "");
}

void moonEvents(Console& c, PlannerSession& s) {
  Observation date = s.observation;
  // The day comes from savedDay and is set in a copy, which leaves the session's own observation
  // as it was.
  date.day = s.savedDay;
  const MoonDay d = moonDay(date, s.ephemeris);
  printEvents(c, kMoonEventTexts, s, d.events);
  printMoonPhase(c, d.phase);
}

}  // namespace nav
