// One numbering for every body a program can name, and the four navigational
// planets by name.
#pragma once

namespace nav {

// ---------------------------------------------------------------------------
// Body numbers: one numbering for every body a program can name. The Sun and
// the Moon have no number; the programs choose them by menu.
using BodyNumber = int;

inline constexpr BodyNumber kFirstNavigationalStar = 1;   // 1..57 alphabetical
inline constexpr BodyNumber kLastNavigationalStar = 57;
inline constexpr BodyNumber kPolaris = 58;
inline constexpr BodyNumber kFirstFurtherStar = 59;       // 59..290 by right ascension
inline constexpr BodyNumber kLastStar = 290;
inline constexpr BodyNumber kVenus = 291;
inline constexpr BodyNumber kMars = 292;
inline constexpr BodyNumber kJupiter = 293;
inline constexpr BodyNumber kSaturn = 294;

inline constexpr int kNavigationalStarCount = 58;  // rows 1..58, Polaris included
inline constexpr int kCatalogueRows = 290;

// The four navigational planets, each carrying its body number.
enum class Planet : int { Venus = kVenus, Mars = kMars, Jupiter = kJupiter, Saturn = kSaturn };

inline constexpr Planet kPlanets[] = {Planet::Venus, Planet::Mars, Planet::Jupiter, Planet::Saturn};

inline constexpr BodyNumber bodyNumber(Planet p) { return static_cast<BodyNumber>(p); }

// The planet of a body number 291..294; false for any other number.
inline constexpr bool planetOfNumber(BodyNumber n, Planet& planet) {
  if (n < kVenus || n > kSaturn) return false;
  planet = static_cast<Planet>(n);
  return true;
}

// 0 for Venus .. 3 for Saturn: the row of a planet in the element tables.
inline constexpr int planetIndex(Planet p) { return bodyNumber(p) - kVenus; }

// Name of a planet as printed: "VENUS", "MARS", "JUPITER", "SATURN"; an empty
// text for a value that is none of the four.
inline constexpr const char* planetName(Planet p) {
  switch (p) {
    case Planet::Venus: return "VENUS";
    case Planet::Mars: return "MARS";
    case Planet::Jupiter: return "JUPITER";
    case Planet::Saturn: return "SATURN";
  }
  return "";
}

}  // namespace nav
