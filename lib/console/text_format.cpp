#include "text_format.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numbers.h"

namespace nav {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Significant digits of the shortest decimal that reads back as the value
// (positive and finite): no decimal of fewer digits does.
int shortestDigitCount(float value) {
  char text[32];
  const char* end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char* c = text; c != end && *c != 'e'; ++c) digits += isDigit(*c) ? 1 : 0;
  return digits;
}

}  // namespace

std::string formatNumber(float value) {
  if (std::isnan(value)) value = 0.0f;
  if (std::isinf(value)) value = value > 0 ? FLT_MAX : -FLT_MAX;
  if (value == 0.0f) return " 0 ";
  const bool negative = value < 0.0f;
  const float magnitude = std::fabs(value);
  // A whole number under 10^7 (every listing's degrees, minutes and azimuth)
  // is its own shortest digits: the same text as below, without the trials.
  if (magnitude < 1.0e7f && magnitude == std::floor(magnitude))
    return (negative ? "-" : " ") + std::to_string(static_cast<long>(magnitude)) + " ";

  // Shortest digit string (1 to 7 significant digits) that reads back as the same
  // single-precision value; 7 digits when none does. No rounding to fewer
  // digits than the shortest decimal that reads back can itself read back, so
  // the trials start at that length.
  char buf[64];
  for (int p = std::min(shortestDigitCount(magnitude), 7); p <= 7; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(magnitude));
    if (p == 7 || std::strtof(buf, nullptr) == magnitude) break;
  }
  // buf is d.ddddde[+-]xx: collect the digits and the exponent of the first digit.
  std::string digits;
  const char* c = buf;
  for (; *c && *c != 'e'; ++c)
    if (isDigit(*c)) digits += *c;
  int exponent = std::atoi(c + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int nd = static_cast<int>(digits.size());

  std::string body;
  const int placesAfterPoint = nd - 1 - exponent;
  if (exponent >= 7 || placesAfterPoint > 7) {
    body = digits.substr(0, 1);
    if (nd > 1) body += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    body += e;
  } else if (exponent < 0) {
    body = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (nd <= exponent + 1) {
    body = digits + std::string(static_cast<std::size_t>(exponent + 1 - nd), '0');
  } else {
    body = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  return (negative ? "-" : " ") + body + " ";
}

std::string padRight(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text;
  return text + std::string(width - text.size(), ' ');
}

std::string trimSpaces(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}

std::string degreesAndTenthMinutes(float valueDeg, int degreeDigits) {
  const double a = std::fabs(static_cast<double>(valueDeg));
  int degrees = static_cast<int>(a);
  double minutes = std::round((a - degrees) * 600.0) / 10.0;
  if (minutes >= 60.0) {
    ++degrees;
    minutes -= 60.0;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%0*d\u00b0%04.1f'", degreeDigits, degrees, minutes);
  return text;
}

}  // namespace nav
