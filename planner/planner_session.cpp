/*
 * Runs the planning dialogue step by step: each screen is a function that prints, asks and returns
 * the step to run next, and plannerSession loops over runPlannerStep until it gets End. One
 * PlannerSession carries the replies between steps. Menu empties it but for the ephemeris, then
 * Choice, Entry and Compute rely on being run in that order: the choice decides what Entry accepts
 * and asks, and Compute works from the observation and sight that Entry filled. Another date leads
 * back to Menu, so nothing typed for one run reaches the next.
 */
#include "planner_session.h"

#include "body_list_screen.h"
#include "console.h"
#include "kestrilon.h"
#include "moon_screen.h"
#include "numbers.h"
#include "observation_dialogue.h"
#include "picture_file.h"
#include "reply_grammar.h"
#include "planner_texts.h"
#include "program.h"
#include "sight_plan.h"
#include "sun_screen.h"
#include "text_format.h"

namespace nav {

namespace {

const char* const kNotice = "   A NAVIGATOR'S DAY AT SEA   ";
const char* const kSignOffNotice = "FAIR WINDS AND FOLLOWING SEAS";

// Pads the prompt to the width shared by its block, so that the replies line up in one column.
float askRanged(Console& c, const RangedQuestion& q, std::size_t width) {
  return askInRange(c, padRight(q.prompt, width), q.low, q.high, q.reminder);
}

// 1. Start: the banner and the introduction.
PlannerStep start(Console& c, const PlannerSession& s) {
  clearScreen(c);
  printLines(c, {
      std::string(20, ' ') + "******" + std::string(11, ' ') + "******",
      "   ************************ PLANNER ***************************",
      std::string(10, ' ') + "******" + kNotice + "******",
  });
  if (s.ephemeris == Ephemeris::Precise) printLine(c, kPreciseBannerLine);
  printLines(c, {
      "PLANNER PROVIDES THE CELESTIAL DATA REQUIRED FOR A TYPICAL ",
      "NAVIGATOR'S DAY AT SEA. PLANNER WILL COMPUTE: MOONRISE, MOONSET;",
      "MOON TRANSIT, MOON PHASE; SUNRISE, SUNSET, TWILIGHT TIMES AND LAN.",
      "SUN & MOON RISE AND SET TIMES INCLUDE ZN FOR COMPASS CHECKS.",
      "THE STARS, PLANETS AND MOON ARE LISTED WITH HC AND ZN AT TWILIGHT",
      "AND EVENING SUNSET OR AT YOUR SPECIFIED TIME FOR SIGHT PLANNING.",
      "KESTRILON IDENTIFIES UNKNOWN BODIES SIGHTED.",
      "",
      "DATA YOU MUST INPUT ARE: DATE, GMT TIME, LATITUDE, LONGITUDE, PLUS",
      "SEXTANT VALUES IF YOU WANT TO IDENTIFY AN UNKNOWN BODY.",
      "",
  });
  return PlannerStep::Ready;
}

// 2. Ready question.
PlannerStep ready(Console& c) {
  printLine(c, "SELECT FROM THE MENU WHEN ASKED FOR TYPE OF PLANNING DATA OUTPUT.");
  for (;;) {
    const std::string reply =
        askText(c, "ARE YOU READY TO PROCEED, MAKE SELECTIONS AND INPUT DATA? Y/N");
    if (isYes(reply)) return PlannerStep::Menu;
    if (isNo(reply)) return PlannerStep::QuitConfirmation;
    printBlank(c);
    printLine(c, kPlannerReadyReminder);
  }
}

// 3. Menu, with a fresh planning run.
PlannerStep menu(Console& c, PlannerSession& s) {
  // The reset below would also put the ephemeris back to its default; it was chosen for the whole
  // session, so it is carried across.
  const Ephemeris ephemeris = s.ephemeris;
  s = PlannerSession{};
  s.ephemeris = ephemeris;
  clearScreen(c);
  printLines(c, {
      "",
      "",
      std::string(18, ' ') + "[  ENTER YOUR SELECTION  ]",
      "",
      " 1.) SUN; RISE,SET,LAN,DEC,MORNING TWILIGHT AND SUNSET BODY LIST.",
      " 2.) MOON; RISE,SET,TRANSIT TIMES,DEC, AND PHASE DATA.",
      " 3.) SPECIFIC TIME LIST OF BODIES WITH NAMES, HC AND ZN .",
      " 4.) KESTRILON?; UNKNOWN BODY IDENTIFICATION.",
      " 5.) QUIT.",
  });
  return PlannerStep::Choice;
}

// 4. Choice: asked again, silently, until it is one of the whole numbers 1 to 5.
PlannerStep choice(Console& c, PlannerSession& s) {
  for (;;) {
    // The choice stays in the session because Entry, Compute and the body list all branch on it
    // through choiceValue.
    s.choice = static_cast<float>(textValue(askText(c, kChoicePrompt)));
    const float v = choiceValue(s);
    if (v == 5.0f) return PlannerStep::QuitConfirmation;
    if (v == 1.0f || v == 2.0f || v == 3.0f || v == 4.0f) return PlannerStep::Entry;
  }
}

// 5. to 8. Date, position and time; the Sun and the Moon only at 0 h; the
// sextant data of KESTRILON.
PlannerStep entry(Console& c, PlannerSession& s) {
  printBlank(c);
  printLine(c, std::string(11, ' ') + "[  ENTER THE DATE, POSITION AND TIME  ]");
  printLine(c, std::string(6, ' ') + "[  NOTE GMT TIME ENTRY FOR SUN AND MOON IS ZERO  ]");
  readPlanningData(c, s);
  const float v = choiceValue(s);
  const Observation& o = s.observation;
  // Choices 1 and 2 pass only at 0 h 0 min: 0 h 30 min gives 30 / 60 + 0 = 0.5 and is turned back.
  // The way back runs through Ready and Menu, where the reset drops the date and position just
  // typed.
  if (v < 3.0f && o.minute / 60.0f + o.hour > 0.0f) {
    printBlank(c);
    // The Sun and the Moon at a given time are TALVORIN's; stars and planets
    // at a given time are choice 3 of this program.
    printLine(c, "USE TALVORIN FOR SUN-MOON SPECIFIC TIME DATA.");
    printLine(c, "CHOICE 3 CALCULATES SPECIFIC TIME DATA FOR STARS & PLANETS.");
    printBlank(c, 2);
    return PlannerStep::Ready;
  }
  s.savedDay = o.day;
  // o refers to s.observation, so the year set here from the typed text is the one Compute uses
  // for the time quantities.
  s.observation.year = static_cast<float>(textValue(o.yearText));
  if (v == 4.0f && !readIdentificationSight(c, s)) return PlannerStep::QuitConfirmation;
  return PlannerStep::Compute;
}

// The Sun's output and the lists it offers. A list that ends without a match
// goes on to the sunset question when it was the morning list.
PlannerStep sunOutput(Console& c, PlannerSession& s) {
  // This must come before bodyList, which for choice 1 recomputes the time quantities from
  // savedDay and the hour that the Sun's events left in s.time.
  SunEventsNext next = sunEvents(c, s);
  while (next != SunEventsNext::AnotherDate) {
    // A match ends the Sun's output, and so does a list shown when the morning answer was not yes;
    // otherwise the sunset question decides whether another list follows.
    if (bodyList(c, s) == BodyListEnd::Matched || !isYes(s.morningAnswer)) break;
    next = sunsetListQuestion(c, s);
  }
  return PlannerStep::AnotherDate;
}

// 9. and 10. The time quantities and the output of the choice.
PlannerStep compute(Console& c, PlannerSession& s) {
  printBlank(c);
  clearScreen(c);
  // Choices 3 and 4 list the bodies for these quantities as they stand; for choice 1 bodyList
  // replaces them with those of the list time.
  s.time = computeTimeQuantities(s.observation);
  const float v = choiceValue(s);
  if (v == 1.0f) return sunOutput(c, s);
  if (v == 2.0f) {
    moonEvents(c, s);
    return PlannerStep::AnotherDate;
  }
  // Choices 3 and 4 share this call. How the list ended is not needed here, since the list has
  // printed any match itself and both endings lead to the another-date question.
  bodyList(c, s);
  return PlannerStep::AnotherDate;
}

// 11. Another date.
PlannerStep anotherDate(Console& c) {
  for (;;) {
    printBlank(c, 2);
    const std::string reply = askText(c, "DO YOU WANT TO CALCULATE ANOTHER DATE Y/N");
    if (isYes(reply)) return PlannerStep::Menu;
    if (isNo(reply)) return PlannerStep::QuitConfirmation;
    printLine(c, kPlannerYesNoReminder);
  }
}

// 12. Quit confirmation: only Y or y ends the session.
PlannerStep quitConfirmation(Console& c) {
  printBlank(c);
  const std::string reply = askText(c, "YOU HAVE ENDED THIS SESSION. ARE YOU SURE,Y/N");
  // A reply other than yes goes to the another-date question wherever the quit was asked for, even
  // from the ready question before any date was entered.
  return isYes(reply) ? PlannerStep::SignOff : PlannerStep::AnotherDate;
}

// 13. Sign-off.
PlannerStep signOff(Console& c) {
  printBlank(c);
  printAt(c, 8);
  printLine(c, "****SMOOTH SAILING. PLANNER WILL BE WAITING FOR YOUR RETURN****");
  printAt(c, 25);
  printLine(c, kSignOffNotice);
  return PlannerStep::End;
}

}  // namespace

void readPlanningData(Console& c, PlannerSession& s) {
  const PlanningDataTexts& x = plannerPlanningDataTexts();
  Observation& o = s.observation;
  readObservation(c, o, x.observation);
  const std::size_t w = x.observation.promptWidth;
  o.hour = askRanged(c, x.hour, w);
  o.minute = askRanged(c, x.minute, w);
  o.second = 0;
  // The list of choice 1 and the Moon's events take their day from savedDay, not from the
  // observation.
  s.savedDay = o.day;
}

bool readIdentificationSight(Console& c, PlannerSession& s) {
  printBlank(c, 2);
  const std::string have =
      askText(c, "YOU ARE RUNNING KESTRILON, DO YOU HAVE THE SEXTANT DATA  Y/N");
  // Only a clear no prints the reminder, but every reply other than yes reaches the C/Q question.
  // There C or c goes on to the sextant questions below, and anything else returns false, which
  // Entry turns into the quit confirmation.
  if (!isYes(have)) {
    if (isNo(have)) printLine(c, "NEED SEXTANT DATA TO COMPARE");
    const std::string next =
        askText(c, "DO YOU WANT TO GET SEXTANT DATA,THEN CONTINUE, OR QUIT? C/Q");
    if (next != "C" && next != "c") return false;
  }
  const SextantDataTexts& x = plannerSextantDataTexts();
  const std::size_t w = x.promptWidth;
  printLine(c, std::string(15, ' ') + "[   ENTER SEXTANT DATA   ]");
  printBlank(c);
  IdentificationSight& sight = s.sight;
  sight.hsDeg = askRanged(c, x.hsDeg, w);
  sight.hsMin = askRanged(c, x.hsMin, w);
  // The index correction and the height of eye are asked without a range, unlike the altitude and
  // the azimuth.
  sight.indexCorrection = askNumber(c, padRight(x.indexCorrection, w));
  sight.heightOfEye = askNumber(c, padRight(x.heightOfEye, w));
  sight.azimuth = askRanged(c, x.azimuth, w);
  // Needs the four values above, so it comes after them. The body list compares each line with
  // this apparent altitude and the azimuth, not with the sextant reading.
  sight.haDeg = apparentAltitude(sight.hsDeg, sight.hsMin, sight.indexCorrection, sight.heightOfEye);
  return true;
}

PlannerStep runPlannerStep(Console& c, PlannerSession& s, PlannerStep step) {
  switch (step) {
    case PlannerStep::Start: return start(c, s);
    case PlannerStep::Ready: return ready(c);
    case PlannerStep::Menu: return menu(c, s);
    case PlannerStep::Choice: return choice(c, s);
    case PlannerStep::Entry: return entry(c, s);
    case PlannerStep::Compute: return compute(c, s);
    case PlannerStep::AnotherDate: return anotherDate(c);
    case PlannerStep::QuitConfirmation: return quitConfirmation(c);
    case PlannerStep::SignOff: return signOff(c);
    case PlannerStep::End: break;
  }
  // Reached for End, which has no screen of its own and stays End.
  return PlannerStep::End;
}

int plannerSession(Console& c) { return plannerSession(c, Ephemeris::Short); }

int plannerSession(Console& c, Ephemeris ephemeris) {
  // The pictures left by PLANNERs killed while writing them.
  removeLeftoverPictures(kPlannerPicture);
  removeLeftoverPictures(kPlannerDrawing);
  PlannerSession s;
  s.ephemeris = ephemeris;
  // Nothing is caught here, so an exception from a step leaves the loop and goes to the caller.
  PlannerStep step = PlannerStep::Start;
  while (step != PlannerStep::End) step = runPlannerStep(c, s, step);
  // Of the screens only SignOff returns End, so this status is given only after a confirmed quit.
  return 0;
}

}  // namespace nav
