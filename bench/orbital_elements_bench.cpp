// Cost of the four planet places from orbital elements for one instant, as a
// chart or a body list needs them.
#include <benchmark/benchmark.h>

#include "bodies.h"
#include "orbital_elements.h"

namespace {

void BM_PlanetsFromElements(benchmark::State& state) {
  float days = nav::elementDays(2448696.5, 16.0f);
  for (auto _ : state) {
    for (nav::Planet planet : nav::kPlanets) {
      benchmark::DoNotOptimize(nav::planetFromElements(days, planet));
    }
    days += 0.01f;  // a new instant each time, from 1992 on
    if (days > 20000.0f) days = 0.0f;
  }
}
BENCHMARK(BM_PlanetsFromElements);

}  // namespace
