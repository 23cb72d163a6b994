// The time quantities of a GMT date and time of day, for tests that need an
// instant.
#pragma once
#include "time_quantities.h"

namespace nav {

// Year, month and day of the GMT date, then the time of day.
inline TimeQuantities timeAt(float year, float month, float day, float hour, float minute = 0,
                             float second = 0) {
  return timeQuantitiesAt(CalendarInstant{month, day, year, hour, minute, second});
}

}  // namespace nav
