// The precise ephemeris's pass over the 294 bodies (the 290 catalogue stars
// from their Hipparcos places, Venus, Mars, Jupiter and Saturn from VSOP87
// with light time), beside the short theories' pass of QUENDRA
// (BM_QuendraHorizonAll294Bodies) and liberfa's own (BM_ErfaHorizonAll294Bodies)
// in the same run: 1992 March 15, 0 h GMT from 40 N 70 W. Also the frame of an
// instant alone (the IAU 2006/2000A precession-nutation, the Earth's place and
// velocity), and the single places of the Sun and the Moon.
#include <benchmark/benchmark.h>

#include "body_place.h"
#include "horizon.h"
#include "time_quantities.h"

namespace {

nav::TimeQuantities benchInstant() {
  return nav::timeQuantitiesAt(nav::CalendarInstant{3, 14, 1992, 24, 0, 0});
}

float passOver294(const nav::SkyInstant& instant) {
  const nav::ObserverFrame frame = nav::observerFrame(instant.ghaAriesDeg, 40, -70);
  float sum = 0;
  for (nav::BodyNumber n = 1; n <= nav::kSaturn; ++n) {
    const nav::HorizonCoordinates h =
        nav::horizonCoordinates(nav::bodyPlace(instant, nav::ephemerisBodyOfNumber(n)), frame);
    sum += h.hcDeg + h.znDeg;
  }
  return sum;
}

}  // namespace

// The frame made before, as the short pass's time quantities are: the peer
// of BM_QuendraHorizonAll294Bodies and BM_ErfaHorizonAll294Bodies.
static void BM_PreciseHorizonAll294Bodies(benchmark::State& state) {
  const nav::SkyInstant instant = nav::skyInstant(nav::Ephemeris::Precise, benchInstant());
  for (auto _ : state) benchmark::DoNotOptimize(passOver294(instant));
}
BENCHMARK(BM_PreciseHorizonAll294Bodies)->Unit(benchmark::kMicrosecond);

// The whole job for one instant: the frame, then every body.
static void BM_PreciseHorizonAll294BodiesWithFrame(benchmark::State& state) {
  const nav::TimeQuantities t = benchInstant();
  for (auto _ : state)
    benchmark::DoNotOptimize(passOver294(nav::skyInstant(nav::Ephemeris::Precise, t)));
}
BENCHMARK(BM_PreciseHorizonAll294BodiesWithFrame)->Unit(benchmark::kMicrosecond);

static void BM_PreciseFrame(benchmark::State& state) {
  const nav::TimeQuantities t = benchInstant();
  for (auto _ : state) benchmark::DoNotOptimize(nav::skyInstant(nav::Ephemeris::Precise, t));
}
BENCHMARK(BM_PreciseFrame)->Unit(benchmark::kMicrosecond);

static void BM_PreciseMoonPlace(benchmark::State& state) {
  const nav::SkyInstant instant = nav::skyInstant(nav::Ephemeris::Precise, benchInstant());
  for (auto _ : state)
    benchmark::DoNotOptimize(nav::bodyPlace(instant, {.kind = nav::EphemerisBodyKind::Moon}));
}
BENCHMARK(BM_PreciseMoonPlace)->Unit(benchmark::kMicrosecond);

static void BM_PreciseSunPlace(benchmark::State& state) {
  const nav::SkyInstant instant = nav::skyInstant(nav::Ephemeris::Precise, benchInstant());
  for (auto _ : state)
    benchmark::DoNotOptimize(nav::bodyPlace(instant, {.kind = nav::EphemerisBodyKind::Sun}));
}
BENCHMARK(BM_PreciseSunPlace)->Unit(benchmark::kMicrosecond);
