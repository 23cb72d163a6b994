// The GMT date of a Julian day, and event and twilight times as clock times
// of the GMT date they fall on.
#pragma once

namespace nav {

// A GMT date.
struct CalendarDate {
  int month = 0, day = 0, year = 0;
};

// The Gregorian date of the Julian day jd (of any time within the date).
CalendarDate calendarDateOf(double jd);

// A time of the date [h from 0 h, any sign] as the clock time [h, 0 to below
// 24] of the GMT date it falls on, and how many dates that lies after the date
// asked for (-1 the date before, +1 the date after).
struct TimeOnItsDate {
  float clockHours = 0;
  int dayOffset = 0;
};
TimeOnItsDate onItsDate(float timeHours);

// A time shown as a clock time of 0 to 24 h and the number of dates it lies
// after the date asked for (-1 the date before, +1 the date after). Event
// times round their minutes (half to even; 59.5 and more is carried into the
// next hour, and from 23 h 59.5 into 0 h of the next date); twilight times cut
// them down to the whole minute below.
struct ClockTime {
  float hours = 0;
  float minutes = 0;
  int dayOffset = 0;
};
ClockTime eventClock(float timeHours);
ClockTime twilightClock(float timeHours);

}  // namespace nav
