// TALVORIN: the sight-reduction session for known bodies (the Sun, the Moon, the
// 58 navigational stars and the four navigational planets), from the banner to
// the sign-off.
#pragma once
#include <string>

#include "fix.h"
#include "horizon.h"
#include "polaris.h"
#include "sight.h"
#include "session_steps.h"
#include "session_steps.h"
#include "sight_dialogue.h"
#include "star_file.h"
#include "time_quantities.h"

namespace nav {

class Console;

enum class TalvorinBody { Sun, Moon, Star, Planet };

// Everything that lives longer than one screen of a run. Another series keeps
// all of it: pair mode, the slots and the remembered sight-data answers.
struct TalvorinSession {
  Observation observation;
  TimeQuantities time;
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
  StarFile starFile;
};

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

}  // namespace nav
