// The chart window: a window on the navigator's display that shows the page
// the chart display shows, as the picture file shows it (renderPicture), each
// pixel of the 640 x 480 picture as a square of whole pixels (the largest
// whole multiple that fits comfortably on the display, and again whenever the
// window is resized), and through which the console reads its input. SDL,
// which draws it, is loaded when the window opens: a run without the window
// loads none.
//
// Where the replies come from while the window is open:
// - standard input a terminal: the window's keyboard. A reply is typed into the
//   window, shown where the question stands as it is typed (Backspace edits,
//   Ctrl-U wipes the line, Enter ends it); at a key wait any key goes on. The
//   terminal then shows the dialogue as plain lines, as for piped answers.
// - standard input a pipe or a file: the replies are read from it as without
//   the window, which only shows the page.
// In both cases the window is drawn anew each time the console waits (so it
// shows every page the navigator could answer) and whenever the display asks
// for it. Before the first chart the window shows the console's text.
//
// How the window session ends, besides as the session does:
// - the window closed: the line "WINDOW CLOSED" on the screen, status 0;
// - the display lost: the page shown last written to ZOLTRANE.PNG, a message
//   on standard error, status 1;
// - with the answers typed into the window, the terminal is told once that
//   they go there; what is typed into the terminal meanwhile is not echoed and
//   never reaches the shell afterwards (its settings are put back at the end,
//   also when the program is interrupted).
//
// The window is used when it is wanted (not turned off by --no-window or
// ZOLTRANE_NO_WINDOW=1) and a display is named (DISPLAY or WAYLAND_DISPLAY).
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "body_place.h"

namespace nav {

class Console;

// Whether the window is wanted: the command-line flags, and the values of
// ZOLTRANE_NO_WINDOW, DISPLAY and WAYLAND_DISPLAY (null when not set).
bool chartWindowWanted(const std::vector<std::string>& flags, const char* noWindow,
                       const char* display, const char* waylandDisplay);

enum class WindowReplies { Keyboard, StandardInput };

struct ChartWindow;
struct ChartWindowClose {
  void operator()(ChartWindow* window) const;
};
using ChartWindowHandle = std::unique_ptr<ChartWindow, ChartWindowClose>;

// The whole multiple of the picture's size at which the window opens on a
// display whose usable area is that many pixels: the largest that leaves a
// tenth of each side free, at least 1.
constexpr int chartWindowScale(int usableWidth, int usableHeight) {
  return std::max(1, std::min(usableWidth * 9 / 10 / 640, usableHeight * 9 / 10 / 480));
}

// Opens the window (nothing shown in it yet), loading SDL. On failure returns
// null and says why in `why`.
ChartWindowHandle openChartWindow(WindowReplies replies, std::string& why);

// The whole session with the window: the console's replies as the window
// takes them, its text written to `frame`'s output as a pipe would show it.
// Returns as zoltraneSession does and throws what it throws; a line left open
// on the screen is ended first. `invoked` begins the program's messages.
int zoltraneWindowSession(ChartWindow& window, Console& frame, const std::string& invoked,
                          Ephemeris ephemeris = Ephemeris::Short);

}  // namespace nav
