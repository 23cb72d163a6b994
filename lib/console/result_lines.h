// The lines that present a reduced sight: Hc and Zn, the intercept toward or
// away, and the body line.
#pragma once
#include <string>

#include "horizon.h"

namespace nav {

class Console;

// Two blank lines and the result line: name, HC= degrees, minutes, ZN=.
void printHcLine(Console& c, const std::string& name, const HorizonCoordinates& h);

// How the azimuth on the body line is shown: rounded (half to even), or the
// whole degrees below Zn.
enum class AzimuthShown { Rounded, WholeDegreesBelow };

// The intercept line (toward or away; none when Ho equals Hc) and the body line;
// returns the signed intercept Ho - Hc [deg], positive toward the body. Sight
// data that overflowed the single range (Ho held at the largest value, or an
// intercept beyond it) give a line saying so in place of the intercept; the
// value returned is then not finite, and no fix is crossed from it.
float printIntercept(Console& c, const std::string& name, float hoDeg,
                     const HorizonCoordinates& h,
                     AzimuthShown shown = AzimuthShown::Rounded);

}  // namespace nav
