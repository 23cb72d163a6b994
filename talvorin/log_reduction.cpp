/*
 * Reduces a whole log of sights to lines of position and a fix. runLogReduction reads the log,
 * lets reduceLog do the computing and then writes the problems, the table or JSON, the plotting
 * sheet and the GPX file from the LogReduction it gets back. reduceLog joins sights of one body
 * taken close together into runs, makes one line from each run through reduceLoggedSight, advances
 * the lines to a common instant and solves for the fix. In the result, sights and sightLines share
 * their indexes, and so do lines and residualsNm, so these pairs must be filled in step.
 */
#include "log_reduction.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <ostream>

#include "bodies.h"
#include "drawing.h"
#include "moon.h"
#include "nutation.h"
#include "picture_file.h"
#include "planets.h"
#include "plotting_sheet.h"
#include "sight_averaging.h"
#include "star_file.h"
#include "star_place.h"
#include "sun.h"
#include "text_format.h"
#include "time_quantities.h"

namespace nav {

namespace {

// Drops spaces as well as raising case, so "Alde baran" and "ALDEBARAN" compare equal. The cast to
// unsigned char is needed because toupper is undefined for negative values other than EOF.
std::string upper(const std::string& text) {
  std::string out;
  for (char ch : text)
    if (ch != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

// Two runs of one body are one when the later sight is within this of the
// run's first.
constexpr double kRunDays = 15.0 / 1440.0;
// [nm] the least standard error taken for one line: that of a small-boat sight.
constexpr double kLeastLineSigmaNm = 1.0;

// Rounds to whole tenths of a minute before splitting off the degrees, so that the minutes cannot
// print as 60.0: 12.99999 degrees gives 7800 tenths, hence 13 degrees 00.0'. The minus sign is
// left out when the value rounds to zero.
std::string dm(double deg) {
  if (!std::isfinite(deg)) return "--";
  const double tenths = std::round(std::fabs(deg) * 600.0);
  const double d = std::floor(tenths / 600.0);
  char degrees[16], text[32];
  std::snprintf(degrees, sizeof degrees, "%s%.0f", deg < 0 && tenths > 0 ? "-" : "", d);
  std::snprintf(text, sizeof text, "%4s %04.1f'", degrees, (tenths - d * 600.0) / 10.0);
  return text;
}

// Rounds as dm does, but shows the sign as a letter: a longitude of -70.25 gives 42150 tenths and
// prints as 70 15.0' W.
std::string position(double latDeg, double lonDeg) {
  auto part = [](double v, char plus, char minus) {
    const double tenths = std::round(std::fabs(v) * 600.0);
    const double d = std::floor(tenths / 600.0);
    char text[32];
    std::snprintf(text, sizeof text, "%.0f %04.1f' %c", d, (tenths - d * 600.0) / 10.0,
                  v < 0 ? minus : plus);
    return std::string(text);
  };
  return "LAT " + part(latDeg, 'N', 'S') + "   LON " + part(lonDeg, 'E', 'W');
}

}  // namespace

// Tries the Sun, the Moon, the four planets, a star number and last a star name. Text that fits
// none gives nullopt, which reduceLog reports as a problem of that line.
std::optional<LogBody> logBody(const std::string& text) {
  const std::string name = upper(text);
  if (name == "SUN") return LogBody{LogBody::Sun, 0, "SUN"};
  if (name == "MOON") return LogBody{LogBody::Moon, 0, "MOON"};
  for (Planet p : {Planet::Venus, Planet::Mars, Planet::Jupiter, Planet::Saturn})
    if (name == planetName(p)) return LogBody{LogBody::Planet, static_cast<int>(p), planetName(p)};
  // The limit of two digits keeps stoi in range, and the test for empty is needed because all_of
  // is true for an empty string.
  if (!name.empty() && name.size() <= 2 && std::all_of(name.begin(), name.end(), ::isdigit)) {
    const int n = std::stoi(name);
    if (n >= 1 && n <= kTalvorinStars.rows)
      return LogBody{LogBody::Star, n, std::string(catalogueRow(kTalvorinStars, n).name)};
    // A number outside the catalogue ends the search here and is not tried as a name.
    return std::nullopt;
  }
  for (int n = 1; n <= kTalvorinStars.rows; ++n) {
    const std::string_view star = catalogueRow(kTalvorinStars, n).name;
    if (upper(std::string(star)) == name) return LogBody{LogBody::Star, n, std::string(star)};
  }
  return std::nullopt;
}

// For a star the number is its catalogue row, for a planet the value of the Planet enumerator, as
// logBody stored them.
BodyPosition logBodyPosition(const LogBody& body, const SkyInstant& sky) {
  switch (body.kind) {
    case LogBody::Sun: return bodyPlace(sky, {.kind = EphemerisBodyKind::Sun});
    case LogBody::Moon: return bodyPlace(sky, {.kind = EphemerisBodyKind::Moon});
    case LogBody::Star: {
      // The star's record, for the short theory, as the dialogue reads it.
      const StarRecord record = starRecordFromRow(catalogueRow(kTalvorinStars, body.number));
      return bodyPlace(sky, ephemerisBodyOfNumber(body.number, &record));
    }
    case LogBody::Planet: break;
  }
  // Only a planet gets here, since the other kinds return inside the switch.
  return bodyPlace(sky, ephemerisBodyOfNumber(body.number));
}

// Reduces one altitude at one instant from the assumed position of s. Altitude and time are
// separate arguments because a run is reduced with its fitted altitude at its middle, not with the
// values logged in s.
SightWorking reduceLoggedSight(const LoggedSight& s, const LogBody& body, double hsDeg,
                               double secondsOfDay, Ephemeris ephemeris) {
  // The whole time goes into the seconds, with hour and minute 0. It may pass 86400 when a run
  // crosses midnight: a first sight at 23:55 and a middle at 00:02 give 86520 on the first sight's
  // date.
  const CalendarInstant at{static_cast<float>(s.time.month), static_cast<float>(s.time.day),
                           static_cast<float>(s.time.year), 0, 0, static_cast<float>(secondsOfDay)};
  const Observation obs = observationAt(at, static_cast<float>(s.apLatDeg), 0,
                                        static_cast<float>(s.apLonDeg), 0);
  const TimeQuantities time = computeTimeQuantities(obs);
  const SkyInstant sky = skyInstant(ephemeris, time);
  BodyPosition position = logBodyPosition(body, sky);
  const HorizonCoordinates h = horizonCoordinates(position, sky.ghaAriesDeg, obs.latitudeDeg,
                                                  obs.longitudeDeg);
  SightData data;
  data.hsDeg = hsDeg;
  data.hsMin = 0;
  data.indexCorrectionArcmin = s.icArcmin;
  data.heightOfEyeFt = s.eyeFt;
  data.airTempF = s.airF;
  data.seaTempF = s.seaF;
  data.pressureInHg = s.pressureInHg;
  // Limb 0 falls to Upper here, which has no effect for the Sun or Moon because the semi-diameter
  // is set to 0 below.
  data.limb = s.limb == 1 ? Limb::Lower : Limb::Upper;
  const BodyKind kind = body.kind == LogBody::Sun    ? BodyKind::Sun
                        : body.kind == LogBody::Moon ? BodyKind::Moon
                                                     : BodyKind::Other;
  // The centre of the Sun or Moon (limb 0): no semi-diameter.
  BodyPosition corrected = position;
  // Cleared in a copy, so the position handed to the working stays whole. The body kind is left as
  // it is.
  if (s.limb == 0) corrected.semiDiameterDeg = 0;
  return sightWorking(sightCorrections(data, kind, corrected), position, h);
}

LogReduction reduceLog(const SightLogRead& log, Ephemeris ephemeris) {
  LogReduction r;
  r.problems = log.problems;
  // sight points into log.sights, so the log has to outlive the reduction; what goes into the
  // result is copied.
  struct Read {
    const LoggedSight* sight;
    LogBody body;
    double jd;
  };
  std::vector<Read> read;
  for (const LoggedSight& s : log.sights) {
    const std::optional<LogBody> body = logBody(s.body);
    if (!body) {
      r.problems.push_back({s.line, "body '" + s.body.substr(0, 40) + "' is none that TALVORIN reduces"});
      continue;
    }
    read.push_back({&s, *body, logJulianDay(s.time)});
  }
  // Unknown bodies were added after the problems of the reading, so sorting brings both back into
  // the order of the log.
  std::sort(r.problems.begin(), r.problems.end(),
            [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
  r.anyRead = !read.empty();
  // The code below takes the first of the lines, which exists only if at least one sight was read.
  if (read.empty()) return r;

  // Runs of one body, in time order: a sight within 15 minutes of its body's
  // open run's first sight joins it.
  std::vector<std::size_t> order(read.size());
  // Sorts indexes and leaves read in the log's order, which the list of single sights needs later.
  // The stable sort keeps sights of the same instant as logged.
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return read[a].jd < read[b].jd; });
  std::vector<std::vector<std::size_t>> runs;
  // Holds the latest run of each body, so sights of other bodies in between do not break a run.
  // The 15 minutes count from the run's first sight: of sights at 10:00, 10:14 and 10:16 the third
  // starts a new run.
  std::map<std::string, std::size_t> open;
  for (std::size_t i : order) {
    const std::string key = read[i].body.name;
    const auto it = open.find(key);
    if (it != open.end() && read[i].jd - read[runs[it->second].front()].jd <= kRunDays) {
      runs[it->second].push_back(i);
    } else {
      open[key] = runs.size();
      runs.push_back({i});
    }
  }

  std::vector<bool> dropped(read.size(), false);
  std::vector<PositionLine> lines;
  std::optional<double> courseDeg, speedKn;
  // Going through in time order, the latest sight with a course decides, and the speed is taken
  // from that same sight.
  for (std::size_t i : order)
    if (read[i].sight->courseDeg) {
      courseDeg = read[i].sight->courseDeg;
      speedKn = read[i].sight->speedKn;
    }
  for (const std::vector<std::size_t>& run : runs) {
    std::vector<double> t, hs;
    for (std::size_t i : run) {
      t.push_back(read[i].jd);
      hs.push_back(read[i].sight->hsDeg);
    }
    const AveragedRun avg = averageSightRun(t, hs);
    const Read& first = read[run.front()];
    std::string note = first.body.name + ": ";
    if (run.size() == 1) {
      note += "1 SIGHT";
    } else {
      const auto kept = std::count(avg.dropped.begin(), avg.dropped.end(), false);
      note += std::to_string(run.size()) + " SIGHTS AVERAGED AT " + logTime(logInstantOf(avg.middleJulianDay)) +
              ", HS " + trimSpaces(dm(avg.fittedHsDeg));
      char scatter[48];
      std::snprintf(scatter, sizeof scatter, ", SCATTER %.1f'", avg.scatterArcmin);
      // The scatter is left out of the note when two or fewer sights were kept.
      if (kept > 2) note += scatter;
      for (std::size_t k = 0; k < run.size(); ++k)
        if (avg.dropped[k]) {
          // k counts within the run, while dropped is indexed like read, so run[k] translates
          // between them.
          dropped[run[k]] = true;
          note += "; DROPPED LINE " + std::to_string(read[run[k]].sight->line) + " (" +
                  logTime(read[run[k]].sight->time) + ")";
        }
    }
    r.runNotes.push_back(note);
    // Midnight of the first sight's date, from which the middle of the run is counted in seconds.
    const double firstDay = logJulianDay(LogInstant{first.sight->time.year, first.sight->time.month,
                                                    first.sight->time.day, 0, 0, 0});
    const SightWorking w =
        reduceLoggedSight(*first.sight, first.body, avg.fittedHsDeg, (avg.middleJulianDay - firstDay) * 86400.0,
                          ephemeris);
    lines.push_back({avg.middleJulianDay, first.sight->apLatDeg, first.sight->apLonDeg, w.znDeg, w.interceptNm});
    r.lines.push_back({first.body.name, lines.back()});
  }

  // Every sight as reduced alone, in the log's order.
  for (std::size_t i = 0; i < read.size(); ++i) {
    const LoggedSight& s = *read[i].sight;
    // Uses the sight's own altitude and time, so 10:15:30 becomes 36930 seconds. Sights dropped
    // from a run are reduced too and carry the mark.
    const SightWorking w = reduceLoggedSight(s, read[i].body, s.hsDeg,
                                             s.time.hour * 3600.0 + s.time.minute * 60.0 + s.time.second,
                                             ephemeris);
    r.sights.push_back({read[i].body.name, isoTime(s.time), w.hoDeg, w.hcDeg, w.znDeg, w.interceptNm, dropped[i]});
    r.sightLines.push_back(s.line);
  }

  // The fix at the latest line's instant, the earlier lines advanced to it
  // along the boat's run where the log gives one.
  double latest = lines.front().gmtJulianDay;
  // The runs are ordered by their first sights, so the last line need not have the latest middle.
  for (const PositionLine& l : lines) latest = std::max(latest, l.gmtJulianDay);
  r.fixKind = "LEAST SQUARES";
  // Without a course, a speed or a speed above 0 the lines are crossed where they stand.
  if (courseDeg && speedKn && *speedKn > 0) {
    r.fixKind = "RUNNING FIX";
    for (std::size_t k = 0; k < lines.size(); ++k) {
      lines[k] = advanceLineOfPosition(lines[k], *courseDeg, *speedKn, latest);
      // The copy in the result has to follow, because the sheet and the GPX file are made from
      // r.lines.
      r.lines[k].line = lines[k];
    }
  }
  // Solved once with an error of 1 nm to learn how far the lines scatter, then again with that
  // scatter as the error of a line, but no less than 1 nm. A scatter of 0.4 gives 1.0, one of 2.3
  // stays 2.3. The ellipse comes from the second solution.
  const LeastSquaresFix first = leastSquaresFix(lines, 1.0);
  // Without a fix the result still holds the sights, the run notes and the lines.
  if (first.status != LineFixStatus::Fixed) return r;
  r.lineSigmaNm = std::max(first.scatterNm, kLeastLineSigmaNm);
  const LeastSquaresFix fix = leastSquaresFix(lines, r.lineSigmaNm);
  r.fix.fixed = true;
  r.fix.timeUtc = isoTime(logInstantOf(latest));
  r.fix.latDeg = fix.latDeg;
  r.fix.lonDeg = fix.lonDeg;
  r.fix.ellipse95 = errorEllipse95(fix.covarianceNm2);
  r.residualsNm = fix.residualsNm;
  return r;
}

std::string reductionTable(const LogReduction& r) {
  std::string t = "LINE  DATE        GMT       BODY             HO          HC          ZN     INTERCEPT\n";
  for (std::size_t i = 0; i < r.sights.size(); ++i) {
    const ExportedSight& s = r.sights[i];
    char row[200];
    // The date is the first 10 characters of timeUtc and the time the 8 from index 11; the size is
    // tested so that the pointer stays inside the string. The sign of the intercept becomes a
    // word: -3.2 prints as 3.2 AWAY.
    std::snprintf(row, sizeof row, "%4d  %.10s  %.8s  %-15.15s %s  %s  %6.1f  %5.1f %s%s\n", r.sightLines[i],
                  s.timeUtc.c_str(), s.timeUtc.size() > 11 ? s.timeUtc.c_str() + 11 : "", s.body.c_str(),
                  dm(s.hoDeg).c_str(), dm(s.hcDeg).c_str(), s.znDeg, std::fabs(s.interceptNm),
                  s.interceptNm < 0 ? "AWAY  " : "TOWARD", s.dropped ? "  DROPPED" : "");
    t += row;
  }
  t += "\n";
  for (const std::string& note : r.runNotes) t += note + "\n";
  t += "\n";
  if (!r.fix.fixed) return t + "NO FIX: THE LINES DO NOT CROSS (FEWER THAN TWO, OR PARALLEL)\n";
  // substr throws if timeUtc is shorter than 11 characters, so this relies on the isoTime text
  // that reduceLog sets along with fixed.
  t += r.fixKind + " OF " + std::to_string(r.lines.size()) + " LINES AT " + r.fix.timeUtc.substr(0, 10) +
       " " + r.fix.timeUtc.substr(11, 8) + " GMT\n";
  t += position(r.fix.latDeg, r.fix.lonDeg) + "\n";
  char text[160];
  std::snprintf(text, sizeof text, "95%% ERROR ELLIPSE %.1f BY %.1f NM, MAJOR AXIS %03.0f DEG TRUE (LINE ERROR %.1f NM)\n",
                r.fix.ellipse95.semiMajorNm, r.fix.ellipse95.semiMinorNm, r.fix.ellipse95.majorAxisDeg,
                r.lineSigmaNm);
  t += text;
  for (std::size_t k = 0; k < r.lines.size() && k < r.residualsNm.size(); ++k) {
    std::snprintf(text, sizeof text, "RESIDUAL %-15.15s %5.1f NM\n", r.lines[k].name.c_str(), r.residualsNm[k]);
    t += text;
  }
  return t;
}

namespace {

// The plotting sheet of the fix: every line placed from the last line's
// assumed position.
void writeSheet(const LogReduction& r, const std::string& prefix) {
  // Needs at least one line, which holds because the caller asks for a sheet only when there is a
  // fix.
  const PositionLine& common = r.lines.back().line;
  FixSheet sheet;
  sheet.assumedLatDeg = static_cast<float>(common.assumedLatDeg);
  sheet.assumedLonDeg = static_cast<float>(common.assumedLonDeg);
  for (std::size_t k = 0; k < r.lines.size(); ++k) {
    const PositionLine& l = r.lines[k].line;
    const PlanePoint ap = toPlane(l.assumedLatDeg, l.assumedLonDeg, common.assumedLatDeg, common.assumedLonDeg);
    const double z = l.znDeg * (3.14159265358979323846 / 180.0);
    // Moving the origin to the common position adds the offset of the line's own position,
    // projected on its azimuth. With azimuth 90, an intercept of 5 and a position 3 nm east and 4
    // nm north, the new intercept is 5 + 3 = 8.
    const double intercept = l.interceptNm + ap.eastNm * std::sin(z) + ap.northNm * std::cos(z);
    // Lines are numbered from 1, and the intercept goes over in degrees: 6 nm is 0.1.
    sheet.lines.push_back({static_cast<int>(k + 1), r.lines[k].name, static_cast<float>(intercept / 60.0),
                           static_cast<float>(l.znDeg)});
  }
  sheet.positionShown = true;
  sheet.latDeg = static_cast<float>(r.fix.latDeg);
  sheet.lonDeg = static_cast<float>(r.fix.lonDeg);
  writeDrawingFiles(drawPlottingSheet(sheet), prefix + ".PNG", prefix + ".SVG");
}

}  // namespace

// Returns 0 when all went well, 1 when the log had problems or a file could not be written, and 2
// when no sight could be reduced. Messages go to err, so out carries nothing but the table or the
// JSON.
int runLogReduction(const ReduceOptions& o, const std::string& invoked, std::ostream& out,
                    std::ostream& err) {
  const LogReduction r = reduceLog(readSightLogFile(o.logPath), o.ephemeris);
  for (const CsvProblem& p : r.problems) {
    // A problem without a positive line number concerns the log as a whole. Its text gets the path
    // in front unless it begins with "cannot".
    if (p.line > 0)
      err << invoked << ": " << o.logPath << " line " << p.line << ": " << p.why << "\n";
    else
      err << invoked << ": " << (p.why.rfind("cannot", 0) == 0 ? "" : o.logPath + ": ") << p.why << "\n";
  }
  if (!r.anyRead) {
    err << invoked << ": nothing in " << o.logPath << " could be reduced\n";
    return 2;
  }
  int status = r.problems.empty() ? 0 : 1;
  out << (o.json ? reductionJson(r.sights, r.fix) : reductionTable(r));
  if (r.fix.fixed) {
    try {
      writeSheet(r, o.sheetPrefix);
    } catch (const PictureError& e) {
      err << invoked << ": " << e.what() << "\n";
      // A failed sheet does not end the run; the GPX file below is still tried.
      status = 1;
    }
  }
  // Written when a path was given, with or without a fix, since the lines alone can be handed
  // over.
  if (!o.gpxPath.empty()) {
    const std::string gpx = reductionGpx(r.lines, r.fix);
    try {
      writePictureFile(o.gpxPath, std::vector<unsigned char>(gpx.begin(), gpx.end()));
    } catch (const PictureError& e) {
      err << invoked << ": " << e.what() << "\n";
      status = 1;
    }
  }
  return status;
}

}  // namespace nav
