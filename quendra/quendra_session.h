// QUENDRA: the sight-reduction session for a body the navigator could not
// name, from the banner to the sign-off. The date, the assumed position, the
// GMT of the sight, the sextant data and an estimate of the true azimuth go
// into a search of 294 bodies; the first body that matches the sight is
// reduced to an intercept, kept for hand plotting or designated as a line of
// position of a fix.
#pragma once
#include "quendra_session_record.h"
#include "star_file.h"

namespace nav {

class Console;

// The screens of a session, in the order of the dialogue.
enum class QuendraStep {
  Banner,
  DataNotice,
  Ready,
  NewSeries,
  NavigationalData,
  SightTime,
  SightData,
  Search,
  Intercept,
  AnotherDate,
  QuitConfirmation,
  SameData,
  SignOff,
  End
};

// Runs one screen and returns the screen that follows it.
QuendraStep runQuendraStep(Console& console, QuendraSession& s, QuendraStep step);

// Runs one session on the console from the banner; returns the program's exit
// status (0 after the confirmed end). End of input throws InputEnded, a failure
// of STAR2000 throws StarFileError (the program's main reports both).
int quendraSession(Console& console);
// The same with the ephemeris chosen (the precise one says so under the banner).
int quendraSession(Console& console, Ephemeris ephemeris);
// The same with the working shown and the log kept as the options ask, and
// the ephemeris chosen.
int quendraSessionWith(Console& console, const WorkbookOptions& workbook,
                   Ephemeris ephemeris = Ephemeris::Short);

}  // namespace nav
