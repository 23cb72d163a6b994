// The working of a reduced sight on the console, one value a line
// ("NAME = value unit"): HS, INDEX CORRECTION, DIP, REFRACTION, SEMI-DIAMETER,
// PARALLAX, HO, GHA, DEC, LHA, HC, ZN and INTERCEPT. Angles in degrees and
// minutes to 0.1' ("-0 DEG 3.1 MIN" for a small negative correction), the
// intercept in miles to 0.1 with TOWARD or AWAY.
#pragma once
#include <string>
#include <vector>

#include "sight_working.h"

namespace nav {

class Console;

// An angle [deg] as degrees and minutes to 0.1', the sign in front: "35 DEG
// 12.3 MIN", "-0 DEG 3.1 MIN". Minutes that round to 60 carry into the degrees.
std::string degreesAndMinutes(double angleDeg);

std::vector<std::string> workingLines(const SightWorking& working);

// The lines printed, after a blank line.
void printWorking(Console& console, const SightWorking& working);

// Whether the working is asked for: the flag --show-working among the
// arguments, or NAV_SHOW_WORKING=1 in the environment.
bool showWorkingAsked(const std::vector<std::string>& arguments);

// What a sight-reduction session does beside its dialogue: the working shown
// after each result, each sight and fix appended to a log.
struct WorkbookOptions {
  bool showWorking = false;
  std::string logPath;  // empty: no log
  std::string invoked;  // the command as invoked, for its messages
};

// From the arguments of the run (--show-working, --log FILE) and the
// environment (NAV_SHOW_WORKING=1).
WorkbookOptions workbookOptions(const std::vector<std::string>& arguments, const std::string& invoked);


}  // namespace nav
