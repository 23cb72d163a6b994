/*
 * Passes the command's description and a session callback to runProgram, which calls back with the
 * console and the run's flags. The callback settles the ephemeris first, so that both routes
 * compute with the same one, then tries the window and falls through to the terminal. Built
 * without ZOLTRANE_WINDOW, it has the terminal route alone.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "program.h"
#include "zoltrane_session.h"

#ifdef ZOLTRANE_WINDOW
#include <unistd.h>

#include "window.h"
#endif

namespace {

const nav::ProgramInfo kZoltrane{
    "ZOLTRANE",
    NAV_COMMAND,
    "ZOLTRANE draws the sky for a GMT date and time and an assumed position as a\n"
    "north polar, south polar or equatorial star chart, with the observer on the\n"
    "central meridian: the 58 navigational stars as small rings and 232 further\n"
    "stars as dots. It lists the navigational stars visible on the chart and, for\n"
    "any star or planet named, prints Hc and Zn and marks the body on the chart.\n"
    "The chart is kept as the picture ZOLTRANE.PNG in the current directory and,\n"
    "where a display is at hand, shown in a window that takes the answers typed.\n",
    {{"--no-window", "no chart window (also ZOLTRANE_NO_WINDOW=1)"}, nav::kPreciseFlag}};

// The session in the chart window when one is wanted and opens, else on the
// terminal alone. SDL, which draws the window, is loaded only then.
int session(nav::Console& console, const nav::ProgramRun& run) {
  const nav::Ephemeris ephemeris = nav::preciseWanted(run, std::getenv("NAV_PRECISE"))
                                       ? nav::Ephemeris::Precise
                                       : nav::Ephemeris::Short;
#ifdef ZOLTRANE_WINDOW
  // ZOLTRANE_NO_WINDOW=0 does not refuse the window, and an empty DISPLAY counts as unset.
  if (nav::chartWindowWanted(run.flags, std::getenv("ZOLTRANE_NO_WINDOW"), std::getenv("DISPLAY"),
                             std::getenv("WAYLAND_DISPLAY"))) {
    // With answers piped in, the window only shows the pages, and standard input is polled between
    // looks at its events.
    const nav::WindowReplies replies =
        isatty(STDIN_FILENO) ? nav::WindowReplies::Keyboard : nav::WindowReplies::StandardInput;
    std::string why;
    // The handle lives until the session has returned; its deleter then closes the window and
    // joins the watch thread.
    if (nav::ChartWindowHandle window = nav::openChartWindow(replies, why))
      return nav::zoltraneWindowSession(*window, console, run.invoked, ephemeris);
    std::cerr << run.invoked << ": no chart window (" << why
              << "); the chart is in ZOLTRANE.PNG\n";
  }
#else
  (void)run;
#endif
  return nav::zoltraneSession(console, ephemeris);
}

}  // namespace

int main(int argc, char** argv) { return nav::runProgram(kZoltrane, argc, argv, session); }
