// The dialogues of a fix: the designation of each reduced line as the first,
// second or third of the fix, and the choice of pairs with the computed
// position. Each program passes its own texts.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "fix.h"

namespace nav {

class Console;

// Texts of the designation and the pair-fix dialogue that differ between the
// programs.
struct FixTexts {
  std::string designateReminder;
  int blanksAfterNextBody = 0;  // after "ENTER DATA FOR NEXT BODY "
  int blanksBeforeHeading = 0;
  std::string heading;
  std::vector<std::string> advice;  // "" is a blank line
  std::string bodiesLabel;
  std::string otherPairs;
  std::string otherPairsReminder;
  int blanksAfterQuit = 0;  // after Q to the other-pairs question
  std::string seriesLine2;
  std::string seriesReminder;
};

// Asks whether the line just reduced is the first, second or third of the fix
// and stores it in that slot. Returns true when it was the third (the pair-fix
// dialogue follows), false when the session asks for the next sight.
bool designateLine(Console& console, FixState& state, const LineOfPosition& line,
                   const FixTexts& texts);
// The same, the slot also keeping the line with its sight's GMT instant and
// its own assumed position.
bool designateLine(Console& console, FixState& state, const LineOfPosition& line,
                   const PositionLine& placed, const FixTexts& texts);

enum class FixOutcome { AnotherSeries, Quit };

// Told of each computed position as it is shown: the slots and pair results
// as they stand, the assumed position and the position [deg]. A program that
// draws the fix passes one; it writes nothing on the console.
using FixShown = std::function<void(const FixState& state, float assumedLatDeg,
                                    float assumedLonDeg, float latDeg, float lonDeg)>;

// The pair-fix dialogue from the assumed position of the last sight [deg,
// south and west negative]: the choice of pairs, the computed position, the
// other pairs, and the question of another series. When the lines were taken
// more than two minutes apart, the boat's course and speed are asked first
// and the earlier lines advanced along that run to the latest sight (a
// running fix); lines from different assumed positions are each crossed from
// their own.
FixOutcome pairFixDialogue(Console& console, FixState& state, float assumedLatDeg,
                           float assumedLonDeg, const FixTexts& texts,
                           const FixShown& shown = {});

}  // namespace nav
