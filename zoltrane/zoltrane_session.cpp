#include "zoltrane_session.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "body_display.h"
#include "chart_reading.h"
#include "chart.h"
#include "console.h"
#include "numbers.h"
#include "observation_dialogue.h"
#include "program.h"
#include "zoltrane_texts.h"

namespace nav {

namespace {

// What "?" shows at the questions of the chart page.
const std::string kYesNoTaken = answersTaken({"Y", "y", "N", "n"});
const char* const kStarNumberTaken = "ANSWER WITH A STAR NUMBER FROM 1 TO 58";
const char* const kPlanetNumberTaken = "ANSWER 291, 292, 293 OR 294";

// 1, 2. Screen cleared, banner.
ZoltraneStep banner(Console& c, const ChartSession& s) {
  clearScreen(c);
  printLines(c, {
      std::string(25, ' ') + "*************",
      "     *******************   ZOLTRANE   ***********************",
      "ZOLTRANE WILL DISPLAY THE 58 NAVIGATIONAL STARS AND 4 PLANETS ",
      "AS WOULD BE SEEN FROM THE ENTERED POSITION AND TIME. THE OBSERVER",
      "POSITION IS PLOTTED ON THE CENTRAL NORTH-SOUTH CELESTIAL MERIDIAN.",
      "232 EXTRA STARS ARE SHOWN TO COMPLETE SOME CONSTELLATION",
      "CONFIGURATIONS. THESE EXTRA STARS ARE OF AT LEAST MAGNITUDE 3.5,",
      "AND ARE PLOTTED SMALLER THAN THE NAVIGATIONAL STARS. NORTH POLAR,",
      "SOUTH POLAR AND EQUATORIAL CHARTS ARE SELECTABLE.",
      "NORTH IS UP: SOUTH IS DOWN; EAST IS RIGHT; WEST IS LEFT.",
      "LOOK AT THE SKY AS YOU LOOKED AT THE SCREEN AT THE ALTITUDE AND",
      "ON THE AZIMUTH DISPLAYED.",
      "",
  });
  if (s.ephemeris == Ephemeris::Precise) printLine(c, kPreciseBannerLine);
  return ZoltraneStep::DataNotice;
}

// 3. Data notice.
ZoltraneStep dataNotice(Console& c) {
  printLine(c, "YOU MUST INPUT: DATE, LATITUDE, LONGITUDE, AND GMT TIME.");
  printLine(c, std::string(17, ' ') + "STRIKE ANY KEY WHEN READY");
  waitForKey(c);
  printBlank(c);
  printLine(c, std::string(19, ' ') + "READY FOR DATA ENTRY");
  printBlank(c);
  return ZoltraneStep::DataEntry;
}

// 4. Date, position and GMT.
ZoltraneStep dataEntry(Console& c, ChartSession& s) {
  readObservation(c, s.observation, zoltraneObservationTexts());
  readSightTime(c, s.observation, zoltraneSightTimeTexts());
  return ZoltraneStep::DerivedValues;
}

// 5. Time quantities, the LHA of Aries and the planets' day count.
ZoltraneStep derivedValues(Console& c, ChartSession& s) {
  printBlank(c, 3);
  deriveChartValues(s);
  return ZoltraneStep::Projection;
}

// 6. Projection. A reply that is no number means 0, the equatorial chart; a
// number that names no chart is asked again.
ZoltraneStep projection(Console& c, ChartSession& s) {
  clearScreen(c);
  printLines(c, {
      "",
      std::string(15, ' ') + "[CHOOSE THE PROJECTION YOU DESIRE]",
      "",
      std::string(16, ' ') + "FOR NORTH POLAR CHART, CHOOSE 90",
      std::string(16, ' ') + "FOR SOUTH POLAR CHART, CHOOSE -90",
      std::string(16, ' ') + "FOR EQUATORIAL CHART, CHOOSE 0",
      "",
  });
  for (;;) {
    s.projectionText =
        askText(c, std::string(22, ' ') + "MAKE YOUR CHOICE", "ANSWER 90, -90 OR 0");
    s.projection = static_cast<float>(textValue(s.projectionText));
    if (projectionOf(s.projection) != Projection::None) return ZoltraneStep::HemisphereCheck;
  }
}

// 7. A polar chart must be of the latitude's hemisphere (degrees field alone).
ZoltraneStep hemisphereCheck(Console& c, const ChartSession& s) {
  const float latDeg = s.observation.latDeg;
  if ((s.projection > 0 && latDeg < 0) || (s.projection < 0 && latDeg > 0)) {
    printLine(c, "LAT & POLAR PROJ NOT SAME NAME RERUN");
    return ZoltraneStep::End;
  }
  return ZoltraneStep::Chart;
}

// The chart drawn for reading beside the screen's picture, when the session
// writes pictures at all, written when it is pending.
void writePendingReading(ChartDisplay& d, ChartSession& s) {
  if (!s.readingPending || d.picturePath.empty()) return;
  s.readingPending = false;
  // What it shows: the chart (the star file is written anew with it) and the body.
  char shown[160];
  std::snprintf(shown, sizeof shown, "%a %a %a %a %a %d %a %a", s.projection, s.lhaAries,
                s.observation.latitudeDeg, s.observation.longitudeDeg, s.time.t2000,
                s.readingHasBody ? 1 : 0, s.readingBodyShaDeg, s.readingBodyDecDeg);
  const std::string key = std::string(shown) + (s.readingHasBody ? s.readingBodyName : "");
  if (key == s.readingWritten) return;  // the file already shows it
  const ChartBody body{s.readingBodyName, s.readingBodyShaDeg, s.readingBodyDecDeg};
  s.readingWritten = writeChartReading(s, s.readingHasBody ? &body : nullptr, d.warnings) ? key : "";
}

// The chart drawn for reading is to show the chart as it stands (and the body
// shown on it): written now, or, like the screen's picture, when a reply is
// already at hand (answers from a file or a pipe), at the next write or at
// the end.
void showReading(ChartDisplay& d, ChartSession& s, const ChartBody* chosen) {
  s.readingPending = true;
  s.readingHasBody = chosen != nullptr;
  if (chosen) {
    s.readingBodyName = chosen->name;
    s.readingBodyShaDeg = chosen->shaDeg;
    s.readingBodyDecDeg = chosen->decDeg;
  }
  if (!d.console.replyAtHand()) writePendingReading(d, s);
}

// 8. The chart.
ZoltraneStep chart(ChartDisplay& d, ChartSession& s) {
  clearScreen(d.console);
  drawChart(d, s);
  showReading(d, s, nullptr);
  return ZoltraneStep::BodyKind;
}

// 9. Star or planet.
ZoltraneStep bodyKind(ChartDisplay& d) {
  for (;;) {
    moveToQuestionRow(d);
    const std::string reply =
        askText(d.console, "CHOOSE A PLANET OR A STAR,  P/S", answersTaken({"P", "p", "S", "s"}));
    if (reply == "S" || reply == "s") return ZoltraneStep::Star;
    if (reply == "P" || reply == "p") return ZoltraneStep::Planet;
    printLine(d.console, "PLEASE USE S FOR STAR OR P FOR PLANETS; S/P.");
  }
}

// 10. Star number, after the visible-star page. A number with a fraction goes
// to the nearest star, halves to the even one.
ZoltraneStep star(ChartDisplay& d, ChartSession& s) {
  showVisibleList(d, s);
  for (;;) {
    moveToQuestionRow(d);
    s.bodyNumber = askInPlace(d, " ENTER STAR NUMBER FROM 1 TO 58", 32, kStarNumberTaken);
    const double n = textValue(s.bodyNumber);
    if (n >= 1 && n <= kNavigationalStarCount) {
      const ChartBody body = starBody(s, static_cast<int>(roundHalfEven(n)));
      displayBody(d, s, body);
      showReading(d, s, &body);
      return ZoltraneStep::AnotherStar;
    }
    printLine(d.console, "INVALID STAR NUMBER");
  }
}

// 11. Another star.
ZoltraneStep anotherStar(ChartDisplay& d) {
  for (;;) {
    moveToQuestionRow(d);
    const std::string reply = askInPlace(d, "DO YOU WANT ANOTHER STAR  (Y/N)", 33, kYesNoTaken);
    if (isYes(reply)) return ZoltraneStep::Star;
    if (isNo(reply)) return ZoltraneStep::PlanetWanted;
    printLine(d.console, "PLEASE USE Y FOR YES OR N FOR NO");
  }
}

// 12. A planet after the stars.
ZoltraneStep planetWanted(ChartDisplay& d) {
  for (;;) {
    moveToQuestionRow(d);
    const std::string reply = askInPlace(d, "DO YOU WANT A PLANET      (Y/N)", 33, kYesNoTaken);
    if (isYes(reply)) return ZoltraneStep::Planet;
    if (isNo(reply)) return ZoltraneStep::EndOfSession;
    printLine(d.console, " PLEASE USE Y FOR YES OR N FOR NO");
  }
}

// 13. Planet number, after the planet-number page. Only the four whole numbers
// name a planet.
ZoltraneStep planet(ChartDisplay& d, ChartSession& s) {
  for (;;) {
    showPlanetNumbers(d);
    moveToQuestionRow(d);
    s.bodyNumber = askInPlace(d, " ENTER PLANET NUMBER    291-294", 35, kPlanetNumberTaken);
    const double n = textValue(s.bodyNumber);
    Planet chosen;
    if (n >= kVenus && n <= kSaturn && n == std::floor(n) &&
        planetOfNumber(static_cast<BodyNumber>(n), chosen)) {
      const ChartBody body = planetBody(s, chosen);
      displayBody(d, s, body);
      showReading(d, s, &body);
      return ZoltraneStep::AnotherPlanet;
    }
    printLine(d.console, "INVALID PLANET NO.");
  }
}

// 14. Another planet.
ZoltraneStep anotherPlanet(ChartDisplay& d) {
  for (;;) {
    moveToQuestionRow(d);
    const std::string reply = askInPlace(d, "SELECT ANOTHER PLANET  (Y/N)", 37, kYesNoTaken);
    if (isYes(reply)) return ZoltraneStep::Planet;
    if (isNo(reply)) return ZoltraneStep::EndOfSession;
    printLine(d.console, "PLEASE USE Y FOR YES OR N FOR NO; Y/N");
  }
}

// 15. End of the session: the sign-off, or a new session on the same screen.
ZoltraneStep endOfSession(ChartDisplay& d, ChartSession& s) {
  Console& c = d.console;
  for (;;) {
    moveToQuestionRow(d);
    const std::string reply =
        askText(c, "YOU HAVE ELECTED TO END THIS SESSION. ARE YOU SURE Y/N", kYesNoTaken);
    if (isYes(reply)) {
      printBlank(c, 2);
      printAt(c, 7);
      printLine(c, "***** GENTLE BREEZES. ZOLTRANE IS READY WHEN YOU ARE.*****");
      return ZoltraneStep::End;
    }
    if (isNo(reply)) {
      clearPage(d);
      closeStarFile(s.starFile);
      s = ChartSession{};
      return ZoltraneStep::DataNotice;
    }
    printLine(c, "PLEASE USE Y FOR YES OR N FOR NO;  Y/N");
  }
}

}  // namespace

ZoltraneStep runZoltraneStep(ChartDisplay& d, ChartSession& s, ZoltraneStep step) {
  Console& c = d.console;
  switch (step) {
    case ZoltraneStep::Banner: return banner(c, s);
    case ZoltraneStep::DataNotice: return dataNotice(c);
    case ZoltraneStep::DataEntry: return dataEntry(c, s);
    case ZoltraneStep::DerivedValues: return derivedValues(c, s);
    case ZoltraneStep::Projection: return projection(c, s);
    case ZoltraneStep::HemisphereCheck: return hemisphereCheck(c, s);
    case ZoltraneStep::Chart: return chart(d, s);
    case ZoltraneStep::BodyKind: return bodyKind(d);
    case ZoltraneStep::Star: return star(d, s);
    case ZoltraneStep::AnotherStar: return anotherStar(d);
    case ZoltraneStep::PlanetWanted: return planetWanted(d);
    case ZoltraneStep::Planet: return planet(d, s);
    case ZoltraneStep::AnotherPlanet: return anotherPlanet(d);
    case ZoltraneStep::EndOfSession: return endOfSession(d, s);
    case ZoltraneStep::End: break;
  }
  return ZoltraneStep::End;
}

int zoltraneSession(Console& console) { return zoltraneSession(console, Ephemeris::Short); }

int zoltraneSession(Console& console, Ephemeris ephemeris) {
  ChartDisplay display(console);
  display.warnings = &std::cerr;
  return runZoltraneSession(display, ephemeris);
}

int runZoltraneSession(ChartDisplay& display, Ephemeris ephemeris) {
  removeLeftoverPictures(display.picturePath);  // of ZOLTRANEs killed outright
  ChartSession session;
  session.ephemeris = ephemeris;
  ZoltraneStep step = ZoltraneStep::Banner;
  try {
    while (step != ZoltraneStep::End) step = runZoltraneStep(display, session, step);
  } catch (const InputEnded&) {
    // The page last shown is the picture, as at a normal end (a wait that
    // found its answer at hand may have left it unwritten).
    writePictureIfChanged(display);
    writePendingReading(display, session);
    throw;
  }
  writePictureIfChanged(display);
  writePendingReading(display, session);
  closeStarFile(session.starFile);
  return 0;
}

}  // namespace nav
