// A whole TALVORIN run of 200 generated sights, driven through string streams.
#include <filesystem>
#include <sstream>

#include <benchmark/benchmark.h>

#include "console.h"
#include "talvorin_script.h"
#include "talvorin_session.h"

static void BM_TalvorinTwoHundredSights(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "talvorin_bench";
  std::filesystem::create_directories(dir);
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const std::string script = randomSightScript(200, 20261231);
  for (auto _ : state) {
    std::istringstream in(script);
    std::ostringstream out;
    nav::Console console(in, out);
    benchmark::DoNotOptimize(nav::talvorinSession(console));
  }
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TalvorinTwoHundredSights)->Unit(benchmark::kMillisecond);
