/*
 * Turns up to three stored lines of position into a fix by crossing them in pairs and averaging
 * the crossings. designateLine files each line in one of the slots of FixState and tells the
 * caller when to go on to pairFixDialogue, which lets the navigator choose pairs, stores each
 * crossing in the state and prints the position. Results stay in the state between choices, so
 * what is cleared before each computation decides what the average includes. The wording and blank
 * lines of the two dialogues come from FixTexts records; the arithmetic is shared.
 */
#include "fix.h"

#include <cmath>
#include <initializer_list>

#include "console.h"
#include "numbers.h"

namespace nav {

namespace {

const char* const kDesignate =
    "IS THIS THE FIRST (F),SECOND (S),OR THIRD (T),INTERCEPT FOR THIS FIX,F/S/T";
const char* const kNextBody = "ENTER DATA FOR NEXT BODY ";
const char* const kMenuHeader = "[  CHOOSE PAIR NUMBERS FOR COMPUTED FIXES  ]";
const char* const kMenuLines[] = {
    "FOR BODIES #1 & #2  CHOOSE 12",
    "FOR BODIES #1 & #3  CHOOSE 13",
    "FOR BODIES #2 & #3  CHOOSE 23",
    "FOR 3 BODY AVERAGE  CHOOSE 33",
};
const char* const kMakeChoice = "MAKE YOUR CHOICE";
const char* const kComputedPosition = "COMPUTED POSITION:";
const char* const kSeriesLine1 = "YOU HAVE COMPLETED THIS SERIES OF COMPUTED FIXES. DO YOU WISH";
const char* const kYourChoice = "YOUR CHOICE";
const char* const kNoFix = "NO FIX CAN BE COMPUTED FROM THESE LINES";

// Below this |sin(Zi - Zj)| two lines are parallel within the rounding of
// single precision (sin of 180 deg computed in single is about -8.7e-8).
constexpr float kParallelLimit = 1e-6f;

struct Pair {
  const char* name;  // "12", "13", "23"
  int first, second;  // slot indices
};
// Indexed by kPair12, kPair13 and kPair23, as the pairs of FixState are, so the order must match
// those constants.
const Pair kPairs[3] = {{"12", 0, 1}, {"13", 0, 2}, {"23", 1, 2}};

FixTexts makeTalvorinTexts() {
  FixTexts t;
  t.designateReminder = "USE F FOR FIRST BODY, S FOR SECOND OR T FOR THIRD; F/S/T";
  t.blanksAfterNextBody = 0;
  t.blanksBeforeHeading = 0;
  t.heading = "YOU HAVE STORED INTERCEPTS FOR PAIRS AND ARE READY COMPUTE FIXES";
  t.advice = {"IF ONLY ONE PAIR HAS BEEN ENTERED, BE SURE THAT YOU SELECT PAIR",
              "NUMBERS AS YOU DESIGNATED THE BODY NUMBERS.", "", ""};
  t.bodiesLabel = "BODIES ARE";
  t.otherPairs = "DO YOU WISH TO COMPUTE THE OTHER PAIRS (P) OR QUIT(Q) ;P/Q";
  t.otherPairsReminder = "USE P FOR OTHER PAIRS OR Q FOR QUIT;  P/Q";
  t.blanksAfterQuit = 2;
  t.seriesLine2 = "TO START (S) ANOTHER SERIES OR QUIT (Q) FOR NOW ,(S/Q)?";
  t.seriesReminder = "USE S TO START ANOTHER SERIES OR Q TO QUIT; S/Q";
  return t;
}

FixTexts makeQuendraTexts() {
  FixTexts t;
  t.designateReminder = "USE F FOR FIRST, S FOR SECOND OR T FOR THIRD; F/S/T";
  t.blanksAfterNextBody = 1;
  t.blanksBeforeHeading = 2;
  t.heading = "YOU HAVE STORED INTERCEPTS FOR PAIRS AND ARE READY TO COMPUTE FIXES";
  t.advice = {"IF THIS IS A SINGLE PAIR FIX, BE SURE THAT YOU SELECT THE PAIR OF",
              "STARS THAT YOU DESIGNATED BY FIRST AND THIRD OR SECOND OR THIRD."};
  t.bodiesLabel = "BODIES ARE:";
  t.otherPairs = "DO YOU WISH TO COMPUTE THE OTHER PAIRS (P),OR QUIT (Q);P/Q";
  t.otherPairsReminder = "PLEASE USE P FOR MORE PAIRS OR Q FOR QUIT; P/Q";
  t.blanksAfterQuit = 0;
  t.seriesLine2 = "TO START (S),ANOTHER SERIES OR QUIT (Q),FOR NOW ,(S/Q)?";
  t.seriesReminder = " PLEASE USE S FOR NEW SERIES OR Q FOR QUIT S/Q";
  return t;
}

// Computes one pair into the state; returns the report line when the pair
// gives no crossing, or an empty text.
std::string computePair(FixState& state, int index) {
  const Pair& pair = kPairs[index];
  const LineOfPosition& a = state.slots[static_cast<std::size_t>(pair.first)];
  const LineOfPosition& b = state.slots[static_cast<std::size_t>(pair.second)];
  PairCrossing crossing = crossLines(a, b);
  // Stored whatever the status, so a pair that gives no crossing loses its earlier result instead
  // of leaving it in the average.
  state.pairs[static_cast<std::size_t>(index)] = crossing.result;
  const std::string head = std::string("PAIR ") + pair.name;
  switch (crossing.status) {
    case PairStatus::Crossed:
      return "";
    case PairStatus::Parallel:
      return head + " LINES ARE PARALLEL; NO FIX FROM THEM";
    case PairStatus::EmptySlot: {
      // When both slots are empty the first is named: pair 23 then reports BODY #2.
      int empty = isEmptySlot(a) ? pair.first : pair.second;
      return head + " HAS NO LINE STORED FOR BODY #" + std::to_string(empty + 1) +
             "; NO FIX FROM IT";
    }
    case PairStatus::OutOfRange:
      return head + " LINES CROSS BEYOND ANY RANGE; NO FIX FROM THEM";
  }
  return "";
}

// "LATITUDE=" or "LONGITUDE=", whole degrees toward zero and the rounded
// remaining minutes (which may show 60).
void printPositionLine(Console& c, const std::string& label, float valueDeg) {
  // Truncation gives the minutes the sign of the degrees: -33.25 prints as -33 and -15.
  const float degrees = static_cast<float>(truncate(valueDeg));
  const float minutes = (valueDeg - degrees) * 60.0f;
  printText(c, label);
  printAt(c, 12);
  printNumber(c, degrees);
  printAt(c, 16);
  printText(c, "DEG");
  printAt(c, 25);
  printNumber(c, static_cast<float>(roundHalfEven(minutes)));
  printAt(c, 30);
  printText(c, "MIN");
  c.endLine();
}

void printBodiesLine(Console& c, const FixState& state, const FixTexts& t,
                     std::initializer_list<int> slots) {
  printText(c, t.bodiesLabel);
  int column = 16;
  for (int slot : slots) {
    printAt(c, column);
    printText(c, state.slots[static_cast<std::size_t>(slot)].bodyName);
    column += 16;
  }
  c.endLine();
}

void printMenu(Console& c) {
  printBlank(c);
  printAt(c, 15);
  printLine(c, kMenuHeader);
  printBlank(c);
  for (const char* line : kMenuLines) {
    printAt(c, 25);
    printLine(c, line);
  }
  printBlank(c);
}

}  // namespace

// All three fields must be blank or zero. A named line with zero intercept and azimuth 0 still
// counts as stored, while the same line without a name counts as empty.
bool isEmptySlot(const LineOfPosition& line) {
  return line.bodyName.empty() && line.intercept == 0.0f && line.zn == 0.0f;
}

// Each line satisfies intercept = lat * cos(zn) + lon * sin(zn), with lat and lon as offsets from
// the assumed position; the two equations are solved by determinants. With i at azimuth 90,
// intercept 0.5, and j at azimuth 0, intercept 0.2, d is 1 and the result is lat 0.2, lon 0.5.
PairCrossing crossLines(const LineOfPosition& i, const LineOfPosition& j) {
  PairCrossing out;
  if (isEmptySlot(i) || isEmptySlot(j)) {
    out.status = PairStatus::EmptySlot;
    return out;
  }
  const float d = std::sin((i.zn - j.zn) / kDegPerRad);
  // Written as a negation so that a NaN, as from an infinite azimuth, also ends as Parallel and
  // never reaches the division.
  if (!(std::fabs(d) >= kParallelLimit)) {
    out.status = PairStatus::Parallel;
    return out;
  }
  const float zi = i.zn / kDegPerRad;  // [rad]
  const float zj = j.zn / kDegPerRad;  // [rad]
  const float lat = (j.intercept * std::sin(zi) - i.intercept * std::sin(zj)) / d;
  const float lon = (i.intercept * std::cos(zj) - j.intercept * std::cos(zi)) / d;
  // A huge intercept or a small d can overflow single precision; such a crossing is dropped before
  // it can enter the average.
  if (!std::isfinite(lat) || !std::isfinite(lon)) {
    out.status = PairStatus::OutOfRange;
    return out;
  }
  // The count of 1 gives each crossing equal weight when fixPosition sums the counts and divides
  // by them.
  out.result = PairResult{lat, lon, 1.0f};
  return out;
}

// Adds the mean offset of the pairs held in the state to the assumed position: latitude offsets
// 0.1, 0.2 and 0.3 with count 3 move it by 0.2. Returns false, leaving latDeg and lonDeg
// untouched, when no pair has a crossing or the sum is not finite.
bool fixPosition(const FixState& state, float assumedLatDeg, float assumedLonDeg,
                 float& latDeg, float& lonDeg) {
  const auto& p = state.pairs;
  const float count = p[0].count + p[1].count + p[2].count;
  if (!(count > 0.0f)) return false;
  const float lat = assumedLatDeg + (p[0].latOffset + p[1].latOffset + p[2].latOffset) / count;
  const float lon = assumedLonDeg + (p[0].lonOffset + p[1].lonOffset + p[2].lonOffset) / count;
  if (!std::isfinite(lat) || !std::isfinite(lon)) return false;
  latDeg = lat;
  lonDeg = lon;
  return true;
}

// Built at the first call and kept until the program ends, so callers may hold the reference.
const FixTexts& talvorinFixTexts() {
  static const FixTexts texts = makeTalvorinTexts();
  return texts;
}

const FixTexts& quendraFixTexts() {
  static const FixTexts texts = makeQuendraTexts();
  return texts;
}

// Returns true once the third line is stored, which ends the entry even if the first or second
// slot was never filled; F and S return false after announcing the next body. Designating the same
// slot twice overwrites the earlier line.
bool designateLine(Console& c, FixState& state, const LineOfPosition& line,
                   const FixTexts& t) {
  const std::string reply =
      askChoice(c, kDesignate, {"F", "f", "S", "s", "T", "t"}, t.designateReminder);
  if (reply == "T" || reply == "t") {
    state.slots[2] = line;
    return true;
  }
  state.slots[(reply == "F" || reply == "f") ? 0 : 1] = line;
  printBlank(c, 2);
  printLine(c, kNextBody);
  printBlank(c, t.blanksAfterNextBody);
  return false;
}

// The slots are only read here, so the navigator can try one pair after another on the same lines;
// the pairs in the state are rewritten at each choice.
FixOutcome pairFixDialogue(Console& c, FixState& state, float assumedLatDeg,
                           float assumedLonDeg, const FixTexts& t) {
  printBlank(c, t.blanksBeforeHeading);
  printLine(c, t.heading);
  for (int k = 0; k < 3; ++k) {
    printText(c, "BODY #" + std::to_string(k + 1) + " IS");
    printAt(c, 14);
    printText(c, state.slots[static_cast<std::size_t>(k)].bodyName);
    c.endLine();
  }
  for (const std::string& line : t.advice) printLine(c, line);

  for (;;) {
    printMenu(c);
    const std::string choice = askText(c, kMakeChoice);

    // Pairs cleared and computed by the choice; any other reply computes pair
    // 12 and keeps whatever pairs 13 and 23 still hold.
    std::vector<int> computed;
    if (choice == "12" || choice == "13" || choice == "23") {
      const int keep = choice == "12" ? kPair12 : choice == "13" ? kPair13 : kPair23;
      // Without this clearing, choosing 13 after 12 would print the average of both crossings
      // instead of that of pair 13 alone.
      for (int k = 0; k < 3; ++k)
        if (k != keep) state.pairs[static_cast<std::size_t>(k)] = PairResult{};
      computed = {keep};
    } else if (choice == "33") {
      state.pairs = {};
      computed = {kPair12, kPair13, kPair23};
    } else {
      // After 13, an unlisted reply such as an empty one therefore prints the average of pairs 12
      // and 13.
      computed = {kPair12};
    }
    // Reports are collected first because computePair runs before the blank lines that precede
    // them on the screen.
    std::vector<std::string> reports;
    for (int k : computed) {
      std::string report = computePair(state, k);
      if (!report.empty()) reports.push_back(report);
    }

    printBlank(c, 2);
    for (const std::string& report : reports) printLine(c, report);
    float lat = 0, lon = 0;
    // A failed pair does not rule out a fix: after 33 with only bodies 1 and 2 stored, two reports
    // are printed and the position comes from pair 12.
    if (fixPosition(state, assumedLatDeg, assumedLonDeg, lat, lon)) {
      printLine(c, kComputedPosition);
      printPositionLine(c, "LATITUDE=", lat);
      printPositionLine(c, "LONGITUDE=", lon);
    } else {
      printLine(c, kNoFix);
    }
    // An unlisted reply matches none of these, so its position is printed without the bodies.
    if (choice == "12") printBodiesLine(c, state, t, {0, 1});
    if (choice == "13") printBodiesLine(c, state, t, {0, 2});
    if (choice == "23") printBodiesLine(c, state, t, {1, 2});
    if (choice == "33") printBodiesLine(c, state, t, {0, 1, 2});
    printBlank(c);

    // The average has used all the pairs, so the question about other pairs is skipped.
    if (choice == "33") {
      printBlank(c, 2);
      break;
    }
    const std::string more = askChoice(c, t.otherPairs, {"P", "p", "Q", "q"}, t.otherPairsReminder);
    if (more == "Q" || more == "q") {
      printBlank(c, t.blanksAfterQuit);
      break;
    }
  }

  // Uses askText in its own loop so that a bad reply brings back both series lines after the
  // reminder, not just the short prompt.
  for (;;) {
    printLine(c, kSeriesLine1);
    printLine(c, t.seriesLine2);
    printBlank(c);
    const std::string reply = askText(c, kYourChoice);
    if (reply == "S" || reply == "s") return FixOutcome::AnotherSeries;
    if (reply == "Q" || reply == "q") return FixOutcome::Quit;
    printLine(c, t.seriesReminder);
  }
}

}  // namespace nav
