#include "fix_dialogue.h"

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

struct Pair {
  const char* name;  // "12", "13", "23"
  int first, second;  // slot indices
};
const Pair kPairs[3] = {{"12", 0, 1}, {"13", 0, 2}, {"23", 1, 2}};

// Computes one pair into the state; returns the report line when the pair
// gives no crossing, or an empty text.
std::string computePair(FixState& state, int index) {
  const Pair& pair = kPairs[index];
  const LineOfPosition& a = state.slots[static_cast<std::size_t>(pair.first)];
  const LineOfPosition& b = state.slots[static_cast<std::size_t>(pair.second)];
  PairCrossing crossing = crossLines(a, b);
  state.pairs[static_cast<std::size_t>(index)] = crossing.result;
  const std::string head = std::string("PAIR ") + pair.name;
  switch (crossing.status) {
    case PairStatus::Crossed:
      return "";
    case PairStatus::Parallel:
      return head + " LINES ARE PARALLEL; NO FIX FROM THEM";
    case PairStatus::EmptySlot: {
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
// remaining minutes (a rounding up to 60 carried into the degrees).
void printPositionLine(Console& c, const std::string& label, float valueDeg) {
  const WholeAndMinutes p = wholeAndRoundedMinutes(valueDeg);
  printText(c, label);
  printAt(c, 12);
  printNumber(c, p.whole);
  printAt(c, 16);
  printText(c, "DEG");
  printAt(c, 25);
  printNumber(c, p.minutes);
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

FixOutcome pairFixDialogue(Console& c, FixState& state, float assumedLatDeg,
                           float assumedLonDeg, const FixTexts& t, const FixShown& shown) {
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
    const std::string choice = askText(c, kMakeChoice, answersTaken({"12", "13", "23"}));

    // Pairs cleared and computed by the choice; any other reply computes pair
    // 12 and keeps whatever pairs 13 and 23 still hold.
    std::vector<int> computed;
    if (choice == "12" || choice == "13" || choice == "23") {
      const int keep = choice == "12" ? kPair12 : choice == "13" ? kPair13 : kPair23;
      for (int k = 0; k < 3; ++k)
        if (k != keep) state.pairs[static_cast<std::size_t>(k)] = PairResult{};
      computed = {keep};
    } else if (choice == "33") {
      state.pairs = {};
      computed = {kPair12, kPair13, kPair23};
    } else {
      computed = {kPair12};
    }
    std::vector<std::string> reports;
    for (int k : computed) {
      std::string report = computePair(state, k);
      if (!report.empty()) reports.push_back(report);
    }

    printBlank(c, 2);
    for (const std::string& report : reports) printLine(c, report);
    float lat = 0, lon = 0;
    if (fixPosition(state, assumedLatDeg, assumedLonDeg, lat, lon)) {
      printLine(c, kComputedPosition);
      printPositionLine(c, "LATITUDE=", lat);
      printPositionLine(c, "LONGITUDE=", lon);
      if (shown) shown(state, assumedLatDeg, assumedLonDeg, lat, lon);
    } else {
      printLine(c, kNoFix);
    }
    if (choice == "12") printBodiesLine(c, state, t, {0, 1});
    if (choice == "13") printBodiesLine(c, state, t, {0, 2});
    if (choice == "23") printBodiesLine(c, state, t, {1, 2});
    if (choice == "33") printBodiesLine(c, state, t, {0, 1, 2});
    printBlank(c);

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

  for (;;) {
    printLine(c, kSeriesLine1);
    printLine(c, t.seriesLine2);
    printBlank(c);
    const std::string reply = askText(c, kYourChoice, answersTaken({"S", "s", "Q", "q"}));
    if (reply == "S" || reply == "s") return FixOutcome::AnotherSeries;
    if (reply == "Q" || reply == "q") return FixOutcome::Quit;
    printLine(c, t.seriesReminder);
  }
}

}  // namespace nav
