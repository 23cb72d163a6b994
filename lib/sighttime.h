// The observation record (GMT date, assumed position, GMT of the sight), the
// dialogue that fills it, and the time quantities derived from it: Julian day,
// centuries from J2000 and from 1900 January 0.5, Greenwich mean sidereal time
// and the Greenwich hour angle of Aries.
#pragma once
#include <string>

namespace nav {

class Console;

struct Observation {
  float month = 0, day = 0;
  std::string yearText;  // exactly 4 characters as typed
  float year = 0;        // textValue of yearText
  float latDeg = 0, latMin = 0;  // south negative, both fields carry the sign
  float lonDeg = 0, lonMin = 0;  // west negative, both fields carry the sign
  float hour = 0, minute = 0, second = 0;  // GMT of the sight
  float latitude = 0;   // [deg] latMin / 60 + latDeg, north positive
  float longitude = 0;  // [deg] lonMin / 60 + lonDeg, east positive
};

struct TimeQuantities {
  double jd = 0;        // Julian day of 0 h UT of the date
  float t2000 = 0;      // Julian centuries from J2000.0
  double gmst0 = 0;     // [h] Greenwich mean sidereal time at 0 h UT, 0..24
  float ut = 0;         // [h] GMT of the sight
  float gmst = 0;       // [h] Greenwich mean sidereal time of the sight, 0..24
  float ghaAries = 0;   // [deg] 15 * gmst
  double t1900 = 0;     // centuries from 1900 January 0.5, time of day included
};

// Decimal degrees of a degrees-and-minutes pair whose fields both carry the sign.
float decimalDegrees(float degrees, float minutes);

// Time quantities of an observation (date and time of sight). Gregorian calendar
// throughout; the minutes of time are not range-tested, so an hour of 24 or
// minutes beyond 60 carry into the next day through ut while jd stays that of the
// entered date.
TimeQuantities computeTimeQuantities(const Observation& obs);

// Prompt texts and reminders of the date, position and time questions; each
// program passes its own.
struct ObservationTexts {
  std::size_t promptWidth = 54;
  std::string month = "MONTH, USE 1 THRU 12";
  std::string monthReminder = "ENTER MONTH AS 1 THRU 12.";
  std::string day = "DAY,USE 1 THRU 31";
  std::string dayReminder = "ENTER DAY AS 1 THRU 31.";
  std::string year = "YEAR, USE 4 DIGITS, IE,1992";
  std::string yearReminder = "USE FOUR DIGITS FOR YEAR";
  std::string latDeg = "LATITUDE DEGREES, SOUTH IS MINUS";
  std::string latDegReminder = "ENTER DEGREES FROM -90 TO +90";
  std::string latMin = "LATITUDE MINUTES AND TENTHS OF MINUTES, SOUTH IS MINUS";
  std::string latMinReminder = "ENTER MINUTES FROM -60 TO +60";
  std::string lonDeg = "LONGITUDE DEGREES, WEST IS MINUS";
  std::string lonDegReminder = "ENTER DEGREES FROM -180 TO +180";
  std::string lonMin = "LONGITUDE MINUTES AND TENTHS OF MINUTES, WEST IS MINUS";
  std::string lonMinReminder = "ENTER MINUTES FROM -60 TO +60";
};

struct SightTimeTexts {
  std::size_t promptWidth = 54;
  std::string hour = "TIME OF SIGHT HOUR; GMT ;USE 1 THRU 24";
  float hourLow = 0;  // the hour accepts 0 although the prompt says 1
  std::string hourReminder = "ENTER HOURS FROM 1THRU 24";
  std::string minute = "TIME OF SIGHT MINUTES";
  bool minuteRanged = false;  // true: 0 to 60 with its own reminder
  std::string minuteReminder;
  std::string second = "TIME OF SIGHT SECONDS";
  std::string secondReminder = "ENTER SECONDS FROM 0 THRU 60";
  bool secondReasksMinute = true;  // a bad second asks minutes and seconds again
};

// Asks month, day, year, latitude and longitude; fills the entered fields and the
// decimal latitude and longitude. The time fields are left as they were.
void readObservation(Console& console, Observation& obs,
                     const ObservationTexts& texts = ObservationTexts{});

// Asks the hour, minutes and seconds of the sight.
void readSightTime(Console& console, Observation& obs,
                   const SightTimeTexts& texts = SightTimeTexts{});

}  // namespace nav
