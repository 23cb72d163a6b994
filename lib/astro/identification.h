// Identification of an unknown body from its altitude and a rough estimate of
// its true azimuth: how well one body fits the sight, which of several fitting
// bodies is taken, and the pass over QUENDRA's 294 bodies (the 290 catalogue
// stars, then Venus, Mars, Jupiter and Saturn by the planet theory of sights).
//
// A body fits when its altitude lies within 0.55 deg of the sight's and its
// azimuth within 15 deg of the estimate, both strict. The azimuth difference is
// the angle between the two directions, across north as anywhere else (an
// estimate of 359 and a body at 2 are 3 apart). When more than one body fits,
// the one that fits best in altitude and azimuth together is taken: the sum
// of the squares of each difference's share of its window, less a little for
// a bright body (kFitMagnitudeWeight per magnitude). The altitude is measured
// with the sextant but its difference also carries the DR's error, so it
// cannot decide alone; between two that fit alike the brighter is the likelier
// sight. Equal scores (the stars the catalogue holds twice, under two names
// and one place) go to the nearer altitude, then the nearer azimuth, then to
// the body earlier in the search order.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "bodies.h"
#include "body_place.h"
#include "horizon.h"
#include "star_file.h"
#include "time_quantities.h"

namespace nav {

// How much a magnitude weighs in the choice among fitting bodies: where two
// fit alike, the brighter (a star of the first magnitude against one of the
// third gains 0.16 of the score, as much as a fit 0.22 deg nearer in altitude
// at the window's edge or 6 deg nearer in azimuth).
inline constexpr float kFitMagnitudeWeight = 0.08f;

// Both tolerances are strict: a difference equal to them does not fit.
inline constexpr float kFitAltitudeToleranceDeg = 0.55f;  // |altitude - Hc|
inline constexpr float kFitAzimuthToleranceDeg = 15.0f;   // estimate to Zn

// The angle between two directions [deg], 0..180, from any two finite
// azimuths [deg] (whole turns apart count as the same direction). Single
// precision: for azimuths within 0..360 the plain difference when it is 180
// or less, 360 less it otherwise.
float azimuthApartDeg(float aDeg, float bDeg);

// How far one body lies from the sight [deg].
struct SightFit {
  float altitudeDeg = 0;  // |altitude of the sight - Hc|
  float azimuthDeg = 0;   // angle between the estimate and the compared Zn
  float magnitude = 0;    // visual magnitude of the body, when known (else 0)
};

// The differences of one body from the sight: its altitude Hc against the
// sight's [deg], its compared azimuth against the estimate [deg].
SightFit sightFit(float sightAltitudeDeg, float hcDeg, float azimuthEstimateDeg,
                  float comparedZnDeg);

// True when both differences are inside the tolerances.
bool fits(const SightFit& fit);

// How well a body fits [no unit, smaller is better]: (altitude difference /
// 0.55)^2 + (azimuth difference / 15)^2 + 0.08 x magnitude (held at -1.5 and
// above, so that no planet gains more than SIRIUS).
float fitScore(const SightFit& fit);

// True when a fits the sight better than b: a smaller score; for equal scores
// a smaller altitude difference, then a smaller azimuth difference.
bool fitsBetter(const SightFit& a, const SightFit& b);

// The index of the best of the fits (the earliest of equals); 0 for an empty
// list.
std::size_t bestFit(const std::vector<SightFit>& fitsInSearchOrder);

// The indices of the fits other than the one taken, the best first (equals in
// search order).
std::vector<std::size_t> othersByFit(const std::vector<SightFit>& fitsInSearchOrder,
                                     std::size_t taken);

// One of the other bodies that fitted, as the navigator is told of it: its
// name (trailing spaces are dropped) and Hc and Zn as its listing line shows
// them.
struct OtherFit {
  std::string name;
  float degreesShown = 0;  // whole degrees of Hc
  float minutesShown = 0;  // whole minutes of the rest
  float znShownDeg = 0;       // whole degrees of Zn
};

// ---------------------------------------------------------------------------
// QUENDRA's search.

// A body below this altitude is neither listed nor compared [deg].
inline constexpr float kListingThresholdDeg = 1.0f;

// What the search is given.
struct SearchInput {
  TimeQuantities time;
  float latitudeDeg = 0;           // [deg] assumed latitude, north positive
  float longitudeDeg = 0;          // [deg] assumed longitude, east positive
  float hoDeg = 0;                 // [deg] observed altitude of the sight
  float azimuthEstimateDeg = 0;    // [deg] best estimate of the true azimuth
};

// The listing threshold as the floor of the search's pass over the bodies.
AltitudeFloor listingFloor();

// The floor of the pass that follows the first fitting body: the listing
// threshold, with every body surely more than the altitude tolerance from ho
// [deg] passed over before its altitude is worked out.
AltitudeFloor fitWindow(float hoDeg);

// Declination [rad] and SHA [deg, 0..360] of an ecliptic place (longitude
// [deg], latitude [rad]) with the fixed obliquity 23.441884 deg. Single
// precision; the mean obliquity of the date and the nutation in obliquity are
// left out (together under 0.01 deg for dates within a few decades of 2000).
EquatorialPlace planetEquatorialFixedObliquity(float longitudeDeg, float latitudeRad);

// Place of the planet for the sight by the calculator planet theory, turned equatorial
// with the fixed obliquity; no semi-diameter or parallax.
BodyPosition planetSearchPosition(Planet planet, const TimeQuantities& t);

// The place of body n (1..294) of the search for the sight's time: a star of
// QUENDRA's catalogue precessed to the date, or a planet.
BodyPosition searchPosition(BodyNumber n, const TimeQuantities& t);

// The places of all 294 bodies of the search for one instant, body n at
// index n - 1: worked out once (the planets' shared work once for all four)
// and read by every pass of the search over the bodies. Each is what
// searchPosition(n, t) gives, to the bit.
using SearchPlaces = std::array<BodyPosition, kSaturn>;

SearchPlaces searchPlaces(const TimeQuantities& t);
// The same in the ephemeris of the instant: searchPlaces(t) in the short mode.
SearchPlaces searchPlaces(const SkyInstant& sky);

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

// The azimuth of body n that is compared with the estimate [deg]: Zn itself
// for a star, the whole degrees below it for a planet.
float comparedAzimuth(BodyNumber n, const HorizonCoordinates& h);

// A body of the search that fits the sight.
struct SearchFit {
  BodyNumber number = 0;
  HorizonCoordinates horizon;
  SightFit fit;
};

// The bodies from number `from` to Saturn (294) that stand at or above the
// listing threshold and fit the sight, in search order, the stars from the
// catalogue QUENDRA writes to its star file. The azimuth is worked out only
// for a body whose altitude fits.
std::vector<SearchFit> searchFits(const SearchInput& input, const ObserverFrame& frame,
                                  BodyNumber from);

// The same from the places of the instant, already worked out.
std::vector<SearchFit> searchFits(const SearchInput& input, const ObserverFrame& frame,
                                  const SearchPlaces& places, BodyNumber from);

// The differences of the fits, in the same order.
std::vector<SightFit> fitsOf(const std::vector<SearchFit>& found);

}  // namespace nav
