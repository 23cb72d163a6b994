#include "numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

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
    const float sign = w.minutes > 0.0f ? 1.0f : -1.0f;
    w.whole += sign;
    w.minutes -= sign * 60.0f;
  }
  return w;
}

float boundTurns(float angle, float turn) {
  if (!std::isfinite(angle)) return 0.0f;
  return std::fabs(angle) > 64.0f * turn ? std::fmod(angle, turn) : angle;
}

double boundTurns(double angle, double turn) {
  if (!std::isfinite(angle)) return 0.0;
  return std::fabs(angle) > 64.0 * turn ? std::fmod(angle, turn) : angle;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of text[pos..] that forms a number
// (sign, digits, point, exponent); 0 if none. At least one digit is needed.
std::size_t numberPrefix(const std::string& text, std::size_t pos) {
  std::size_t i = pos;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < text.size() && isDigit(text[j])) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i - pos;
}

double valueOfPrefix(const std::string& text, std::size_t pos, std::size_t len) {
  std::string number = text.substr(pos, len);
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace

bool fitsSingle(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }

std::size_t numberTextLength(const std::string& text, std::size_t pos) {
  return numberPrefix(text, pos);
}

double textValue(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  std::size_t len = numberPrefix(text, pos);
  if (len == 0) return 0.0;
  double v = valueOfPrefix(text, pos, len);
  return fitsSingle(v) ? v : 0.0;
}

}  // namespace nav
