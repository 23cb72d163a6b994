// How a typed reply becomes a value: the one number grammar of every
// question (the strict reading, the leading reading the sextant values keep),
// the range a number question takes and its refusal, the rule that carries the
// sign of the degrees to their minutes, and names looked up in a table.
// Questions declare what they take and get a typed value back.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nav {

class Console;

// --- The number grammar --------------------------------------------------

// Length of the number at text[pos..]: an optional sign, digits with an
// optional point (at least one digit), an optional exponent; 0 when no
// number begins there.
std::size_t numberTextLength(const std::string& text, std::size_t pos);

// Leading reading: leading spaces skipped, the number in front read as far as
// it forms one, the rest ignored ("12ABC" is 12). No number in front, or one
// beyond the single-precision range, gives 0.
double textValue(const std::string& text);

// Strict reading: the whole text (spaces around allowed) is one number that a
// single-precision value holds; an empty text is 0. Nothing for anything
// else (letters, a comma, a value out of range).
std::optional<double> strictNumber(const std::string& text);
// The same, into a single-precision value; false for a reply it refuses.
bool parseNumberReply(const std::string& text, float& value);

// Leading reading that refuses what holds no number: an empty text is 0, a
// number in front that a single-precision value holds is its value ("12ABC"
// is 12); nothing for "N", "-", ".E5" or "1E39".
std::optional<double> leadingNumber(const std::string& text);

// --- Degrees and minutes -------------------------------------------------

// The minutes as taken with their degrees: the sign of the degrees, a typed
// "-0" included, carries to the minutes (-71 and 20 is -71 20', -0 and 30 is
// -0 30'); minutes after degrees of +0 keep their own sign.
double minutesWithDegrees(double degrees, double minutes);
float minutesWithDegrees(float degrees, float minutes);

// --- Number questions ----------------------------------------------------

// How a number question reads its reply.
enum class NumberReading {
  Strict,   // the whole reply is the number; "12ABC" is "Redo from start"
  Leading,  // the number in front ("12ABC" is 12); no number in front is "Redo from start"
};

// A number question: its prompt (printed as it stands), the range it takes
// and what an empty reply means.
struct NumberQuestion {
  std::string prompt;
  std::string unit;  // "MINUTES", "DEG F", ... in the range text; "" for none
  double low = -3.4e38;
  double high = 3.4e38;
  bool highIncluded = true;  // false: the values are under high ("0 TO UNDER 60")
  bool eitherSign = false;   // the range is of the size, the value may be negative
  // Printed after a value outside the range; empty: "ENTER A NUMBER " and the
  // range text.
  std::string outsideMessage;
  // An empty reply takes this value, said on a line of its own ("NONE GIVEN;
  // 50 DEG F TAKEN"); without it an empty reply is 0.
  std::optional<double> emptyDefault;
  NumberReading reading = NumberReading::Strict;
  // What "?" says; empty: the range text.
  std::string takes;
};

// "FROM 0 TO UNDER 60 MINUTES", "FROM -5 TO 90 DEG".
std::string rangeText(const NumberQuestion& question);
// Whether the value is within the question's range.
bool inRange(const NumberQuestion& question, double value);

// Asks until the reply is a number within the range: a reply the reading
// refuses gets "Redo from start", a value outside the outside message; both
// ask again.
double askNumber(Console& console, const NumberQuestion& question);

// A whole number question: the number must also have no fraction.
int askWholeNumber(Console& console, const NumberQuestion& question);

// --- Names from a table --------------------------------------------------

struct NamedNumber {
  std::string name;  // as printed in the lists, upper case
  int number;
};

// The number of the name a reply gives: the whole name or a prefix that only
// one name of the table begins with, in any case, spaces around ignored. A
// whole name wins over a longer name it begins ("DENEB" is not "DENEBOLA").
// Nothing for no match, an empty reply or a prefix that several names share.
std::optional<int> numberOfName(const std::string& reply, const std::vector<NamedNumber>& table);

// The 58 navigational stars by their names in the catalogue, with the star
// lists' spelling GOENAH of star 32 besides.
const std::vector<NamedNumber>& navigationalStarNames();

// The value a star-number question takes from a reply: the star's name (as
// numberOfName finds it in navigationalStarNames) gives its number; any
// other reply is read by textValue, so "12ABC" is 12 and no number is 0.
double starNumberValue(const std::string& reply);

}  // namespace nav
