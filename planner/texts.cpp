/*
 * Supplies the prompts, ranges and reminders for the planning and sextant questions, and tests
 * yes/no replies. Each table is filled by its make function on the first call of its accessor and
 * kept for the rest of the run, so callers share one constant object.
 */
#include "texts.h"

namespace nav {

namespace {

PlanningDataTexts makePlanningDataTexts() {
  PlanningDataTexts t;
  t.promptWidth = 63;
  t.month = {"MONTH, USE 1 THRU 12", 1, 12, "ENTER MONTH 1 THRU 12"};
  t.day = {"DAY, USE 1 THRU 31  (GMT DATE)", 1, 31, "ENTER DAY FROM 1 THRU 31"};
  t.year = "YEAR, USE FOUR DIGITS,IE. 1992";
  t.yearReminder = "USE FOUR DIGITS FOR YEAR";
  t.latDeg = {"LATITUDE, DEGREES, SOUTH IS MINUS", -90, 90, "ENTER LATITUDE FROM -90 TO +90"};
  // Minutes have their own sign, so half a degree south is entered as 0 degrees and -30 minutes;
  // the degrees alone could not express it.
  t.latMin = {"LATITUDE,MINUTES AND TENTHS, SOUTH IS MINUS", -59.99f, 59.99f,
              "ENTER MINUTES FROM -60 TO+60"};
  t.lonDeg = {"LONGITUDE, DEGREES, WEST IS MINUS", -180, 180,
              "ENTER LONGITUDE FROM -180 TO +180"};
  t.lonMin = {"LONGITUDE, MINUTES AND TENTHS, WEST IS MINUS", -59.99f, 59.99f,
              "ENTER MINUTES FROM -60 TO+60"};
  // The lower bound is 0 so that the answer the prompt gives for the other uses lies in range.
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

const PlanningDataTexts& plannerPlanningDataTexts() {
  static const PlanningDataTexts texts = makePlanningDataTexts();
  return texts;
}

const SextantDataTexts& plannerSextantDataTexts() {
  static const SextantDataTexts texts = makeSextantDataTexts();
  return texts;
}

// The two tests are not opposites: an empty reply or a whole word such as YES is neither.
bool isYes(const std::string& reply) { return reply == "Y" || reply == "y"; }
bool isNo(const std::string& reply) { return reply == "N" || reply == "n"; }

}  // namespace nav
