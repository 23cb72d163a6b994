/*
 * Keeps a log of sights and fixes as CSV. On the way out, an observation becomes a LoggedSight or
 * LoggedFix, then a row, and appendToLog adds the rows to the file under a lock. On the way in,
 * readCsv splits the stream and readSightLog checks each sight row, collecting good sights and
 * problems side by side. Cells are placed and found by column name, with kSightLogColumns giving
 * the written order.
 */
#include "sight_log.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "numbers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace nav {

// The order fixes the position of each written cell. appendToLog writes the header only to an
// empty file, so after a change of order new rows would no longer match the header of an existing
// log.
const std::vector<std::string> kSightLogColumns = {
    "record",       "date_utc",       "time_utc",        "body",         "hs_deg",
    "ic_arcmin",    "eye_ft",         "limb",            "air_f",        "sea_f",
    "pressure_inhg", "ap_lat_deg",    "ap_lon_deg",      "course_deg",   "speed_kn",
    "dip_deg",      "refraction_deg", "semi_diameter_deg", "parallax_deg", "ho_deg",
    "gha_deg",      "dec_deg",        "lha_deg",         "hc_deg",       "zn_deg",
    "intercept_nm", "fix_kind",       "fix_lat_deg",     "fix_lon_deg"};

namespace {

// A value that is not finite gives an empty cell. A result made up only of a minus, zeros and a
// point loses its sign: -0.0000001 at 6 decimals gives "0.000000".
std::string number(double v, int decimals) {
  if (!std::isfinite(v)) return "";
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  // No "-0.000000".
  if (std::strspn(text, "-0.") == std::strlen(text) && text[0] == '-') return text + 1;
  return text;
}

std::string optionalNumber(const std::optional<double>& v, int decimals) {
  return v ? number(*v, decimals) : "";
}

// A name that is not in the list gives 0, the index of "record", so a new cell needs its name in
// kSightLogColumns first.
std::size_t column(const std::string& name) {
  for (std::size_t i = 0; i < kSightLogColumns.size(); ++i)
    if (kSightLogColumns[i] == name) return i;
  return 0;
}

}  // namespace

std::string logDate(const LogInstant& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}

std::string logTime(const LogInstant& t) {
  char text[32];
  const double whole = std::floor(t.second);
  // A whole second takes two digits, 5 as "05"; any other keeps one decimal, 5.5 as "05.5", where
  // the width of 4 includes the point.
  if (t.second == whole)
    std::snprintf(text, sizeof text, "%02d:%02d:%02.0f", t.hour, t.minute, whole);
  else
    std::snprintf(text, sizeof text, "%02d:%02d:%04.1f", t.hour, t.minute, t.second);
  return text;
}

// 2000 January 1, 12 h counts as month 13 of 1999: b is -13, the day at 0 h is 2452653 + 428 + 1 -
// 13 - 1524.5 = 2451544.5, and the half day brings it to 2451545.0.
double logJulianDay(const LogInstant& t) {
  int y = t.year, m = t.month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const int a = y / 100;
  const int b = 2 - a + a / 4;
  const double jd0 = std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + t.day + b - 1524.5;
  return jd0 + (t.hour + t.minute / 60.0 + t.second / 3600.0) / 24.0;
}

LogInstant logInstantOf(double julianDay) {
  // Rounding to whole seconds comes before the split, so a time just short of a full minute
  // carries into minutes, hours and date instead of showing 60 seconds. The 0.5 moves the day's
  // start from noon to midnight.
  const long long total = std::llround((julianDay + 0.5) * 86400.0);
  const long long z = total / 86400;
  const long long secondsOfDay = total % 86400;
  // The calendar steps undo logJulianDay. For 2451545.0, z is 2451545 and alpha 15, so b is
  // 2453082, c 6715, d 2452653 and e 14, which gives day 1, month 1, year 2000.
  const long long alpha = static_cast<long long>(std::floor((static_cast<double>(z) - 1867216.25) / 36524.25));
  const long long a = z + 1 + alpha - alpha / 4;
  const long long b = a + 1524;
  const long long c = static_cast<long long>(std::floor((static_cast<double>(b) - 122.1) / 365.25));
  const long long d = static_cast<long long>(std::floor(365.25 * static_cast<double>(c)));
  const long long e = static_cast<long long>(std::floor(static_cast<double>(b - d) / 30.6001));
  LogInstant t;
  t.day = static_cast<int>(b - d - static_cast<long long>(std::floor(30.6001 * static_cast<double>(e))));
  t.month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  t.year = static_cast<int>(t.month > 2 ? c - 4716 : c - 4715);
  t.hour = static_cast<int>(secondsOfDay / 3600);
  t.minute = static_cast<int>(secondsOfDay / 60 % 60);
  t.second = static_cast<double>(secondsOfDay % 60);
  return t;
}

std::string isoTime(const LogInstant& t) { return logDate(t) + "T" + logTime(t) + "Z"; }

namespace {

// A value the dialogue holds in single precision, as its shortest decimal
// ("-63.8", not -63.799999).
double fromSingle(float value) {
  char text[32];
  // to_chars finds the shortest text that reads back as the same float, and parsing that text as
  // double keeps the digits the user would recognise. It writes no terminating NUL, so the end
  // pointer marks the length.
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  double v = value;
  if (ec == std::errc()) std::from_chars(text, end, v);
  return v;
}

LogInstant observationInstant(const Observation& o) {
  const TimeQuantities t = computeTimeQuantities(o);
  // jd is for 0 h of the entered date, so an hour of 24 is logged as 00:00:00 of the next day.
  // logInstantOf rounds to the second, which also drops the small error of the single-precision
  // hours.
  return logInstantOf(t.jd + static_cast<double>(t.utHours) / 24.0);
}

}  // namespace

LoggedSight loggedSightOf(const Observation& o, const std::string& bodyName, const SightData& d,
                          BodyKind kind) {
  LoggedSight s;
  s.time = observationInstant(o);
  std::string name = bodyName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  s.body = name;
  // Degrees and minutes are joined into one value: 45 and 30 give 45.5.
  s.hsDeg = textValue(d.hsDeg) + textValue(d.hsMin) / 60.0;
  s.icArcmin = textValue(d.indexCorrection);
  s.eyeFt = textValue(d.heightOfEye);
  // Bodies of kind Other get 0. For the rest an entry of 1 gives 1, and every other entry gives
  // -1.
  s.limb = kind == BodyKind::Other ? 0 : textValue(d.limb) == 1.0 ? 1 : -1;
  s.airF = textValue(d.airTemp);
  s.seaF = textValue(d.seaTemp);
  s.pressureInHg = textValue(d.pressure);
  s.apLatDeg = fromSingle(o.latitudeDeg);
  s.apLonDeg = fromSingle(o.longitudeDeg);
  return s;
}

LoggedFix loggedFixOf(const Observation& o, const std::string& kind, double latDeg, double lonDeg) {
  return {observationInstant(o), kind, latDeg, lonDeg};
}

std::string sightLogRow(const LoggedSight& s, const SightWorking& w) {
  // Starts with an empty cell for every column, so those not set below, such as the fix columns,
  // still hold their place in the row.
  std::vector<std::string> f(kSightLogColumns.size());
  auto set = [&](const char* name, std::string value) { f[column(name)] = std::move(value); };
  set("record", "sight");
  set("date_utc", logDate(s.time));
  set("time_utc", logTime(s.time));
  set("body", s.body);
  set("hs_deg", number(s.hsDeg, 6));
  set("ic_arcmin", number(s.icArcmin, 2));
  set("eye_ft", number(s.eyeFt, 2));
  set("limb", std::to_string(s.limb));
  set("air_f", number(s.airF, 2));
  set("sea_f", number(s.seaF, 2));
  set("pressure_inhg", number(s.pressureInHg, 3));
  set("ap_lat_deg", number(s.apLatDeg, 6));
  set("ap_lon_deg", number(s.apLonDeg, 6));
  set("course_deg", optionalNumber(s.courseDeg, 1));
  set("speed_kn", optionalNumber(s.speedKn, 2));
  set("dip_deg", number(w.dipDeg, 6));
  set("refraction_deg", number(w.refractionDeg, 6));
  set("semi_diameter_deg", number(w.semiDiameterDeg, 6));
  set("parallax_deg", number(w.parallaxDeg, 6));
  set("ho_deg", number(w.hoDeg, 6));
  set("gha_deg", number(w.ghaDeg, 6));
  set("dec_deg", number(w.declinationDeg, 6));
  set("lha_deg", number(w.lhaDeg, 6));
  set("hc_deg", number(w.hcDeg, 6));
  set("zn_deg", number(w.znDeg, 6));
  set("intercept_nm", number(w.interceptNm, 2));
  return csvRecord(f);
}

// Fills only the time and fix columns. The "fix" in the record column is what makes readSightLog
// pass over the row.
std::string fixLogRow(const LoggedFix& x) {
  std::vector<std::string> f(kSightLogColumns.size());
  f[column("record")] = "fix";
  f[column("date_utc")] = logDate(x.time);
  f[column("time_utc")] = logTime(x.time);
  f[column("fix_kind")] = x.kind;
  f[column("fix_lat_deg")] = number(x.latDeg, 6);
  f[column("fix_lon_deg")] = number(x.lonDeg, 6);
  return csvRecord(f);
}

// Returns an empty string on success and otherwise the message for the user.
std::string appendToLog(const std::string& path, const std::string& rows) {
  auto failed = [&](int error) { return "cannot write " + path + ": " + std::strerror(error); };
  // O_NOFOLLOW makes the open fail if the path itself is a symbolic link, and O_NONBLOCK keeps it
  // from waiting on a FIFO that has no reader. O_APPEND puts each write at the current end of the
  // file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (fd < 0) {
    const int error = errno;
    struct stat seen {};
    // ELOOP can also come from links among the directories of the path, so lstat confirms that the
    // last part is a link. The error was saved first because lstat may change errno.
    if (error == ELOOP && ::lstat(path.c_str(), &seen) == 0 && S_ISLNK(seen.st_mode))
      return "not writing " + path + ": it is a link";
    return failed(error);
  }
  // Closes the descriptor on every return below, which also gives up the lock.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return failed(errno);
  if (!S_ISREG(st.st_mode)) return "not writing " + path + ": it is no regular file";
  // A link count above 1 means the file has another name, which O_NOFOLLOW does not detect.
  if (st.st_nlink > 1) return "not writing " + path + ": it is a link";
  // Blocking writes from here on (a FIFO was refused above).
  ::fcntl(fd, F_SETFL, O_APPEND);
  while (::flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return failed(errno);
  // The size is read again under the lock, since another writer may have added the header or rows
  // while this one waited. It decides on the header and is the length to go back to after a failed
  // write.
  if (::fstat(fd, &st) != 0) return failed(errno);
  std::string text = rows;
  if (st.st_size == 0) text = csvRecord(kSightLogColumns) + text;
  // One write for the whole text; a short write is finished in the same lock.
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved before ftruncate, which may overwrite errno.
      const int error = errno;
      // A part-written row is taken back, so the log stays whole rows.
      if (::ftruncate(fd, st.st_size) != 0) {
      }
      return failed(error);
    }
    done += static_cast<std::size_t>(n);
  }
  // EINVAL and EROFS mean that the file does not support syncing, so they do not count as a failed
  // append.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return failed(errno);
  return "";
}

namespace {

// A number that is the whole field: "12.5", "-3", not "12 deg", "forty", "nan".
bool readNumber(const std::string& text, double& value) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  if (b == e) return false;
  const char* first = text.data() + b;
  // from_chars does not accept a leading plus, so it is stepped over.
  if (*first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, text.data() + e, value);
  // Stopping before the last non-blank character means text follows the number. from_chars also
  // accepts "nan" and "inf", which isfinite turns away. As "12 deg" still stores 12, value counts
  // only when the result is true.
  return ec == std::errc() && end == text.data() + e && std::isfinite(value);
}

// Reads exactly count digits from position at; a text that ends too early fails instead of being
// read past its end.
bool digits(const std::string& text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

bool readDate(const std::string& text, LogInstant& t) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!digits(text, 0, 4, t.year) || !digits(text, 5, 2, t.month) || !digits(text, 8, 2, t.day))
    return false;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested before it indexes kDays. February allows 29 there, and the leap-year rule
  // below then refuses 1900-02-29 but accepts 2000-02-29.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > kDays[t.month - 1]) return false;
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  return !(t.month == 2 && t.day == 29 && !leap);
}

bool readTime(const std::string& text, LogInstant& t) {
  if (text.size() < 8 || text[2] != ':' || text[5] != ':') return false;
  int second = 0;
  if (!digits(text, 0, 2, t.hour) || !digits(text, 3, 2, t.minute) || !digits(text, 6, 2, second))
    return false;
  t.second = second;
  if (text.size() > 8) {
    double fraction = 0;
    // The fraction is read with a zero in front, ".5" as "0.5"; a point with nothing after it is
    // refused.
    if (text[8] != '.' || text.size() == 9 || !readNumber("0" + text.substr(8), fraction)) return false;
    t.second += fraction;
  }
  return t.hour <= 23 && t.minute <= 59 && t.second < 60;
}

// The limits for a column's value; both ends are allowed.
struct Bound {
  double low, high;
};

}  // namespace

SightLogRead readSightLog(std::istream& in) {
  SightLogRead read;
  std::vector<CsvRecord> records;
  // CSV faults enter the problem list before any row is checked, so the list as a whole is not in
  // line order.
  readCsv(in, records, read.problems);
  if (records.empty()) {
    if (read.problems.empty()) read.problems.push_back({0, "the log is empty"});
    return read;
  }
  const CsvRecord& header = records.front();
  std::map<std::string, std::size_t> at;
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    std::string name = header.fields[i];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    // emplace keeps the first entry, so of two columns with the same name the left one is used.
    at.emplace(name, i);
  }
  std::string missing;
  for (const char* name : {"date_utc", "time_utc", "body", "hs_deg", "ic_arcmin", "eye_ft", "limb",
                           "ap_lat_deg", "ap_lon_deg"})
    if (!at.count(name)) missing += (missing.empty() ? "" : ", ") + std::string(name);
  if (!missing.empty()) {
    // Put in front of the CSV faults, because without these columns no row can be read.
    read.problems.insert(read.problems.begin(), {header.line, "the header lacks the columns " + missing});
    return read;
  }
  read.headerRead = true;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const CsvRecord& rec = records[r];
    auto field = [&](const char* name) -> std::string {
      const auto it = at.find(name);
      // An absent column and a row that is too short both read as an empty cell, which the checks
      // below accept only for optional values.
      if (it == at.end() || it->second >= rec.fields.size()) return "";
      return rec.fields[it->second];
    };
    // Without a record column each row is taken as a sight.
    if (at.count("record") && field("record") == "fix") continue;
    std::string why;
    LoggedSight s;
    s.line = rec.line;
    // Does nothing once why is set, so the first fault of a row is the one reported. A blank
    // optional cell leaves v as it was.
    auto value = [&](const char* name, double& v, Bound bound, bool optional) {
      if (!why.empty()) return;
      const std::string text = field(name);
      if (optional && text.find_first_not_of(' ') == std::string::npos) return;
      if (!readNumber(text, v))
        why = text.empty() ? std::string(name) + " is empty"
                           : std::string(name) + " '" + text.substr(0, 40) + "' is not a number";
      else if (v < bound.low || v > bound.high)
        why = std::string(name) + " " + text.substr(0, 40) + " is out of range";
    };
    if (!readDate(field("date_utc"), s.time))
      why = "date_utc '" + field("date_utc").substr(0, 40) + "' is no date YYYY-MM-DD";
    else if (!readTime(field("time_utc"), s.time))
      why = "time_utc '" + field("time_utc").substr(0, 40) + "' is no time hh:mm:ss";
    s.body = field("body");
    if (why.empty() && s.body.find_first_not_of(' ') == std::string::npos) why = "body is empty";
    double limb = 0;
    value("hs_deg", s.hsDeg, {-5, 90}, false);
    value("ic_arcmin", s.icArcmin, {-600, 600}, false);
    value("eye_ft", s.eyeFt, {0, 10000}, false);
    value("limb", limb, {-1, 1}, false);
    // The range check lets 0.5 through, so whole values are tested for here, before the cast to
    // int would cut it to 0.
    if (why.empty() && limb != std::round(limb)) why = "limb must be 1, -1 or 0";
    if (why.empty()) s.limb = static_cast<int>(limb);
    value("ap_lat_deg", s.apLatDeg, {-90, 90}, false);
    value("ap_lon_deg", s.apLonDeg, {-180, 180}, false);
    value("air_f", s.airF, {-100, 150}, true);
    value("sea_f", s.seaF, {-100, 150}, true);
    value("pressure_inhg", s.pressureInHg, {25, 35}, true);
    double course = 0, speed = 0;
    value("course_deg", course, {0, 360}, true);
    value("speed_kn", speed, {0, 60}, true);
    const std::string courseText = field("course_deg"), speedText = field("speed_kn");
    // Presence is judged by the text, not the number, since 0 is a valid course and a valid speed.
    const bool hasCourse = courseText.find_first_not_of(' ') != std::string::npos;
    const bool hasSpeed = speedText.find_first_not_of(' ') != std::string::npos;
    if (why.empty() && hasCourse != hasSpeed) why = "course_deg and speed_kn go together";
    if (hasCourse && hasSpeed) {
      s.courseDeg = course;
      s.speedKn = speed;
    }
    // A faulty row is reported and dropped whole, and the reading goes on with the next.
    if (!why.empty()) {
      read.problems.push_back({rec.line, why});
      continue;
    }
    read.sights.push_back(std::move(s));
  }
  return read;
}

SightLogRead readSightLogFile(const std::string& path) {
  SightLogRead read;
  // This open only serves to look at the file type; O_NONBLOCK keeps it from waiting on a FIFO.
  // Unlike appendToLog it follows links.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    read.problems.push_back({0, "cannot read " + path + ": " + std::strerror(errno)});
    return read;
  }
  struct stat st {};
  // A directory can be opened for reading too, so a successful open is not enough.
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  if (!regular) {
    read.problems.push_back({0, "cannot read " + path + ": it is no regular file"});
    return read;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    read.problems.push_back({0, "cannot read " + path + ": " + std::strerror(errno)});
    return read;
  }
  return readSightLog(in);
}

}  // namespace nav
