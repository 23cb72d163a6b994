// TALVORIN: the sight-reduction session for known bodies, from the banner to the
// sign-off.
#pragma once

namespace nav {

class Console;

// Runs one session on the console; returns the program's exit status.
int talvorinSession(Console& console);

}  // namespace nav
