// The observation record (GMT date, assumed position, GMT of the sight) and the
// time quantities of an instant: Julian day,
// centuries from J2000 and from 1900 January 0.5, Greenwich mean sidereal time
// and the Greenwich hour angle of Aries.
#pragma once
#include <string>

namespace nav {

struct Observation {
  float month = 0, day = 0;
  std::string yearText;  // four digits as typed
  float year = 0;        // the value of yearText
  float latDeg = 0, latMin = 0;  // south negative, both fields carry the sign
  float lonDeg = 0, lonMin = 0;  // west negative, both fields carry the sign
  float hour = 0, minute = 0, second = 0;  // GMT of the sight
  float latitudeDeg = 0;   // [deg] latMin / 60 + latDeg, north positive
  float longitudeDeg = 0;  // [deg] lonMin / 60 + lonDeg, east positive
};

struct TimeQuantities {
  double jd = 0;        // Julian day of 0 h UT of the date
  float t2000 = 0;      // Julian centuries from J2000.0
  double gmst0Hours = 0;     // [h] Greenwich mean sidereal time at 0 h UT, 0..24
  float utHours = 0;         // [h] GMT of the sight
  float gmstHours = 0;       // [h] Greenwich mean sidereal time of the sight, 0..24
  float ghaAriesDeg = 0;   // [deg] 15 * gmst
  double t1900 = 0;     // centuries from 1900 January 0.5, time of day included
};

// Decimal degrees of a degrees-and-minutes pair whose fields both carry the sign.
float decimalDegrees(float degrees, float minutes);

// A GMT date and time of day, as typed (the year is its value).
struct CalendarInstant {
  float month = 0, day = 0, year = 0;
  float hour = 0, minute = 0, second = 0;
};

// Time quantities of a date and time of day. Gregorian calendar throughout; the
// minutes of time are not range-tested, so an hour of 24 or minutes beyond 60
// carry into the next day through ut while jd stays that of the entered date.
// Given:    instant  GMT date (month, day, year) and time of day (h, min, s)
// Returned: Julian day of 0 h, centuries from J2000.0 and from 1900 January
//           0.5, GMT [h], GMST at 0 h and at the instant [h], GHA Aries [deg].
// Method:   the Julian day by the Gregorian calendar rule (whole parts of
//           365.25 y and 30.6001 (m + 1)); GMST by the IAU 1982 expression without its cubic term,
//           6.697374558 h + 2400.051336 h T + 0.000025862 h T^2 of the
//           centuries from J2000 plus 1.002737909 times the GMT.
TimeQuantities timeQuantitiesAt(const CalendarInstant& instant);

// An observation as the dialogue would fill it: the date and time of day, the
// year's text (its value as four digits), the position in degrees and minutes
// that both carry the hemisphere's sign, and the decimal latitude and longitude.
Observation observationAt(const CalendarInstant& instant, float latDeg, float latMin,
                          float lonDeg, float lonMin);

// Time quantities of an observation: its date and time of sight.
TimeQuantities computeTimeQuantities(const Observation& obs);

}  // namespace nav
