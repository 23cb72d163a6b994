// Cost of one altitude and azimuth from the assumed position.
#include <benchmark/benchmark.h>

#include "horizon.h"
#include "numbers.h"
#include "result_lines.h"

namespace {

void BM_HorizonCoordinates(benchmark::State& state) {
  nav::BodyPosition body;
  body.shaDeg = 258.79962f;
  // Declination is given in radians but the hour angle in degrees: -16.70761 deg becomes about
  // -0.2916 rad.
  body.declinationRad = -16.70761f / nav::kDegPerRad;
  float ghaAries = 172.84415f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::horizonCoordinates(body, ghaAries, 40.0f, -70.0f));
    // A changing input keeps the compiler from working the result out once; the wrap below keeps
    // the float small enough for 0.01 to register.
    ghaAries += 0.01f;
    if (ghaAries > 360.0f) ghaAries -= 360.0f;
  }
}
BENCHMARK(BM_HorizonCoordinates);

void BM_EclipticToEquatorial(benchmark::State& state) {
  float longitude = 138.72102f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav::eclipticToEquatorial(longitude, -0.0591f, 2448697.5, 0.0004f));
    // Only the longitude varies, staying within 0 to 360.
    longitude += 0.01f;
    if (longitude > 360.0f) longitude -= 360.0f;
  }
}
BENCHMARK(BM_EclipticToEquatorial);

}  // namespace
