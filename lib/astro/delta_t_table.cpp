// Delta T = TT - UT1 [s] at the start of each fifth year from 1950, observed
// values as published by the IERS and the USNO (lunar occultations, and since
// 1962 atomic time and Earth-rotation measurements).
// Written by tools/tables/make_space_motion.py; edit the generator, not this file.
#include "delta_t.h"

namespace nav {

const DeltaTRow kObservedDeltaT[kObservedDeltaTRows] = {
    {1950, 29.15},
    {1955, 31.07},
    {1960, 33.15},
    {1965, 35.73},
    {1970, 40.18},
    {1975, 45.48},
    {1980, 50.54},
    {1985, 54.34},
    {1990, 56.86},
    {1995, 60.78},
    {2000, 63.83},
    {2005, 64.69},
    {2010, 66.07},
    {2015, 67.64},
    {2020, 69.36},
    {2025, 69.20},
};

}  // namespace nav
