/*
 * Turns the working of a sight into text and gathers the run's options that decide whether it is
 * shown. Angles pass through degreesAndMinutes, which settles their rounding, sign and non-finite
 * values in one place, while the intercept is formatted on its own in workingLines.
 */
#include "working_lines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console.h"
#include "program.h"

namespace nav {

std::string degreesAndMinutes(double angleDeg) {
  if (!std::isfinite(angleDeg)) return "-- DEG -- MIN";
  // Tenths of a minute, rounded once, so the minutes never show 60.0.
  const double tenths = std::round(std::fabs(angleDeg) * 600.0);
  // 35.9999 degrees gives 21600 tenths and so 36 DEG 0.0 MIN; splitting off the degrees before
  // rounding would print 35 DEG 60.0 MIN.
  const double degrees = std::floor(tenths / 600.0);
  const double minutes = (tenths - degrees * 600.0) / 10.0;
  char text[64];
  // The sign is printed apart because -0.05 degrees has 0 whole degrees; an angle that rounds to
  // nothing, such as -0.0005, gets no minus.
  std::snprintf(text, sizeof text, "%s%.0f DEG %.1f MIN", angleDeg < 0 && tenths > 0 ? "-" : "",
                degrees, minutes);
  return text;
}

std::vector<std::string> workingLines(const SightWorking& w) {
  auto angle = [](const char* name, double deg) { return std::string(name) + " = " + degreesAndMinutes(deg); };
  char miles[64];
  const double tenths = std::round(std::fabs(w.interceptNm) * 10.0) / 10.0;
  // The size is printed without a sign, so -12.34 reads 12.3 NM AWAY; exactly 0 reads TOWARD.
  if (!std::isfinite(w.interceptNm))
    std::snprintf(miles, sizeof miles, "-- NM");
  else
    std::snprintf(miles, sizeof miles, "%.1f NM %s", tenths, w.interceptNm < 0 ? "AWAY" : "TOWARD");
  return {
      angle("HS", w.hsDeg),
      angle("INDEX CORRECTION", w.indexCorrectionDeg),
      angle("DIP", w.dipDeg),
      angle("REFRACTION", w.refractionDeg),
      angle("SEMI-DIAMETER", w.semiDiameterDeg),
      angle("PARALLAX", w.parallaxDeg),
      angle("HO", w.hoDeg),
      angle("GHA", w.ghaDeg),
      angle("DEC", w.declinationDeg),
      angle("LHA", w.lhaDeg),
      angle("HC", w.hcDeg),
      angle("ZN", w.znDeg),
      std::string("INTERCEPT = ") + miles,
  };
}

void printWorking(Console& c, const SightWorking& w) {
  printBlank(c);
  for (const std::string& line : workingLines(w)) printLine(c, line);
}

bool showWorkingAsked(const std::vector<std::string>& arguments) {
  if (flagGiven(arguments, "--show-working")) return true;
  const char* env = std::getenv("NAV_SHOW_WORKING");
  // An unset variable gives null, which strcmp must not receive.
  return env != nullptr && std::strcmp(env, "1") == 0;
}

WorkbookOptions workbookOptions(const std::vector<std::string>& arguments, const std::string& invoked) {
  // The values follow the field order of WorkbookOptions; the last two are both strings, so
  // swapping them would still compile.
  return {showWorkingAsked(arguments), flagValue(arguments, "--log"), invoked};
}

}  // namespace nav
