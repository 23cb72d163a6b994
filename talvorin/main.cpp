#include <iostream>

#include "log_reduction.h"
#include "program.h"
#include "talvorin_session.h"
#include "working_lines.h"

namespace {

const nav::ProgramInfo kTalvorin{
    "TALVORIN",
    NAV_COMMAND,
    "TALVORIN reduces sextant sights of the Sun, the Moon, the 58 navigational\n"
    "stars and the four navigational planets: from the GMT date and time, the\n"
    "assumed position and the sextant data it prints the computed altitude Hc,\n"
    "the true azimuth Zn and the intercept toward or away, latitude by Polaris,\n"
    "and fixes from two or three lines of position.\n"
    "With --reduce it reduces a whole sight log (CSV) without a dialogue: the\n"
    "columns date_utc, time_utc, body, hs_deg, ic_arcmin, eye_ft, limb,\n"
    "ap_lat_deg and ap_lon_deg (north and east positive), and optionally air_f,\n"
    "sea_f, pressure_inhg, course_deg and speed_kn, named in the header row.\n",
    {{"--show-working", "show HS, the corrections, HO, GHA, DEC, LHA, HC, ZN"},
     {"--log", "append each sight and fix to FILE (CSV)", "FILE"},
     {"--reduce", "reduce the sight log FILE, no dialogue", "FILE"},
     {"--json", "with --reduce: the result as JSON"},
     {"--gpx", "with --reduce: the fix and lines to OUT as GPX", "OUT"},
     {"--sheet", "with --reduce: the sheet as PREFIX.PNG/.SVG", "PREFIX"}}};

int session(nav::Console& console, const nav::ProgramRun& run) {
  const std::vector<std::string>& a = run.flags;
  auto given = [&](const std::string& flag) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] == flag) return true;
      if (a[i] == "--log" || a[i] == "--reduce" || a[i] == "--gpx" || a[i] == "--sheet") ++i;
    }
    return false;
  };
  if (given("--reduce")) {
    nav::ReduceOptions options;
    options.logPath = nav::optionValue(a, "--reduce");
    options.json = given("--json");
    options.gpxPath = nav::optionValue(a, "--gpx");
    if (given("--sheet")) options.sheetPrefix = nav::optionValue(a, "--sheet");
    return nav::runLogReduction(options, run.invoked, std::cout, std::cerr);
  }
  for (const char* flag : {"--json", "--gpx", "--sheet"}) {
    if (given(flag)) {
      std::cerr << run.invoked << ": " << flag << " goes with --reduce\n"
                << "Try '" << run.invoked << " --help' for more information.\n";
      return 2;
    }
  }
  return nav::talvorinSessionWith(console, nav::workbookOptions(a, run.invoked));
}

}  // namespace

int main(int argc, char** argv) { return nav::runProgram(kTalvorin, argc, argv, session); }
