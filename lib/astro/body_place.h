// The one place where the ephemeris is chosen: the short theories the programs
// have always used, or the precise (almanac-grade) ephemeris. Every program
// asks here for the hour angle of Aries and the place of a body, with the mode
// its session was started in.
#pragma once

#include <cstddef>

#include "horizon.h"
#include "precise_ephemeris.h"
#include "star_file.h"
#include "time_quantities.h"

namespace nav {

enum class Ephemeris {
  Short,    // the short theories: every number as the programs have always given it
  Precise,  // almanac grade, about 0.1' (--precise)
};

// An instant as the chosen ephemeris sees it.
struct SkyInstant {
  Ephemeris ephemeris = Ephemeris::Short;
  TimeQuantities time;
  float ghaAriesDeg = 0;  // [deg] mean (short) or apparent (precise) GHA of Aries
  PreciseFrame precise;   // filled in the precise mode only
};

// The instant of the time quantities (GMT taken as UT1 in the precise mode).
SkyInstant skyInstant(Ephemeris ephemeris, const TimeQuantities& time);

enum class EphemerisBodyKind { Sun, Moon, Star, Planet };

// A body to place: a star by its catalogue row with the record the short
// theory reduces (from the star file), a planet by its number.
struct EphemerisBody {
  EphemerisBodyKind kind = EphemerisBodyKind::Sun;
  int number = 0;                      // star row 1..290 or planet number 291..294
  const StarRecord* record = nullptr;  // a star's record, for the short theory
};

// The body of a number 1..294 (a catalogue row or a planet), with the star's
// record for the short theory (null in the precise mode, which needs none).
inline EphemerisBody ephemerisBodyOfNumber(BodyNumber n, const StarRecord* record = nullptr) {
  if (n >= kVenus) return {.kind = EphemerisBodyKind::Planet, .number = n};
  return {.kind = EphemerisBodyKind::Star, .number = n, .record = record};
}

// The place of a body at the instant. The semi-diameter and the horizontal
// parallax of the Sun and the Moon are those of the short theories in both
// modes (the sight corrections do not change); the precise mode replaces the
// SHA and declination by the apparent place.
BodyPosition bodyPlace(const SkyInstant& instant, const EphemerisBody& body);

// Every body's place, numbers 1..294 at [n - 1], for a pass over them all:
// the caller's own short pass (shortPlaces, as the short mode has always
// worked them out) or the precise ephemeris.
template <typename Places>
Places placesOfNumbers(const SkyInstant& instant, Places (*shortPlaces)(const TimeQuantities&)) {
  if (instant.ephemeris == Ephemeris::Short) return shortPlaces(instant.time);
  Places places{};
  for (BodyNumber n = 1; n <= kSaturn; ++n)
    places[static_cast<std::size_t>(n - 1)] = bodyPlace(instant, ephemerisBodyOfNumber(n));
  return places;
}

}  // namespace nav
