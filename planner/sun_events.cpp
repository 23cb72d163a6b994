/*
 * Prints the Sun's rising, transit, setting and twilight for the session's date and, after a yes
 * to a list question, turns the chosen time into the session's GMT. sunEvents computes one SunDay
 * and hands it to the printers, then to the questions; its return value tells the caller which
 * list, if any, comes next. The day is taken from savedDay throughout, while month, year and
 * position come from observation. printEvents takes its wording as a parameter, so another body
 * can share the block.
 */
#include "sun_events.h"

#include <vector>

#include "console.h"
#include "numbers.h"
#include "planner_session.h"

namespace nav {

const EventTexts kSunEventTexts{"VALUES FOR SUN, DATE", "SUN"};
const EventTexts kMoonEventTexts{"VALUES FOR MOON, DATE", "MOON"};

namespace {

const char* const kMorningListQuestion =
    "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT MORNING TWILIGHT,Y/N";
const char* const kSunsetListQuestion = "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT SUNSET Y/N";
const char* const kYesNoReminder = "PLEASE ANSWER WITH Y AS YES OR N AS NO Y/N";
// Both cases are listed because isYes compares with Y and y exactly; a new yes reply would have to
// be added in both places.
const std::vector<std::string> kYesNo{"Y", "y", "N", "n"};

// "GMT OF ...", the hours at column 19, the minutes at column 27 (no line end).
void printEventTime(Console& c, const std::string& label, float timeHours) {
  const ClockTime t = eventClock(timeHours);
  printText(c, label);
  printAt(c, 19);
  printNumber(c, t.hours);
  printText(c, "HRS,");
  printAt(c, 27);
  printNumber(c, t.minutes);
  printText(c, "MIN");
}

void printEventTimeAndAzimuth(Console& c, const std::string& label, float timeHours,
                              float znDeg) {
  printEventTime(c, label, timeHours);
  printAt(c, 40);
  printText(c, "ZN=");
  printNumber(c, static_cast<float>(roundHalfEven(znDeg)));
  printLine(c, "DEG");
}

// Whole degrees and the minutes left over, unrounded (negative below 0).
void printDegreesMinutes(Console& c, float valueDeg) {
  // The degrees are cut toward zero, so both parts carry the sign: -5.5 gives -5 and -30. For -0.5
  // the degrees are zero and the sign rests on the minutes, -30.
  const float degrees = static_cast<float>(truncate(valueDeg));
  printNumber(c, degrees);
  printText(c, "DEG");
  printNumber(c, (valueDeg - degrees) * 60.0f);
  printText(c, "MIN");
}

void printTwilightTime(Console& c, const std::string& label, float timeHours) {
  const ClockTime t = twilightClock(timeHours);
  printText(c, label);
  printNumber(c, t.hours);
  printText(c, "HRS,");
  printNumber(c, t.minutes);
  printLine(c, "MIN");
}

// The entered date with its own day, for the events.
Observation enteredDate(const PlannerSession& s) {
  Observation o = s.observation;
  o.day = s.savedDay;
  return o;
}

// The list time becomes the session's GMT, on the entered date.
void setListTime(PlannerSession& s, float timeHours) {
  Observation& o = s.observation;
  o.hour = timeHours;
  // The hour holds the fraction too (5.25 is a quarter past five), so minutes and seconds must be
  // zero for the three fields to name one instant.
  o.minute = 0;
  o.second = 0;
  CalendarInstant at;
  at.month = o.month;
  at.day = s.savedDay;
  at.year = o.year;
  at.hour = timeHours;
  s.time = timeQuantitiesAt(at);
}

SunEventsNext askSunsetList(Console& c, PlannerSession& s, const SunDay& d) {
  // A day that lacks a sunset ends here unasked, and sunsetAnswer keeps its earlier value.
  if (d.events.crossing != HorizonCrossing::RisesAndSets) return SunEventsNext::AnotherDate;
  s.sunsetAnswer = askChoice(c, kSunsetListQuestion, kYesNo, kYesNoReminder);
  if (!isYes(s.sunsetAnswer)) return SunEventsNext::AnotherDate;
  // A yes here replaces an earlier morning yes, so the two answers do not both stand as yes after
  // this return.
  s.morningAnswer.assign(1, 'N');  // (assigning the literal trips a false -Wrestrict in GCC 12)
  setListTime(s, d.events.set);
  return SunEventsNext::SunsetList;
}

}  // namespace

void printEvents(Console& c, const EventTexts& texts, const PlannerSession& s,
                 const EventResult& r) {
  const Observation& o = s.observation;
  printText(c, texts.title);
  printNumber(c, o.month);
  printText(c, "/");
  printNumber(c, s.savedDay);
  printText(c, "/");
  printNumber(c, o.year);
  printLine(c, "");

  printText(c, "FOR LATITUDE=");
  printNumber(c, o.latDeg);
  printText(c, "DEG,");
  printNumber(c, o.latMin);
  printText(c, "MIN;");
  printText(c, "  LONGITUDE=");
  printNumber(c, o.lonDeg);
  printText(c, "DEG,");
  printNumber(c, o.lonMin);
  printLine(c, "MIN");

  if (r.crossing == HorizonCrossing::BelowAllDay) {
    printLine(c, texts.body + " BELOW THE HORIZON ALL DAY");
  } else if (r.crossing == HorizonCrossing::AboveAllDay) {
    printLine(c, texts.body + " ABOVE THE HORIZON ALL DAY");
  } else {
    printEventTimeAndAzimuth(c, "GMT OF RISING =", r.rise, r.riseZn);
  }

  printEventTime(c, "GMT OF TRANSIT=", r.transit);
  printLine(c, "");
  printAt(c, 20);
  printText(c, "HC=");
  // Same split as in printDegreesMinutes, written out so that the minutes can start at column 30:
  // 52.75 gives 52 and 45.
  const float hcDegrees = static_cast<float>(truncate(r.transitHc));
  printNumber(c, hcDegrees);
  printText(c, "DEG");
  printAt(c, 30);
  printNumber(c, (r.transitHc - hcDegrees) * 60.0f);
  printText(c, "MIN");
  printAt(c, 46);
  printText(c, "DECL=");
  printDegreesMinutes(c, r.transitDec);
  printLine(c, "");

  // No else branch is needed, since the all-day line above has already covered the other two
  // cases.
  if (r.crossing == HorizonCrossing::RisesAndSets)
    printEventTimeAndAzimuth(c, "GMT OF SETTING=", r.set, r.setZn);
}

void printTwilight(Console& c, const Twilight& tw) {
  switch (tw.kind) {
    case TwilightKind::Times:
      printTwilightTime(c, "MORNING TWILIGHT BEGINS, GMT=", tw.morning);
      printTwilightTime(c, "EVENING TWILIGHT ENDS, GMT=", tw.evening);
      break;
    case TwilightKind::BelowMinus6AllDay:
      printLine(c, "NO TWILIGHT TIMES; SUN BELOW -6 DEG ALL DAY");
      break;
    case TwilightKind::AboveMinus6AllDay:
      printLine(c, "NO TWILIGHT TIMES; SUN ABOVE -6 DEG ALL DAY");
      break;
    case TwilightKind::BelowHorizonAllDay:
      printLine(c, "NO TWILIGHT TIMES; SUN BELOW THE HORIZON ALL DAY");
      break;
  }
  printBlank(c);
}

SunEventsNext sunEvents(Console& c, PlannerSession& s) {
  const SunDay d = sunDay(enteredDate(s));
  printEvents(c, kSunEventTexts, s, d.events);
  printTwilight(c, d.twilight);
  if (d.twilight.kind == TwilightKind::Times) {
    s.morningAnswer = askChoice(c, kMorningListQuestion, kYesNo, kYesNoReminder);
    // A yes returns before the sunset question, which sunsetListQuestion can still ask afterwards.
    if (isYes(s.morningAnswer)) {
      setListTime(s, d.twilight.morning);
      return SunEventsNext::MorningList;
    }
  }
  return askSunsetList(c, s, d);
}

// The SunDay of sunEvents is local to that call, so the day is worked out again here; savedDay
// must still hold the entered day.
SunEventsNext sunsetListQuestion(Console& c, PlannerSession& s) {
  return askSunsetList(c, s, sunDay(enteredDate(s)));
}

}  // namespace nav
