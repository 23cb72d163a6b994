// Cost of one altitude and azimuth from the assumed position.
#include <benchmark/benchmark.h>

#include "horizon.h"
#include "result_lines.h"

namespace {

void BM_HorizonCoordinates(benchmark::State& state) {
  nav::BodyPosition body;
  body.sha = 258.79962f;
  body.declination = -16.70761f / 57.29578f;
  float ghaAries = 172.84415f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::horizonCoordinates(body, ghaAries, 40.0f, -70.0f));
    ghaAries += 0.01f;
    if (ghaAries > 360.0f) ghaAries -= 360.0f;
  }
}
BENCHMARK(BM_HorizonCoordinates);

void BM_EclipticToEquatorial(benchmark::State& state) {
  float longitude = 138.72102f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::eclipticToEquatorial(longitude, -0.0591f, 2448697.5, 0.0004f));
    longitude += 0.01f;
    if (longitude > 360.0f) longitude -= 360.0f;
  }
}
BENCHMARK(BM_EclipticToEquatorial);

}  // namespace
