/*
 * Checks number reading, number printing, rounding to whole numbers and the reduction of angles to
 * one turn. Small tables of worked cases fix the results a user sees, while the two broad sweeps
 * compare the library with a slower, plainer calculation written here. For printing that is a
 * search for the shortest digits; for angles it is a set of subtract-and-add loops run over a
 * shared list of probe angles and compared bit for bit. Both sweeps draw their scattered values
 * from generators with fixed seeds, so a failure repeats on the next run.
 */
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "numbers.h"
#include "reply_grammar.h"
#include "text_format.h"

using namespace nav;

// Negative fractions tell truncation from floor: -5.7 gives -5 and -6. Ties go to the even
// neighbour, so 2.5 rounds to 2 but 3.5 to 4.
TEST(Numbers, WholePartsAndRounding) {
  struct Case { double x, trunc, floor, even; };
  const Case cases[] = {
      {-5.7, -5, -6, -6}, {5.7, 5, 5, 6},    {2.5, 2, 2, 2},   {3.5, 3, 3, 4},
      {-2.5, -2, -3, -2}, {0.5, 0, 0, 0},    {0.75, 0, 0, 1},  {-0.5, 0, -1, 0},
      {1.5, 1, 1, 2},     {359.5, 359, 359, 360},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(truncate(c.x), c.trunc) << c.x;
    EXPECT_EQ(floorInt(c.x), c.floor) << c.x;
    EXPECT_EQ(roundHalfEven(c.x), c.even) << c.x;
  }
}

// Reading stops at the first character that cannot continue the number, and text with no number in
// front counts as 0. An exponent mark without digits is dropped, so "1E" is 1, and a sign must
// touch its digits, so "- 5" is 0. 1E99 gives 0 although a double could hold it.
TEST(Numbers, TextValueReadsTheNumberInFront) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"12ABC", 12},   {"ABC", 0},     {"", 0},       {"   42", 42},  {"-3.5", -3.5},
      {"+7", 7},       {"1E1", 10},    {"2.5e-1X", 0.25}, {"1E", 1},  {".5", 0.5},
      {"-", 0},        {"- 5", 0},     {"12,5", 12},  {"57.6", 57.6}, {"1E99", 0},
      {"-1E400", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(textValue(c.text), c.value) << c.text;
}

// Here the whole reply must be a number apart from blanks around it: "12ABC" is refused, where
// textValue takes the 12. An empty reply is accepted as 0, and 1E99 is refused instead of becoming
// 0.
TEST(Numbers, StrictNumberReplies) {
  struct Case { const char* text; bool ok; float value; };
  const Case cases[] = {
      {"12.5", true, 12.5f}, {"12,5", false, 0}, {"1E1", true, 10}, {"", true, 0},
      {"  7  ", true, 7},    {"ABC", false, 0},  {"12ABC", false, 0}, {"-.25", true, -0.25f},
      {"1E99", false, 0},    {".", false, 0},    {"1 2", false, 0},  {"+3", true, 3},
  };
  for (const Case& c : cases) {
    // No accepted case expects -1, so a parser that reports success without storing a value is
    // caught.
    float v = -1;
    EXPECT_EQ(parseNumberReply(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// A blank or a minus sign leads, a blank follows, and no zero stands before the point. Whole
// numbers turn to exponent form at 1E+07, fractions when they need more than seven decimals: 1e-7
// still prints as .0000001, but 1.5e-7 would need eight.
TEST(Numbers, FormatTable) {
  struct Case { float value; const char* text; };
  const Case cases[] = {
      {45, " 45 "},           {-12, "-12 "},        {0, " 0 "},
      {0.5f, " .5 "},         {-0.25f, "-.25 "},    {23.45678f, " 23.45678 "},
      {359.9999f, " 359.9999 "}, {-0.5f, "-.5 "},   {-0.0f, " 0 "},
      {1e7f, " 1E+07 "},      {1.1e7f, " 1.1E+07 "}, {9999999.0f, " 9999999 "},
      {-2.5e8f, "-2.5E+08 "}, {0.01f, " .01 "},     {1.5e-7f, " 1.5E-07 "},
      {1.234567e-2f, " 1.234567E-02 "}, {1e-7f, " .0000001 "}, {0.1f + 0.2f, " .3 "},
      {16.30142f, " 16.30142 "}, {1234567.0f, " 1234567 "}, {100, " 100 "},
  };
  for (const Case& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(Numbers, FormatNeverShowsInfinityOrNan) {
  for (float v : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN(), FLT_MAX, FLT_MIN}) {
    std::string s = formatNumber(v);
    EXPECT_EQ(s.find("inf"), std::string::npos) << s;
    EXPECT_EQ(s.find("nan"), std::string::npos) << s;
  }
  // Seven digits are the ceiling even where they do not read back: FLT_MAX is nearer
  // 3.4028235E+38.
  EXPECT_EQ(formatNumber(FLT_MAX), " 3.402823E+38 ");
}

// The digits of a printed number are those of the fewest significant digits,
// tried one by one from 1 to 7, whose correctly rounded form reads back as the
// value (7 when none does). Checked for the value each printed text stands
// for, over whole numbers, decimals of a few places, every power of two with
// its neighbours (where the rounding interval is lopsided) and a spread of bit
// patterns.
TEST(Numbers, FormatHasTheFewestDigitsThatReadBack) {
  auto fewestDigits = [](float magnitude) {
    char buf[64];
    for (int p = 1; p <= 7; ++p) {
      // One digit stands before the point in this format, so p - 1 decimals make p significant
      // digits.
      std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(magnitude));
      if (p == 7 || std::strtof(buf, nullptr) == magnitude) break;
    }
    // Read back as a double, so that two different texts which round to the same float still
    // compare as different.
    return std::strtod(buf, nullptr);
  };
  std::vector<float> values;
  for (int i = 1; i <= 5000; ++i) {
    values.push_back(static_cast<float>(i));
    values.push_back(static_cast<float>(i) / 100.0f);
    values.push_back(static_cast<float>(i) / 7.0f);
  }
  // From the smallest subnormal float, 2^-149, to the largest power of two a float holds. The
  // lower neighbour of 2^-149 is 0, so zero is checked as well.
  for (int e = -149; e <= 127; ++e) {
    const float power = std::ldexp(1.0f, e);
    values.push_back(power);
    values.push_back(std::nextafter(power, 0.0f));
    values.push_back(std::nextafter(power, FLT_MAX));
  }
  // The seed must not be 0, since shifts and exclusive-ors of 0 stay at 0.
  std::uint32_t bits = 2463534242u;
  for (int i = 0; i < 40000; ++i) {
    bits ^= bits << 13;
    bits ^= bits >> 17;
    bits ^= bits << 5;
    float v;
    std::memcpy(&v, &bits, sizeof v);
    // Patterns that spell infinity or NaN are skipped. The sign is dropped because the loop below
    // tries both signs.
    if (std::isfinite(v) && v != 0.0f) values.push_back(std::fabs(v));
  }
  for (const float v : values) {
    const double expected = fewestDigits(v);
    ASSERT_EQ(std::strtod(formatNumber(v).c_str(), nullptr), expected) << formatNumber(v);
    ASSERT_EQ(std::strtod(formatNumber(-v).c_str(), nullptr), -expected) << formatNumber(-v);
  }
}

// --- Angle reduction ---------------------------------------------------------

// The steps written out one by one, each range with its own comparisons, as
// every computation once did after boundTurns. The inclusive range comes in
// both orders of the two loops.
template <typename Real>
Real downThenUp(Real a, Real turn) {
  // The loops depend on this call to end: in single precision 1e30 - 360 is 1e30 again, and
  // infinity never comes down.
  a = boundTurns(a, turn);
  while (a > turn) a -= turn;
  while (a < 0) a += turn;
  return a;
}
// Either order gives the same result, because coming down from above one turn never goes below 0,
// and a negative angle lifted past 0 does not exceed one turn.
template <typename Real>
Real upThenDown(Real a, Real turn) {
  a = boundTurns(a, turn);
  while (a < 0) a += turn;
  while (a > turn) a -= turn;
  return a;
}
// Here the upward loop must run first. A tiny negative angle plus 360 rounds to 360 itself, and
// the downward loop then takes it to 0, which keeps the turn out of the range.
template <typename Real>
Real upThenDownBelowTurn(Real a, Real turn) {
  a = boundTurns(a, turn);
  while (a < 0) a += turn;
  while (a >= turn) a -= turn;
  return a;
}
template <typename Real>
Real downOnly(Real a, Real turn) {
  a = boundTurns(a, turn);
  while (a > turn) a -= turn;
  return a;
}
template <typename Real>
Real upOnly(Real a, Real turn) {
  a = boundTurns(a, turn);
  while (a < 0) a += turn;
  return a;
}
// The comparisons are strict, so exactly half a turn stays put on either side, while 190 becomes
// -170 and -190 becomes 170 when the turn is 360.
template <typename Real>
Real aboutZero(Real a, Real turn, bool downFirst) {
  a = boundTurns(a, turn);
  const Real half = turn / 2;
  if (downFirst) {
    while (a > half) a -= turn;
    while (a < -half) a += turn;
  } else {
    while (a < -half) a += turn;
    while (a > half) a -= turn;
  }
  return a;
}

// Angles that probe every step: whole turns and their neighbours on both
// sides, the bound of 64 turns, signed zeros and the smallest numbers, huge
// and non-finite values, and a spread of ordinary angles.
template <typename Real>
std::vector<Real> probeAngles(Real turn) {
  using Limits = std::numeric_limits<Real>;
  const Real inf = Limits::infinity();
  std::vector<Real> v = {Real(0), -Real(0), Limits::denorm_min(), -Limits::denorm_min(),
                         Limits::min(), -Limits::min(), Real(1e-30), Real(-1e-30),
                         Real(1e8), Real(-1e8), Real(1e30), Real(-1e30), Limits::max(),
                         Limits::lowest(), inf, -inf, Limits::quiet_NaN()};
  // Running to 70 turns on both sides puts probes below, at and beyond the bound of 64.
  for (int k = -70; k <= 70; ++k) {
    const Real a = static_cast<Real>(k) * turn;
    Real below = a, above = a;
    for (int step = 0; step < 3; ++step) {
      below = std::nextafter(below, -inf);
      above = std::nextafter(above, inf);
      v.push_back(below);
      v.push_back(above);
    }
    v.push_back(a);
    v.push_back(a + turn / 2);
    v.push_back(a + turn / 3);
  }
  unsigned state = 12345u;
  for (int i = 0; i < 4000; ++i) {
    state = state * 1103515245u + 12345u;
    // The shift leaves 24 bits, which a float holds exactly, so the quotient stays below 1.
    const Real unit = static_cast<Real>(state >> 8) / static_cast<Real>(1u << 24);  // 0..1
    // Spreads the angles over 100 turns either side of zero, so many of them pass the bound too.
    v.push_back((unit - Real(0.5)) * Real(200) * turn);
  }
  return v;
}

// Plain equality would let 0 and -0 pass as the same and would call a NaN different from itself.
template <typename Real>
bool sameBits(Real a, Real b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

template <typename Real>
void expectLoopsAgree(Real turn) {
  int checked = 0;
  for (const Real a : probeAngles(turn)) {
    const Real inclusive = reduceAngle(a, turn, RangePolicy::ZeroToTurnInclusive);
    const Real exclusive = reduceAngle(a, turn, RangePolicy::ZeroToTurnExclusive);
    const Real atMost = reduceAngle(a, turn, RangePolicy::AtMostTurn);
    const Real atLeast = reduceAngle(a, turn, RangePolicy::AtLeastZero);
    const Real signedHalf = reduceAngle(a, turn, RangePolicy::HalfTurnEitherSide);
    EXPECT_TRUE(sameBits(inclusive, downThenUp(a, turn))) << a << " turn " << turn;
    EXPECT_TRUE(sameBits(inclusive, upThenDown(a, turn))) << a << " turn " << turn;
    EXPECT_TRUE(sameBits(exclusive, upThenDownBelowTurn(a, turn))) << a << " turn " << turn;
    EXPECT_TRUE(sameBits(atMost, downOnly(a, turn))) << a << " turn " << turn;
    EXPECT_TRUE(sameBits(atLeast, upOnly(a, turn))) << a << " turn " << turn;
    EXPECT_TRUE(sameBits(signedHalf, aboutZero(a, turn, true))) << a << " turn " << turn;
    EXPECT_TRUE(sameBits(signedHalf, aboutZero(a, turn, false))) << a << " turn " << turn;
    // The ranges themselves, for every input (non-finite counts as 0).
    EXPECT_TRUE(inclusive >= 0 && inclusive <= turn) << a;
    // A NaN result fails these checks as well, since its comparisons are false.
    EXPECT_TRUE(exclusive >= 0 && exclusive < turn) << a;
    EXPECT_TRUE(atMost <= turn && atMost >= -64 * turn) << a;
    EXPECT_TRUE(atLeast >= 0 && atLeast <= 64 * turn) << a;
    EXPECT_TRUE(signedHalf >= -turn / 2 && signedHalf <= turn / 2) << a;
    ++checked;
  }
  // Guards against a probe list that has shrunk: it holds 1286 chosen angles and 4000 scattered
  // ones.
  EXPECT_GT(checked, 4000);
}

TEST(ReduceAngle, SameStepsAsTheWrittenOutLoops) {
  for (float turn : {360.0f, kFullCircleRad, 24.0f, 1.0f}) expectLoopsAgree(turn);
  // The double run uses the single-precision circle widened, not a more exact value of two pi.
  for (double turn : {360.0, static_cast<double>(kFullCircleRad)}) expectLoopsAgree(turn);
}

// Expected values are written out here, so a mistake shared by reduceAngle and the loops above
// would still show.
TEST(ReduceAngle, WhereEachRangePutsTheTurnAndNegativeAngles) {
  struct Case {
    float angle, inclusive, exclusive, atMost, atLeast, signedHalf;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {370, 10, 10, 10, 370, 10},
      {360, 360, 0, 360, 360, 0},
      {720, 360, 0, 360, 720, 0},     // whole turns come down to one turn, not to 0
      {-360, 0, 0, -360, 0, 0},
      {-10, 350, 350, -10, 350, -10},  // brought down only: a negative angle stays
      {180, 180, 180, 180, 180, 180},  // half a turn stays on either side
      {-180, 180, 180, -180, 180, -180},
      {-1e-6f, 360, 0, -1e-6f, 360, -1e-6f},  // 360 - 1e-6 rounds to 360
      {23040, 360, 0, 360, 23040, 0},         // exactly 64 turns: still stepped
      {23040.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},  // beyond: the remainder first
      {-23040.5f, 359.5f, 359.5f, -0.5f, 359.5f, -0.5f},
      {nan, 0, 0, 0, 0, 0},
      {inf, 0, 0, 0, 0, 0},
      {-inf, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const float a = c.angle;
    EXPECT_EQ(reduceAngle(a, 360.0f, RangePolicy::ZeroToTurnInclusive), c.inclusive) << a;
    EXPECT_EQ(reduceAngle(a, 360.0f, RangePolicy::ZeroToTurnExclusive), c.exclusive) << a;
    EXPECT_EQ(reduceAngle(a, 360.0f, RangePolicy::AtMostTurn), c.atMost) << a;
    EXPECT_EQ(reduceAngle(a, 360.0f, RangePolicy::AtLeastZero), c.atLeast) << a;
    EXPECT_EQ(reduceAngle(a, 360.0f, RangePolicy::HalfTurnEitherSide), c.signedHalf) << a;
  }
  // Stepping in single precision is not a remainder: 100 rad less fifteen full
  // circles of 6.2831855 keeps the rounding of each subtraction, 5.752211
  // where the remainder gives 5.752218.
  const float circle = kFullCircleRad;
  float stepped = 100.0f;
  for (int i = 0; i < 15; ++i) stepped -= circle;
  // Compared exactly: 100 rad is about 15.9 circles, under the bound, so the result must carry the
  // same fifteen roundings.
  EXPECT_EQ(reduceAngle(100.0f, circle, RangePolicy::ZeroToTurnInclusive), stepped);
  EXPECT_NEAR(stepped, 5.752211f, 1e-6);
  EXPECT_NE(stepped, std::fmod(100.0f, circle));
}

// Subtracting 0 would never end and subtracting -360 would move the angle away, so such a turn
// leaves the angle as it was. The result can then lie outside the range asked for, as 1000 does
// here.
TEST(ReduceAngle, TurnThatCannotBeSteppedReturnsTheAngle) {
  for (float turn : {0.0f, -360.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(reduceAngle(1000.0f, turn, RangePolicy::ZeroToTurnInclusive), 1000.0f) << turn;
    EXPECT_EQ(reduceAngle(-5.0f, turn, RangePolicy::AtMostTurn), -5.0f) << turn;
  }
}
