/*
 * Describes QUENDRA to the shared program runner and starts it. main hands runProgram the name,
 * help text and flags together with session, which turns the parsed flags and the NAV_PRECISE
 * environment variable into workbook options and a choice of ephemeris, then returns the exit
 * status of the dialogue.
 */
#include <cstdlib>

#include "program.h"
#include "quendra_session.h"
#include "working_lines.h"

namespace {

const nav::ProgramInfo kQuendra{
    "QUENDRA",
    NAV_COMMAND,
    "QUENDRA reduces a sight of a body the navigator could not name: from the\n"
    "observed altitude and a best estimate of the true azimuth it searches the\n"
    "58 navigational stars, 232 further stars and Venus, Mars, Jupiter and\n"
    "Saturn for the first body that matches, lists the bodies above the horizon\n"
    "on the way, and prints the intercept and fixes from two or three lines,\n"
    "running fixes of a boat under way among them: lines of sights taken more\n"
    "than two minutes apart are advanced along the boat's course and speed,\n"
    "asked before the pairs, to the last sight (an example: talvorin --help).\n",
    {nav::kPreciseFlag,
     {"--show-working", "show HS, the corrections, HO, GHA, DEC, LHA, HC, ZN"},
     {"--log", "append each sight and fix to FILE (CSV)", "FILE"}}};

int session(nav::Console& console, const nav::ProgramRun& run) {
  // getenv gives a null pointer when NAV_PRECISE is not set, and it is handed on unchecked by this
  // function.
  const bool precise = nav::preciseWanted(run, std::getenv("NAV_PRECISE"));
  return nav::quendraSessionWith(console, nav::workbookOptions(run.flags, run.invoked),
                                 precise ? nav::Ephemeris::Precise : nav::Ephemeris::Short);
}

}  // namespace

int main(int argc, char** argv) {
  return nav::runProgram(kQuendra, argc, argv, session);
}
