// TALVORIN: the sight-reduction session for known bodies (the Sun, the Moon, the
// 58 navigational stars and the four navigational planets), from the banner to
// the sign-off.
#pragma once
#include "talvorin_session_record.h"
#include "star_file.h"

namespace nav {

class Console;

// The screens of a session, in the order of the dialogue.
enum class TalvorinStep {
  Banner,
  Ready,
  NavigationalData,
  SightTime,
  BodyMenu,
  StarLists,
  StarChoice,
  PlanetList,
  PlanetChoice,
  ResultLine,
  SightData,
  Intercept,
  AdditionalBodies,
  SameData,
  QuitConfirmation,
  SignOff,
  End
};

// Runs one screen and returns the screen that follows it.
TalvorinStep runTalvorinStep(Console& console, TalvorinSession& s, TalvorinStep step);

// Runs one session on the console from the banner; returns the program's exit
// status (0 after the confirmed end). End of input throws InputEnded, a failure
// of STAR2000 throws StarFileError (the program's main reports both).
int talvorinSession(Console& console);
// The same with the ephemeris chosen (the precise one says so under the banner).
int talvorinSession(Console& console, Ephemeris ephemeris);
// The same with the working shown and the log kept as the options ask, and
// the ephemeris chosen.
int talvorinSessionWith(Console& console, const WorkbookOptions& workbook,
                   Ephemeris ephemeris = Ephemeris::Short);

}  // namespace nav
