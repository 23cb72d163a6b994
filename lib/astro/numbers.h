// Number functions of the computations: whole parts, rounding, the reduction
// of angles.
#pragma once
#include <cmath>
#include <concepts>

namespace nav {

// Degrees per radian, single precision, used for every conversion between
// degrees and radians (never a value derived from a library pi).
inline constexpr float kDegPerRad = 57.29578f;

// The full circle [rad] in single precision, the turn of every angle reduced in
// radians.
inline constexpr float kFullCircleRad = 6.2831855f;

// Whole part towards zero: -5.7 gives -5.
double truncate(double x);
// Largest whole number not above x: -5.7 gives -6.
double floorInt(double x);
// Nearest whole number, an exact half going to the even neighbour: 2.5 gives 2.
double roundHalfEven(double x);

// A value as whole units toward zero and the minutes left over rounded to whole
// minutes (half to even), with a rounding up to 60 minutes carried into the
// whole: 23.9999 gives 24 and 0, -0.9999 gives -1 and 0 (the minutes carry the
// value's sign). So no printed time or angle shows 60 minutes.
struct WholeAndMinutes {
  float whole = 0;
  float minutes = 0;
};
WholeAndMinutes wholeAndRoundedMinutes(float value);

// An angle of many turns with its whole turns taken off by a remainder, so
// that the reductions by repeated adding or subtracting of one turn that follow
// it always end; an angle within 64 turns is returned unchanged (the stated
// reductions keep their exact rounding), and one that is not finite counts as 0.
float boundTurns(float angle, float turn);
double boundTurns(double angle, double turn);

// Where reduceAngle brings an angle, and by which steps.
enum class RangePolicy {
  // 0..turn, both ends kept: while above a turn subtract one, while below 0
  // add one (a turn itself stays a turn).
  ZeroToTurnInclusive,
  // 0 up to a turn, the turn itself excluded: while below 0 add one, then while
  // at or above a turn subtract one (a turn becomes 0).
  ZeroToTurnExclusive,
  // Brought down only: while above a turn subtract one; a negative angle stays
  // negative.
  AtMostTurn,
  // Brought up only: while below 0 add a turn; an angle above a turn stays.
  AtLeastZero,
  // Half a turn either side of 0, both ends kept: while above half a turn
  // subtract a turn, while below minus half a turn add one.
  HalfTurnEitherSide,
};

// An angle brought into the range of the policy by repeated subtraction or
// addition of one turn (turn > 0), each step rounded as the type rounds it,
// which is not the same as a remainder. An angle of more than 64 turns first
// loses its whole turns by a remainder (boundTurns), so the steps always end;
// an angle that is not finite counts as 0. For the ranges that keep both ends
// (ZeroToTurnInclusive, HalfTurnEitherSide) at most one direction of steps
// ever applies (subtracting from above the range never passes below it,
// adding from below never passes above it), so the order in which the two
// are tried does not change the result.
template <std::floating_point Real>
inline Real reduceAngle(Real angle, Real turn, RangePolicy policy) {
  if (!(turn > 0)) return angle;  // no turn to step by: no step would end
  // Inline, as the hour angles of every body of a search pass here; only an
  // angle beyond 64 turns or not finite goes to the remainder.
  if (!(std::fabs(angle) <= 64 * turn)) angle = boundTurns(angle, turn);
  switch (policy) {
    case RangePolicy::ZeroToTurnInclusive:
      while (angle > turn) angle -= turn;
      while (angle < 0) angle += turn;
      break;
    case RangePolicy::ZeroToTurnExclusive:
      while (angle < 0) angle += turn;
      while (angle >= turn) angle -= turn;
      break;
    case RangePolicy::AtMostTurn:
      while (angle > turn) angle -= turn;
      break;
    case RangePolicy::AtLeastZero:
      while (angle < 0) angle += turn;
      break;
    case RangePolicy::HalfTurnEitherSide:
      while (angle > turn / 2) angle -= turn;
      while (angle < -turn / 2) angle += turn;
      break;
  }
  return angle;
}

}  // namespace nav
