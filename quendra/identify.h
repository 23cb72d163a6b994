// Identification of an unknown body: the computed altitude and true azimuth of
// every star and planet the program knows, the listing of those above the
// horizon up to the first that fits the sight, and the body taken among all
// that fit.
//
// Search order: star records 1..290 of STAR2000 (the 57 navigational stars and
// Polaris, then the 232 further stars), then Venus, Mars, Jupiter, Saturn. The
// listing stops at the first body that fits; the bodies after it are still
// compared, without a line of their own, and of all that fit the one nearest
// in altitude is taken (identification.h).
#pragma once
#include <optional>
#include <string>

#include "bodies.h"
#include "horizon.h"
#include "identification.h"
#include "star_file.h"
#include "time_quantities.h"

namespace nav {

class Console;

// Screen row on which a listed, non-matching star makes the listing wait.
inline constexpr int kListingPauseRow = 23;

// The identified body: its number (1..294), its name as shown (15 characters
// with trailing spaces for a star, "VENUS" .. "SATURN" for a planet) and its
// horizon coordinates, unrounded.
struct IdentifiedBody {
  BodyNumber number = 0;
  std::string name;
  HorizonCoordinates horizon;
};

// One listing line: the name at column 1, "HC=" and the whole degrees
// (toward zero) at 16, "DEG" at 23, the whole minutes (floor) at 27, "MIN" at
// 31, "ZN=" and the whole degrees below Zn at 36, "DEG" at 45; the line ends.
void printListingLine(Console& c, const std::string& name, const HorizonCoordinates& h);

// The search. Reads star records 1..290 one by one from the file written just
// before (all 290 rows), precesses each to the date and computes its Hc and Zn;
// then the four planets. Every body at or above 1 deg is listed up to the
// first that fits the sight; while stars are listed, a listed star that does
// not fit and leaves the output on screen row 23 makes the listing wait for a
// key ("TO CONTINUE LISTING, PRESS SPACE BAR"); once the screen has scrolled
// the listing runs on. The bodies after the first fit are compared without
// being listed. The body taken (the best fit) rings the bell and prints
// "MATCH BOTH ALT & AZ" with its name at column 35, after its listing line
// when it is not the first that fitted; when others fitted too, one more line
// names them with their Hc and Zn. Returns the body taken, or nothing when no
// body fits. Throws StarFileError when a record cannot be read.
std::optional<IdentifiedBody> identifyBody(Console& c, const StarFile& file,
                                           const SearchInput& input,
                                           Ephemeris ephemeris = Ephemeris::Short);

}  // namespace nav
