// Number functions shared by every computation and by the console:
// whole parts, rounding, the value of a typed text, and the printed form of a number.
#pragma once
#include <string>

namespace nav {

// Degrees per radian, single precision, used for every conversion between
// degrees and radians (never a value derived from a library pi).
inline constexpr float kDegPerRad = 57.29578f;

// Whole part towards zero: -5.7 gives -5.
double truncate(double x);
// Largest whole number not above x: -5.7 gives -6.
double floorInt(double x);
// Nearest whole number, an exact half going to the even neighbour: 2.5 gives 2.
double roundHalfEven(double x);

// An angle of many turns with its whole turns taken off by a remainder, so
// that the reductions by repeated adding or subtracting of one turn that follow
// it always end; an angle within 64 turns is returned unchanged (the stated
// reductions keep their exact rounding), and one that is not finite counts as 0.
float boundTurns(float angle, float turn);
double boundTurns(double angle, double turn);

// Numeric value of a text: leading spaces skipped, then an optional sign, digits
// with an optional point and an optional exponent, read as far as they form a
// number; the rest is ignored. No number in front gives 0. A value beyond the
// range of a single-precision number also counts as 0, so that no infinity can
// enter a computation from a typed text.
double textValue(const std::string& text);

// Strict reading of a numeric reply: the whole text (spaces around allowed) must
// be one number that fits a single-precision value. An empty text is 0.
// Returns false for anything else (letters, a comma, a value out of range).
bool parseNumberReply(const std::string& text, float& value);

// Printed text of a single-precision number: a space or a minus sign, the
// shortest decimal form with at most 7 significant digits (no trailing zeros,
// no zero before the point), then one space. Exponent form from 1E+07 upward
// and where the fixed form would need more than 7 digits after the point.
std::string formatNumber(float value);

// Text padded on the right with spaces to the given width (never cut).
std::string padRight(const std::string& text, std::size_t width);

// Text with leading and trailing spaces (and tabs) removed.
std::string trimSpaces(const std::string& text);

}  // namespace nav
