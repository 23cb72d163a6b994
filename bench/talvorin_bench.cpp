// A whole TALVORIN run of 200 sights, driven through string streams: the Sun,
// the Moon, stars and planets in turn from one position, each reduced to an
// intercept.
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "console.h"
#include "scratch_directory.h"
#include "talvorin_session.h"

namespace {

// The replies of a run of that many sights: the navigational data once, then
// for each sight its time, the body, the intercept question, the sight data
// (in full at the first sight, still valid after), the key wait and I for
// more intercepts with the same data; Q and the confirmation after the last.
std::string sightReplies(int sights) {
  std::ostringstream r;
  r << "Y\n3\n15\n1992\n40\n0\n-70\n0\n";
  for (int n = 0; n < sights; ++n) {
    r << 16 + n % 8 << "\n" << n % 60 << "\n0\n";
    const int menu = 1 + n % 4;
    r << menu << "\n";
    if (menu == 3) r << 1 + n % 57 << "\n";  // every star but Polaris
    if (menu == 4) r << 291 + n % 4 << "\n";
    r << "Y\n";  // calculate the intercept
    if (n == 0) {
      r << "N\n30\n12.5\n-1.5\n9\nN\n";  // not still valid: all asked, standard weather
    } else {
      r << "Y\n" << 20 + n % 50 << "\n30.0\n";
    }
    r << (menu <= 2 ? "1\n" : "0\n");  // the lower limb of the Sun and the Moon
    r << "\n";                          // the key wait
    r << (n + 1 < sights ? "I\nY\n" : "Q\nY\n");
  }
  return r.str();
}

void BM_TalvorinTwoHundredSights(benchmark::State& state) {
  const nav::ScratchDirectory scratch(true);
  const std::string replies = sightReplies(200);
  for (auto _ : state) {
    std::istringstream in(replies);
    std::ostringstream out;
    nav::Console console(in, out);
    benchmark::DoNotOptimize(nav::talvorinSession(console));
  }
}
BENCHMARK(BM_TalvorinTwoHundredSights)->Unit(benchmark::kMillisecond);

}  // namespace
