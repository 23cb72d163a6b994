#include "quendra_session.h"

#include <optional>
#include <utility>

#include "console.h"
#include "horizon.h"
#include "result_lines.h"
#include "texts.h"

namespace nav {

namespace {

const char* const kYesNoReminder = "PLEASE ANSWER Y FOR YES OR N FOR NO; Y/N";
const char* const kYesNoReminderPoint = "PLEASE ANSWER Y FOR YES OR N FOR NO.";

bool isYes(const std::string& reply) { return reply == "Y" || reply == "y"; }
bool isNo(const std::string& reply) { return reply == "N" || reply == "n"; }

// 1. Banner.
QuendraStep banner(Console& c) {
  clearScreen(c);
  printLine(c, std::string(20, ' ') + "******           ******");
  printLine(c, "**************************  QUENDRA  *****************************");
  printBlank(c, 2);
  printLine(c, "QUENDRA COMPUTES LINES OF POSITION AND 2 AND 3 BODY FIXES");
  printLine(c, "USING UNIDENTIFIED BODIES. STARS TO MAGNITUDE 3.5 INCLUDING THE");
  printLine(c, "*SACRED 58 STARS AND THE 4 PLANETS* ARE SEARCHED TOTALING 294");
  printLine(c, "BODIES. COMMON BODY NAMES ARE USED IF THEY EXIST, OTHERWISE THE");
  printLine(c, "ASTRONOMICAL GREEK LETTER AND CONSTELLATION NAME IS USED,IE,");
  printLine(c, "SIG-PUP= SIGMA PUPPIS. THESE STARS YIELD VALID RESULTS AND ");
  printLine(c, "SHOULD BE USED WITHOUT DISCRIMINATION BY THE NAVIGATOR.");
  printLine(c, "SEARCH ORDER IS: THE 57+POLARIS, THE OTHER 232, THE 4 PLANETS.");
  printBlank(c, 2);
  return QuendraStep::DataNotice;
}

// 2. Data notice.
QuendraStep dataNotice(Console& c) {
  printLine(c, "DATA YOU MUST INPUT ARE: DATE, LATITUDE, LONGITUDE, SIGHT Hs, BEST");
  printLine(c, "TRUE AZIMUTH ESTIMATE, SIGHT GMT AND METEOROLOGICAL CONDITIONS");
  printBlank(c, 2);
  return QuendraStep::Ready;
}

// 3. Ready question.
QuendraStep ready(Console& c) {
  const bool yes =
      askYesNo(c, "ARE YOU READY TO INPUT YOUR NAVIGATIONAL DATA Y/N         ", kYesNoReminder);
  return yes ? QuendraStep::NewSeries : QuendraStep::QuitConfirmation;
}

// 4. New series.
QuendraStep newSeries(Console& c, QuendraSession& s) {
  resetSeries(s);
  clearScreen(c);
  printAt(c, 29);
  printLine(c, "STAND BY TO GO");
  printBlank(c);
  return QuendraStep::NavigationalData;
}

// 5. Navigational data: date and assumed position.
QuendraStep navigationalData(Console& c, QuendraSession& s) {
  printLine(c, std::string(15, ' ') + "[  ENTER YOUR NAVIGATIONAL DATA  ]");
  printBlank(c);
  readObservation(c, s.observation, quendraObservationTexts());
  return QuendraStep::SightTime;
}

// 6. Time of sight.
QuendraStep sightTime(Console& c, QuendraSession& s) {
  readSightTime(c, s.observation, quendraSightTimeTexts());
  printBlank(c, 2);
  return QuendraStep::SightData;
}

// 7. Sight data and the observed altitude: a body without limb,
// semi-diameter or parallax, so ho = ha + r.
QuendraStep sightData(Console& c, QuendraSession& s) {
  readSightData(c, s.sight, quendraSightTexts());
  s.ho = observedAltitude(s.sight.data, BodyKind::Other, BodyPosition{});
  return QuendraStep::Search;
}

// 8. Search: time quantities, the star file anew, the identification.
QuendraStep search(Console& c, QuendraSession& s) {
  printBlank(c);
  closeStarFile(s.starFile);
  printBlank(c);
  clearScreen(c);
  s.time = computeTimeQuantities(s.observation);
  s.starFile = writeStarFile(kQuendraStars);
  SearchInput input{s.time, s.observation.latitude, s.observation.longitude, s.ho,
                    s.sight.data.azimuthEstimate};
  std::optional<IdentifiedBody> found = identifyBody(c, s.starFile, input);
  if (!found) return QuendraStep::AnotherDate;
  s.body = std::move(*found);
  return QuendraStep::Intercept;
}

// 9. Intercept against the identified body.
QuendraStep intercept(Console& c, QuendraSession& s) {
  s.intercept = printIntercept(c, s.body.name, s.ho, s.body.horizon,
                               AzimuthShown::WholeDegreesBelow);
  printBlank(c, 2);
  printLine(c, "STRIKE ANY KEY TO CONTINUE");
  waitForKey(c);
  printBlank(c, 2);
  return QuendraStep::PairsQuestion;
}

// 10. Pairs, more intercepts or quit.
QuendraStep pairsQuestion(Console& c, QuendraSession& s) {
  if (pairMode(s)) return QuendraStep::Designation;
  printLine(c, "YOU MAY ENTER  MORE BODIES AND COMPUTE EACH OF THEIR INTERCEPTS");
  printLine(c, "FOR HAND PLOTS OR ENTER A TOTAL OF 3 BODIES FOR PAIR CALCULATIONS");
  printBlank(c, 2);
  s.pairAnswer =
      askChoice(c, "DO YOU WANT TO COMPUTE PAIRS (P),MORE INTERCEPTS (I),OR QUIT(Q); P/I/Q",
                {"P", "p", "I", "i", "Q", "q"},
                "ANSWER P FOR PAIRS;I FOR INTERCEPTS OR Q FOR QUIT;P/I/Q");
  if (s.pairAnswer == "I" || s.pairAnswer == "i") return QuendraStep::SameData;
  if (s.pairAnswer == "Q" || s.pairAnswer == "q") return QuendraStep::QuitConfirmation;
  printBlank(c, 2);
  printLine(c, "YOU HAVE CHOSEN TO COMPUTE FIXES BY PAIRS. AS YOU ENTER EACH BODY");
  printLine(c, "LOP, DESIGNATE IT AS FIRST(F), SECOND(S), OR THIRD(T) WHEN ASKED.");
  printLine(c, "IF THIS IS A SINGLE PAIR FIX, DESIGNATE THE TWO BODIES AS FIRST(F)");
  printLine(c, "& THIRD(T) OR SECOND & THIRD(T).");
  printBlank(c);
  return QuendraStep::Designation;
}

// 11. Designation of the line; after the third, the pair-fix dialogue.
QuendraStep designation(Console& c, QuendraSession& s) {
  const LineOfPosition line{s.intercept, s.body.horizon.zn, s.body.name};
  if (!designateLine(c, s.fix, line, quendraFixTexts())) return QuendraStep::SameData;
  const FixOutcome outcome = pairFixDialogue(c, s.fix, s.observation.latitude,
                                             s.observation.longitude, quendraFixTexts());
  return outcome == FixOutcome::AnotherSeries ? QuendraStep::DataNotice
                                              : QuendraStep::QuitConfirmation;
}

// 12. Another date.
QuendraStep anotherDate(Console& c) {
  for (;;) {
    printBlank(c, 2);
    const std::string reply = askText(c, "DO YOU WANT TO CALCULATE ANOTHER DATE Y/N");
    if (isYes(reply)) return QuendraStep::SameData;
    if (isNo(reply)) return QuendraStep::QuitConfirmation;
    printLine(c, kYesNoReminderPoint);
  }
}

// 13. Quit confirmation, and the sign-off.
QuendraStep quitConfirmation(Console& c) {
  for (;;) {
    printBlank(c);
    const std::string reply = askText(c, "YOU HAVE ENDED THIS SESSION. ARE YOU SURE,Y/N");
    if (isYes(reply)) {
      printBlank(c);
      printAt(c, 8);
      printLine(c, "****SMOOTH SAILING. QUENDRA WILL BE WAITING FOR YOUR RETURN****");
      return QuendraStep::End;
    }
    if (isNo(reply)) return QuendraStep::AnotherDate;
    printLine(c, "PLEASE USE Y FOR YES OR N FOR NO; Y/N");
  }
}

// 14. Same data except for the sight time.
QuendraStep sameData(Console& c) {
  for (;;) {
    printBlank(c);
    printLine(c, "IF YOU HAVE ENTERED DATE, POSITION, AND TIME BEFORE IN THIS SERIES,");
    const std::string reply = askText(c, "IS THE DATA THE SAME EXCEPT FOR SIGHT TIME Y/N    ");
    if (isYes(reply)) return QuendraStep::SightTime;
    if (isNo(reply)) return QuendraStep::NavigationalData;
    printLine(c, kYesNoReminder);
  }
}

}  // namespace

bool pairMode(const QuendraSession& s) { return s.pairAnswer == "P" || s.pairAnswer == "p"; }

void resetSeries(QuendraSession& s) {
  StarFile file = std::move(s.starFile);
  s = QuendraSession{};
  s.starFile = std::move(file);
}

QuendraStep runQuendraStep(Console& c, QuendraSession& s, QuendraStep step) {
  switch (step) {
    case QuendraStep::Banner: return banner(c);
    case QuendraStep::DataNotice: return dataNotice(c);
    case QuendraStep::Ready: return ready(c);
    case QuendraStep::NewSeries: return newSeries(c, s);
    case QuendraStep::NavigationalData: return navigationalData(c, s);
    case QuendraStep::SightTime: return sightTime(c, s);
    case QuendraStep::SightData: return sightData(c, s);
    case QuendraStep::Search: return search(c, s);
    case QuendraStep::Intercept: return intercept(c, s);
    case QuendraStep::PairsQuestion: return pairsQuestion(c, s);
    case QuendraStep::Designation: return designation(c, s);
    case QuendraStep::AnotherDate: return anotherDate(c);
    case QuendraStep::QuitConfirmation: return quitConfirmation(c);
    case QuendraStep::SameData: return sameData(c);
    case QuendraStep::End: break;
  }
  return QuendraStep::End;
}

int quendraSession(Console& c) {
  QuendraSession s;
  QuendraStep step = QuendraStep::Banner;
  while (step != QuendraStep::End) step = runQuendraStep(c, s, step);
  closeStarFile(s.starFile);
  return 0;
}

}  // namespace nav
