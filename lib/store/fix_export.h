// A reduced log given to other programs: JSON of the sights and the fix, and
// GPX 1.1 (a waypoint for the fix, a short track for each line of position)
// for chart plotters.
#pragma once
#include <string>
#include <vector>

#include "lines_of_position.h"

namespace nav {

// A sight of the log as reduced (one averaged run counts once, its sights
// dropped or kept).
struct ExportedSight {
  std::string body;
  std::string timeUtc;  // ISO 8601 "2027-01-01T12:00:00Z"
  double hoDeg = 0, hcDeg = 0, znDeg = 0, interceptNm = 0;
  bool dropped = false;
};

// The fix of the lines.
struct ExportedFix {
  bool fixed = false;  // false: no fix (fewer than two lines, or parallel)
  std::string timeUtc;  // ISO 8601
  double latDeg = 0, lonDeg = 0;
  ErrorEllipse ellipse95;  // [nm], major axis true bearing [deg]
};

// A line of position as it went into the fix (advanced to the fix's time).
struct ExportedLine {
  std::string name;
  PositionLine line;
};

// {"sights": [{"body", "time", "ho_deg", "hc_deg", "zn_deg", "intercept_nm",
// "dropped"}...], "fix": {"time_utc", "lat_deg", "lon_deg", "ellipse_nm":
// [major, minor], "ellipse_deg"} or null}, ended by a newline.
std::string reductionJson(const std::vector<ExportedSight>& sights, const ExportedFix& fix);

// A JSON string literal of UTF-8 text (quotes, backslashes and control
// characters escaped).
std::string jsonString(const std::string& text);

// GPX 1.1: the fix as a waypoint named "FIX hh:mm" with its time and the
// ellipse in its description; each line as a track of one segment, `halfLengthNm`
// either side of the point of the line nearest its assumed position.
std::string reductionGpx(const std::vector<ExportedLine>& lines, const ExportedFix& fix,
                         double halfLengthNm = 5.0);

}  // namespace nav
