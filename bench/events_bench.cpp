// Cost of one day's Sun and Moon events: three places, the three rounds of
// correction, and twilight or the phase.
#include <benchmark/benchmark.h>

#include "event_times.h"
#include "moon_phase.h"
#include "twilight.h"

namespace {

nav::Observation march15() {
  return nav::observationAt(nav::CalendarInstant{3, 15, 1992, 0, 0, 0}, 40, 0, -70, 0);
}

// Whole Sun day: places of three dates, events, twilight.
void BM_SunDay(benchmark::State& state) {
  nav::Observation o = march15();
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::sunDay(o));
    o.latitudeDeg = o.latitudeDeg > 60 ? -60 : o.latitudeDeg + 0.01f;
  }
}
BENCHMARK(BM_SunDay);

// Whole Moon day: lunar theory for three dates, events, and the phase.
void BM_MoonDay(benchmark::State& state) {
  nav::Observation o = march15();
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::moonDay(o));
    o.latitudeDeg = o.latitudeDeg > 60 ? -60 : o.latitudeDeg + 0.01f;
  }
}
BENCHMARK(BM_MoonDay);

// The three rounds alone, from places already computed.
void BM_SolveEvents(benchmark::State& state) {
  nav::EventInputs in = nav::moonEventInputs(march15());
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::solveEvents(in));
    in.latitudeDeg = in.latitudeDeg > 60 ? -60 : in.latitudeDeg + 0.01f;
  }
}
BENCHMARK(BM_SolveEvents);

// The same two days in the precise ephemeris: three frames and places per
// body, the Moon's curve corrected from them.
void BM_SunDayPrecise(benchmark::State& state) {
  nav::Observation o = march15();
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::sunDay(o, nav::Ephemeris::Precise));
    o.latitudeDeg = o.latitudeDeg > 60 ? -60 : o.latitudeDeg + 0.01f;
  }
}
BENCHMARK(BM_SunDayPrecise)->Unit(benchmark::kMicrosecond);

void BM_MoonDayPrecise(benchmark::State& state) {
  nav::Observation o = march15();
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::moonDay(o, nav::Ephemeris::Precise));
    o.latitudeDeg = o.latitudeDeg > 60 ? -60 : o.latitudeDeg + 0.01f;
  }
}
BENCHMARK(BM_MoonDayPrecise)->Unit(benchmark::kMicrosecond);

}  // namespace
