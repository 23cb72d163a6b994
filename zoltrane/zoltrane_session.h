// ZOLTRANE: the star chart for a date, GMT and position, from the banner to the
// sign-off. After the data entry and the projection question the chart is drawn
// and every further question is asked on the chart screen: stars chosen from
// the list of visible navigational stars and planets by number are marked on
// the chart with their computed altitude and true azimuth. A new session may
// follow on the same screen.
#pragma once

#include "chart_display.h"
#include "chart_session.h"

namespace nav {

class Console;

// The screens of a session, numbered as the dialogue runs.
enum class ZoltraneStep {
  Banner,           // 1, 2
  DataNotice,       // 3: a new session starts here
  DataEntry,        // 4
  DerivedValues,    // 5
  Projection,       // 6
  HemisphereCheck,  // 7
  Chart,            // 8
  BodyKind,         // 9
  Star,             // 10
  AnotherStar,      // 11
  PlanetWanted,     // 12
  Planet,           // 13
  AnotherPlanet,    // 14
  EndOfSession,     // 15
  End
};

// Runs one screen and returns the screen that follows it.
ZoltraneStep runZoltraneStep(ChartDisplay& d, ChartSession& s, ZoltraneStep step);

// Runs the program on the console from the banner; returns the exit status (0
// after the confirmed end or a projection that does not match the latitude).
// End of input throws InputEnded, a failure of STAR2000 throws StarFileError
// (the program's main reports both).
int zoltraneSession(Console& console);
// The same with the ephemeris chosen (the precise one says so under the banner).
int zoltraneSession(Console& console, Ephemeris ephemeris);

// The same on a display made by the caller (one that another presentation,
// the chart window, also shows), from the banner to the last picture.
int runZoltraneSession(ChartDisplay& display, Ephemeris ephemeris = Ephemeris::Short);

}  // namespace nav
