/*
 * Holds TALVORIN's help text and flag list, and sends a run down one of two paths: the reduction
 * of a logged file, which writes to the standard streams, or the dialogue at the console. main
 * hands the program's description and session to runProgram; session reads the flags, settles the
 * ephemeris once for both paths, and its return value is the status of the run.
 */
#include <cstdlib>
#include <iostream>

#include "log_reduction.h"
#include "program.h"
#include "talvorin_session.h"
#include "working_lines.h"

namespace {

// The flag spellings here must match the ones session asks for. An entry with a third string, such
// as FILE, takes a value; one with two, such as --json, is a plain switch.
const nav::ProgramInfo kTalvorin{
    "TALVORIN",
    NAV_COMMAND,
    "TALVORIN reduces sextant sights of the Sun, the Moon, the 58 navigational\n"
    "stars and the four navigational planets: from the GMT date and time, the\n"
    "assumed position and the sextant data it prints the computed altitude Hc,\n"
    "the true azimuth Zn and the intercept toward or away, latitude by Polaris\n"
    "and by the Sun's meridian altitude (a noon sight), and fixes from two or\n"
    "three lines of position, running fixes of a boat under way among them.\n"
    "\n"
    "Running fix: lines of sights taken more than two minutes apart are advanced\n"
    "along the boat's course and speed, asked before the pairs, to the last\n"
    "sight. Sun sights at 08:00 and 12:30 GMT on 15 June 2026 from DR 36 05 N\n"
    "20 10 W, Hs 20 53.2 and 73 09.6 (lower limb, eye at the water), course 065\n"
    "at 6.5 knots, give \"RUNNING FIX FOR GMT 12:30\", 36 13 N 19 27 W.\n"
    "Noon sight: a Sun sight within the ex-meridian limit also prints \"LATITUDE\n"
    "BY MERIDIAN ALTITUDE=\": on 20 March 2026 at 12:00 GMT from DR 40 10 N\n"
    "3 08.45 W, Hs 49 26.4 gives 40 0.1 (such sights good within 29 minutes\n"
    "of local apparent noon, 12:20 GMT at the DR).\n"
    "\n"
    "With --reduce it reduces a whole sight log (CSV) without a dialogue: the\n"
    "columns date_utc, time_utc, body, hs_deg, ic_arcmin, eye_ft, limb,\n"
    "ap_lat_deg and ap_lon_deg (north and east positive), and optionally air_f,\n"
    "sea_f, pressure_inhg, course_deg and speed_kn, named in the header row.\n",
    {nav::kPreciseFlag,
     {"--show-working", "show HS, the corrections, HO, GHA, DEC, LHA, HC, ZN"},
     {"--log", "append each sight and fix to FILE (CSV)", "FILE"},
     {"--reduce", "reduce the sight log FILE, no dialogue", "FILE"},
     {"--json", "with --reduce: the result as JSON"},
     {"--gpx", "with --reduce: the fix and lines to OUT as GPX", "OUT"},
     {"--sheet", "with --reduce: the sheet as PREFIX.PNG/.SVG", "PREFIX"}}};

int session(nav::Console& console, const nav::ProgramRun& run) {
  const std::vector<std::string>& a = run.flags;
  auto given = [&](const char* flag) { return nav::flagGiven(a, flag); };
  // Settled before the paths part, from the flags and the NAV_PRECISE environment variable
  // together, so the log reduction and the dialogue follow the same choice.
  const bool precise = nav::preciseWanted(run, std::getenv("NAV_PRECISE"));
  if (given("--reduce")) {
    nav::ReduceOptions options;
    if (precise) options.ephemeris = nav::Ephemeris::Precise;
    options.logPath = nav::flagValue(a, "--reduce");
    options.json = given("--json");
    options.gpxPath = nav::flagValue(a, "--gpx");
    // Assigned only when the flag is given, so that the default prefix in ReduceOptions otherwise
    // stands.
    if (given("--sheet")) options.sheetPrefix = nav::flagValue(a, "--sheet");
    return nav::runLogReduction(options, run.invoked, std::cout, std::cerr);
  }
  // A run with --reduce has already returned, so any of these three found here stands without it.
  // The run ends with status 2 before the dialogue starts, instead of ignoring the flag.
  for (const char* flag : {"--json", "--gpx", "--sheet"}) {
    if (given(flag)) {
      std::cerr << run.invoked << ": " << flag << " goes with --reduce\n"
                << "Try '" << run.invoked << " --help' for more information.\n";
      return 2;
    }
  }
  return nav::talvorinSessionWith(console, nav::workbookOptions(a, run.invoked),
                                  precise ? nav::Ephemeris::Precise : nav::Ephemeris::Short);
}

}  // namespace

int main(int argc, char** argv) { return nav::runProgram(kTalvorin, argc, argv, session); }
