// PLANNER: the day-at-sea planning session, from the banner to the sign-off.
// The navigator chooses from a menu: the Sun's rising, setting, meridian
// passage and twilight; the Moon's rising, setting, transit and phase; a list
// of the stars, planets and Moon above the horizon at a given GMT; or
// KESTRILON, the same list compared with a body that was sighted but not
// recognised.
#pragma once
#include "planner_session_record.h"

namespace nav {

class Console;

// The screens of a session, in the order the dialogue runs.
enum class PlannerStep {
  Start,             // banner and introduction
  Ready,             // the ready question
  Menu,              // a fresh planning run and the menu
  Choice,            // the menu reply
  Entry,             // date, position and time; KESTRILON's sextant data
  Compute,           // the time quantities and the chosen output
  AnotherDate,       // another date question
  QuitConfirmation,  // are you sure
  SignOff,
  End
};

// The date, position and GMT questions: fills the observation (seconds 0, the
// decimal latitude and longitude) and savedDay.
void readPlanningData(Console& c, PlannerSession& s);

// KESTRILON's sextant-data questions: fills the sight and its apparent
// altitude. False when the navigator has no sextant data and chooses to quit.
bool readIdentificationSight(Console& c, PlannerSession& s);

// Runs one screen and returns the screen that follows it.
PlannerStep runPlannerStep(Console& c, PlannerSession& s, PlannerStep step);

// Runs one session on the console from the banner; returns the program's exit
// status (0 after the confirmed end). End of input throws InputEnded, a failure
// of STAR2000 throws StarFileError (the program's main reports both).
int plannerSession(Console& c);
// The same with the ephemeris chosen (the precise one says so under the banner).
int plannerSession(Console& c, Ephemeris ephemeris);

}  // namespace nav
