// The frame of each program's main: the real terminal wired to a Console, the
// session run, and the two ways a run can end abnormally reported on standard
// error (input ended while a question waited: status 1; the star file failed:
// status 2).
#pragma once
#include <string>

namespace nav {

class Console;

int runProgram(const std::string& programName, int (*session)(Console&));

}  // namespace nav
