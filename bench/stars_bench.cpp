// Star places and the STAR2000 round trip.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "horizon.h"
#include "scratch_directory.h"
#include "star_place.h"

namespace {

// A scratch directory, or none and the benchmark skipped.
std::unique_ptr<nav::ScratchDirectory> scratchDirectory(benchmark::State& state) {
  try {
    return std::make_unique<nav::ScratchDirectory>();
  } catch (const std::runtime_error&) {
    state.SkipWithError("no temporary directory");
    return nullptr;
  }
}

void BM_StarPosition(benchmark::State& state) {
  nav::StarRecord record = nav::starRecordFromRow(nav::kStarCatalogue[55]);  // VEGA
  float t2000 = -0.07798768f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(record);
    benchmark::DoNotOptimize(t2000);
    nav::EquatorialPlace place = nav::starPosition(record, t2000);
    benchmark::DoNotOptimize(place);
  }
}
BENCHMARK(BM_StarPosition);

// One star sight's computation: the place for the date, then Hc and Zn.
void BM_StarPositionAndHorizon(benchmark::State& state) {
  nav::StarRecord record = nav::starRecordFromRow(nav::kStarCatalogue[52]);  // SIRIUS
  float t2000 = -0.07798768f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(record);
    benchmark::DoNotOptimize(t2000);
    nav::EquatorialPlace place = nav::starPosition(record, t2000);
    nav::HorizonCoordinates h = nav::horizonCoordinates(
        nav::bodyAt(place), 172.84415f, 40.0f, -70.0f);
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_StarPositionAndHorizon);

void BM_WriteAllStars(benchmark::State& state) {
  const std::unique_ptr<nav::ScratchDirectory> scratch = scratchDirectory(state);
  if (!scratch) return;
  const std::string path = scratch->file("STAR2000");
  for (auto _ : state) {
    nav::StarFile file = nav::writeStarFile(nav::kQuendraStars, path);
    benchmark::DoNotOptimize(file.fd);
  }
}
BENCHMARK(BM_WriteAllStars)->Unit(benchmark::kMicrosecond);

// All 290 records written, then read back one by one (each read its own lock
// and check), as a star named on its own is read.
void BM_WriteAndReadAllStars(benchmark::State& state) {
  const std::unique_ptr<nav::ScratchDirectory> scratch = scratchDirectory(state);
  if (!scratch) return;
  const std::string path = scratch->file("STAR2000");
  for (auto _ : state) {
    nav::StarFile file = nav::writeStarFile(nav::kQuendraStars, path);
    for (int n = 1; n <= nav::kQuendraStars.rows; ++n) {
      nav::StarRecord record = nav::readStarRecord(file, n);
      benchmark::DoNotOptimize(record);
    }
  }
}
BENCHMARK(BM_WriteAndReadAllStars)->Unit(benchmark::kMicrosecond);

// What QUENDRA, PLANNER and ZOLTRANE do before every search, list or chart:
// all 290 records written, then read back in one locked read, each checked.
void BM_WriteAndReadAllStarsInOnePass(benchmark::State& state) {
  const std::unique_ptr<nav::ScratchDirectory> scratch = scratchDirectory(state);
  if (!scratch) return;
  const std::string path = scratch->file("STAR2000");
  for (auto _ : state) {
    nav::StarFile file = nav::writeStarFile(nav::kQuendraStars, path);
    nav::StarFileRecords records = nav::readStarFile(file);
    benchmark::DoNotOptimize(records);
  }
}
BENCHMARK(BM_WriteAndReadAllStarsInOnePass)->Unit(benchmark::kMicrosecond);

}  // namespace
