/*
 * Runs the QUENDRA dialogue as a chain of steps: each screen function asks or computes its part
 * and returns the step that follows, and quendraSessionWith repeats runQuendraStep until it gets
 * End. What one screen leaves for a later one travels in the QuendraSession record. The search
 * reads the observation and the corrected altitude, and the intercept reads the body found, so
 * position, sight time, sight data, search and intercept have to run in that order. A new series
 * clears the record but keeps the star file and the options of the run.
 */
#include "quendra_session.h"

#include <functional>
#include <iostream>
#include <optional>
#include <utility>

#include "console.h"
#include "horizon.h"
#include "program.h"
#include "result_lines.h"
#include "session_steps.h"
#include "quendra_texts.h"
#include "sight_log.h"
#include "sight_working.h"

namespace nav {

namespace {

using Step = QuendraStep;

// Shared by ready and sameData; the other two yes/no screens carry their own wording.
const char* const kYesNoReminder = "PLEASE ANSWER Y FOR YES OR N FOR NO; Y/N";

// The 294 bodies announced are the sum of the search order line, 58 + 232 + 4, so a change to the
// catalogue has to be carried into both texts.
Step banner(Console& c, const QuendraSession& s) {
  clearScreen(c);
  printLines(c, {
      std::string(20, ' ') + "******           ******",
      "**************************  QUENDRA  *****************************",
      "",
      "",
      "QUENDRA COMPUTES LINES OF POSITION AND 2 AND 3 BODY FIXES",
      "USING UNIDENTIFIED BODIES. STARS TO MAGNITUDE 3.5 INCLUDING THE",
      "*SACRED 58 STARS AND THE 4 PLANETS* ARE SEARCHED TOTALING 294",
      "BODIES. COMMON BODY NAMES ARE USED IF THEY EXIST, OTHERWISE THE",
      "ASTRONOMICAL GREEK LETTER AND CONSTELLATION NAME IS USED,IE,",
      "SIG-PUP= SIGMA PUPPIS. THESE STARS YIELD VALID RESULTS AND ",
      "SHOULD BE USED WITHOUT DISCRIMINATION BY THE NAVIGATOR.",
      "SEARCH ORDER IS: THE 57+POLARIS, THE OTHER 232, THE 4 PLANETS.",
      "",
      "",
  });
  if (s.ephemeris == Ephemeris::Precise) printLine(c, kPreciseBannerLine);
  return Step::DataNotice;
}

Step dataNotice(Console& c) {
  printLine(c, "DATA YOU MUST INPUT ARE: DATE, LATITUDE, LONGITUDE, SIGHT Hs, BEST");
  printLine(c, "TRUE AZIMUTH ESTIMATE, SIGHT GMT AND METEOROLOGICAL CONDITIONS");
  printBlank(c, 2);
  return Step::Ready;
}

Step ready(Console& c) {
  const bool yes =
      askYesNo(c, "ARE YOU READY TO INPUT YOUR NAVIGATIONAL DATA Y/N         ", kYesNoReminder);
  // A no does not end the run: it goes through the quit confirmation, and declining there leads to
  // anotherDate, not back here.
  return yes ? Step::NewSeries : Step::QuitConfirmation;
}

Step newSeries(Console& c, QuendraSession& s) {
  // Cleared before the first question of the series, so that no answer or stored line of the
  // series before is still in the record when the screens read it.
  resetSeries(s);
  clearScreen(c);
  printAt(c, 29);
  printLine(c, "STAND BY TO GO");
  printBlank(c);
  return Step::NavigationalData;
}

// Date and assumed position.
Step navigationalData(Console& c, QuendraSession& s) {
  readNavigationalData(c, s.observation, quendraTexts().observation);
  return Step::SightTime;
}

Step sightTime(Console& c, QuendraSession& s) {
  readSightTime(c, s.observation, quendraTexts().sightTime);
  printBlank(c, 2);
  return Step::SightData;
}

// The sight data and the observed altitude: a body without limb,
// semi-diameter or parallax, so ho = ha + r.
Step sightData(Console& c, QuendraSession& s) {
  s.hoDeg = readObservedAltitude(c, s.sight, quendraTexts().sight, BodyKind::Other, BodyPosition{});
  return Step::Search;
}

// Time quantities, the star file anew, the identification.
Step search(Console& c, QuendraSession& s) {
  printBlank(c);
  // The file of the previous sight's search is still open here and has to be closed before it is
  // written again below. On the first search the record holds a default StarFile.
  closeStarFile(s.starFile);
  printBlank(c);
  clearScreen(c);
  s.time = computeTimeQuantities(s.observation);
  s.starFile = writeStarFile(kQuendraStars);
  SearchInput input{s.time, s.observation.latitudeDeg, s.observation.longitudeDeg, s.hoDeg,
                    s.sight.data.azimuthEstimate};
  std::optional<IdentifiedBody> found = identifyBody(c, s.starFile, input, s.ephemeris);
  // Without a match s.body still holds whatever an earlier sight left there, so this path must not
  // reach intercept.
  if (!found) return Step::AnotherDate;
  s.body = std::move(*found);
  return Step::Intercept;
}

// A log that cannot be written is said on standard error; the session goes on.
void appendLogged(const WorkbookOptions& w, const std::string& rows) {
  // An empty string means the rows were written; other text is the reason they were not.
  const std::string failure = appendToLog(w.logPath, rows);
  if (!failure.empty()) std::cerr << w.invoked << ": " << failure << '\n';
}

// After the result of a sight: its working shown, the sight logged. The body
// was found by its horizon coordinates; its declination is worked back from
// them.
void afterResult(Console& c, const QuendraSession& s) {
  BodyPosition body;
  // Dividing by 180/pi, about 57.296, turns degrees into the radians this field holds: 45 degrees
  // becomes 0.785. The other fields of body keep their defaults.
  body.declinationRad = static_cast<float>(
      declinationFromHorizon(s.observation.latitudeDeg, s.body.horizon.hcDeg, s.body.horizon.znDeg) /
      (180.0 / 3.14159265358979323846));
  // The corrections take the same body kind and empty position as in sightData, so the working is
  // built on the same terms as the altitude that was searched with.
  const SightWorking working =
      sightWorking(sightCorrections(s.sight.data, BodyKind::Other, BodyPosition{}), body, s.body.horizon);
  if (s.workbook.showWorking) printWorking(c, working);
  if (!s.workbook.logPath.empty())
    appendLogged(s.workbook, sightLogRow(loggedSightOf(s.observation, s.body.name, s.sight.data,
                                                       BodyKind::Other), working));
}

// The intercept against the identified body, its azimuth in whole degrees
// below, and what follows it in the series.
Step intercept(Console& c, QuendraSession& s) {
  const ReducedSight sight{s.body.name, s.hoDeg, s.body.horizon};
  // Stays empty when neither the working nor a log was asked for. The lambdas here hold s by
  // reference, which is sound while interceptStep runs but not if they were kept beyond the life
  // of the session.
  std::function<void(Console&)> below;
  if (s.workbook.showWorking || !s.workbook.logPath.empty())
    below = [&s](Console& console) { afterResult(console, s); };
  FixShown shown;
  if (!s.workbook.logPath.empty()) {
    shown = [&s](const FixState&, float, float, float lat, float lon) {
      appendLogged(s.workbook, fixLogRow(loggedFixOf(s.observation, "PAIRS", lat, lon)));
    };
  }
  const AfterIntercept next = interceptStep(c, s.series, sight, s.observation, quendraTexts(),
                                            AzimuthShown::WholeDegreesBelow, shown, below);
  // Another sight goes to sameData and keeps the series with its stored lines. Another series goes
  // back to the data notice, and the record is cleared only once ready has been answered with yes.
  if (next == AfterIntercept::NextSight) return Step::SameData;
  return next == AfterIntercept::AnotherSeries ? Step::DataNotice : Step::QuitConfirmation;
}

// Reached when the search finds no body and when quitting is declined. A yes carries on in the
// same series, since nothing is reset on the way to sameData.
Step anotherDate(Console& c) {
  const bool yes = askYesNoBelow(c, {"", ""}, "DO YOU WANT TO CALCULATE ANOTHER DATE Y/N",
                                 "PLEASE ANSWER Y FOR YES OR N FOR NO.");
  return yes ? Step::SameData : Step::QuitConfirmation;
}

Step quitConfirmation(Console& c) {
  const bool yes = askYesNoBelow(c, {""}, "YOU HAVE ENDED THIS SESSION. ARE YOU SURE,Y/N",
                                 "PLEASE USE Y FOR YES OR N FOR NO; Y/N");
  return yes ? Step::SignOff : Step::AnotherDate;
}

// The same data except for the sight time.
Step sameData(Console& c) {
  const bool yes = askYesNoBelow(
      c, {"", "IF YOU HAVE ENTERED DATE, POSITION, AND TIME BEFORE IN THIS SERIES,"},
      "IS THE DATA THE SAME EXCEPT FOR SIGHT TIME Y/N    ", kYesNoReminder);
  // A yes skips navigationalData, so the date and position already in s.observation serve for the
  // new time.
  return yes ? Step::SightTime : Step::NavigationalData;
}

Step signOff(Console& c) {
  printBlank(c);
  printAt(c, 8);
  printLine(c, "****SMOOTH SAILING. QUENDRA WILL BE WAITING FOR YOUR RETURN****");
  return Step::End;
}

}  // namespace

// Moves the kept members out, assigns a fresh record and moves them back. A member added to
// QuendraSession is therefore cleared by a new series unless it is carried across here as well.
void resetSeries(QuendraSession& s) {
  StarFile file = std::move(s.starFile);
  WorkbookOptions workbook = std::move(s.workbook);
  const Ephemeris ephemeris = s.ephemeris;
  s = QuendraSession{};
  s.starFile = std::move(file);
  s.workbook = std::move(workbook);
  s.ephemeris = ephemeris;
}

// The switch names every step and has no default, which lets a compiler warn when a new one is not
// handled. End runs no screen and returns itself.
QuendraStep runQuendraStep(Console& c, QuendraSession& s, QuendraStep step) {
  switch (step) {
    case Step::Banner: return banner(c, s);
    case Step::DataNotice: return dataNotice(c);
    case Step::Ready: return ready(c);
    case Step::NewSeries: return newSeries(c, s);
    case Step::NavigationalData: return navigationalData(c, s);
    case Step::SightTime: return sightTime(c, s);
    case Step::SightData: return sightData(c, s);
    case Step::Search: return search(c, s);
    case Step::Intercept: return intercept(c, s);
    case Step::AnotherDate: return anotherDate(c);
    case Step::QuitConfirmation: return quitConfirmation(c);
    case Step::SameData: return sameData(c);
    case Step::SignOff: return signOff(c);
    case Step::End: break;
  }
  return Step::End;
}

// The ephemeris comes from the default argument in the header, Short.
int quendraSession(Console& c) { return quendraSessionWith(c, WorkbookOptions{}); }

int quendraSession(Console& c, Ephemeris ephemeris) {
  return quendraSessionWith(c, WorkbookOptions{}, ephemeris);
}

int quendraSessionWith(Console& c, const WorkbookOptions& workbook, Ephemeris ephemeris) {
  QuendraSession s;
  s.workbook = workbook;
  s.ephemeris = ephemeris;
  // The work is done in the loop's step expression, so the body is empty. The step is compared
  // with End before it is run.
  for (Step step = Step::Banner; step != Step::End; step = runQuendraStep(c, s, step)) {
  }
  // A search leaves its star file open for the steps after it, so the last one is closed here.
  closeStarFile(s.starFile);
  return 0;
}

}  // namespace nav
