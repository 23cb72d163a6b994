// The lines of a body list and KESTRILON, the identification of a body that
// was sighted but not recognised: for one GMT instant and the assumed
// position, the computed altitude Hc and true azimuth Zn of every star, planet
// and the Moon, the line shown for each body at least 1 deg up, and the
// comparison of that line with the sight's apparent altitude and azimuth.
//
// The comparison is deliberately plain: the apparent altitude (index
// correction and dip applied, no refraction, semi-diameter or parallax) is set
// against the geometric Hc; the tolerances are wide enough for that: 0.55 deg
// in altitude, 15 deg in azimuth, the azimuth difference taken across north
// as anywhere else (359 against 1 is 2 apart). When more than one body fits,
// the one nearest in altitude is taken (identification.h).
#pragma once
#include <string>

#include "bodies.h"
#include "body_place.h"
#include "horizon.h"
#include "identification.h"
#include "star_file.h"
#include "time_quantities.h"

namespace nav {

// A body below this computed altitude is neither listed nor compared [deg].
inline constexpr float kListMinimumAltitudeDeg = 1.0f;
// Both tolerances are strict: a difference equal to them does not match.
inline constexpr float kMatchAltitudeDeg = kFitAltitudeToleranceDeg;  // |ha - Hc|
inline constexpr float kMatchAzimuthDeg = kFitAzimuthToleranceDeg;    // azimuth to Zn

// Stars and the other bodies show and compare their places differently.
enum class ListBodyKind { Star, PlanetOrMoon };

// What is shown and compared for one body (single precision).
struct ListLine {
  std::string name;  // 15 characters for a star as stored; VENUS .. SATURN, MOON
  ListBodyKind kind = ListBodyKind::Star;
  float hcDeg = 0;            // [deg] computed altitude
  float znDeg = 0;            // [deg] true azimuth as computed
  float degreesShown = 0;  // whole degrees of Hc, toward zero
  float minutesShown = 0;  // whole minutes of the rest: floor for a star, toward
                           // zero for a planet or the Moon
  float znShownDeg = 0;       // Zn rounded (half to even) for a star, the whole
                           // degrees below Zn for a planet or the Moon
  float znComparedDeg = 0;    // Zn itself for a star, the shown degrees otherwise
};

// The line of a body from its horizon coordinates (the name left empty for
// the caller).
ListLine makeListLine(ListBodyKind kind, const HorizonCoordinates& h);

// True when the body stands high enough to be listed (Hc >= 1 deg).
bool isListed(const ListLine& line);

// The differences of a list line from the sight [deg]: |ha - Hc|, and the
// angle between the azimuth and the Zn compared.
SightFit listLineFit(const ListLine& line, float haDeg, float azimuthDeg);

// The comparison of a list line with the sight [deg]: |ha - Hc| < 0.55 and
// the azimuth within 15 of the Zn compared.
bool listLineMatches(const ListLine& line, float haDeg, float azimuthDeg);

// A line that fitted the sight, as the navigator is told of it among the
// other bodies that fitted: its name, degrees, minutes and Zn as shown.
OtherFit otherFitOf(const ListLine& line);

// Apparent altitude of a sextant reading [deg]: minutes / 60 + degrees + (index
// correction [arcmin] / 60 - dip), dip = 0.97' x sqrt(height of eye [ft]).
// No refraction, semi-diameter or parallax. A negative height of eye has no
// dip and counts as 0, so the result is never NaN.
float apparentAltitude(float hsDeg, float hsMinutes, float indexCorrectionMinutes,
                       float heightOfEyeFeet);

// The line of a catalogue star for the list's time quantities (the catalogue
// place precessed to the date of t2000, the hour angle of Aries of the list
// time) from the assumed latitude and longitude [deg, west negative].
ListLine starListLine(const StarRecord& star, const TimeQuantities& t, float latitudeDeg,
                      float longitudeDeg);

// The line of a planet for the instant jd + ut of t, placed as a sight of it is
// reduced (the calculator planet theory, the obliquity of the date).
ListLine planetListLine(Planet planet, const TimeQuantities& t, float latitudeDeg,
                        float longitudeDeg);

// The Moon's parallax in altitude [deg] for its geocentric Hc [deg] and its
// horizontal parallax [deg]: HP cos(h) of the altitude h as seen, h = Hc - p.
float moonParallaxInAltitude(float geocentricHcDeg, float horizontalParallaxDeg);

// The line of the Moon for the instant jd + ut of t, placed as a sight of it is
// reduced (the short Brown lunar series, the obliquity of the date), with Hc as seen from
// the position: the geocentric altitude less the parallax in altitude.
ListLine moonListLine(const TimeQuantities& t, float latitudeDeg, float longitudeDeg);

// The same three lines in the ephemeris of the instant: exactly the lines
// above in the short mode; in the precise mode the apparent place of the body
// and the apparent hour angle of Aries (the Moon's parallax as above). A star
// is given by its catalogue row (1..290) beside its record.
ListLine starListLine(const StarRecord& star, BodyNumber row, const SkyInstant& sky,
                      float latitudeDeg, float longitudeDeg);
ListLine planetListLine(Planet planet, const SkyInstant& sky, float latitudeDeg,
                        float longitudeDeg);
ListLine moonListLine(const SkyInstant& sky, float latitudeDeg, float longitudeDeg);

}  // namespace nav
