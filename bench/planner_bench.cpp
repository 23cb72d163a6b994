// PLANNER's body lists: KESTRILON's list over all 290 stars, the four planets
// and the Moon with STAR2000 written and read back record by record, the lines
// printed to a stream that discards them, the paging keys waiting at the
// input. 1992 March 15, 0 h GMT from 40 N 70 W; the sight matches no body, so
// every body is computed. Also the line of one star alone.
#include <filesystem>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include <benchmark/benchmark.h>

#include "body_list_screen.h"
#include "console.h"
#include "kestrilon.h"
#include "moon_screen.h"
#include "planner_session.h"
#include "sun_screen.h"
#include "star_file.h"
#include "time_quantities.h"

namespace {

// Output that goes nowhere.
struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Runs `screen` on a fresh console with the paging keys, in a scratch folder
// of its own (for STAR2000), once per iteration.
template <typename Screen>
void inScratch(benchmark::State& state, const std::string& keys, Screen screen) {
  auto dir = std::filesystem::temp_directory_path() / "planner_bench";
  std::filesystem::create_directories(dir);
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  NullBuffer nowhere;
  std::ostream out(&nowhere);
  for (auto _ : state) {
    std::istringstream in(keys);
    nav::Console console(in, out);
    screen(console);
  }
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}

nav::PlannerSession kestrilonSession() {
  nav::PlannerSession s;
  s.observation = nav::observationAt(nav::CalendarInstant{3, 15, 1992, 0, 0, 0}, 40, 0, -70, 0);
  s.choice = 4;
  s.savedDay = 15;
  s.time = nav::computeTimeQuantities(s.observation);
  s.sight.haDeg = 90;  // nothing stands in the zenith at azimuth 0
  s.sight.azimuth = 0;
  return s;
}

}  // namespace

static void BM_PlannerKestrilonListAll290Stars(benchmark::State& state) {
  const nav::PlannerSession base = kestrilonSession();
  inScratch(state, std::string(40, '\n'), [&](nav::Console& console) {
    nav::PlannerSession s = base;
    benchmark::DoNotOptimize(nav::bodyList(console, s));
  });
}
BENCHMARK(BM_PlannerKestrilonListAll290Stars)->Unit(benchmark::kMicrosecond);

static void BM_PlannerStarListLine(benchmark::State& state) {
  const nav::PlannerSession s = kestrilonSession();
  const nav::CatalogueRow row = nav::catalogueRow(nav::kPlannerStars, 53);
  nav::StarRecord sirius;
  sirius.name = std::string(row.name);
  sirius.raHours = row.raHours;
  sirius.raMinutes = row.raMinutes;
  sirius.raSeconds = row.raSeconds;
  sirius.decDegrees = row.decDegrees;
  sirius.decMinutes = row.decMinutes;
  sirius.decSeconds = row.decSeconds;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::starListLine(sirius, s.time, 40, -70));
  }
}
BENCHMARK(BM_PlannerStarListLine)->Unit(benchmark::kNanosecond);

// KESTRILON's list in the precise mode: one frame, 294 apparent places.
static void BM_PlannerKestrilonListAll290StarsPrecise(benchmark::State& state) {
  nav::PlannerSession base = kestrilonSession();
  base.ephemeris = nav::Ephemeris::Precise;
  inScratch(state, std::string(40, '\n'), [&](nav::Console& console) {
    nav::PlannerSession s = base;
    benchmark::DoNotOptimize(nav::bodyList(console, s));
  });
}
BENCHMARK(BM_PlannerKestrilonListAll290StarsPrecise)->Unit(benchmark::kMicrosecond);

// The slowest screen, the navigator's day (argument 1: the precise mode, 0:
// the short one beside it): the Sun's
// events and twilight with their searches, the morning-twilight list of the
// 58 stars, the planets and the Moon with its best sights and the picture
// files, and the Moon's events, 1992 March 15 from 40 N 70 W.
static void BM_PlannerDay(benchmark::State& state) {
  nav::PlannerSession base;
  base.ephemeris = state.range(0) == 1 ? nav::Ephemeris::Precise : nav::Ephemeris::Short;
  base.observation = nav::observationAt(nav::CalendarInstant{3, 15, 1992, 0, 0, 0}, 40, 0, -70, 0);
  base.choice = 1;
  base.savedDay = 15;
  base.time = nav::computeTimeQuantities(base.observation);
  inScratch(state, "Y\n" + std::string(40, '\n'), [&](nav::Console& console) {
    nav::PlannerSession s = base;
    benchmark::DoNotOptimize(nav::sunEvents(console, s));
    benchmark::DoNotOptimize(nav::bodyList(console, s));
    nav::PlannerSession m = base;
    nav::moonEvents(console, m);
  });
}
BENCHMARK(BM_PlannerDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
