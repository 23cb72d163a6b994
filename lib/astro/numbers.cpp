/*
 * Rounds numbers, splits a value into whole units and minutes, and shortens angles of many turns
 * before reduceAngle steps them into range.
 */
#include "numbers.h"

#include <cmath>

namespace nav {

double truncate(double x) { return std::trunc(x); }

double floorInt(double x) { return std::floor(x); }

// The default rounding mode rounds to nearest with halves to even.
double roundHalfEven(double x) { return std::nearbyint(x); }

WholeAndMinutes wholeAndRoundedMinutes(float value) {
  WholeAndMinutes w;
  w.whole = static_cast<float>(truncate(value));
  w.minutes = static_cast<float>(roundHalfEven((value - w.whole) * 60.0f));
  if (std::fabs(w.minutes) >= 60.0f) {
    // Sign comes from the minutes, as whole is still 0 for -0.9999, whose -60 minutes carry to -1.
    const float sign = w.minutes > 0.0f ? 1.0f : -1.0f;
    w.whole += sign;
    w.minutes -= sign * 60.0f;
  }
  return w;
}

float boundTurns(float angle, float turn) {
  if (!std::isfinite(angle)) return 0.0f;
  // fmod keeps the angle's sign: with a turn of 360, -23500 gives -100, not 260.
  return std::fabs(angle) > 64.0f * turn ? std::fmod(angle, turn) : angle;
}

double boundTurns(double angle, double turn) {
  if (!std::isfinite(angle)) return 0.0;
  return std::fabs(angle) > 64.0 * turn ? std::fmod(angle, turn) : angle;
}

}  // namespace nav
