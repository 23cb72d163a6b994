// The pictures: PLANNER's sky of the worked morning list (1992 March 15 at
// the start of morning twilight, 10.40118 h GMT, from 40 N 70 W: 26 stars,
// three planets, the best sights ringed) and TALVORIN's plotting sheet of a
// three-star fix, each drawn and encoded as the PNG and as the SVG the
// programs write. The best-sights choice of that list on its own. ZOLTRANE's
// chart drawn for reading (north polar, 1992 March 15, 16 h GMT, 40 N 70 W),
// from the session's star file to the SVG's bytes.
// Built when the programs' session libraries are linked in.
#if __has_include("sky_picture.h") && __has_include("plotting_sheet.h")

#include <vector>

#include <benchmark/benchmark.h>

#include "best_sights.h"
#include "fix.h"
#include "kestrilon.h"
#include "planner_session.h"
#include "plotting_sheet.h"
#include "sight_plan.h"
#include "sky_picture.h"
#include "star_file.h"
#include "time_quantities.h"

namespace {

nav::SkyView workedMorningSky() {
  nav::PlannerSession s;
  s.choice = "1";
  s.morningAnswer = "Y";
  s.observation = nav::observationAt(nav::CalendarInstant{3, 15, 1992, 10.40118f, 0, 0}, 40, 0, -70, 0);
  s.savedDay = 15;
  s.time = nav::computeTimeQuantities(s.observation);
  const float lat = s.observation.latitudeDeg, lon = s.observation.longitudeDeg;
  std::vector<nav::ListedBody> listed;
  for (int n = 1; n <= nav::kNavigationalStarCount; ++n) {
    const nav::ListLine line =
        nav::starListLine(nav::starRecordFromRow(nav::kStarCatalogue[n - 1]), s.time, lat, lon);
    if (nav::isListed(line)) listed.push_back({n, line});
  }
  for (nav::Planet p : nav::kPlanets) {
    const nav::ListLine line = nav::planetListLine(p, s.time, lat, lon);
    if (nav::isListed(line)) listed.push_back({nav::bodyNumber(p), line});
  }
  return nav::skyViewOf(s, listed);
}

nav::FixSheet threeStarSheet() {
  nav::FixState state;
  state.slots[0] = {-2.1f / 60, 38.0f, "DUBHE          "};
  state.slots[1] = {-10.6f / 60, 277.0f, "HAMAL          "};
  state.slots[2] = {10.3f / 60, 160.0f, "PROCYON        "};
  state.pairs[nav::kPair12] = nav::crossLines(state.slots[0], state.slots[1]).result;
  state.pairs[nav::kPair13] = nav::crossLines(state.slots[0], state.slots[2]).result;
  state.pairs[nav::kPair23] = nav::crossLines(state.slots[1], state.slots[2]).result;
  float lat = 0, lon = 0;
  nav::fixPosition(state, 40, -70, lat, lon);
  return nav::fixSheetOf(state, 40, -70, true, lat, lon);
}

void BM_SkyAsPng(benchmark::State& state) {
  const nav::SkyView sky = workedMorningSky();
  for (auto _ : state) benchmark::DoNotOptimize(nav::pngBytes(nav::drawSky(sky)));
}
BENCHMARK(BM_SkyAsPng)->Unit(benchmark::kMillisecond);

void BM_SkyAsSvg(benchmark::State& state) {
  const nav::SkyView sky = workedMorningSky();
  for (auto _ : state) benchmark::DoNotOptimize(nav::svgBytes(nav::drawSky(sky)));
}
BENCHMARK(BM_SkyAsSvg)->Unit(benchmark::kMillisecond);

void BM_SheetAsPng(benchmark::State& state) {
  const nav::FixSheet sheet = threeStarSheet();
  for (auto _ : state) benchmark::DoNotOptimize(nav::pngBytes(nav::drawPlottingSheet(sheet)));
}
BENCHMARK(BM_SheetAsPng)->Unit(benchmark::kMillisecond);

void BM_SheetAsSvg(benchmark::State& state) {
  const nav::FixSheet sheet = threeStarSheet();
  for (auto _ : state) benchmark::DoNotOptimize(nav::svgBytes(nav::drawPlottingSheet(sheet)));
}
BENCHMARK(BM_SheetAsSvg)->Unit(benchmark::kMillisecond);

void BM_BestSightsOfTheMorningList(benchmark::State& state) {
  const nav::SkyView sky = workedMorningSky();
  std::vector<nav::SightCandidate> candidates;
  for (const nav::SkyBody& b : sky.bodies) candidates.push_back({b.hcDeg, b.znDeg, b.magnitude});
  for (auto _ : state) benchmark::DoNotOptimize(nav::bestSights(candidates));
}
BENCHMARK(BM_BestSightsOfTheMorningList)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif

#if __has_include("chart_reading.h")

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include <benchmark/benchmark.h>

#include "chart_reading.h"
#include "console.h"

namespace {

void BM_ChartReadingAsSvg(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("chart_reading_bench_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  {
    std::istringstream in;
    std::ostringstream out;
    nav::Console console(in, out);
    nav::ChartDisplay display(console, "");
    nav::ChartSession s;
    s.observation = nav::observationAt(nav::CalendarInstant{3, 15, 1992, 16, 0, 0}, 40, 0, -70, 0);
    nav::deriveChartValues(s);
    s.projection = 90;
    nav::drawChart(display, s);
    const nav::ChartBody vega = nav::starBody(s, 49);
    for (auto _ : state)
      benchmark::DoNotOptimize(
          nav::svgBytes(nav::drawChartReading(nav::chartReadingOf(s, &vega)), nav::DrawingStyle::Print));
  }
  fs::current_path(old);
  fs::remove_all(dir);
}
BENCHMARK(BM_ChartReadingAsSvg)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
