#include "sun_screen.h"

#include <vector>

#include "console.h"
#include "numbers.h"
#include "planner_session_record.h"
#include "result_lines.h"

namespace nav {

const EventTexts kSunEventTexts{"VALUES FOR SUN, DATE", "SUN"};
const EventTexts kMoonEventTexts{"VALUES FOR MOON, DATE", "MOON"};

namespace {

// The transit line's Hc: "HC=" at column 20, the minutes at 30.
constexpr HcZnColumns kTransitColumns{.hcColumn = 20, .minutesColumn = 30};

const char* const kMorningListQuestion =
    "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT MORNING TWILIGHT,Y/N";
const char* const kSunsetListQuestion = "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT SUNSET Y/N";
const char* const kEveningListQuestion =
    "DO YOU WANT A LIST OF STARS, PLANETS & MOON AT EVENING TWILIGHT,Y/N";
const char* const kYesNoReminder = "PLEASE ANSWER WITH Y AS YES OR N AS NO Y/N";
const std::vector<std::string> kYesNo{"Y", "y", "N", "n"};

// The date of 0 h GMT of the entered date, for the dates of times that fall
// before or after it.
double enteredJd(const PlannerSession& s) {
  CalendarInstant at;
  at.month = s.observation.month;
  at.day = s.savedDay;
  at.year = s.observation.year;
  return timeQuantitiesAt(at).jd;
}

// Nothing for a time on the entered date; else " ON GMT DATE m/d/yyyy", the
// date it falls on.
std::string dateOfTime(const PlannerSession& s, const ClockTime& t) {
  if (t.dayOffset == 0) return "";
  const CalendarDate d = calendarDateOf(enteredJd(s) + t.dayOffset);
  return " ON GMT DATE " + std::to_string(d.month) + "/" + std::to_string(d.day) + "/" +
         std::to_string(d.year);
}

// "GMT OF ...", the hours at column 19, the minutes at column 27 (no line end).
void printEventTime(Console& c, const std::string& label, const ClockTime& t) {
  printText(c, label);
  printAt(c, 19);
  printNumber(c, t.hours);
  printText(c, "HRS,");
  printAt(c, 27);
  printNumber(c, t.minutes);
  printText(c, "MIN");
}

void printEventTimeAndAzimuth(Console& c, const PlannerSession& s, const std::string& label,
                              float timeHours, float znDeg) {
  const ClockTime t = eventClock(timeHours);
  printEventTime(c, label, t);
  printAt(c, 40);
  printText(c, "ZN=");
  printNumber(c, static_cast<float>(roundHalfEven(znDeg)));
  printLine(c, "DEG" + dateOfTime(s, t));
}

// Whole degrees and the minutes left over, unrounded (negative below 0).
void printDegreesMinutes(Console& c, float valueDeg) {
  const float degrees = static_cast<float>(truncate(valueDeg));
  printNumber(c, degrees);
  printText(c, "DEG");
  printNumber(c, (valueDeg - degrees) * 60.0f);
  printText(c, "MIN");
}

void printTwilightTime(Console& c, const PlannerSession& s, const std::string& label,
                       float timeHours) {
  const ClockTime t = twilightClock(timeHours);
  printText(c, label);
  printNumber(c, t.hours);
  printText(c, "HRS,");
  printNumber(c, t.minutes);
  printLine(c, "MIN" + dateOfTime(s, t));
}

// The words of one kind of twilight.
struct TwilightTexts {
  const char* morning;  // label of the time it begins
  const char* evening;  // label of the time it ends
  const char* name;     // in the lines without a time: "" or " NAUTICAL"
  const char* depression;
};

const TwilightTexts kCivilTexts{"MORNING TWILIGHT BEGINS, GMT=", "EVENING TWILIGHT ENDS, GMT=", "",
                                "-6 DEG"};
const TwilightTexts kNauticalTexts{"MORNING NAUTICAL TWILIGHT BEGINS, GMT=",
                                   "EVENING NAUTICAL TWILIGHT ENDS, GMT=", " NAUTICAL", "-12 DEG"};

const char* sideOf(TwilightState state) {
  return state == TwilightState::StaysBelow ? "BELOW " : "ABOVE ";
}

// One half day: its time, or why it has none.
void printTwilightSide(Console& c, const PlannerSession& s, const char* label, const char* half,
                       const TwilightTexts& texts, const TwilightTime& t) {
  if (t.state == TwilightState::Crosses) {
    printTwilightTime(c, s, label, t.hours);
    return;
  }
  printLine(c, std::string("NO ") + half + texts.name + " TWILIGHT TIME; SUN " + sideOf(t.state) +
                   texts.depression);
}

void printTwilightPair(Console& c, const PlannerSession& s, const TwilightTexts& texts,
                       const TwilightPair& p) {
  const TwilightState whole = wholeDayState(p);
  if (whole != TwilightState::Crosses) {
    printLine(c, std::string("NO") + texts.name + " TWILIGHT TIMES; SUN " + sideOf(whole) +
                     texts.depression + " ALL DAY");
    return;
  }
  printTwilightSide(c, s, texts.morning, "MORNING", texts, p.morning);
  printTwilightSide(c, s, texts.evening, "EVENING", texts, p.evening);
}

// The entered date with its own day, for the events.
Observation enteredDate(const PlannerSession& s) {
  Observation o = s.observation;
  o.day = s.savedDay;
  return o;
}

// The list time becomes the session's GMT, as a clock time on the GMT date it
// falls on: savedDay moves to that date (the day count runs on across the
// ends of the month) when the time lies before or after the entered date.
void setListTime(PlannerSession& s, float timeHours) {
  Observation& o = s.observation;
  const TimeOnItsDate t = onItsDate(timeHours);
  s.savedDay += static_cast<float>(t.dayOffset);
  o.hour = t.clockHours;
  o.minute = 0;
  o.second = 0;
  CalendarInstant at;
  at.month = o.month;
  at.day = s.savedDay;
  at.year = o.year;
  at.hour = t.clockHours;
  s.time = timeQuantitiesAt(at);
}

const char* sideOfHorizon(CurveCrossing state) {
  return state == CurveCrossing::StaysBelow ? "BELOW THE HORIZON" : "ABOVE THE HORIZON";
}

// The evening list: at the end of evening civil twilight, when stars and
// horizon are both seen, wherever the Sun's centre sinks past -6 deg (also in
// polar night, where it does not set); at sunset only where the twilight does
// not end (the light nights), as before. The question stands where the sunset
// question always stood, so a reply file answers it as before.
SunEventsNext askSunsetList(Console& c, PlannerSession& s, const SunDay& d) {
  const TwilightTime& dusk = d.twilight.civil.evening;
  s.eveningAtTwilight = dusk.state == TwilightState::Crosses;
  if (!s.eveningAtTwilight && d.events.setState != CurveCrossing::Crosses)
    return SunEventsNext::AnotherDate;
  s.sunsetAnswer = askChoice(c, s.eveningAtTwilight ? kEveningListQuestion : kSunsetListQuestion,
                             kYesNo, kYesNoReminder);
  if (!isYes(s.sunsetAnswer)) return SunEventsNext::AnotherDate;
  s.morningAnswer.assign(1, 'N');  // (assigning the literal trips a false -Wrestrict in GCC 12)
  setListTime(s, s.eveningAtTwilight ? dusk.hours : d.events.setHours);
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
  } else if (r.riseState == CurveCrossing::Crosses) {
    printEventTimeAndAzimuth(c, s, "GMT OF RISING =", r.riseHours, r.riseZnDeg);
  } else {  // it sets after the transit, but was up all the half day before
    printLine(c, "NO RISING; " + texts.body + " " + sideOfHorizon(r.riseState) + " BEFORE TRANSIT");
  }

  const ClockTime transit = eventClock(r.transitHours);
  printEventTime(c, "GMT OF TRANSIT=", transit);
  printLine(c, dateOfTime(s, transit));
  const float hcDegrees = static_cast<float>(truncate(r.transitHcDeg));
  printHcPart(c, kTransitColumns, hcDegrees, (r.transitHcDeg - hcDegrees) * 60.0f);
  printAt(c, 46);
  printText(c, "DECL=");
  printDegreesMinutes(c, r.transitDecDeg);
  printLine(c, "");

  if (r.crossing != HorizonCrossing::RisesAndSets) return;
  if (r.setState == CurveCrossing::Crosses) {
    printEventTimeAndAzimuth(c, s, "GMT OF SETTING=", r.setHours, r.setZnDeg);
  } else {  // it rose before the transit and stays up the half day after
    printLine(c, "NO SETTING; " + texts.body + " " + sideOfHorizon(r.setState) + " AFTER TRANSIT");
  }
}

void printTwilight(Console& c, const PlannerSession& s, const Twilight& tw) {
  printTwilightPair(c, s, kCivilTexts, tw.civil);
  printTwilightPair(c, s, kNauticalTexts, tw.nautical);
  printBlank(c);
}

SunEventsNext sunEvents(Console& c, PlannerSession& s) {
  const SunDay d = sunDay(enteredDate(s), s.ephemeris);
  printEvents(c, kSunEventTexts, s, d.events);
  printTwilight(c, s, d.twilight);
  if (d.twilight.civil.morning.state == TwilightState::Crosses) {
    s.morningAnswer = askChoice(c, kMorningListQuestion, kYesNo, kYesNoReminder);
    if (isYes(s.morningAnswer)) {
      setListTime(s, d.twilight.civil.morning.hours);
      return SunEventsNext::MorningList;
    }
  }
  return askSunsetList(c, s, d);
}

SunEventsNext sunsetListQuestion(Console& c, PlannerSession& s) {
  s.savedDay = s.observation.day;  // the morning list may have moved it to the date before
  return askSunsetList(c, s, sunDay(enteredDate(s), s.ephemeris));
}

}  // namespace nav
