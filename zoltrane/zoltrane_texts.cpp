// ZOLTRANE's own prompts and reminders for the date, position and GMT
// questions; each prompt is padded to 58 characters before its "? ".
#include "zoltrane_texts.h"

namespace nav {

namespace {

// Both sets of texts take this one width, so the question marks stand in one column. The longest
// prompt below has 32 characters and gets 26 spaces.
constexpr std::size_t kPromptWidth = 58;

ObservationTexts makeObservationTexts() {
  ObservationTexts t;
  t.promptWidth = kPromptWidth;
  t.month = "MONTH, USE 1 THRU 12";
  t.monthReminder = "ENTER MONTH AS 1 THRU 12";
  t.day = "DAY, USE 1 THRU 31";
  t.dayReminder = "ENTER DAY AS 1 THRU 31";
  t.year = "YEAR, USE 4 DIGITS, IE., 1992";
  t.yearReminder = "USE FOUR DIGITS FOR YEAR";
  t.latDeg = "LATITUDE DEGREES, SOUTH IS MINUS";
  t.latDegReminder = "ENTER DEGREES FROM -90 TO +90";
  // The minutes carry their own sign because the degrees can't always show it: 0 degrees 30
  // minutes south is entered as 0 and -30.
  t.latMin = "LATITUDE MINUTES, SOUTH IS MINUS";
  t.latMinReminder = "ENTER MINUTES FROM -60 TO +60";
  t.lonDeg = "LONGITUDE DEGREES, WEST IS MINUS";
  t.lonDegReminder = "ENTER DEGREES FROM -180 TO +180";
  t.lonMin = "LONGITUDE MINUTES, WEST IS MINUS";
  t.lonMinReminder = "ENTER MINUTES FROM -60 TO +60";
  return t;
}

SightTimeTexts makeSightTimeTexts() {
  SightTimeTexts t;
  t.promptWidth = kPromptWidth;
  // Prompt, lower limit and reminder state the same range, so change them together.
  t.hour = "GMT HOUR, USE 1 THRU 24";
  t.hourLow = 1;  // midnight is entered as 24
  t.hourReminder = "ENTER HOURS FROM 1 TO 24";
  t.minute = "GMT MINUTES";
  t.minuteReminder = "ENTER MINUTES FROM 0 TO 60";
  t.second = "GMT SECONDS";
  t.secondReminder = "ENTER SECONDS FROM 0 TO 60";
  t.secondReasksMinute = false;
  return t;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference; a
// repeated session gets the same object.
const ObservationTexts& zoltraneObservationTexts() {
  static const ObservationTexts texts = makeObservationTexts();
  return texts;
}

const SightTimeTexts& zoltraneSightTimeTexts() {
  static const SightTimeTexts texts = makeSightTimeTexts();
  return texts;
}

}  // namespace nav
