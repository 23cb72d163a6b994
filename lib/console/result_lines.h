// The lines that present a reduced sight: Hc and Zn, the intercept toward or
// away, and the body line.
#pragma once
#include <string>

#include "horizon.h"

namespace nav {

class Console;

// Said after a result that no sight of that body can give: below the horizon,
// or a line of position that far from the assumed position.
inline constexpr const char* kImpossibleSight =
    "BODY CANNOT BE WHERE THE SIGHT SAYS: CHECK DATE, GMT, POSITION AND BODY";

// Two blank lines and the result line: name, HC= degrees, minutes, ZN=. A
// body below the horizon (Hc below 0) gets a warning line after it.
void printHcLine(Console& c, const std::string& name, const HorizonCoordinates& h);

// How the azimuth on the body line is shown: rounded (half to even), or the
// whole degrees below Zn.
enum class AzimuthShown { Rounded, WholeDegreesBelow };

// The intercept line (toward or away; none when Ho equals Hc) and the body line;
// returns the signed intercept Ho - Hc [deg], positive toward the body. Sight
// data that overflowed the single range (Ho held at the largest value, or an
// intercept beyond it) give a line saying so in place of the intercept; the
// value returned is then not finite, and no fix is crossed from it. A body
// below the horizon, or an intercept of more than 60 miles, gets a warning
// line after the body line: the date, GMT, position or body must be wrong.
float printIntercept(Console& c, const std::string& name, float hoDeg,
                     const HorizonCoordinates& h,
                     AzimuthShown shown = AzimuthShown::Rounded);

}  // namespace nav
