// Cost of one apparent planet place (elements of all four planets, the Sun, two
// light-time passes with perturbations, nutation and aberration).
#include <benchmark/benchmark.h>

#include "planets.h"
#include "time_quantities.h"

namespace {

void BM_PlanetPosition(benchmark::State& state) {
  const nav::Planet planet = static_cast<nav::Planet>(state.range(0));
  nav::TimeQuantities t = nav::timeQuantitiesAt(nav::CalendarInstant{1, 1, 2000, 12, 0, 0});
  int step = 0;
  for (auto _ : state) {
    t.t1900 = 1.0 + 1e-4 * (step++ % 10000);  // a new instant each call, 2000..2100
    benchmark::DoNotOptimize(t);
    nav::PlanetPosition p = nav::planetPosition(planet, t);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_PlanetPosition)->DenseRange(nav::kVenus, nav::kSaturn)->Unit(benchmark::kMicrosecond);

}  // namespace
