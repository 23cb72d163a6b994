#include "fix_dialogue.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "console.h"
#include "numbers.h"
#include "reply_grammar.h"
#include "text_format.h"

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
const char* const kChoiceReminder = "USE 12, 13, 23 OR 33 FOR SELECTION";
const char* const kComputedPosition = "COMPUTED POSITION:";
const char* const kSeriesLine1 = "YOU HAVE COMPLETED THIS SERIES OF COMPUTED FIXES. DO YOU WISH";
const char* const kYourChoice = "YOUR CHOICE";
const char* const kNoFix = "NO FIX CAN BE COMPUTED FROM THESE LINES";
const char* const kCourse = "BOAT'S COURSE SINCE THE FIRST SIGHT, DEG TRUE (RETURN IF STOPPED)";
const char* const kCourseReminder = "ANSWER WITH A COURSE FROM 0 TO 360, OR RETURN IF STOPPED";
const char* const kSpeed = "BOAT'S SPEED, KNOTS";
const char* const kSpeedReminder = "ANSWER WITH A SPEED FROM 0 TO 60 KNOTS";
constexpr float kHighestSpeedKn = 60.0f;

struct Pair {
  const char* name;  // "12", "13", "23"
  int first, second;  // slot indices
};
const Pair kPairs[3] = {{"12", 0, 1}, {"13", 0, 2}, {"23", 1, 2}};

// Computes one pair into the state; returns the report line when the pair
// gives no crossing, or an empty text.
// Lines taken at one place and time are crossed as they stand; others each
// from their own assumed position, advanced along the run.
std::string computePair(FixState& state, int index, bool ownPlaces, float assumedLatDeg,
                        float assumedLonDeg) {
  const Pair& pair = kPairs[index];
  const LineOfPosition& a = state.slots[static_cast<std::size_t>(pair.first)];
  const LineOfPosition& b = state.slots[static_cast<std::size_t>(pair.second)];
  PairCrossing crossing =
      ownPlaces ? crossPlacedLines(state, pair.first, pair.second, assumedLatDeg, assumedLonDeg)
                : crossLines(a, b);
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

// "-69 DEG 49.0 MIN": the sign, whole degrees and the minutes to a tenth (a
// tenth that rounds up to 60 carried into the degrees).
std::string degreesAndTenths(float valueDeg) {
  const double v = std::fabs(static_cast<double>(valueDeg));
  double degrees = std::trunc(v);
  double tenths = std::round((v - degrees) * 600.0);
  if (tenths >= 600.0) {
    degrees += 1.0;
    tenths = 0.0;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%s%.0f DEG %.1f MIN", valueDeg < 0 ? "-" : "", degrees,
                tenths / 10.0);
  return text;
}

// How good the three-body fix is: the cocked hat to a tenth of a mile, the
// least-squares position, a warning for lines crossing at poor angles.
void printQuality(Console& c, const FixQuality& q) {
  if (q.cockedHat) {
    char miles[32];
    std::snprintf(miles, sizeof miles, "%.1f", static_cast<double>(q.cockedHatNm));
    printLine(c, std::string("COCKED HAT: THE CROSSINGS LIE UP TO ") + miles + " MILES APART");
  }
  if (q.leastSquares) {
    printLine(c, "LEAST-SQUARES POSITION: LAT " + degreesAndTenths(q.latDeg) + ", LON " +
                     degreesAndTenths(q.lonDeg));
  }
  if (q.poorAngles) printLine(c, "TWO OF THE LINES CROSS WITHIN 30 DEG OF PARALLEL: A WEAK FIX");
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

// The boat's course (an empty reply: the boat did not move) and speed.
void askRun(Console& c, FixState& state) {
  for (;;) {
    const std::string reply = askText(c, kCourse, rangeTaken(0.0f, 360.0f));
    if (reply.empty()) {
      setRun(state, false, 0.0, 0.0);
      return;
    }
    float course = 0;
    if (parseNumberReply(reply, course) && course >= 0.0f && course <= 360.0f) {
      const float speed = askInRange(c, kSpeed, 0.0f, kHighestSpeedKn, kSpeedReminder);
      setRun(state, true, course, speed);
      return;
    }
    printLine(c, kCourseReminder);
  }
}

// "RUNNING FIX FOR GMT hh:mm", the fix's instant to the nearest minute.
std::string runningFixLine(double julianDay) {
  const double dayFraction = julianDay + 0.5 - std::floor(julianDay + 0.5);
  const long minutes = std::lround(dayFraction * 1440.0) % 1440;
  char text[8];
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
  return std::string("RUNNING FIX FOR GMT ") + text;
}

// The designation question: the slot of the line just reduced (0 first, 1
// second, 2 third); before the first and second the next body is asked for.
std::size_t designatedSlot(Console& c, const FixTexts& t) {
  const std::string reply =
      askChoice(c, kDesignate, {"F", "f", "S", "s", "T", "t"}, t.designateReminder);
  if (reply == "T" || reply == "t") return 2;
  printBlank(c, 2);
  printLine(c, kNextBody);
  printBlank(c, t.blanksAfterNextBody);
  return (reply == "F" || reply == "f") ? 0 : 1;
}

}  // namespace

bool designateLine(Console& c, FixState& state, const LineOfPosition& line,
                   const PositionLine& placed, const FixTexts& t) {
  const std::size_t slot = designatedSlot(c, t);
  state.slots[slot] = line;
  state.placed[slot] = placed;
  state.placedKnown[slot] = true;
  return slot == 2;
}

bool designateLine(Console& c, FixState& state, const LineOfPosition& line,
                   const FixTexts& t) {
  // A line without its instant and assumed position: crossed as it stands.
  const std::size_t slot = designatedSlot(c, t);
  state.slots[slot] = line;
  state.placedKnown[slot] = false;
  return slot == 2;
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
  if (linesTakenApart(state)) {
    askRun(c, state);
  } else {
    setRun(state, false, 0.0, 0.0);
  }
  const bool ownPlaces = crossFromOwnPlaces(state, assumedLatDeg, assumedLonDeg);

  for (;;) {
    printMenu(c);
    // Only a pair's number or the average is taken; anything else is asked
    // again below the reminder.
    const std::string choice =
        askChoice(c, kMakeChoice, {"12", "13", "23", "33"}, kChoiceReminder);

    // Pairs cleared and computed by the choice.
    std::vector<int> computed;
    if (choice == "12" || choice == "13" || choice == "23") {
      const int keep = choice == "12" ? kPair12 : choice == "13" ? kPair13 : kPair23;
      for (int k = 0; k < 3; ++k)
        if (k != keep) state.pairs[static_cast<std::size_t>(k)] = PairResult{};
      computed = {keep};
    } else {
      state.pairs = {};
      computed = {kPair12, kPair13, kPair23};
    }
    std::vector<std::string> reports;
    for (int k : computed) {
      std::string report = computePair(state, k, ownPlaces, assumedLatDeg, assumedLonDeg);
      if (!report.empty()) reports.push_back(report);
    }

    printBlank(c, 2);
    for (const std::string& report : reports) printLine(c, report);
    float lat = 0, lon = 0;
    if (fixPosition(state, assumedLatDeg, assumedLonDeg, lat, lon)) {
      if (state.running) printLine(c, runningFixLine(state.fixJulianDay));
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
    if (choice == "33") {
      printBodiesLine(c, state, t, {0, 1, 2});
      printQuality(c, fixQuality(state, ownPlaces, assumedLatDeg, assumedLonDeg));
    }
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
