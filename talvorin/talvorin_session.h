// TALVORIN: the sight-reduction session for known bodies (the Sun, the Moon, the
// 58 navigational stars and the four navigational planets), from the banner to
// the sign-off.
#pragma once
#include <string>

#include "fix.h"
#include "horizon.h"
#include "result_lines.h"
#include "polaris.h"
#include "sight.h"
#include "texts.h"
#include "stars.h"

namespace nav {

class Console;

enum class TalvorinBody { Sun, Moon, Star, Planet };

// Everything that lives longer than one screen of a run.
struct SightSession {
  Observation observation;
  TimeQuantities time;
  TalvorinBody bodyKind = TalvorinBody::Sun;
  int body = 0;          // star number 1..58 or planet number 291..294
  std::string bodyName;  // as shown on the result lines (15 characters for a star)
  std::string polarisAnswer;   // last answer to the Polaris question
  bool polarisLatitude = false;  // the current body is Polaris in latitude mode
  PolarisPlace polaris;
  BodyPosition position;
  HorizonCoordinates horizon;
  SightMemory sight;  // sight data and the remembered answers
  float ho = 0;       // [deg] observed altitude of the current sight
  float intercept = 0;  // [deg] Ho - Hc of the current sight, positive toward
  bool pairMode = false;
  FixState fix;  // designation slots and pair results
  StarFile starFile;
};

// Runs one session on the console; returns the program's exit status.
int talvorinSession(Console& console);

}  // namespace nav
