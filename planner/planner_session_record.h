// PLANNER's session record: the state of one planning run, which the screens
// read and fill.
#pragma once
#include <string>

#include "body_place.h"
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
  Ephemeris ephemeris = Ephemeris::Short;  // chosen for the run, kept by a new menu
  float choice = 0;          // the menu choice: the number in front of the reply
  Observation observation;   // date, position and GMT (seconds always 0)
  float savedDay = 0;        // the day as entered; the events step the working
                             // day, lists and printing use this one
  TimeQuantities time;       // of the observation (seconds 0)
  IdentificationSight sight;
  std::string morningAnswer;  // reply to the morning-twilight list question
  std::string sunsetAnswer;   // reply to the evening (twilight or sunset) list question
  bool eveningAtTwilight = false;  // the evening list is at the end of civil twilight
};

// The session's ephemeris at the instant of its time quantities.
inline SkyInstant skyOf(const PlannerSession& s, const TimeQuantities& t) {
  return skyInstant(s.ephemeris, t);
}

// The menu choice as a number.
inline float choiceValue(const PlannerSession& s) { return s.choice; }

}  // namespace nav
