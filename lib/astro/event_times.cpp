// Event and twilight times as clock times of the GMT date they fall on.
#include "event_times.h"

#include <cmath>

#include "numbers.h"

namespace nav {

CalendarDate calendarDateOf(double jd) {
  // Whole days from 1970 January 1 (JD 2440587.5), then the proleptic
  // Gregorian calendar by eras of 400 years.
  const long long z = static_cast<long long>(std::floor(jd - 2440587.5)) + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  CalendarDate d;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
  return d;
}

TimeOnItsDate onItsDate(float timeHours) {
  TimeOnItsDate t;
  t.dayOffset = static_cast<int>(std::floor(timeHours / 24.0f));
  t.clockHours = timeHours - 24.0f * static_cast<float>(t.dayOffset);
  if (t.clockHours >= 24.0f) {  // a time a hair below a midnight rounds up to it
    t.clockHours -= 24.0f;
    ++t.dayOffset;
  }
  if (t.clockHours < 0.0f) t.clockHours = 0.0f;
  return t;
}

namespace {

// The clock time of a time, its minutes by the given rounding.
template <typename Rounding>
ClockTime clockOf(float timeHours, Rounding roundMinutes) {
  const TimeOnItsDate t = onItsDate(timeHours);
  ClockTime c;
  c.dayOffset = t.dayOffset;
  c.hours = static_cast<float>(truncate(t.clockHours));
  c.minutes = static_cast<float>(roundMinutes((t.clockHours - c.hours) * 60.0f));
  if (c.minutes >= 60.0f) {  // rounded up to the next hour: carried into it
    c.minutes -= 60.0f;
    c.hours += 1.0f;
    if (c.hours >= 24.0f) {  // and across midnight into the next date
      c.hours -= 24.0f;
      ++c.dayOffset;
    }
  }
  return c;
}

}  // namespace

ClockTime eventClock(float timeHours) {
  return clockOf(timeHours, [](float m) { return roundHalfEven(m); });
}

ClockTime twilightClock(float timeHours) {
  return clockOf(timeHours, [](float m) { return floorInt(m); });
}

}  // namespace nav
