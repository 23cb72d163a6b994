/*
 * Turns typed replies into numbers by measuring how much of the text the grammar accepts,
 * converting just that stretch and refusing what a float cannot hold. The strict and leading
 * readings share this path and differ in what they do with trailing text or no number. The
 * question loops sit on top: they print the prompt, read the reply, test the range and ask again
 * until a value passes. Star names are tried against a table before the reply is read as a number.
 */
#include "reply_grammar.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "bodies.h"
#include "console.h"
#include "star_file.h"
#include "text_format.h"

namespace nav {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 1E39 is finite as a double but above FLT_MAX, while 1E400 comes back from strtod as infinity;
// both are refused.
bool fitsSingle(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }

// The length comes from numberTextLength, so strtod sees nothing beyond the grammar. Given the
// whole text it would also take forms such as "0x1F" or "inf".
double valueOfPrefix(const std::string& text, std::size_t pos, std::size_t len) {
  const std::string number = text.substr(pos, len);
  return std::strtod(number.c_str(), nullptr);
}

std::string upper(const std::string& text) {
  std::string s = text;
  // toupper is undefined for negative values, which a plain char above 127 may have, hence the
  // cast.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

std::string trimmedNumber(double value) {
  return trimSpaces(formatNumber(static_cast<float>(value)));
}

}  // namespace

std::size_t numberTextLength(const std::string& text, std::size_t pos) {
  std::size_t i = pos;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Digits on both sides of the point are counted together, so ".5" and "5." are numbers and "."
  // is not.
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    // The exponent is scanned ahead with j and joins the number once it has a digit: "12E+" has
    // length 2, "12E+3" length 5.
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < text.size() && isDigit(text[j])) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i - pos;
}

double textValue(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  const std::size_t len = numberTextLength(text, pos);
  if (len == 0) return 0.0;
  const double v = valueOfPrefix(text, pos, len);
  return fitsSingle(v) ? v : 0.0;
}

std::optional<double> strictNumber(const std::string& text) {
  const std::string t = trimSpaces(text);
  if (t.empty()) return 0.0;
  const std::size_t len = numberTextLength(t, 0);
  if (len == 0 || len != t.size()) return std::nullopt;
  const double v = std::strtod(t.c_str(), nullptr);
  if (!fitsSingle(v)) return std::nullopt;
  return v;
}

bool parseNumberReply(const std::string& text, float& value) {
  const std::optional<double> v = strictNumber(text);
  if (!v) return false;
  value = static_cast<float>(*v);
  return true;
}

std::optional<double> leadingNumber(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos == text.size()) return 0.0;
  const std::size_t len = numberTextLength(text, pos);
  if (len == 0) return std::nullopt;
  const double v = valueOfPrefix(text, pos, len);
  if (!fitsSingle(v)) return std::nullopt;
  return v;
}

double minutesWithDegrees(double degrees, double minutes) {
  // signbit tells a typed -0 from +0, which == cannot. Degrees 71 with minutes -20 give 20, -71
  // with -20 stay -20, and +0 with -30 stay -30.
  if (minutes == 0 || (degrees == 0 && !std::signbit(degrees))) return minutes;
  return std::signbit(degrees) == std::signbit(minutes) ? minutes : -minutes;
}

float minutesWithDegrees(float degrees, float minutes) {
  return static_cast<float>(
      minutesWithDegrees(static_cast<double>(degrees), static_cast<double>(minutes)));
}

std::string rangeText(const NumberQuestion& q) {
  std::string text = "FROM " + trimmedNumber(q.low) + (q.highIncluded ? " TO " : " TO UNDER ") +
                     trimmedNumber(q.high);
  if (!q.unit.empty()) text += " " + q.unit;
  if (q.eitherSign) text += ", EITHER SIGN";
  return text;
}

bool inRange(const NumberQuestion& q, double value) {
  // Only the comparison uses the size; askNumber still returns the signed value.
  if (q.eitherSign) value = std::fabs(value);
  return value >= q.low && (q.highIncluded ? value <= q.high : value < q.high);
}

double askNumber(Console& c, const NumberQuestion& q) {
  const std::string takes = q.takes.empty() ? "ANSWER WITH A NUMBER " + rangeText(q) : q.takes;
  for (;;) {
    const std::string reply = askText(c, q.prompt, takes);
    // The default is returned before the range test, so it is not checked against low and high.
    if (reply.empty() && q.emptyDefault) {
      printLine(c, "NONE GIVEN; " + trimmedNumber(*q.emptyDefault) +
                       (q.unit.empty() ? "" : " " + q.unit) + " TAKEN");
      return *q.emptyDefault;
    }
    const std::optional<double> value =
        q.reading == NumberReading::Strict ? strictNumber(reply) : leadingNumber(reply);
    if (!value) {
      printLine(c, "Redo from start");
      continue;
    }
    // An empty reply without a default arrives here as 0 and is refused like any other value when
    // low is 1.
    if (inRange(q, *value)) return *value;
    printLine(c, q.outsideMessage.empty() ? "ENTER A NUMBER " + rangeText(q) : q.outsideMessage);
  }
}

int askWholeNumber(Console& c, const NumberQuestion& q) {
  NumberQuestion whole = q;
  if (whole.takes.empty()) whole.takes = "ANSWER WITH A WHOLE NUMBER " + rangeText(q);
  for (;;) {
    const double value = askNumber(c, whole);
    // 12.5 differs from its floor 12 and is asked again. The cast is unchecked, so the question's
    // range must lie within int.
    if (value == std::floor(value)) return static_cast<int>(value);
    printLine(c, q.outsideMessage.empty() ? "ENTER A WHOLE NUMBER " + rangeText(q)
                                          : q.outsideMessage);
  }
}

std::optional<int> numberOfName(const std::string& reply, const std::vector<NamedNumber>& table) {
  const std::string typed = upper(trimSpaces(reply));
  if (typed.empty()) return std::nullopt;
  std::optional<int> found;
  int matches = 0;
  for (const NamedNumber& entry : table) {
    if (entry.name == typed) return entry.number;
    if (entry.name.compare(0, typed.size(), typed) == 0) {
      // Entries sharing one number count as a single match, so two spellings of a star do not make
      // a prefix ambiguous. The loop runs on after a match because a later entry may be the whole
      // name.
      if (!found || *found != entry.number) ++matches;
      found = entry.number;
    }
  }
  if (matches == 1) return found;
  return std::nullopt;
}

const std::vector<NamedNumber>& navigationalStarNames() {
  // Built at the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<NamedNumber> table = [] {
    std::vector<NamedNumber> names;
    for (int n = 1; n <= kNavigationalStarCount; ++n)
      names.push_back({std::string(kStarCatalogue[n - 1].name), n});
    names.push_back({"GOENAH", 32});
    return names;
  }();
  return table;
}

double starNumberValue(const std::string& reply) {
  // A prefix shared by several names falls through to textValue and, with no number in front,
  // becomes 0.
  if (const std::optional<int> n = numberOfName(reply, navigationalStarNames())) return *n;
  return textValue(reply);
}

}  // namespace nav
