#include "program.h"
#include "talvorin_session.h"

namespace {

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
    "of local apparent noon, 12:20 GMT at the DR).\n"};

}  // namespace

int main(int argc, char** argv) {
  return nav::runProgram(kTalvorin, argc, argv, nav::talvorinSession);
}
