// The questions of the GMT date, the assumed position and the time of sight,
// with each program's prompts passed in as a texts record.
#pragma once
#include <cstddef>
#include <string>

#include "time_quantities.h"

namespace nav {

class Console;

// Prompt texts and reminders of the date, position and time questions; each
// program passes its own.
struct ObservationTexts {
  std::size_t promptWidth = 0;
  float minuteBound = 60;  // minutes of latitude and longitude within +-this (and under 60)
  std::string month;
  std::string monthReminder;
  std::string day;
  std::string dayReminder;
  std::string year;
  std::string yearReminder;
  std::string latDeg;
  std::string latDegReminder;
  std::string latMin;
  std::string latMinReminder;
  std::string lonDeg;
  std::string lonDegReminder;
  std::string lonMin;
  std::string lonMinReminder;
};

struct SightTimeTexts {
  std::size_t promptWidth = 0;
  std::string hour;
  float hourLow = 0;  // lowest hour accepted
  std::string hourReminder;
  std::string minute;
  std::string minuteReminder;  // after minutes outside 0 to 60 (60 itself gets its own line)
  std::string second;
  std::string secondReminder;
  bool secondReasksMinute = false;  // a bad second asks minutes and seconds again
};

// A year reply is four digits: "1992" or "0800", never "3E38" or "-992",
// whose value would be no year of the calendar the time quantities follow.
bool isFourDigitYear(const std::string& reply);

// Asks month, day, year, latitude and longitude; fills the entered fields and the
// decimal latitude and longitude (the minutes take the sign of their degrees,
// minutesWithDegrees). The day must be within its month (29 February only in a
// leap year, asked again once the year is known), minutes under 60, the
// latitude within 90 and the longitude within 180 degrees: a reply outside is
// refused with the range and asked again. The time fields are left as they were.
void readObservation(Console& console, Observation& obs,
                     const ObservationTexts& texts);

// Asks the hour, minutes (0 to under 60) and seconds of the sight.
void readSightTime(Console& console, Observation& obs,
                   const SightTimeTexts& texts);

}  // namespace nav
