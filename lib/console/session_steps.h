// The screens the sight-reduction sessions share: the navigational data, the
// sight data and its observed altitude, the intercept of a reduced sight with
// what follows it in a series (the key wait, the pairs question, the
// designation of the line and the pair fixes), and the yes/no questions asked
// below lead lines. Each program passes its own texts.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "fix.h"
#include "fix_dialogue.h"
#include "horizon.h"
#include "observation_dialogue.h"
#include "result_lines.h"
#include "sight.h"
#include "sight_dialogue.h"

namespace nav {

class Console;

// The pairs / more intercepts / quit question and what follows a P.
struct PairsQuestionTexts {
  std::vector<std::string> lead;  // before the question, then two blank lines
  std::string prompt;
  std::string reminder;             // after a reply other than P, I or Q
  std::vector<std::string> chosen;  // after P, between two blank lines and one
};

// One program's texts for the questions its session shares with the others.
struct SessionTexts {
  ObservationTexts observation;
  SightTimeTexts sightTime;
  SightDataTexts sight;
  PairsQuestionTexts pairs;
  FixTexts fix;
};

// The pair fixes of a series: whether pairs were chosen, and the slots with
// the pair results.
struct PairSeries {
  bool pairMode = false;
  FixState fix;
};

// A sight reduced against its body.
struct ReducedSight {
  std::string name;  // as on the result lines
  float hoDeg = 0;      // [deg] observed altitude
  HorizonCoordinates horizon;
};

// The heading of the navigational data, a blank line, then the date and the
// assumed position.
void readNavigationalData(Console& console, Observation& obs, const ObservationTexts& texts);

// Asks the sight data of one sight and returns its observed altitude Ho [deg]
// for a body of that kind at that place.
float readObservedAltitude(Console& console, SightMemory& memory, const SightDataTexts& texts,
                           BodyKind kind, const BodyPosition& body);

// What a session does after the intercept step.
enum class AfterIntercept { NextSight, AnotherSeries, Quit };

// The intercept and body lines, the key wait between two pairs of blank
// lines, then (outside pair mode) the pairs / more intercepts / quit question:
// I asks for the next sight, Q quits, P turns pair mode on. In pair mode the
// line is designated; after the third, the pair-fix dialogue from the assumed
// position of the observation ends with another series or the quit.
// Each position the pair-fix dialogue shows is told to fixShown; lines a
// program adds below the intercept (a noon sight's latitude) come from
// afterIntercept, before the key wait.
AfterIntercept interceptStep(Console& console, PairSeries& series, const ReducedSight& sight,
                             const Observation& assumed, const SessionTexts& texts,
                             AzimuthShown shown = AzimuthShown::Rounded,
                             const FixShown& fixShown = {},
                             const std::function<void(Console&)>& afterIntercept = {});

// A yes/no question below its lead lines ("" is a blank line); the lead is
// printed again before each ask. Accepts exactly Y, y, N and n; true for yes.
bool askYesNoBelow(Console& console, const std::vector<std::string>& lead,
                   const std::string& prompt, const std::string& reminder);

}  // namespace nav
