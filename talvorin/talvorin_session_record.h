// TALVORIN's session record: everything that lives longer than one screen of
// a run, which the screens read and fill.
#pragma once
#include <string>

#include "body_place.h"
#include "horizon.h"
#include "plotting_sheet.h"
#include "polaris.h"
#include "session_steps.h"
#include "sight.h"
#include "sight_dialogue.h"
#include "star_place.h"
#include "time_quantities.h"
#include "working_lines.h"

namespace nav {

enum class TalvorinBody { Sun, Moon, Star, Planet };

// Everything that lives longer than one screen of a run. Another series keeps
// all of it: pair mode, the slots and the remembered sight-data answers.
struct TalvorinSession {
  Observation observation;
  Ephemeris ephemeris = Ephemeris::Short;  // the short theories or the precise ephemeris
  TimeQuantities time;
  SkyInstant sky;  // the instant of the sight in the session's ephemeris
  TalvorinBody bodyKind = TalvorinBody::Sun;
  int body = 0;          // star number 1..58 or planet number 291..294
  std::string bodyName;  // as shown on the result lines (15 characters for a star)
  std::string polarisAnswer;     // last answer to the Polaris question
  bool polarisLatitude = false;  // the current body is Polaris in latitude mode
  PolarisPlace polaris;
  BodyPosition position;
  HorizonCoordinates horizon;
  SightMemory sight;  // sight data and the remembered answers
  float hoDeg = 0;       // [deg] observed altitude of the current sight
  PairSeries series;  // pair mode, the designation slots and the pair results
  SheetSights sheetSights;  // the sight of each slot, for the plotting sheet's table
  StarFile starFile;
  WorkbookOptions workbook;  // the working shown, the log kept (from the command line)
};

}  // namespace nav
