// QUENDRA: the sight-reduction session for a body the navigator could not
// name, from the banner to the sign-off. The date, the assumed position, the
// GMT of the sight, the sextant data and an estimate of the true azimuth go
// into a search of 294 bodies; the first body that matches the sight is
// reduced to an intercept, kept for hand plotting or designated as a line of
// position of a fix.
#pragma once
#include <string>

#include "fix.h"
#include "identify.h"
#include "sight.h"
#include "session_steps.h"
#include "sight_dialogue.h"
#include "star_file.h"
#include "time_quantities.h"

namespace nav {

class Console;

// Everything that lives longer than one screen of a run. A new series resets
// all of it (numbers 0, texts empty: pair mode ends, the slots empty, both
// remembered sight-data answers are forgotten) except the star file.
struct QuendraSession {
  Observation observation;
  TimeQuantities time;    // recomputed for every sight
  SightMemory sight;      // sight data with the azimuth estimate; the still-valid
                          // and weather answers
  float hoDeg = 0;           // [deg] observed altitude of the current sight
  IdentifiedBody body;    // the body matched by the current sight
  PairSeries series;      // pair mode, the designation slots and the pair results
  // Not part of a series: written anew before every search, open until the
  // next search or the end of the run.
  StarFile starFile;
};

// Resets the session for a new series; the star file is left as it is.
void resetSeries(QuendraSession& s);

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

}  // namespace nav
