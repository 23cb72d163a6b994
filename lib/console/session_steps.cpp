/*
 * Carries a session from typed sight data to crossed position lines. The observed altitude is read
 * first, the caller reduces the sight, and interceptStep then prints the result and either leaves
 * early on the navigator's reply or hands the line to the pair fixes. PairSeries and SightMemory
 * belong to the caller and carry state between calls, so a series must keep passing the same
 * objects.
 */
#include "session_steps.h"

#include "console.h"
#include "time_quantities.h"

namespace nav {

namespace {

enum class PairsAnswer { Pairs, Intercepts, Quit };

PairsAnswer askPairsQuestion(Console& c, const PairsQuestionTexts& texts) {
  printLines(c, texts.lead);
  printBlank(c, 2);
  const std::string reply =
      askChoice(c, texts.prompt, {"P", "p", "I", "i", "Q", "q"}, texts.reminder);
  if (reply == "I" || reply == "i") return PairsAnswer::Intercepts;
  if (reply == "Q" || reply == "q") return PairsAnswer::Quit;
  printBlank(c, 2);
  printLines(c, texts.chosen);
  printBlank(c);
  return PairsAnswer::Pairs;
}

}  // namespace

void readNavigationalData(Console& c, Observation& obs, const ObservationTexts& texts) {
  printLine(c, std::string(15, ' ') + "[  ENTER YOUR NAVIGATIONAL DATA  ]");
  printBlank(c);
  readObservation(c, obs, texts);
}

float readObservedAltitude(Console& c, SightMemory& memory, const SightDataTexts& texts,
                           BodyKind kind, const BodyPosition& body) {
  readSightData(c, memory, texts);
  return observedAltitude(memory.data, kind, body);
}

AfterIntercept interceptStep(Console& c, PairSeries& series, const ReducedSight& sight,
                             const Observation& assumed, const SessionTexts& texts,
                             AzimuthShown shown, const FixShown& fixShown,
                             const std::function<void(Console&)>& afterIntercept) {
  const float intercept = printIntercept(c, sight.name, sight.hoDeg, sight.horizon, shown);
  // The default is an empty std::function, and calling that would throw.
  if (afterIntercept) afterIntercept(c);
  printBlank(c, 2);
  printLine(c, "STRIKE ANY KEY TO CONTINUE");
  waitForKey(c);
  printBlank(c, 2);
  if (!series.pairMode) {
    const PairsAnswer answer = askPairsQuestion(c, texts.pairs);
    if (answer == PairsAnswer::Intercepts) return AfterIntercept::NextSight;
    if (answer == PairsAnswer::Quit) return AfterIntercept::Quit;
    // Set once, so later sights of the series skip the question; the present sight falls through
    // and is the first line offered for designation.
    series.pairMode = true;
  }
  const LineOfPosition line{intercept, sight.horizon.znDeg, sight.name};
  // The line also keeps its sight's instant and assumed position, so lines of
  // sights taken apart can be advanced to one instant and each crossed from
  // its own assumed position.
  const TimeQuantities time = computeTimeQuantities(assumed);
  // Hours become a fraction of a day, 18 h adding 0.75, and the intercept goes from degrees to
  // nautical miles, 0.25 becoming 15.
  const PositionLine placed{time.jd + static_cast<double>(time.utHours) / 24.0,
                            assumed.latitudeDeg, assumed.longitudeDeg, sight.horizon.znDeg,
                            static_cast<double>(intercept) * 60.0};
  if (!designateLine(c, series.fix, line, placed, texts.fix)) return AfterIntercept::NextSight;
  const FixOutcome outcome =
      pairFixDialogue(c, series.fix, assumed.latitudeDeg, assumed.longitudeDeg, texts.fix, fixShown);
  return outcome == FixOutcome::AnotherSeries ? AfterIntercept::AnotherSeries
                                              : AfterIntercept::Quit;
}

bool askYesNoBelow(Console& c, const std::vector<std::string>& lead, const std::string& prompt,
                   const std::string& reminder) {
  // Only a yes or a no leaves the loop; another reply brings the reminder and a new ask.
  for (;;) {
    printLines(c, lead);
    const std::string reply = askText(c, prompt, answersTaken({"Y", "y", "N", "n"}));
    if (isYes(reply)) return true;
    if (isNo(reply)) return false;
    printLine(c, reminder);
  }
}

}  // namespace nav
