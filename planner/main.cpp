/*
 * Gives runProgram the program's description and its session function, and main returns the status
 * that comes back; the session settles on the short or the precise ephemeris before the first
 * screen.
 */
#include <cstdlib>

#include "planner_session.h"
#include "program.h"

namespace {

const nav::ProgramInfo kPlanner{
    "PLANNER",
    NAV_COMMAND,
    "PLANNER gives the celestial data of a navigator's day at sea: sunrise,\n"
    "sunset, meridian passage and twilight with the azimuths of rising and\n"
    "setting; moonrise, moonset, transit and phase; lists of the stars, planets\n"
    "and Moon above the horizon with Hc and Zn at morning twilight, at sunset or\n"
    "at a chosen time; and KESTRILON, which names a body that was sighted but\n"
    "not recognised from its sextant altitude and azimuth.\n"
    "\n"
    "With --precise every place it lists or times (the events of the Sun and\n"
    "the Moon, the lists, the best sights, the sky picture and KESTRILON) comes\n"
    "from the almanac-grade ephemeris.\n",
    {nav::kPreciseFlag}};

int session(nav::Console& console, const nav::ProgramRun& run) {
  // The run's options and NAV_PRECISE are weighed together. getenv gives a null pointer when the
  // variable is not set, so preciseWanted receives null then.
  const bool precise = nav::preciseWanted(run, std::getenv("NAV_PRECISE"));
  return nav::plannerSession(console, precise ? nav::Ephemeris::Precise : nav::Ephemeris::Short);
}

}  // namespace

int main(int argc, char** argv) {
  return nav::runProgram(kPlanner, argc, argv, session);
}
