// The printed and typed forms of numbers on the console: the printed text of
// a single-precision number and the padding and trimming of texts.
#pragma once
#include <cstddef>
#include <string>

namespace nav {

// Printed text of a single-precision number: a space or a minus sign, the
// shortest decimal form with at most 7 significant digits (no trailing zeros,
// no zero before the point), then one space. Exponent form from 1E+07 upward
// and where the fixed form would need more than 7 digits after the point.
std::string formatNumber(float value);

// Text padded on the right with spaces to the given width (never cut).
std::string padRight(const std::string& text, std::size_t width);

// Text with leading and trailing spaces (and tabs) removed.
std::string trimSpaces(const std::string& text);

// "38\u00b012.3'": the size of an angle [deg] in whole degrees (at least
// degreeDigits digits, 0-padded) and minutes to a tenth, a rounding up to
// 60.0' carried into the degrees; no sign (the caller adds a sign or a name).
std::string degreesAndTenthMinutes(float valueDeg, int degreeDigits);

}  // namespace nav
