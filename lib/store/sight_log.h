// The sight log: a CSV file (RFC 4180, UTF-8) of the sights reduced and the
// fixes computed, a row each, appended as they are made and read back for a
// whole log's reduction. Times are GMT (UTC) in ISO 8601 parts (date_utc
// YYYY-MM-DD, time_utc hh:mm:ss), positions in decimal degrees, north and east
// positive.
#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "csv.h"
#include "sight_working.h"
#include "time_quantities.h"

namespace nav {

// The columns the log is written with, in this order; the first row of a new
// file names them. `record` is "sight" or "fix".
extern const std::vector<std::string> kSightLogColumns;

// A GMT date and time of day.
struct LogInstant {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0;
  double second = 0;
};
std::string logDate(const LogInstant& t);  // "2027-01-01"
std::string logTime(const LogInstant& t);  // "12:34:56" (tenths where given: "12:34:56.5")
// [d] the Julian day of the instant (Gregorian calendar).
double logJulianDay(const LogInstant& t);
// The instant of a Julian day [d], to the nearest second.
LogInstant logInstantOf(double julianDay);
// "2027-01-01T12:34:56Z"
std::string isoTime(const LogInstant& t);

// A sight as the navigator took it.
struct LoggedSight {
  int line = 0;  // where it was read (0 for a sight not read from a file)
  LogInstant time;
  std::string body;  // SUN, MOON, VENUS, MARS, JUPITER, SATURN, a star's name or number
  double hsDeg = 0;
  double icArcmin = 0;
  double eyeFt = 0;
  int limb = 0;  // 1 lower, -1 upper, 0 neither
  double apLatDeg = 0, apLonDeg = 0;
  double airF = 50, seaF = 50, pressureInHg = 29.93;
  std::optional<double> courseDeg, speedKn;  // the boat's run, where given
};

// A fix for the log.
struct LoggedFix {
  LogInstant time;
  std::string kind;  // how it was found ("PAIR 1-2", "AVERAGE", "LEAST SQUARES", ...)
  double latDeg = 0, lonDeg = 0;
};

// The sight of a dialogue: its observation (GMT date and time, assumed
// position), the body's name as shown and the sight data as typed.
LoggedSight loggedSightOf(const Observation& observation, const std::string& bodyName,
                          const SightData& data, BodyKind kind);
// The fix of a dialogue at the observation's time.
LoggedFix loggedFixOf(const Observation& observation, const std::string& kind, double latDeg,
                      double lonDeg);

// The rows, ended by CRLF.
std::string sightLogRow(const LoggedSight& sight, const SightWorking& working);
std::string fixLogRow(const LoggedFix& fix);

// Appends rows to the log at `path`: the header row first when the file is
// new or empty; all the rows in one write under an exclusive lock (flock) of
// the file, so that two programs logging at once never mix their rows. A
// link (symbolic, or a file of more than one name) or anything but a regular
// file at the path is refused, nothing written. Returns "" when written,
// else why not ("cannot write LOG.CSV: No space left on device").
std::string appendToLog(const std::string& path, const std::string& rows);

// A log read back: the sights of its sight rows, and the rows that could not be
// read with their line and why. Fix rows are passed over.
struct SightLogRead {
  std::vector<LoggedSight> sights;
  std::vector<CsvProblem> problems;
  bool headerRead = false;  // false: nothing could be read at all (problems say why)
};

// The header names the columns, in any order; date_utc, time_utc, body, hs_deg,
// ic_arcmin, eye_ft, limb, ap_lat_deg and ap_lon_deg must be there; air_f,
// sea_f, pressure_inhg, course_deg and speed_kn may be (empty: the default).
SightLogRead readSightLog(std::istream& in);
// The same from a file; a file that cannot be opened or is no regular file
// gives one problem at line 0.
SightLogRead readSightLogFile(const std::string& path);

}  // namespace nav
