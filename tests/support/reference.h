// Helpers of the reference-value tests: a table of computed against reference
// values with a tolerance per row, and the time quantities of a GMT instant
// (time_at.h).
#pragma once
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "time_at.h"

namespace nav {

// One row of a reference table: computed value, reference value, tolerance
// (one unit of the reference's last digit unless stated).
struct Check {
  const char* name;
  double actual;
  double expected;
  double tolerance;
};

// Every row out of tolerance is listed, with the largest error relative to its
// tolerance.
inline void expectTable(const std::vector<Check>& rows) {
  std::ostringstream failures;
  failures.precision(10);
  double worst = 0;
  const char* worstName = "";
  for (const Check& r : rows) {
    const double error = std::fabs(r.actual - r.expected);
    if (!(error <= r.tolerance)) {
      failures << "  " << r.name << ": " << r.actual << " expected " << r.expected << " +- "
               << r.tolerance << "\n";
    }
    if (!(error / r.tolerance <= worst)) {
      worst = error / r.tolerance;
      worstName = r.name;
    }
  }
  const std::string text = failures.str();
  EXPECT_TRUE(text.empty()) << text << "largest error: " << worstName << " at " << worst
                            << " tolerances";
}

}  // namespace nav
