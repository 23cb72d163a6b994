#include "program.h"
#include "zoltrane_session.h"

namespace {

const nav::ProgramInfo kZoltrane{
    "ZOLTRANE",
    "ZOLTRANE draws the sky for a GMT date and time and an assumed position as a\n"
    "north polar, south polar or equatorial star chart, with the observer on the\n"
    "central meridian: the 58 navigational stars as small rings and 232 further\n"
    "stars as dots. It lists the navigational stars visible on the chart and, for\n"
    "any star or planet named, prints Hc and Zn and marks the body on the chart.\n"
    "The chart is kept as the picture ZOLTRANE.PNG in the current directory.\n"};

}  // namespace

int main(int argc, char** argv) {
  return nav::runProgram(kZoltrane, argc, argv, nav::zoltraneSession);
}
