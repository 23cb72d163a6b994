/*
 * Runs the sight-reduction dialogue as a state machine: one function per screen prints, asks,
 * stores its answers in the session record and returns the step that follows. A loop feeds each
 * returned step back to the dispatcher until the end step comes out. Data builds up in order: the
 * observation gives the time and sky, these give the body's position, then the horizon
 * coordinates, the observed altitude and at last the intercept. Polaris in latitude mode leaves
 * that path early, with neither horizon coordinates nor intercept. The record outlives the
 * screens, so a step may rely on what earlier ones left there.
 */
#include "talvorin_session.h"

#include <functional>
#include <iostream>
#include <numbers>

#include "console.h"
#include "sight_log.h"
#include "sight_working.h"
#include "moon.h"
#include "noon_sight.h"
#include "numbers.h"
#include "plotting_sheet.h"
#include "picture_file.h"
#include "program.h"
#include "planets.h"
#include "result_lines.h"
#include "session_steps.h"
#include "sun.h"
#include "talvorin_texts.h"
#include "nutation.h"
#include "star_place.h"

namespace nav {

namespace {

using Step = TalvorinStep;

const char* const kYesNoReminder = "PLEASE USE Y FOR YES OR N FOR NO;  Y/N";

Step banner(Console& c, const TalvorinSession& s) {
  clearScreen(c);
  printLines(c, {
      std::string(24, ' ') + "********************",
      "***************************  TALVORIN  ****************************",
      std::string(14, ' ') + "******  CELESTIAL SIGHT REDUCTION FOR SMALL BOATS  ******",
      "",
      "TALVORIN WILL COMPUTE LOP'S FOR THE SUN, MOON, THE 58 NAVIGATIONAL",
      "STARS AND THE 4 NAVIGATIONAL PLANETS TO SMALL BOAT NAVIGATION",
      "ACCURACIES. LATITUDE BY POLARIS MAY BE OBTAINED IF POLARIS IS CHOSEN.",
      "COMPUTED FIXES ARE AVAILABLE FOR PAIRS IF 2 OR 3 BODIES ARE ENTERED.",
      "AN AVERAGE FIX IS AVAILABLE FOR ALL THREE PAIRS WHEN SELECTED.",
      "EACH INTERCEPT IS PRESENTED FOR HAND PLOTTING IF DESIRED.",
      "",
      "INPUTS NEEDED ARE DATE, GMT, LATITUDE, LONGITUDE, SEXTANT READINGS",
      "BODY NAMES AND, IF YOU WISH, METEOROLOGICAL CONDITIONS.",
      "",
  });
  if (s.ephemeris == Ephemeris::Precise) printLine(c, kPreciseBannerLine);
  return Step::Ready;
}

// A refusal does not end the run at once; it goes through the quit confirmation, where a second N
// leads on to entering the data.
Step ready(Console& c) {
  bool yes = askYesNo(c, "ARE YOU READY TO ENTER YOUR NAVIGATIONAL DATA AND SIGHT TIME Y/N",
                      "PLEASE USE Y FOR YES OR N FOR NO; Y/N");
  return yes ? Step::NavigationalData : Step::QuitConfirmation;
}

// Also reached when quitting is refused, so a star file from an earlier sight may still be open
// and is closed first.
Step navigationalData(Console& c, TalvorinSession& s) {
  printBlank(c);
  closeStarFile(s.starFile);
  readNavigationalData(c, s.observation, talvorinTexts().observation);
  return Step::SightTime;
}

// The order matters: the time quantities come from the observation and the sky from the time
// quantities, and the body positions worked out later read that sky. When the navigation data stay
// the same, this step runs again on the observation already held.
Step sightTime(Console& c, TalvorinSession& s) {
  readSightTime(c, s.observation, talvorinTexts().sightTime);
  s.time = computeTimeQuantities(s.observation);
  s.sky = skyInstant(s.ephemeris, s.time);
  return Step::BodyMenu;
}

// The Sun and Moon need no further choice, so their position is worked out here and the result
// line follows. Stars and planets go on to a numbered list first, and their position is set once
// the number is known. Any other answer prints the hint and shows the menu again.
Step bodyMenu(Console& c, TalvorinSession& s) {
  for (;;) {
    printLine(c, std::string(16, ' ') + "[  ENTER YOUR BODY CHOICES  ]");
    printBlank(c);
    const std::string indent(15, ' ');
    printLines(c, {
        indent + "FOR SUN,       CHOOSE    1",
        indent + "FOR MOON,      CHOOSE    2",
        indent + "FOR STARS,     CHOOSE    3",
        indent + "FOR PLANETS,   CHOOSE    4",
        "",
    });
    std::string choice = askText(c, std::string(20, ' ') + "YOUR CHOICE" + std::string(7, ' '),
                                 answersTaken({"1", "2", "3", "4"}));
    if (choice == "1") {
      s.bodyKind = TalvorinBody::Sun;
      s.bodyName = "SUN";
      s.position = bodyPlace(s.sky, {.kind = EphemerisBodyKind::Sun});
      // The flag outlives a sight. Left set by an earlier Polaris latitude, it would make the
      // sight-data step print a latitude and skip this body's intercept.
      s.polarisLatitude = false;
      return Step::ResultLine;
    }
    if (choice == "2") {
      s.bodyKind = TalvorinBody::Moon;
      s.bodyName = "MOON";
      s.position = bodyPlace(s.sky, {.kind = EphemerisBodyKind::Moon});
      s.polarisLatitude = false;
      return Step::ResultLine;
    }
    if (choice == "3") {
      s.bodyKind = TalvorinBody::Star;
      // The file of an earlier star choice is closed before its handle is replaced. The star
      // choice reads its record through the new handle, so this must come before that step.
      closeStarFile(s.starFile);
      s.starFile = writeStarFile(kTalvorinStars);
      return Step::StarLists;
    }
    if (choice == "4") {
      s.bodyKind = TalvorinBody::Planet;
      return Step::PlanetList;
    }
    printLine(c, "USE 1 THRU 4 FOR SELECTION");
  }
}

Step starLists(Console& c) {
  printLines(c, {
      "",
      std::string(7, ' ') + "NORTHERN HEMISPHERE STARS",
      "ALDEBERAN=5,ALIOTH=6,ALKAID=7,ALPHECCA=11,ALPHERATZ=12,ALTAIR=13",
      "ARCTURUS=16,BELLATRIX=19,BETELGEUSE=20,CAPELLA=22,DENEB=23,DENEBOLA=24",
      "DUBHE=26,ELNATH=27,ELTANIN=28,ENIF=29,HAMAL=34,KOCHAB=36,MARKAB=37",
      "MENKAR=38,MIRFAK=41,POLLUX=44,PROCYON=45,RASALHAGUE=46,REGULUS=47",
      "SCHEDAR=51,VEGA=56,POLARIS=58",
      "",
      std::string(6, ' ') + "SOUTHERN HEMISPHERE STARS",
      "ACAMAR=1,ACHERNAR=2,ACRUX=3,ADHARA=4,AL NA'IR=8,ALNILAM=9,ALPHARD=10",
      "ANKAA=14,ANTARES=15,ATRIA=17,AVIOR=18,CANOPUS=21,DIPHDA=25",
      "FOMALHAUT=30,GACRUX=31,GOENAH=32,HADAR=33,KAUS AUSTRALIS=35",
      "MENKENT=39,MIAPLACIDUS=40,NUNKI-42,PEACOCK=43,RIGEL=48,RIGIL",
      "KENTAURUS=49,SABIK=50,SHAULA=52,SIRIUS=53,SPICA=54,SUHAIL=55",
      "ZUBENELGENUBI=57",
  });
  return Step::StarChoice;
}

Step starChoice(Console& c, TalvorinSession& s) {
  double value = 0;
  for (;;) {
    printBlank(c, 2);
    value = textValue(
        askText(c, "CHOOSE STAR NUMBER,1 THROUGH 58", "ANSWER WITH A STAR NUMBER FROM 1 TO 58"));
    if (value >= 1 && value <= 58) break;
    printLine(c, "INVALID STAR NUMBER");
  }
  // A fraction inside the range is accepted and rounded, ties going to the even number: 12.5 reads
  // star 12 and 13.5 reads star 14.
  s.body = static_cast<int>(roundHalfEven(value));
  StarRecord record = readStarRecord(s.starFile, s.body);
  s.bodyName = record.name;
  s.polarisLatitude = false;
  if (value == 58) {
    s.polarisAnswer = polarisQuestion(c);
    // The latitude needs only the observed altitude and the Polaris place, so this branch goes
    // straight to the sight data without a new body position or result line. With OP, Polaris is
    // treated as an ordinary star below.
    if (polarisLatitudeChosen(s.polarisAnswer)) {
      s.polarisLatitude = true;
      s.polaris = polarisPlace(s.time, s.observation.latitudeDeg, s.observation.longitudeDeg);
      return Step::SightData;
    }
  }
  // The record is a local variable, so the pointer to it is good only until this function returns.
  s.position = bodyPlace(s.sky, {.kind = EphemerisBodyKind::Star, .number = s.body, .record = &record});
  return Step::ResultLine;
}

Step planetList(Console& c) {
  printBlank(c);
  printLine(c, std::string(22, ' ') + "PLANETS");
  printBlank(c);
  printLine(c, std::string(5, ' ') + "VENUS=291, MARS=292, JUPITER=293, SATURN=294");
  return Step::PlanetChoice;
}

Step planetChoice(Console& c, TalvorinSession& s) {
  double value = 0;
  for (;;) {
    printBlank(c);
    value = textValue(
        askText(c, "CHOOSE PLANET NUMBER, 291 THRU 294", "ANSWER 291, 292, 293 OR 294"));
    // The entry must equal one of the four numbers exactly, so the cast to int below loses
    // nothing.
    if (value == kVenus || value == kMars || value == kJupiter || value == kSaturn) break;
    printLine(c, "INVALID NUMBER");
  }
  s.body = static_cast<int>(value);
  Planet planet = Planet::Venus;
  planetOfNumber(s.body, planet);
  s.bodyName = planetName(planet);
  s.polarisLatitude = false;
  s.position = bodyPlace(s.sky, {.kind = EphemerisBodyKind::Planet, .number = s.body});
  return Step::ResultLine;
}

// The horizon coordinates stored here are used again by the intercept, the working and the log, so
// this step has to run for the current body before any of them.
Step resultLine(Console& c, TalvorinSession& s) {
  s.horizon = horizonCoordinates(s.position, s.sky.ghaAriesDeg, s.observation.latitudeDeg,
                                 s.observation.longitudeDeg);
  printHcLine(c, s.bodyName, s.horizon);
  // In pair mode the question is left out and the sight data are asked for directly.
  if (s.series.pairMode) return Step::SightData;
  printBlank(c, 2);
  bool yes = askYesNo(c, "DO YOU WANT TO CALCULATE THE INTERCEPT,Y/N", kYesNoReminder);
  return yes ? Step::SightData : Step::AdditionalBodies;
}

// Stars and planets share one kind, while the Sun and Moon keep their own. The same kind goes to
// the altitude reading, the working and the log, so that all three treat the sight alike.
BodyKind sightKind(const TalvorinSession& s) {
  return s.bodyKind == TalvorinBody::Sun    ? BodyKind::Sun
         : s.bodyKind == TalvorinBody::Moon ? BodyKind::Moon
                                            : BodyKind::Other;
}

// The observed altitude is kept in the session for the intercept step. A Polaris latitude ends
// here, so it takes no slot in a fix and gets no row in the log.
Step sightData(Console& c, TalvorinSession& s) {
  s.hoDeg = readObservedAltitude(c, s.sight, talvorinTexts().sight, sightKind(s), s.position);
  if (s.polarisLatitude) {
    polarisLatitude(c, s.hoDeg, s.polaris);
    return Step::AdditionalBodies;
  }
  return Step::Intercept;
}

// A log that cannot be written is said on standard error; the session goes on.
void appendLogged(const WorkbookOptions& w, const std::string& rows) {
  // An empty string means that the rows were written; otherwise it holds the message to show.
  const std::string failure = appendToLog(w.logPath, rows);
  if (!failure.empty()) std::cerr << w.invoked << ": " << failure << '\n';
}

// After the result of a sight: its working shown, the sight logged.
void afterResult(Console& c, const TalvorinSession& s) {
  // The corrections are worked out again from the remembered sight data, with the kind and
  // position used when the altitude was read. The session must therefore still hold this sight
  // when the function runs. One working serves both the screen and the log.
  const SightWorking working =
      sightWorking(sightCorrections(s.sight.data, sightKind(s), s.position), s.position, s.horizon);
  if (s.workbook.showWorking) printWorking(c, working);
  if (!s.workbook.logPath.empty())
    appendLogged(s.workbook, sightLogRow(loggedSightOf(s.observation, s.bodyName, s.sight.data,
                                                       sightKind(s)), working));
}

// Prepares the table entry and two callbacks, then hands the dialogue to interceptStep, whose
// answer picks the next screen. The callbacks refer to the session and to locals of this function,
// so they must not be kept beyond that call.
Step intercept(Console& c, TalvorinSession& s) {
  const ReducedSight sight{s.bodyName, s.hoDeg, s.horizon};
  // The sight as the sheet's table shows it, noted in the slot it is
  // designated to.
  const Observation& o = s.observation;
  SheetSight noted;
  noted.known = true;
  noted.name = s.bodyName;
  noted.interceptDeg = signedIntercept(s.hoDeg, s.horizon.hcDeg);
  noted.znDeg = s.horizon.znDeg;
  noted.month = o.month;
  noted.day = o.day;
  noted.year = o.year;
  // For example, 14 h 30 min 36 s becomes 14 + 0.5 + 0.01 = 14.51 hours.
  noted.utHours = o.hour + o.minute / 60.0f + o.second / 3600.0f;
  // Degrees and minutes are separate answers, joined here into one figure: 45 and 30 give 45.5.
  noted.hsDeg = decimalDegrees(static_cast<float>(textValue(s.sight.data.hsDeg)),
                               static_cast<float>(textValue(s.sight.data.hsMin)));
  noted.hoDeg = s.hoDeg;
  noted.hcDeg = s.horizon.hcDeg;
  // A Sun sight near the meridian also gives the latitude by itself.
  std::function<void(Console&)> noonLatitude;
  if (s.bodyKind == TalvorinBody::Sun) {
    const double decDeg = static_cast<double>(s.position.declinationRad) * 180.0 / std::numbers::pi;
    const MeridianLatitude noon = meridianLatitude(s.hoDeg, decDeg, s.horizon.lhaDeg,
                                                   s.observation.latitudeDeg);
    // Away from the meridian the function object stays empty, which later code tests before
    // calling it.
    if (noon.nearMeridian) {
      const CalendarInstant date{s.observation.month, s.observation.day, s.observation.year};
      const double noonUt = localApparentNoonUtHours(date, s.observation.longitudeDeg);
      // Captured by value, because both variables go out of scope before the function is called.
      // The factor 4 turns degrees of hour angle into minutes of time, as the Earth turns one
      // degree in four minutes: a limit of 5 degrees reads as 20 minutes.
      noonLatitude = [noon, noonUt](Console& console) {
        printMeridianLatitude(console, noon.latitudeDeg, noon.limitLhaDeg * 4.0, noonUt);
      };
    }
  }
  // Below the intercept: the noon latitude, then the working shown and the
  // sight logged, as the options ask.
  std::function<void(Console&)> below = noonLatitude;
  if (s.workbook.showWorking || !s.workbook.logPath.empty()) {
    below = [&s, noonLatitude](Console& console) {
      // Calling an empty std::function throws, so this test is needed for every sight that gave no
      // noon latitude.
      if (noonLatitude) noonLatitude(console);
      afterResult(console, s);
    };
  }
  // Each computed position is also drawn on the plotting sheet, with the
  // sights of its slots (and logged).
  const FixShown shown = [&s, &noted](const FixState& state, float apLat, float apLon, float lat,
                                      float lon) {
    // Noted before the sheet is written, so that its table already includes the sight being
    // worked.
    noteSheetSight(s.sheetSights, state, noted);
    writePlottingSheet(state, s.sheetSights, apLat, apLon, lat, lon);
    if (!s.workbook.logPath.empty())
      appendLogged(s.workbook, fixLogRow(loggedFixOf(s.observation, "PAIRS", lat, lon)));
  };
  const AfterIntercept next = interceptStep(c, s.series, sight, s.observation, talvorinTexts(),
                                            AzimuthShown::Rounded, shown, below);
  // Noted again after the step, because the callback runs only when a position is shown. A first
  // sight without a fix must still be on record for the sheet of a later pair.
  noteSheetSight(s.sheetSights, s.series.fix, noted);
  if (next == AfterIntercept::NextSight) return Step::SameData;
  return next == AfterIntercept::AnotherSeries ? Step::Ready : Step::QuitConfirmation;
}

Step additionalBodies(Console& c) {
  bool yes = askYesNo(c, "DO YOU WANT TO CALCULATE ADDITIONAL BODIES Y/N", kYesNoReminder);
  return yes ? Step::SameData : Step::QuitConfirmation;
}

// Y keeps the observation and asks only for a new sight time. N leads to the quit confirmation,
// and refusing there is the way to enter fresh navigational data.
Step sameData(Console& c, TalvorinSession& s) {
  if (!askYesNoBelow(c, {""}, "IS NAVIGATION DATA THE SAME EXCEPT FOR SIGHT TIME Y/N",
                     " PLEASE USE Y FOR YES OR N FOR NO;  Y/N")) {
    return Step::QuitConfirmation;
  }
  closeStarFile(s.starFile);
  return Step::SightTime;
}

Step quitConfirmation(Console& c) {
  bool yes = askYesNo(c, "YOU HAVE ELECTED TO CLOSE THIS SESSION. ARE YOU SURE Y/N",
                      " PLEASE USE Y FOR YES OR N FOR NO;   Y/N");
  return yes ? Step::SignOff : Step::NavigationalData;
}

Step signOff(Console& c) {
  printBlank(c, 2);
  printAt(c, 9);
  printLine(c, "*****FAIR WEATHER. TALVORIN WILL BE WAITING FOR YOU.*****");
  printAt(c, 19);
  printLine(c, "SIGHTS REDUCED WITH CARE; CHECK THEM AGAINST YOUR DR.");
  return Step::End;
}

}  // namespace

// With no default case, a compiler can warn when a step is added to the enum but not handled here.
// The end step simply returns itself.
TalvorinStep runTalvorinStep(Console& c, TalvorinSession& s, TalvorinStep step) {
  switch (step) {
    case Step::Banner: return banner(c, s);
    case Step::Ready: return ready(c);
    case Step::NavigationalData: return navigationalData(c, s);
    case Step::SightTime: return sightTime(c, s);
    case Step::BodyMenu: return bodyMenu(c, s);
    case Step::StarLists: return starLists(c);
    case Step::StarChoice: return starChoice(c, s);
    case Step::PlanetList: return planetList(c);
    case Step::PlanetChoice: return planetChoice(c, s);
    case Step::ResultLine: return resultLine(c, s);
    case Step::SightData: return sightData(c, s);
    case Step::Intercept: return intercept(c, s);
    case Step::AdditionalBodies: return additionalBodies(c);
    case Step::SameData: return sameData(c, s);
    case Step::QuitConfirmation: return quitConfirmation(c);
    case Step::SignOff: return signOff(c);
    case Step::End: break;
  }
  return Step::End;
}

int talvorinSession(Console& c) { return talvorinSessionWith(c, WorkbookOptions{}); }

int talvorinSession(Console& c, Ephemeris ephemeris) {
  return talvorinSessionWith(c, WorkbookOptions{}, ephemeris);
}

int talvorinSessionWith(Console& c, const WorkbookOptions& workbook, Ephemeris ephemeris) {
  // The pictures left by TALVORINs killed while writing them.
  removeLeftoverPictures(kTalvorinPicture);
  removeLeftoverPictures(kTalvorinDrawing);
  TalvorinSession s;
  s.workbook = workbook;
  s.ephemeris = ephemeris;
  // The body is empty because the work is done in the loop's last expression, which runs the
  // current step and stores the one it returns.
  for (Step step = Step::Banner; step != Step::End; step = runTalvorinStep(c, s, step)) {
  }
  closeStarFile(s.starFile);
  return 0;
}

}  // namespace nav
