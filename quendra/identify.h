// Identification of an unknown body: the computed altitude and true azimuth of
// every star and planet the program knows, the listing of those above the
// horizon, and the first of them whose altitude and azimuth agree with the
// sight.
//
// Search order: star records 1..290 of STAR2000 (the 57 navigational stars and
// Polaris, then the 232 further stars), then Venus, Mars, Jupiter, Saturn. The
// order decides between two bodies that both fit; candidates are not ranked.
#pragma once
#include <optional>
#include <string>

#include "bodies.h"
#include "horizon.h"
#include "time_quantities.h"
#include "stars.h"

namespace nav {

class Console;

// A body below this altitude is neither listed nor compared [deg].
inline constexpr float kListingThresholdDeg = 1.0f;
// Both tolerances are strict: a difference equal to them does not match.
inline constexpr float kAltitudeToleranceDeg = 0.55f;  // |ho - Hc|
inline constexpr float kAzimuthToleranceDeg = 15.0f;   // |estimate - Zn|
// Screen row on which a listed, non-matching star makes the listing wait.
inline constexpr int kListingPauseRow = 23;

// What the search is given.
struct SearchInput {
  TimeQuantities time;
  float latitude = 0;           // [deg] assumed latitude, north positive
  float longitude = 0;          // [deg] assumed longitude, east positive
  float ho = 0;                 // [deg] observed altitude of the sight
  std::string azimuthEstimate;  // [deg] as typed; read through textValue
};

// The identified body: its number (1..294), its name as shown (15 characters
// with trailing spaces for a star, "VENUS" .. "SATURN" for a planet) and its
// horizon coordinates, unrounded.
struct IdentifiedBody {
  BodyNumber number = 0;
  std::string name;
  HorizonCoordinates horizon;
};

// The comparison of one body with the sight [deg]: |ho - Hc| < 0.55 and
// |estimate - Zn| < 15, in single precision. The azimuth difference is the
// plain difference of the two numbers, not reduced across north (359 against
// 2 differs by 357). comparedZnDeg is the unrounded Zn of a star, the whole
// degrees below Zn of a planet.
bool sightMatches(float hoDeg, float hcDeg, float azimuthEstimateDeg, float comparedZnDeg);

// Declination [rad] and SHA [deg, 0..360] of an ecliptic place (longitude
// [deg], latitude [rad]) with the fixed obliquity 23.441884 deg. Single
// precision; the mean obliquity of the date and the nutation in obliquity are
// left out (together under 0.01 deg for dates within a few decades of 2000).
EquatorialPlace planetEquatorialFixedObliquity(float longitudeDeg, float latitudeRad);

// Place of the planet for the sight by the planet theory, turned equatorial
// with the fixed obliquity; no semi-diameter or parallax.
BodyPosition planetSearchPosition(Planet planet, const TimeQuantities& t);

// The listing threshold as the floor of the search's pass over the bodies.
AltitudeFloor listingFloor();

// Hc and Zn of one star record of the search: its catalogue place precessed to
// the date t2000 [Julian centuries from J2000.0], seen from the frame of the
// sight. Nothing for a star below the floor (its azimuth is never shown or
// compared, so it is not worked out).
std::optional<HorizonCoordinates> starSearchHorizon(const StarRecord& record, float t2000,
                                                    const ObserverFrame& frame,
                                                    const AltitudeFloor& floor);

// The same for a planet of the search.
std::optional<HorizonCoordinates> planetSearchHorizon(Planet planet, const TimeQuantities& t,
                                                      const ObserverFrame& frame,
                                                      const AltitudeFloor& floor);

// One listing line: the name at column 1, "HC=" and the whole degrees
// (toward zero) at 16, "DEG" at 23, the whole minutes (floor) at 27, "MIN" at
// 31, "ZN=" and the whole degrees below Zn at 36, "DEG" at 45; the line ends.
void printListingLine(Console& c, const std::string& name, const HorizonCoordinates& h);

// The search. Reads star records 1..290 one by one from the file written just
// before (all 290 rows), precesses each to the date and computes its Hc and Zn;
// then the four planets. Every body at or above 1 deg is listed; the first
// that matches rings the bell, prints "MATCH BOTH ALT & AZ" with its name at
// column 35 and ends the search. While stars are listed, a listed star that
// does not match and leaves the output on screen row 23 makes the listing
// wait for a key ("TO CONTINUE LISTING, PRESS SPACE BAR"); once the screen has
// scrolled the listing runs on. Returns the matched body, or nothing when no
// body matches. Throws StarFileError when a record cannot be read.
std::optional<IdentifiedBody> identifyBody(Console& c, const StarFile& file,
                                           const SearchInput& input);

}  // namespace nav
