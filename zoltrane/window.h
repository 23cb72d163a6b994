// The chart window: a window of 640 x 480 pixels on the navigator's display
// that shows the page the chart display shows, as the picture file shows it
// (renderPicture), and through which the console reads its input.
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
// for it, and closing the window ends the input: the program ends as at the end
// of a file of answers. Before the first chart the window shows the console's
// text.
//
// The window is used when it is wanted (not turned off by --no-window or
// ZOLTRANE_NO_WINDOW=1) and a display is named (DISPLAY or WAYLAND_DISPLAY).
#pragma once
#include <memory>
#include <string>
#include <vector>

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

// Opens the window (nothing shown in it yet). On failure returns null and says
// why in `why`.
ChartWindowHandle openChartWindow(WindowReplies replies, std::string& why);

// The whole session with the window: the console's replies as the window
// takes them, its text written to `frame`'s output as a pipe would show it.
// Returns as zoltraneSession does and throws what it throws; a line left open
// on the screen is ended first.
int zoltraneWindowSession(ChartWindow& window, Console& frame);

}  // namespace nav
