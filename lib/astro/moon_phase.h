// The Moon's phase and age from its elongation, and a day's Moon (its rising,
// transit, setting and phase) computed whole.
#pragma once
#include "rise_set.h"

namespace nav {

// The Moon's phase from its elongation east of the Sun. Each quarter begins at
// its own boundary: an elongation of exactly 0 is new, 90 the second quarter,
// 180 full and 270 the fourth quarter (which runs to 360 included).
enum class MoonQuarter { New, Second, Full, Fourth };

struct MoonPhase {
  float elongationDeg = 0;  // [deg] E, 0..360
  float age = 0;         // [days] roundHalfEven(E / 12.413)
  MoonQuarter quarter = MoonQuarter::New;
  float daysToNext = 0;  // [days] to the next quarter, rounded half to even
};

// From the Moon's and the Sun's ecliptic longitudes [deg]; 12.413 deg of
// elongation per day.
MoonPhase moonPhase(float moonLongitudeDeg, float sunLongitudeDeg);

// The fraction of the Moon's disc that is lit, 0 (new) to 1 (full), from
// the geocentric elongation of the Moon from the Sun: (1 - cos psi) / 2,
// cos psi = cos(beta) cos(moon's longitude - Sun's longitude).
// Given:    moonLongitudeDeg, moonLatitudeRad  the Moon's ecliptic place
//           sunLongitudeDeg                    the Sun's ecliptic longitude
// Returned: the lit fraction.
float moonLitFraction(float moonLongitudeDeg, float moonLatitudeRad, float sunLongitudeDeg);

// The lit fraction at an instant (moonPosition and sunPosition).
float moonLitFractionAt(const TimeQuantities& t);

// The phase at 0 h GMT of D + 1, the midnight that ends the entered date.
MoonPhase moonPhaseAfter(const Observation& obs);

// A day's Moon computed whole: what the printing needs.
struct MoonDay {
  EventInputs inputs;
  EventResult events;
  MoonPhase phase;
};
// In the precise mode the events are the precise ephemeris's; the phase stays
// that of the theory.
MoonDay moonDay(const Observation& obs, Ephemeris ephemeris = Ephemeris::Short);

}  // namespace nav
