/*
 * Asks for the date, the assumed position and the time of a sight, and fills an Observation with
 * replies that have passed their checks. readObservation goes from month to day to year because
 * each later check depends on the earlier answers, then takes latitude and longitude through one
 * shared helper. readSightTime fills only the hour, minute and second. The wording comes mostly
 * from the texts record, with prompts padded to its width.
 */
#include "observation_dialogue.h"

#include <algorithm>
#include <cmath>

#include "console.h"

#include "reply_grammar.h"
#include "text_format.h"

namespace nav {

bool isFourDigitYear(const std::string& reply) {
  // The length test also refuses an empty reply, for which all_of alone would be true.
  return reply.size() == 4 &&
         std::all_of(reply.begin(), reply.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

namespace {

const char* const kMinutesUnder60 = "ENTER MINUTES UNDER 60";
const char* const kMonthNames[12] = {"JANUARY", "FEBRUARY", "MARCH",    "APRIL",
                                     "MAY",     "JUNE",     "JULY",     "AUGUST",
                                     "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// So 1992 and 2000 are leap years, while 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days of the month (1..12) of a year; a year of 0 is taken as a leap year,
// before the year is known.
int daysInMonth(int month, int year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && (year == 0 || isLeapYear(year))) return 29;
  // The month must be 1 to 12, as it indexes the table directly.
  return kDays[month - 1];
}

std::string daysMessage(int month, int year, int days) {
  const std::string name = kMonthNames[month - 1];
  // Without a year the text names the month alone, as in "APRIL HAS 30 DAYS"; with one, "FEBRUARY
  // 1991 HAS 28 DAYS".
  const std::string of = year == 0 ? name : name + " " + std::to_string(year);
  return of + " HAS " + std::to_string(days) + " DAYS; ENTER DAY AS 1 THRU " + std::to_string(days);
}

// Minutes from -bound to +bound (or 0 to bound for a time), under 60 in size:
// the reminder after a value beyond the bound, another line after 60 itself.
float askMinutes(Console& c, const std::string& prompt, float bound, bool eitherSign,
                 const std::string& reminder) {
  for (;;) {
    const float minutes = askInRange(c, prompt, eitherSign ? -bound : 0, bound, reminder);
    if (minutes > -60 && minutes < 60) return minutes;
    printLine(c, kMinutesUnder60);
  }
}

// Degrees, then their minutes (taking the degrees' sign), until the two
// together are within the limit [deg].
void askDegreesAndMinutes(Console& c, const std::string& degreesPrompt, float limit,
                          const std::string& degreesReminder, const std::string& minutesPrompt,
                          float minuteBound, const std::string& minutesReminder,
                          const std::string& outsideMessage, float& degrees, float& minutes) {
  for (;;) {
    degrees = askInRange(c, degreesPrompt, -limit, limit, degreesReminder);
    const float typed = askMinutes(c, minutesPrompt, minuteBound, true, minutesReminder);
    minutes = minutesWithDegrees(degrees, typed);
    // The parts can each be in range and their sum outside: 90 degrees and 30 minutes make 90.5,
    // so both are asked again. The absolute value applies the same limit to south and west.
    if (std::fabs(decimalDegrees(degrees, minutes)) <= limit) return;
    printLine(c, outsideMessage);
  }
}

}  // namespace

void readObservation(Console& c, Observation& obs, const ObservationTexts& x) {
  auto p = [&](const std::string& s) { return padRight(s, x.promptWidth); };
  obs.month = askInRange(c, p(x.month), 1, 12, x.monthReminder);
  // A fraction is cut off for the table lookup, 2.5 counting as month 2, while obs.month keeps the
  // value as entered.
  const int month = static_cast<int>(obs.month < 1 ? 1 : obs.month);
  // The day within its month: February may have 29 until the year is known.
  for (;;) {
    obs.day = askInRange(c, p(x.day), 1, 31, x.dayReminder);
    // Year 0 gives February 29 days, so 30 February is refused here and 29 February waits for the
    // year.
    if (obs.day <= static_cast<float>(daysInMonth(month, 0))) break;
    printLine(c, daysMessage(month, 0, daysInMonth(month, 0)));
  }
  for (;;) {
    obs.yearText = askText(c, p(x.year), "ANSWER WITH THE YEAR IN FOUR DIGITS, IE. 1992");
    if (isFourDigitYear(obs.yearText)) break;
    printLine(c, x.yearReminder);
  }
  obs.year = static_cast<float>(textValue(obs.yearText));
  const int year = static_cast<int>(obs.year);
  const int days = daysInMonth(month, year);
  // Only February depends on the year, so this concerns a 29 February in a common year: for 1991
  // the day is asked again with 28 as the highest.
  if (obs.day > static_cast<float>(days)) {
    printLine(c, daysMessage(month, year, days));
    obs.day = askInRange(c, p(x.day), 1, static_cast<float>(days), daysMessage(month, year, days));
  }
  askDegreesAndMinutes(c, p(x.latDeg), 90, x.latDegReminder, p(x.latMin), x.minuteBound,
                       x.latMinReminder, "ENTER A LATITUDE WITHIN 90 DEGREES", obs.latDeg,
                       obs.latMin);
  askDegreesAndMinutes(c, p(x.lonDeg), 180, x.lonDegReminder, p(x.lonMin), x.minuteBound,
                       x.lonMinReminder, "ENTER A LONGITUDE WITHIN 180 DEGREES", obs.lonDeg,
                       obs.lonMin);
  // Computed last, from fields that have passed the limit together.
  obs.latitudeDeg = decimalDegrees(obs.latDeg, obs.latMin);
  obs.longitudeDeg = decimalDegrees(obs.lonDeg, obs.lonMin);
}

void readSightTime(Console& c, Observation& obs, const SightTimeTexts& x) {
  auto p = [&](const std::string& s) { return padRight(s, x.promptWidth); };
  obs.hour = askInRange(c, p(x.hour), x.hourLow, 24, x.hourReminder);
  for (;;) {
    // The bound of 60 lets 60 itself reach askMinutes' own check, which refuses it with a separate
    // line.
    obs.minute = askMinutes(c, p(x.minute), 60, false, x.minuteReminder);
    for (;;) {
      obs.second = askNumber(c, p(x.second));
      // Unlike the minutes, 60 seconds are accepted. This return is the only way out of both
      // loops.
      if (obs.second >= 0 && obs.second <= 60) return;
      printLine(c, x.secondReminder);
      // Leaves the inner loop only, so the outer one asks the minutes again; otherwise just the
      // seconds are repeated. The hour is kept either way.
      if (x.secondReasksMinute) break;
    }
  }
}

}  // namespace nav
