// Cost of one Sun and one Moon place.
#include <benchmark/benchmark.h>

#include "moon.h"
#include "time_quantities.h"
#include "sun.h"

namespace {

void BM_SunPosition(benchmark::State& state) {
  double t1900 = 0.922030573;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::sunPosition(t1900));
    // The argument moves on with each pass, so the call cannot be worked out once and its result
    // reused for the whole run.
    t1900 += 1e-7;
  }
}
BENCHMARK(BM_SunPosition);

void BM_MoonPosition(benchmark::State& state) {
  nav::TimeQuantities t = nav::timeQuantitiesAt(nav::CalendarInstant{3, 16, 1992, 2, 0, 0});
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::moonPosition(t));
    // A step of 0.001 h is 3.6 s. Only utHours moves; the other quantities stay as made above,
    // outside the timed loop.
    t.utHours += 0.001f;
  }
}
BENCHMARK(BM_MoonPosition);

void BM_MoonBodyPosition(benchmark::State& state) {
  nav::TimeQuantities t = nav::timeQuantitiesAt(nav::CalendarInstant{3, 16, 1992, 2, 0, 0});
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::moonBodyPosition(t));
    t.utHours += 0.001f;
  }
}
BENCHMARK(BM_MoonBodyPosition);

}  // namespace
