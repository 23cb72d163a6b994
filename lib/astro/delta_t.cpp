/*
 * Finds Delta T by walking a table from its first row, so its years must ascend; the date helper
 * supplies the decimal year.
 */
#include "delta_t.h"

namespace nav {

double observedDeltaTSeconds(double decimalYear) {
  const DeltaTRow* t = kObservedDeltaT;
  const DeltaTRow& last = t[kObservedDeltaTRows - 1];
  if (decimalYear >= last.year)
    return last.deltaTSeconds + kDeltaTForecastSecondsPerYear * (decimalYear - last.year);
  // Stops by the last pair, so t[i + 1] exists; before 1950 i stays 0 and f turns negative.
  int i = 0;
  while (i + 2 < kObservedDeltaTRows && decimalYear >= t[i + 1].year) ++i;
  const double f = (decimalYear - t[i].year) / (t[i + 1].year - t[i].year);
  // For 2022.5, f = 0.5 between 69.36 and 69.20 gives 69.28 s.
  return t[i].deltaTSeconds + f * (t[i + 1].deltaTSeconds - t[i].deltaTSeconds);
}

double decimalYearOfJulianDay(double jdUt1) { return 2000.0 + (jdUt1 - 2451544.5) / 365.2425; }

}  // namespace nav
