// QUENDRA's search: Hc and Zn of all 294 bodies, and the whole identification
// (STAR2000 written, 290 records read back one by one, listing printed to a
// stream that discards it). 1992 March 15, 0 h GMT from 40 N 70 W; the sight
// matches no body, so every body is computed.
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "console.h"
#include "horizon.h"
#include "result_lines.h"
#include "identify.h"
#include "planets.h"
#include "scratch_directory.h"
#include "star_file.h"
#include "time_quantities.h"

namespace {

// Output that goes nowhere.
struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Built whole: assigning the estimate's text afterwards draws a false
// overlap warning from the compiler's string copy.
nav::SearchInput searchInput() {
  return nav::SearchInput{nav::timeQuantitiesAt(nav::CalendarInstant{3, 14, 1992, 24, 0, 0}),
                          40, -70, 89, std::string("0")};
}

}  // namespace

// Hc and Zn of every body, all from one frame of the instant and position:
// the places of the instant worked out in the pass (the stars from the
// catalogue places the search keeps for the process), then every body.
static void BM_QuendraHorizonAll294Bodies(benchmark::State& state) {
  const nav::SearchInput in = searchInput();
  for (auto _ : state) {
    float sum = 0;
    const nav::ObserverFrame frame =
        nav::observerFrame(in.time.ghaAriesDeg, in.latitudeDeg, in.longitudeDeg);
    for (const nav::BodyPosition& place : nav::searchPlaces(in.time)) {
      const nav::HorizonCoordinates h = nav::horizonCoordinates(place, frame);
      sum += h.hcDeg + h.znDeg;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_QuendraHorizonAll294Bodies)->Unit(benchmark::kMicrosecond);

// The same pass as the search makes it while it lists: Zn only for the
// bodies at or above the listing threshold.
static void BM_QuendraSearchPass294Bodies(benchmark::State& state) {
  const nav::SearchInput in = searchInput();
  for (auto _ : state) {
    float sum = 0;
    const nav::ObserverFrame frame =
        nav::observerFrame(in.time.ghaAriesDeg, in.latitudeDeg, in.longitudeDeg);
    const nav::AltitudeFloor floor = nav::listingFloor();
    for (const nav::BodyPosition& place : nav::searchPlaces(in.time)) {
      const auto h = nav::horizonCoordinatesAbove(place, frame, floor);
      if (h) sum += h->hcDeg + h->znDeg;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_QuendraSearchPass294Bodies)->Unit(benchmark::kMicrosecond);

// The quiet comparison after a first fit, over all 294 bodies: a sight at 30
// deg, Zn only for the bodies within the altitude tolerance.
static void BM_QuendraQuietFits294Bodies(benchmark::State& state) {
  nav::SearchInput in = searchInput();
  in.hoDeg = 30;
  for (auto _ : state) {
    const nav::ObserverFrame frame =
        nav::observerFrame(in.time.ghaAriesDeg, in.latitudeDeg, in.longitudeDeg);
    benchmark::DoNotOptimize(nav::searchFits(in, frame, 1));
  }
}
BENCHMARK(BM_QuendraQuietFits294Bodies)->Unit(benchmark::kMicrosecond);

static void wholeSearch(benchmark::State& state, nav::Ephemeris ephemeris) {
  const nav::ScratchDirectory scratch(true);  // STAR2000 is written there
  const nav::SearchInput input = searchInput();
  NullBuffer nowhere;
  std::ostream out(&nowhere);
  for (auto _ : state) {
    std::istringstream keys("\n");  // the key wait at row 23
    nav::Console console(keys, out);
    nav::clearScreen(console);
    nav::StarFile file = nav::writeStarFile(nav::kQuendraStars);
    benchmark::DoNotOptimize(nav::identifyBody(console, file, input, ephemeris));
  }
}

static void BM_QuendraWholeSearch(benchmark::State& state) {
  wholeSearch(state, nav::Ephemeris::Short);
}
BENCHMARK(BM_QuendraWholeSearch)->Unit(benchmark::kMicrosecond);

// The same search in the precise mode (--precise): its slowest screen.
static void BM_QuendraWholeSearchPrecise(benchmark::State& state) {
  wholeSearch(state, nav::Ephemeris::Precise);
}
BENCHMARK(BM_QuendraWholeSearchPrecise)->Unit(benchmark::kMicrosecond);
