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
    "and fixes from two or three lines of position.\n"};

}  // namespace

int main(int argc, char** argv) {
  return nav::runProgram(kTalvorin, argc, argv, nav::talvorinSession);
}
