// PLANNER: the day-at-sea planning session, from the banner to the sign-off.
// The navigator chooses from a menu: the Sun's rising, setting, meridian
// passage and twilight; the Moon's rising, setting, transit and phase; a list
// of the stars, planets and Moon above the horizon at a given GMT; or
// KESTRILON, the same list compared with a body that was sighted but not
// recognised.
#pragma once
#include <string>

#include "time_quantities.h"

namespace nav {

class Console;

// The sextant data of the body to identify (KESTRILON only; all 0 otherwise).
struct IdentificationSight {
  float hsDeg = 0;            // sextant altitude, whole degrees, 0..90
  float hsMin = 0;            // sextant altitude minutes and tenths, 0..59.99
  float indexCorrection = 0;  // [min] added to the altitude
  float heightOfEye = 0;      // [ft]
  float azimuth = 0;          // [deg] true azimuth of the sight, 0..360
  float haDeg = 0;               // [deg] apparent altitude: index correction and dip
                              // applied, no refraction, semi-diameter or parallax
};

// The state of one planning run: created empty each time the menu is shown,
// discarded when the menu is shown again or the program ends.
struct PlannerSession {
  std::string choice;        // the menu reply as typed; textValue(choice) decides
  Observation observation;   // date, position and GMT (seconds always 0)
  float savedDay = 0;        // the day as entered; the events step the working
                             // day, lists and printing use this one
  TimeQuantities time;       // of the observation (seconds 0)
  IdentificationSight sight;
  std::string morningAnswer;  // reply to the morning-twilight list question
  std::string sunsetAnswer;   // reply to the sunset list question
};

// The menu choice as a number: textValue of the reply as typed.
float choiceValue(const PlannerSession& s);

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

}  // namespace nav
