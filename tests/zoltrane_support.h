// Helpers of the ZOLTRANE tests: the example sessions of 1992 March 15, 16 h GMT,
// star places for the date, a chart screen on string streams and a fresh
// working directory for the star file and the picture.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "chart.h"
#include "chart_display.h"
#include "console.h"
#include "numbers.h"
#include "star_place.h"
#include "zoltrane_session.h"

namespace nav {

// A fresh temporary directory made the current one for the helper's lifetime.
class InTempDir {
 public:
  InTempDir() {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("zoltrane_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~InTempDir() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_, old_;
};

// The session of an observation on 1992 March 15 at the given GMT, with the
// derived values and the projection set (no dialogue).
inline ChartSession exampleSession(float latDeg, float latMin, float lonDeg, float lonMin,
                                   float projection, float hour = 16, float minute = 0) {
  ChartSession s;
  s.observation =
      observationAt(CalendarInstant{3, 15, 1992, hour, minute, 0}, latDeg, latMin, lonDeg, lonMin);
  deriveChartValues(s);
  s.projection = projection;
  return s;
}

inline ChartSession northExample() { return exampleSession(40, 0, -70, 0, 90); }
inline ChartSession equatorialExample() { return exampleSession(40, 0, -70, 0, 0); }
inline ChartSession southExample() { return exampleSession(-33, -45, 151, 0, -90); }

// SHA [deg] and declination [deg] of catalogue star n for the session's date,
// as the chart computes them.
struct StarOfDate {
  float shaDeg;
  float dec;
};
inline StarOfDate starOfDate(int n, const ChartSession& s) {
  const EquatorialPlace p =
      starPosition(starRecordFromRow(catalogueRow(kZoltraneStars, n)), s.time.t2000);
  return {p.shaDeg, p.declinationRad * kDegPerRad};
}

// A chart screen on a console of string streams; replies one a line.
struct ScreenRig {
  explicit ScreenRig(const std::string& replies = "", const std::string& picture = "ZOLTRANE.PNG")
      : in(replies), console(in, out), display(console, picture) {}
  std::istringstream in;
  std::ostringstream out;
  Console console;
  ChartDisplay display;

  const ChartPage& page(int n) const { return display.screen.pages[static_cast<std::size_t>(n)]; }
  // Text of a row of a page with the trailing spaces removed.
  std::string row(int pageNumber, int r) const {
    std::string t = rowText(page(pageNumber), r);
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
  }
};

// The session driven screen by screen on scripted replies (one a line), in a
// fresh directory, with the chart screen open to inspection.
struct ZoltraneDriver {
  explicit ZoltraneDriver(const std::string& replies)
      : in(replies), console(in, out), display(console) {}
  // Runs screens until `stop` is next (or the program ends).
  void runUntil(ZoltraneStep stop) {
    while (step != ZoltraneStep::End && step != stop) step = runZoltraneStep(display, s, step);
  }
  void runOne() { step = runZoltraneStep(display, s, step); }

  InTempDir dir;
  std::istringstream in;
  std::ostringstream out;
  Console console;
  ChartDisplay display;
  ChartSession s;
  ZoltraneStep step = ZoltraneStep::Banner;
};

}  // namespace nav
