// QUENDRA's own prompts and reminders for the questions its dialogue
// shares with the other programs.
#include "texts.h"

namespace nav {

namespace {

// Fills a default-constructed record member by member, as the other make functions do: the order
// of the assignments does not matter, and a member not named here keeps its default.
ObservationTexts makeObservationTexts() {
  ObservationTexts t;
  t.promptWidth = 63;
  t.month = "MONTH, USE 1 THRU 12";
  t.monthReminder = "ENTER MONTH AS 1 THRU 12";
  t.day = "DAY, USE 1 THRU 31  (GMT DATE)";
  t.dayReminder = "ENTER DAY AS 1 THRU 31";
  t.year = "YEAR, USE FOUR DIGITS,IE. 1992";
  t.yearReminder = "USE FOUR DIGITS FOR YEAR";
  t.latDeg = "LATITUDE, DEGREES, SOUTH IS MINUS";
  t.latDegReminder = "ENTER LATITUDE FROM -90 TO +90";
  // The minutes carry a sign of their own, as the degrees do: 33 degrees 15 minutes south is
  // answered with -33 and then -15. The longitude prompts ask for west in the same way.
  t.latMin = "LATITUDE,MINUTES, SOUTH IS MINUS";
  t.latMinReminder = "ENTER MINUTES FROM -60 TO +60";
  t.lonDeg = "LONGITUDE, DEGREES, WEST IS MINUS";
  t.lonDegReminder = "ENTER LONGITUDE FROM -180 TO +180";
  t.lonMin = "LONGITUDE, MINUTES, WEST IS MINUS";
  t.lonMinReminder = "ENTER MINUTES FROM -60 TO +60";
  return t;
}

// With hours from 1 to 24, a sight at 00:30 GMT on the 12th is entered under day 11 as hour 24,
// minute 30.
SightTimeTexts makeSightTimeTexts() {
  SightTimeTexts t;
  t.promptWidth = 63;
  t.hour = "TIME OF SIGHT, GMT HOUR (1 THRU 24)";
  t.hourLow = 1;  // midnight is hour 24 of the day before
  t.hourReminder = "ENTER GMT HOUR FROM 1 THRU 24";
  t.minute = "TIME OF SIGHT, MINUTES";
  t.minuteRanged = true;
  t.minuteReminder = "ENTER MINUTES FROM 0 TO 60";
  t.second = "TIME OF SIGHT, SECONDS";
  t.secondReminder = "ENTER SECONDS FROM 0 TO 60";
  t.secondReasksMinute = false;
  return t;
}

// Sets no limb prompt and no text for missing earlier data, so both are left at the defaults of
// SightDataTexts.
SightDataTexts makeSightDataTexts() {
  SightDataTexts t;
  t.header = {"NOW GET READY TO ENTER YOUR SIGHT DATA", ""};
  t.stillValidLead = {"HAVE YOU ENTERED SIGHT ENVIRONMENT AND SEXTANT CONSTANTS FROM A",
                      "PREVIOUS SIGHT THIS SERIES?"};
  t.stillValid = "IS DATA STILL VALID? (Y/N)";
  t.stillValidReminder = "PLEASE ANSWER Y FOR YES OR N FOR NO.";
  t.blanksAfterYes = 0;
  t.blanksAfterNo = 2;
  t.hsDeg = "SEXTANT ALTITUDE, DEGREES";
  t.hsMin = "SEXTANT ALTITUDE, MINUTES AND TENTHS";
  t.azimuth = "AZIMUTH, DEGREES, TRUE";
  t.indexCorrection = "INDEX CORRECTION, MINUTES AND TENTHS";
  t.heightOfEye = "HEIGHT OF EYE, FEET";
  t.heightOfEyeReminder = "HEIGHT OF EYE CANNOT BE NEGATIVE";
  t.weather = "DO YOU WANT TO INCLUDE PRESSURE AND TEMPERATURE;Y/N";
  t.weatherReminder = "PLEASE ANSWER Y FOR YES OR N FOR NO";
  t.airTemp = "AIR TEMP, DEGREES F";
  t.seaTemp = "SEA WATER TEMP, DEGREES F";
  t.pressure = "BAROMETRIC PRESSURE, INCHES HG.";
  t.blanksAtEnd = 0;
  return t;
}

// The letters in a question and in its reminder stand for the same choices, P/Q or S/Q, and have
// to change together.
FixTexts makeFixTexts() {
  FixTexts t;
  t.designateReminder = "USE F FOR FIRST, S FOR SECOND OR T FOR THIRD; F/S/T";
  t.blanksAfterNextBody = 1;
  t.blanksBeforeHeading = 2;
  t.heading = "YOU HAVE STORED INTERCEPTS FOR PAIRS AND ARE READY TO COMPUTE FIXES";
  t.advice = {"IF THIS IS A SINGLE PAIR FIX, BE SURE THAT YOU SELECT THE PAIR OF",
              "STARS THAT YOU DESIGNATED BY FIRST AND THIRD OR SECOND OR THIRD."};
  t.bodiesLabel = "BODIES ARE:";
  t.otherPairs = "DO YOU WISH TO COMPUTE THE OTHER PAIRS (P),OR QUIT (Q);P/Q";
  t.otherPairsReminder = "PLEASE USE P FOR MORE PAIRS OR Q FOR QUIT; P/Q";
  t.blanksAfterQuit = 0;
  t.seriesLine2 = "TO START (S),ANOTHER SERIES OR QUIT (Q),FOR NOW ,(S/Q)?";
  t.seriesReminder = " PLEASE USE S FOR NEW SERIES OR Q FOR QUIT S/Q";
  return t;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays good for callers
// that hold it. The three functions below work alike, each with a record of its own.
const ObservationTexts& quendraObservationTexts() {
  static const ObservationTexts texts = makeObservationTexts();
  return texts;
}

const SightTimeTexts& quendraSightTimeTexts() {
  static const SightTimeTexts texts = makeSightTimeTexts();
  return texts;
}

const SightDataTexts& quendraSightTexts() {
  static const SightDataTexts texts = makeSightDataTexts();
  return texts;
}

const FixTexts& quendraFixTexts() {
  static const FixTexts texts = makeFixTexts();
  return texts;
}

}  // namespace nav
