// ZOLTRANE: one whole chart (STAR2000 written, 290 records read back in one
// read and projected, axes, title and observer mark) with its picture encoded
// and written, the picture alone encoded afresh, and a whole piped session
// (north polar chart of 1992 March 15, 16 h GMT from 40 N 70 W: two stars, a
// planet and the sign-off), each in a temporary directory. Built when the
// program's session library is linked in.
#if __has_include("zoltrane_session.h")

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "chart.h"
#include "chart_display.h"
#include "console.h"
#include "png_writer.h"
#include "zoltrane_session.h"

namespace {

// A fresh temporary directory made the current one while the benchmark runs.
struct InTempDir {
  InTempDir() {
    dir = std::filesystem::temp_directory_path() /
          ("zoltrane_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  ~InTempDir() {
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir, old;
};

nav::ChartSession northPolarSession() {
  nav::ChartSession s;
  s.observation = nav::observationAt(nav::CalendarInstant{3, 15, 1992, 16, 0, 0}, 40, 0, -70, 0);
  nav::deriveChartValues(s);
  s.projection = 90;
  return s;
}

void BM_DrawChartAndPicture(benchmark::State& state) {
  InTempDir dir;
  std::istringstream in;
  std::ostringstream out;
  nav::Console console(in, out);
  nav::ChartDisplay display(console);
  nav::ChartSession s = northPolarSession();
  unsigned char mark = 0;
  for (auto _ : state) {
    nav::clearPage(display);
    nav::drawChart(display, s);
    // A page like the last one is not written again: one pixel differs.
    nav::plotPoint(display.screen, {0, 0}, mark ^= 1);
    nav::writePictureIfChanged(display);
    out.str("");
  }
  benchmark::DoNotOptimize(s.visible);
}
BENCHMARK(BM_DrawChartAndPicture)->Unit(benchmark::kMillisecond);

// The chart's picture alone: the page encoded as PNG, in memory.
void BM_EncodeChartPicture(benchmark::State& state) {
  InTempDir dir;
  std::istringstream in;
  std::ostringstream out;
  nav::Console console(in, out);
  nav::ChartDisplay display(console);
  nav::ChartSession s = northPolarSession();
  nav::drawChart(display, s);
  const nav::ChartPage& page = display.screen.pages[0];
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<unsigned char> png = nav::encodePicture(page);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeChartPicture)->Unit(benchmark::kMicrosecond);

const char* const kSessionReplies =
    "\n3\n15\n1992\n40\n0\n-70\n0\n16\n0\n0\n90\n"  // data and projection
    "S\n\n56\nY\n\n53\nN\n"                          // VEGA, SIRIUS
    "Y\n\n291\nN\nY\n";                              // Venus, sign-off

void BM_WholePipedSession(benchmark::State& state) {
  InTempDir dir;
  for (auto _ : state) {
    std::istringstream in(kSessionReplies);
    std::ostringstream out;
    nav::Console console(in, out);
    benchmark::DoNotOptimize(nav::zoltraneSession(console));
  }
}
BENCHMARK(BM_WholePipedSession)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
