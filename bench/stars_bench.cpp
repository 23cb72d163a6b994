// Star places and the STAR2000 round trip.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "horizon.h"
#include "result_lines.h"
#include "stars.h"

namespace {

// A catalogue row as the star file would give it back.
nav::StarRecord recordOf(const nav::CatalogueRow& row) {
  return nav::StarRecord{std::string(row.name), row.raHours,    row.raMinutes, row.raSeconds,
                         row.decDegrees,        row.decMinutes, row.decSeconds};
}

void BM_StarPosition(benchmark::State& state) {
  nav::StarRecord record = recordOf(nav::kStarCatalogue[55]);  // VEGA
  float t2000 = -0.07798768f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(record);
    benchmark::DoNotOptimize(t2000);
    nav::StarPlace place = nav::starPosition(record, t2000);
    benchmark::DoNotOptimize(place);
  }
}
BENCHMARK(BM_StarPosition);

// One star sight's computation: the place for the date, then Hc and Zn.
void BM_StarPositionAndHorizon(benchmark::State& state) {
  nav::StarRecord record = recordOf(nav::kStarCatalogue[52]);  // SIRIUS
  float t2000 = -0.07798768f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(record);
    benchmark::DoNotOptimize(t2000);
    nav::StarPlace place = nav::starPosition(record, t2000);
    nav::HorizonCoordinates h = nav::horizonCoordinates(
        nav::BodyPosition{place.sha, place.declination, 0, 0}, 172.84415f, 40.0f, -70.0f);
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_StarPositionAndHorizon);

// A scratch directory for STAR2000, removed when the benchmark ends.
struct ScratchDir {
  std::string dir;
  std::string file;
  ScratchDir() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "stars_bench.XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
      dir = pattern;
      file = (fs::path(dir) / "STAR2000").string();
    }
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

void BM_WriteAllStars(benchmark::State& state) {
  ScratchDir scratch;
  if (scratch.dir.empty()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  for (auto _ : state) {
    nav::StarFile file = nav::writeStarFile(nav::kQuendraStars, scratch.file);
    benchmark::DoNotOptimize(file.fd);
  }
}
BENCHMARK(BM_WriteAllStars)->Unit(benchmark::kMicrosecond);

// What QUENDRA and PLANNER do before every search or list: write all 290
// records, then read every one back.
void BM_WriteAndReadAllStars(benchmark::State& state) {
  ScratchDir scratch;
  if (scratch.dir.empty()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  for (auto _ : state) {
    nav::StarFile file = nav::writeStarFile(nav::kQuendraStars, scratch.file);
    for (int n = 1; n <= nav::kQuendraStars.rows; ++n) {
      nav::StarRecord record = nav::readStarRecord(file, n);
      benchmark::DoNotOptimize(record);
    }
  }
}
BENCHMARK(BM_WriteAndReadAllStars)->Unit(benchmark::kMicrosecond);

}  // namespace
