// Delta T = TT - UT1: the terrestrial time a precise ephemeris runs on, from the
// GMT (UT1) a navigator enters.
#pragma once

namespace nav {

struct DeltaTRow {
  int year = 0;             // at the start of the year
  double deltaTSeconds = 0;  // [s] observed
};

inline constexpr int kObservedDeltaTRows = 16;  // 1950, 1955 .. 2025
extern const DeltaTRow kObservedDeltaT[kObservedDeltaTRows];

// The forecast's rise past the last observed row [s a year]: Delta T has stayed
// near 69 s since 2020, and a rise of 0 to 1 s a year is likely; the middle
// of that range is taken, so by 2050 the forecast (81.7 s) may be 12 s out
// either way (the Moon 6", 0.1').
inline constexpr double kDeltaTForecastSecondsPerYear = 0.5;

// Delta T [s] at a decimal year (2000.0 = 2000 January 1, 0 h).
// Method: linear between the observed rows (under 0.5 s of error); before the
// first row the first interval's slope carried back; past the last row the
// forecast above.
double observedDeltaTSeconds(double decimalYear);

// The decimal year of a Julian day (UT1): 2000 plus Julian days from
// 2000 January 1, 0 h, over the mean Gregorian year.
double decimalYearOfJulianDay(double jdUt1);

}  // namespace nav
