// PLANNER's Sun of the day: sunrise and sunset with their azimuths, meridian
// passage with the Sun's altitude and declination, civil and nautical
// twilight, and the two
// questions that offer a body list at morning twilight or at sunset. Also the
// event block that the Moon's output shares.
#pragma once
#include <string>

#include "event_times.h"
#include "moon_phase.h"
#include "twilight.h"

namespace nav {

class Console;
struct PlannerSession;

// What follows the Sun's output: the another-date question, or a body list at
// the list time that the Sun's output has left as the session's GMT.
enum class SunEventsNext { AnotherDate, MorningList, SunsetList };

// The head line of an event block and the body's name in the lines that say it
// stays below or above the horizon all day.
struct EventTexts {
  std::string title;
  std::string body;
};
extern const EventTexts kSunEventTexts;   // "VALUES FOR SUN, DATE", "SUN"
extern const EventTexts kMoonEventTexts;  // "VALUES FOR MOON, DATE", "MOON"

// The event block: the date as entered (savedDay), the position as entered,
// then rising, transit with altitude and declination, and setting. On a day
// without rising and setting one line says that the body stays below (or
// above) the horizon all day in place of the rising and setting lines. A time
// that falls on the date before or after the entered one is shown as its
// clock time followed by " ON GMT DATE m/d/yyyy".
void printEvents(Console& c, const EventTexts& texts, const PlannerSession& s,
                 const EventResult& events);

// The twilight lines and the blank line after them: civil twilight (-6 deg)
// begins and ends, then nautical twilight (-12 deg), each time dated like the
// events when it falls off the entered date. A twilight the Sun never reaches
// (or never leaves) that day has one line saying so; a half day without its
// time, a line saying so in place of the time.
void printTwilight(Console& c, const PlannerSession& s, const Twilight& twilight);

// The Sun's events, twilight and the morning and evening list questions, for
// the session's date (savedDay) and position. Keeps the answers in the
// session. For a list it sets the session's GMT to the list time (the start of
// morning civil twilight, the end of evening civil twilight, or sunset where
// that twilight does not end) as a clock time of 0 to 24 h in
// observation.hour with minutes and seconds 0, moves savedDay to the GMT date
// that time falls on (the date before or after when it lies off the entered
// date), and sets the session's time quantities to those of savedDay at that
// time (ut is the clock time). A question whose time does not exist that day
// (no morning civil twilight; no evening civil twilight and no sunset) is not
// asked.
SunEventsNext sunEvents(Console& c, PlannerSession& s);

// The sunset list question alone, as asked after the morning list; puts
// savedDay back to the entered day (observation.day) and recomputes the Sun's
// day for that date and position.
SunEventsNext sunsetListQuestion(Console& c, PlannerSession& s);

}  // namespace nav
