// PLANNER's Moon of the day: moonrise and moonset with their azimuths, the
// meridian transit with the Moon's altitude and declination, and the phase at
// the midnight that ends the entered date.
#pragma once
#include "event_times.h"
#include "moon_phase.h"

namespace nav {

class Console;
struct PlannerSession;

// The phase line: the quarter and the age, then the days to the next quarter
// at its column (57, or 61 in the full-moon quarter); a line already past that
// column puts the number at the column of the next line.
void printMoonPhase(Console& c, const MoonPhase& phase);

// The Moon's event block and phase line for the session's date (savedDay) and
// position; the another-date question follows.
void moonEvents(Console& c, PlannerSession& s);

}  // namespace nav
