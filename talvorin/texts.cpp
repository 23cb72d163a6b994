// TALVORIN's own prompts and reminders for the questions its dialogue
// shares with the other programs.
#include "texts.h"

namespace nav {

namespace {

// Builds four separate sets of dialogue wording, for the observation, the time of sight, the sight
// data and the fix. Each has a private maker that fills in a local struct and returns it by value,
// and a public accessor that keeps the result in a static and returns a const reference to it. A
// maker runs just once, when its accessor is first called, so a set that is not asked for is not
// built. Members a maker does not assign keep what the struct's own definition gives them.
ObservationTexts makeObservationTexts() {
  ObservationTexts t;
  t.promptWidth = 54;
  t.month = "MONTH, USE 1 THRU 12";
  t.monthReminder = "ENTER MONTH AS 1 THRU 12.";
  t.day = "DAY,USE 1 THRU 31";
  t.dayReminder = "ENTER DAY AS 1 THRU 31.";
  t.year = "YEAR, USE 4 DIGITS, IE,1992";
  t.yearReminder = "USE FOUR DIGITS FOR YEAR";
  t.latDeg = "LATITUDE DEGREES, SOUTH IS MINUS";
  t.latDegReminder = "ENTER DEGREES FROM -90 TO +90";
  t.latMin = "LATITUDE MINUTES AND TENTHS OF MINUTES, SOUTH IS MINUS";
  t.latMinReminder = "ENTER MINUTES FROM -60 TO +60";
  t.lonDeg = "LONGITUDE DEGREES, WEST IS MINUS";
  t.lonDegReminder = "ENTER DEGREES FROM -180 TO +180";
  t.lonMin = "LONGITUDE MINUTES AND TENTHS OF MINUTES, WEST IS MINUS";
  t.lonMinReminder = "ENTER MINUTES FROM -60 TO +60";
  return t;
}

SightTimeTexts makeSightTimeTexts() {
  SightTimeTexts t;
  t.promptWidth = 54;
  t.hour = "TIME OF SIGHT HOUR; GMT ;USE 1 THRU 24";
  t.hourLow = 0;  // the hour accepts 0 although the prompt says 1
  t.hourReminder = "ENTER HOURS FROM 1THRU 24";
  t.minute = "TIME OF SIGHT MINUTES";
  // Of the three time questions the minute alone gets no reminder here; the hour and the second
  // each have one.
  t.minuteRanged = false;
  t.second = "TIME OF SIGHT SECONDS";
  t.secondReminder = "ENTER SECONDS FROM 0 THRU 60";
  t.secondReasksMinute = true;  // a bad second asks minutes and seconds again
  return t;
}

SightDataTexts makeSightDataTexts() {
  SightDataTexts t;
  t.header = {"NOW GET READY TO ENTER YOUR SIGHT DATA", "",
              "HAVE YOU ENTERED SIGHT ENVIRONMENT AND SEXTANT CONSTANTS FROM A"};
  // Completes the sentence begun by the last header line, "...CONSTANTS FROM A", so the two must
  // be reworded together.
  t.stillValid = "PREVIOUS SIGHT THIS SERIES; IS DATA STILL VALID? (Y/N)";
  t.stillValidReminder = "PLEASE USE Y FOR YES OR N FOR NO;  Y/N";
  t.blanksAfterYes = 2;
  t.blanksAfterNo = 2;
  t.hsDeg = "SEXTANT ALTITUDE, DEGREES";
  t.hsMin = "SEXTANT ALTITUDE, MINUTES AND TENTHS";
  t.indexCorrection = "INDEX CORRECTION, MINUTES AND TENTHS";
  t.heightOfEye = "HEIGHT OF EYE, FEET";
  t.heightOfEyeReminder = "HEIGHT OF EYE CANNOT BE NEGATIVE";
  t.weather = "DO YOU WANT TO INCLUDE TEMPERATURE AND PRESSURE;Y/N";
  t.weatherReminder = "PLEASE USE Y FOR YES OR N FOR NO;   Y/N";
  t.airTemp = "AIR TEMP, DEGREES F";
  t.seaTemp = "SEA WATER TEMP, DEGREES F";
  t.pressure = "BAROMETRIC PRESSURE, INCHES HG";
  t.limb = "LIMB OF SUN OR MOON,LOWER USE +1, UPPER USE-1,OTHERS USE 0";
  t.blanksAtEnd = 2;
  return t;
}

FixTexts makeFixTexts() {
  FixTexts t;
  t.designateReminder = "USE F FOR FIRST BODY, S FOR SECOND OR T FOR THIRD; F/S/T";
  t.blanksAfterNextBody = 0;
  t.blanksBeforeHeading = 0;
  t.heading = "YOU HAVE STORED INTERCEPTS FOR PAIRS AND ARE READY COMPUTE FIXES";
  // The order counts: the first string breaks off at "SELECT PAIR" and the second goes on with
  // "NUMBERS".
  t.advice = {"IF ONLY ONE PAIR HAS BEEN ENTERED, BE SURE THAT YOU SELECT PAIR",
              "NUMBERS AS YOU DESIGNATED THE BODY NUMBERS.", "", ""};
  t.bodiesLabel = "BODIES ARE";
  t.otherPairs = "DO YOU WISH TO COMPUTE THE OTHER PAIRS (P) OR QUIT(Q) ;P/Q";
  t.otherPairsReminder = "USE P FOR OTHER PAIRS OR Q FOR QUIT;  P/Q";
  t.blanksAfterQuit = 2;
  t.seriesLine2 = "TO START (S) ANOTHER SERIES OR QUIT (Q) FOR NOW ,(S/Q)?";
  t.seriesReminder = "USE S TO START ANOTHER SERIES OR Q TO QUIT; S/Q";
  return t;
}

}  // namespace

const ObservationTexts& talvorinObservationTexts() {
  // Initialization of a local static is thread-safe, and waiting for the first call avoids
  // depending on the order in which globals in other source files are constructed.
  static const ObservationTexts texts = makeObservationTexts();
  return texts;
}

const SightTimeTexts& talvorinSightTimeTexts() {
  static const SightTimeTexts texts = makeSightTimeTexts();
  return texts;
}

const SightDataTexts& talvorinSightTexts() {
  static const SightDataTexts texts = makeSightDataTexts();
  return texts;
}

const FixTexts& talvorinFixTexts() {
  static const FixTexts texts = makeFixTexts();
  return texts;
}

}  // namespace nav
