// Twilight as the crossings of the Sun's altitude curve with a depression.
#include "twilight.h"

namespace nav {

namespace {

// Halving steps: 12 h / 2^24 is well under a second.
constexpr int kHalvings = 24;

// The crossing of the altitude with the depression on the half day between
// the lower culmination `lowEnd` and the transit `highEnd` [h] (before it in
// the morning, after it in the evening). When the altitude less the
// depression has the same sign at both ends, the half day has no crossing.
TwilightTime twilightCrossing(const EventInputs& in, float altitudeDeg, float lowEnd,
                               float highEnd) {
  const float low = altitudeAt(in, lowEnd) - altitudeDeg;
  const float high = altitudeAt(in, highEnd) - altitudeDeg;
  TwilightTime t;
  if (low >= 0.0f && high >= 0.0f) {
    t.state = TwilightState::StaysAbove;
    return t;
  }
  if (low < 0.0f && high < 0.0f) {
    t.state = TwilightState::StaysBelow;
    return t;
  }
  // Keep the end below the depression in `below`, the other in `above`.
  float below = low < 0.0f ? lowEnd : highEnd;
  float above = low < 0.0f ? highEnd : lowEnd;
  for (int k = 0; k < kHalvings; ++k) {
    const float middle = 0.5f * (below + above);
    if (altitudeAt(in, middle) - altitudeDeg < 0.0f) {
      below = middle;
    } else {
      above = middle;
    }
  }
  t.state = TwilightState::Crosses;
  t.hours = 0.5f * (below + above);
  return t;
}

}  // namespace

TwilightState wholeDayState(const TwilightPair& pair) {
  if (pair.morning.state == TwilightState::Crosses || pair.evening.state == TwilightState::Crosses)
    return TwilightState::Crosses;
  // Both half days without a crossing. They share the transit's altitude, so
  // the Sun stays below on both or above on both.
  if (pair.morning.state == TwilightState::StaysBelow &&
      pair.evening.state == TwilightState::StaysBelow)
    return TwilightState::StaysBelow;
  return TwilightState::StaysAbove;
}

TwilightPair twilightAt(const EventInputs& in, const EventResult& events, float altitudeDeg) {
  TwilightPair p;
  p.altitudeDeg = altitudeDeg;
  const float transit = events.transitHours;
  p.morning = twilightCrossing(in, altitudeDeg, transit - 12.0f, transit);
  p.evening = twilightCrossing(in, altitudeDeg, transit + 12.0f, transit);
  return p;
}

Twilight sunTwilight(const EventInputs& in, const EventResult& events) {
  Twilight tw;
  tw.civil = twilightAt(in, events, kCivilTwilightDeg);
  tw.nautical = twilightAt(in, events, kNauticalTwilightDeg);
  return tw;
}

SunDay sunDay(const Observation& obs, Ephemeris ephemeris) {
  SunDay d;
  d.inputs = sunEventInputs(obs, ephemeris);
  d.events = solveEvents(d.inputs);
  d.twilight = sunTwilight(d.inputs, d.events);
  return d;
}

}  // namespace nav
