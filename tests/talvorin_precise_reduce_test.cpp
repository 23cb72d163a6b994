// talvorin --reduce --precise: a sight log of the Sun, the Moon, a planet and
// two stars at one instant, reduced in the precise mode, gives Hc within 0.1'
// of PyEphem's (the values of tests/reference/precise_reference.py for
// 2016/3/5 09:15:00 UT, each at its own assumed position); the same log
// without the option keeps the short theories' Hc.
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "log_reduction.h"
#include "scratch_directory.h"

using namespace nav;

namespace {

struct Row {
  const char* body;
  int latDeg, lonDeg;
  double hcDeg;  // PyEphem's geocentric Hc there
};

const Row kRows[] = {
    {"SUN", 24, 64, 54.42273},      {"MOON", 13, 15, 54.25291},
    {"VENUS", 15, 42, 53.71085},    {"ARCTURUS", -11, -68, 53.91329},
    {"SIRIUS", 13, 179, 54.37939},
};

// The JSON's hc_deg of each sight, in the log's order.
std::vector<double> reducedHc(Ephemeris ephemeris) {
  {
    std::ofstream log("sights.csv");
    log << "date_utc,time_utc,body,hs_deg,ic_arcmin,eye_ft,limb,ap_lat_deg,ap_lon_deg\n";
    for (const Row& r : kRows)
      log << "2016-03-05,09:15:00," << r.body << ",54,0,9,1," << r.latDeg << "," << r.lonDeg
          << "\n";
  }
  ReduceOptions options;
  options.logPath = "sights.csv";
  options.json = true;
  options.ephemeris = ephemeris;
  std::ostringstream out, err;
  EXPECT_EQ(runLogReduction(options, "talvorin", out, err), 0) << err.str();
  std::vector<double> hc;
  const std::string text = out.str();
  const std::regex field("\"hc_deg\": (-?[0-9.]+)");
  for (auto i = std::sregex_iterator(text.begin(), text.end(), field); i != std::sregex_iterator();
       ++i)
    hc.push_back(std::stod((*i)[1]));
  return hc;
}

}  // namespace

TEST(TalvorinPreciseReduce, HcWithinATenthOfTheReference) {
  const ScratchDirectory scratch(true);
  const std::vector<double> precise = reducedHc(Ephemeris::Precise);
  const std::vector<double> plain = reducedHc(Ephemeris::Short);
  ASSERT_EQ(precise.size(), std::size(kRows));
  ASSERT_EQ(plain.size(), std::size(kRows));
  bool anyDiffers = false;
  for (std::size_t k = 0; k < precise.size(); ++k) {
    SCOPED_TRACE(kRows[k].body);
    EXPECT_NEAR((precise[k] - kRows[k].hcDeg) * 60.0, 0.0, 0.1);
    anyDiffers = anyDiffers || std::fabs(plain[k] - precise[k]) * 60.0 > 0.1;
  }
  EXPECT_TRUE(anyDiffers) << "the short log's Hc should be the short theories'";
}
