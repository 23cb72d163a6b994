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
#include "planner_session.h"
#include "star_file.h"
#include "time_quantities.h"

namespace {

// Output that goes nowhere.
struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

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
  auto dir = std::filesystem::temp_directory_path() / "planner_bench";
  std::filesystem::create_directories(dir);
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const nav::PlannerSession base = kestrilonSession();
  NullBuffer nowhere;
  std::ostream out(&nowhere);
  const std::string keys(40, '\n');
  for (auto _ : state) {
    std::istringstream in(keys);
    nav::Console console(in, out);
    nav::PlannerSession s = base;
    benchmark::DoNotOptimize(nav::bodyList(console, s));
  }
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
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
