// Twilight from the Sun's own altitude curve: the times at which the Sun's
// centre passes a given depression below the horizon, climbing in the morning
// and sinking in the evening, whether or not the Sun rises that day. Civil
// twilight is the Sun's centre at -6 deg, nautical twilight at -12 deg.
//
// The day is that of the Sun's events (rise_set.h): the morning is the half day
// from the lower culmination 12 h before the transit up to the transit, the
// evening the half day from the transit down to the lower culmination 12 h
// after it. On each half the altitude runs one way, so a change of sign of the
// altitude less the depression brackets the one crossing, found by halving.
// Times are in hours from 0 h GMT of the date, like the events'.
#pragma once
#include "rise_set.h"

namespace nav {

inline constexpr float kCivilTwilightDeg = -6.0f;
inline constexpr float kNauticalTwilightDeg = -12.0f;

// One half day against the depression: Crosses (the Sun's centre passes it,
// the time is set), StaysBelow or StaysAbove.
using TwilightState = CurveCrossing;

struct TwilightTime {
  TwilightState state = TwilightState::Crosses;
  float hours = 0;  // [h] from 0 h GMT of the date, when it crosses
};

// Morning (begins) and evening (ends) of one kind of twilight.
struct TwilightPair {
  float altitudeDeg = 0;  // the depression, -6 or -12
  TwilightTime morning, evening;
};

// No times at all, and why: the Sun stays below (or above) the depression on
// both half days. Crosses when either half day has its time.
TwilightState wholeDayState(const TwilightPair& pair);

// The twilight of one depression for the Sun's day of the events.
// Given:    in, events   the Sun's inputs and events of the date (rise_set.h)
//           altitudeDeg  [deg] the Sun's centre, -6 (civil) or -12 (nautical)
// Returned: the morning and evening times [h from 0 h GMT of the date], or
//           why a half day has none.
// Method:   the altitude curve of the rise-transit-set method (altitudeAt),
//           its crossing of the depression found by halving on each half day.
TwilightPair twilightAt(const EventInputs& in, const EventResult& events, float altitudeDeg);

struct Twilight {
  TwilightPair civil, nautical;
};

Twilight sunTwilight(const EventInputs& in, const EventResult& events);

// A day's Sun computed whole: what the printing needs.
struct SunDay {
  EventInputs inputs;
  EventResult events;
  Twilight twilight;
};
SunDay sunDay(const Observation& obs, Ephemeris ephemeris = Ephemeris::Short);

}  // namespace nav
