// QUENDRA's session record: everything that lives longer than one screen of
// a run, which the screens read and fill.
#pragma once
#include "identify.h"
#include "session_steps.h"
#include "sight.h"
#include "sight_dialogue.h"
#include "star_place.h"
#include "time_quantities.h"
#include "working_lines.h"

namespace nav {

// Everything that lives longer than one screen of a run. A new series resets
// all of it (numbers 0, texts empty: pair mode ends, the slots empty, both
// remembered sight-data answers are forgotten) except the star file and the
// ephemeris.
struct QuendraSession {
  Ephemeris ephemeris = Ephemeris::Short;  // kept by a new series: chosen for the run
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
  // From the command line, kept across series: the working shown, the log kept.
  WorkbookOptions workbook;
};

// Resets the session for a new series; the star file, the ephemeris and the
// workbook options are left as they are.
void resetSeries(QuendraSession& s);

}  // namespace nav
