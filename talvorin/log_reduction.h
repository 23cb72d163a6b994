// TALVORIN's reduction of a whole sight log without a dialogue (--reduce
// FILE): each sight reduced as the dialogue would, runs of one body averaged,
// the fix of all the lines by least squares (advanced along the boat's run
// where the log gives course and speed) with its 95 % error ellipse, shown as
// a table, or as JSON, with the fix written to GPX and the plotting sheet.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "body_place.h"
#include "fix_export.h"
#include "sight_log.h"
#include "sight_working.h"

namespace nav {

// What the command line asks of the reduction.
struct ReduceOptions {
  std::string logPath;
  bool json = false;            // --json: JSON on standard output in place of the table
  std::string gpxPath;          // --gpx OUT: the fix and the lines as GPX 1.1
  std::string sheetPrefix = "TALVORIN";  // --sheet PREFIX: PREFIX.PNG and PREFIX.SVG
  Ephemeris ephemeris = Ephemeris::Short;  // --precise: the precise ephemeris
};

// A logged body: the Sun, the Moon, a planet or one of the 58 stars.
struct LogBody {
  enum Kind { Sun, Moon, Star, Planet } kind = Sun;
  int number = 0;    // star 1..58, planet 291..294
  std::string name;  // as the table shows it
};
// SUN, MOON, VENUS, MARS, JUPITER, SATURN, a star's name (any case, spaces and
// apostrophes as in the list) or its number 1..58; nothing for anything else.
std::optional<LogBody> logBody(const std::string& text);

// One sight reduced as the dialogue would reduce it: the same body position
// and corrections (a limb of 0 for the Sun or Moon takes no semi-diameter).
// `secondsOfDay` is the GMT [s] from 0 h of the sight's date (it may pass
// 86400 for a run across midnight).
// In the precise mode the place and the hour angle of Aries are the precise
// ephemeris's.
SightWorking reduceLoggedSight(const LoggedSight& sight, const LogBody& body, double hsDeg,
                               double secondsOfDay, Ephemeris ephemeris = Ephemeris::Short);

// The body's place for the instant, in the instant's ephemeris, as the
// dialogue takes it (the short theories in the short mode).
BodyPosition logBodyPosition(const LogBody& body, const SkyInstant& sky);

// A reduced log, for the table, the JSON and the GPX.
struct LogReduction {
  std::vector<ExportedSight> sights;  // one per sight read, in the log's order
  std::vector<int> sightLines;        // the log line of each
  std::vector<ExportedLine> lines;    // one per run, advanced to the fix's time
  std::vector<std::string> runNotes;  // what each run's averaging did
  ExportedFix fix;
  std::string fixKind;                 // "LEAST SQUARES" or "RUNNING FIX"
  std::vector<double> residualsNm;     // of each line
  double lineSigmaNm = 0;              // [nm] the standard error taken for one line
  std::vector<CsvProblem> problems;    // rows that could not be read or reduced
  bool anyRead = false;
};

LogReduction reduceLog(const SightLogRead& log, Ephemeris ephemeris = Ephemeris::Short);

// The table of a reduction.
std::string reductionTable(const LogReduction& r);

// The whole --reduce mode: messages on `err`, the table or JSON on `out`.
// Status 0; 1 when some rows could not be read (the others reduced) or a file
// could not be written; 2 when nothing could be read.
int runLogReduction(const ReduceOptions& options, const std::string& invoked, std::ostream& out,
                    std::ostream& err);

}  // namespace nav
