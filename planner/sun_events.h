// PLANNER's Sun of the day: sunrise and sunset with their azimuths, meridian
// passage with the Sun's altitude and declination, civil twilight, and the two
// questions that offer a body list at morning twilight or at sunset. Also the
// event block that the Moon's output shares.
#pragma once
#include <string>

#include "events.h"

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
// above) the horizon all day in place of the rising and setting lines.
void printEvents(Console& c, const EventTexts& texts, const PlannerSession& s,
                 const EventResult& events);

// The twilight lines and the blank line after them (a line saying why there
// are no times when the Sun does not reach -6 deg, never sinks to it, or never
// rises).
void printTwilight(Console& c, const Twilight& twilight);

// The Sun's events, twilight and the morning and sunset list questions, for
// the session's date (savedDay) and position. Keeps the answers in the
// session. For a list it sets the session's GMT to the list time (the start of
// morning twilight, or sunset) as observation.hour with minutes and seconds 0,
// and the session's time quantities to those of savedDay at that time (ut is
// the list time). A question whose time does not exist on the date (no
// twilight times, no sunset) is not asked.
SunEventsNext sunEvents(Console& c, PlannerSession& s);

// The sunset list question alone, as asked after the morning list; recomputes
// the Sun's day for the session's date and position.
SunEventsNext sunsetListQuestion(Console& c, PlannerSession& s);

}  // namespace nav
