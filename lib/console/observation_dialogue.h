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
  float minuteBound = 60;  // minutes of latitude and longitude within +-this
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
  bool minuteRanged = false;  // true: 0 to 60 with its own reminder
  std::string minuteReminder;
  std::string second;
  std::string secondReminder;
  bool secondReasksMinute = false;  // a bad second asks minutes and seconds again
};

// A year reply is four digits: "1992" or "0800", never "3E38" or "-992",
// whose value would be no year of the calendar the time quantities follow.
bool isFourDigitYear(const std::string& reply);

// Minutes as taken with their degrees: minutes whose sign disagrees with
// degrees that are not 0 take the degrees' sign (-71 and 20 is -71 20', not
// -70 40'); minutes alone (degrees 0) keep their own sign.
float minutesTaken(float degrees, float minutes);

// Asks month, day, year, latitude and longitude; fills the entered fields and the
// decimal latitude and longitude (the minutes as taken). The time fields are
// left as they were.
void readObservation(Console& console, Observation& obs,
                     const ObservationTexts& texts);

// Asks the hour, minutes and seconds of the sight.
void readSightTime(Console& console, Observation& obs,
                   const SightTimeTexts& texts);

}  // namespace nav
