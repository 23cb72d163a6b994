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

// Where the parts of an Hc/Zn line go (columns from 1): "HC=" and the
// degrees, "DEG", the minutes, "MIN", "ZN=" and the azimuth, "DEG" (the line
// then ends). A column of 0 puts its part right after the one before it.
struct HcZnColumns {
  int hcColumn = 0;
  int hcDegColumn = 0;
  int minutesColumn = 0;
  int minColumn = 0;
  int znColumn = 0;
  int znDegColumn = 0;
};

// The result line of a reduced sight, and the listing lines of the body
// search and of the body lists.
inline constexpr HcZnColumns kResultColumns{16, 24, 29, 39, 46, 54};
inline constexpr HcZnColumns kListingColumns{16, 23, 27, 31, 36, 45};

// The Hc part of a line, as placed: "HC=", the degrees, "DEG", the minutes,
// "MIN" (no line end).
void printHcPart(Console& c, const HcZnColumns& at, float degrees, float minutes);

// One Hc/Zn line: the name where the cursor is, the Hc part, "ZN=" and the
// azimuth shown, "DEG"; the line ends. Each value is printed as given.
void printHcZnLine(Console& c, const HcZnColumns& at, const std::string& name, float degrees,
                   float minutes, float znShown);

// The body line: "BODY:", the name at column 8, "ZN=" and the azimuth shown at
// 24, "DEG" at 32; the line ends.
void printBodyLine(Console& c, const std::string& name, float znShown);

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

// The latitude of a noon sight, laid out as the Polaris latitude line:
// "LATITUDE BY MERIDIAN ALTITUDE=", whole degrees toward zero at column 33,
// "DEGREES", the minutes to a tenth (with the latitude's sign) at column 45,
// "MINUTES"; then how near local apparent noon [min of time either side] such
// a sight must be and the GMT of that noon at the DR [h].
void printMeridianLatitude(Console& c, double latitudeDeg, double limitMinutes,
                           double noonUtHours);

}  // namespace nav
