// QUENDRA's search: Hc and Zn of all 294 bodies, and the whole identification
// (STAR2000 written, 290 records read back one by one, listing printed to a
// stream that discards it). 1992 March 15, 0 h GMT from 40 N 70 W; the sight
// matches no body, so every body is computed.
#include <filesystem>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <vector>

#include <benchmark/benchmark.h>

#include "console.h"
#include "horizon.h"
#include "result_lines.h"
#include "identify.h"
#include "planets.h"
#include "observation_dialogue.h"
#include "time_quantities.h"
#include "stars.h"

namespace {

// Output that goes nowhere.
struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

nav::SearchInput searchInput() {
  nav::Observation o;
  o.month = 3;
  o.day = 14;
  o.yearText = "1992";
  o.year = 1992;
  o.hour = 24;
  nav::SearchInput input;
  input.time = nav::computeTimeQuantities(o);
  input.latitude = 40;
  input.longitude = -70;
  input.ho = 89;
  input.azimuthEstimate = "0";
  return input;
}

std::vector<nav::StarRecord> catalogueRecords() {
  std::vector<nav::StarRecord> records;
  for (int n = 1; n <= nav::kLastStar; ++n) {
    const nav::CatalogueRow row = nav::catalogueRow(nav::kQuendraStars, n);
    nav::StarRecord r;
    r.name = std::string(row.name);
    r.raHours = row.raHours;
    r.raMinutes = row.raMinutes;
    r.raSeconds = row.raSeconds;
    r.decDegrees = row.decDegrees;
    r.decMinutes = row.decMinutes;
    r.decSeconds = row.decSeconds;
    records.push_back(r);
  }
  return records;
}

}  // namespace

static void BM_QuendraHorizonAll294Bodies(benchmark::State& state) {
  const nav::SearchInput in = searchInput();
  const std::vector<nav::StarRecord> records = catalogueRecords();
  for (auto _ : state) {
    float sum = 0;
    for (const nav::StarRecord& r : records) {
      const nav::StarPlace p = nav::starPosition(r, in.time.t2000);
      const nav::HorizonCoordinates h = nav::horizonCoordinates(
          nav::BodyPosition{p.sha, p.declination, 0, 0}, in.time.ghaAries, in.latitude, in.longitude);
      sum += h.hc + h.zn;
    }
    for (int k = nav::kFirstPlanet; k <= nav::kLastPlanet; ++k) {
      const nav::HorizonCoordinates h = nav::horizonCoordinates(
          nav::planetSearchPosition(k, in.time), in.time.ghaAries, in.latitude, in.longitude);
      sum += h.hc + h.zn;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_QuendraHorizonAll294Bodies)->Unit(benchmark::kMicrosecond);

static void BM_QuendraWholeSearch(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "quendra_bench";
  std::filesystem::create_directories(dir);
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const nav::SearchInput input = searchInput();
  NullBuffer nowhere;
  std::ostream out(&nowhere);
  for (auto _ : state) {
    std::istringstream keys("\n");  // the key wait at row 23
    nav::Console console(keys, out);
    nav::clearScreen(console);
    nav::StarFile file = nav::writeStarFile(nav::kQuendraStars);
    benchmark::DoNotOptimize(nav::identifyBody(console, file, input));
  }
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_QuendraWholeSearch)->Unit(benchmark::kMicrosecond);
