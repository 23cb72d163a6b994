/*
 * Builds the two sets of prompts, bounds and reminders used by the planning questions. Each set is
 * filled by a private builder and handed out by an accessor that keeps the one finished copy, so
 * callers share constant texts and need no set-up call. Nothing is asked or checked here; the
 * bounds are data for the code that puts the questions.
 */
#include "planner_texts.h"

namespace nav {

namespace {

PlanningDataTexts makePlanningDataTexts() {
  PlanningDataTexts t;
  ObservationTexts& o = t.observation;
  o.promptWidth = 63;
  o.minuteBound = 59.99f;
  o.month = "MONTH, USE 1 THRU 12";
  o.monthReminder = "ENTER MONTH 1 THRU 12";
  o.day = "DAY, USE 1 THRU 31  (GMT DATE)";
  o.dayReminder = "ENTER DAY FROM 1 THRU 31";
  o.year = "YEAR, USE FOUR DIGITS,IE. 1992";
  o.yearReminder = "USE FOUR DIGITS FOR YEAR";
  o.latDeg = "LATITUDE, DEGREES, SOUTH IS MINUS";
  o.latDegReminder = "ENTER LATITUDE FROM -90 TO +90";
  o.latMin = "LATITUDE,MINUTES AND TENTHS, SOUTH IS MINUS";
  o.latMinReminder = "ENTER MINUTES FROM -60 TO+60";
  o.lonDeg = "LONGITUDE, DEGREES, WEST IS MINUS";
  o.lonDegReminder = "ENTER LONGITUDE FROM -180 TO +180";
  o.lonMin = "LONGITUDE, MINUTES AND TENTHS, WEST IS MINUS";
  o.lonMinReminder = "ENTER MINUTES FROM -60 TO+60";
  // The braces fill prompt, low, high and reminder by position. The low bound is 0 so that the 0
  // this prompt asks for with the other menu choices lies inside the range.
  t.hour = {"GMT HOUR(1-24) FOR KESTRILON AND SPECIFIC TIME: OTHERS USE 0", 0, 24,
            "ENTER GMT HOUR FROM 1 TO 24"};
  t.minute = {"GMT MINUTES AND TENTHS; 0 TO 60 FOR KESTRILON AND SPECIFIC TIME", 0, 59.99f,
              "ENTER MINUTES FROM 0 TO 59.99"};
  return t;
}

SextantDataTexts makeSextantDataTexts() {
  SextantDataTexts t;
  t.promptWidth = 54;
  t.hsDeg = {"SEXTANT ALTITUDE;  (DEGREES)", 0, 90, "ENTER DEGREES FROM 0 TO 90"};
  t.hsMin = {"SEXTANT ALTITUDE;  (MINUTES AND TENTHS)", 0, 59.99f, "ENTER MINUTES FROM 0 TO 60"};
  t.indexCorrection = "INDEX CORRECTION; (MINUTES AND TENTHS)";
  t.heightOfEye = "HEIGHT OF EYE; (FEET)";
  t.azimuth = {"SIGHT AZIMUTH;     (DEGREES)", 0, 360, "REENTER THE AZIMUTH"};
  return t;
}

}  // namespace

// Built at the first call and kept until the program ends, so the reference can be held; later
// calls return the same object.
const PlanningDataTexts& plannerPlanningDataTexts() {
  static const PlanningDataTexts texts = makePlanningDataTexts();
  return texts;
}

const SextantDataTexts& plannerSextantDataTexts() {
  static const SextantDataTexts texts = makeSextantDataTexts();
  return texts;
}


}  // namespace nav
