#include <cstdlib>

#include "program.h"
#include "talvorin_session.h"

namespace {

const nav::ProgramInfo kTalvorin{
    "TALVORIN",
    NAV_COMMAND,
    "TALVORIN reduces sextant sights of the Sun, the Moon, the 58 navigational\n"
    "stars and the four navigational planets: from the GMT date and time, the\n"
    "assumed position and the sextant data it prints the computed altitude Hc,\n"
    "the true azimuth Zn and the intercept toward or away, latitude by Polaris,\n"
    "and fixes from two or three lines of position.\n",
    {nav::kPreciseFlag}};

int session(nav::Console& console, const nav::ProgramRun& run) {
  const bool precise = nav::preciseWanted(run, std::getenv("NAV_PRECISE"));
  return nav::talvorinSession(console, precise ? nav::Ephemeris::Precise : nav::Ephemeris::Short);
}

}  // namespace

int main(int argc, char** argv) {
  return nav::runProgram(kTalvorin, argc, argv, session);
}
