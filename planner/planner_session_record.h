// PLANNER's session record: the state of one planning run, which the screens
// read and fill.
#pragma once
#include <string>

#include "numbers.h"
#include "time_quantities.h"

namespace nav {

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
  std::string sunsetAnswer;   // reply to the evening (twilight or sunset) list question
  bool eveningAtTwilight = false;  // the evening list is at the end of civil twilight
};

// The menu choice as a number: textValue of the reply as typed.
inline float choiceValue(const PlannerSession& s) {
  return static_cast<float>(textValue(s.choice));
}

}  // namespace nav
