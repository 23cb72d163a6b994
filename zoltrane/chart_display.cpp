#include "chart_display.h"

#include <ostream>
#include <utility>

#include "picture_file.h"
#include "png_writer.h"
#include "text_format.h"

namespace nav {

namespace {

// The shown page's text painted anew on the terminal, the cursor put back.
void paintTerminal(ChartDisplay& d) {
  if (!d.console.terminal() || !d.screen.on) return;
  std::ostream& out = d.console.out();
  const ChartPage& page = d.screen.pages[static_cast<std::size_t>(d.screen.shown)];
  out << "\x1b[H\x1b[2J";
  for (int row = 1; row <= kTextRows; ++row) {
    std::string text = rowText(page, row);
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.empty()) continue;
    out << "\x1b[" << row << ";1H" << text;
  }
  d.console.moveCursor(d.console.cursorRow(), d.console.column() + 1);
}

// Switches the active and shown page, each page keeping its own cursor.
void switchTo(ChartDisplay& d, int page) {
  ChartScreen& s = d.screen;
  ChartPage& old = s.pages[static_cast<std::size_t>(s.active)];
  old.cursorRow = d.console.cursorRow();
  old.cursorColumn = d.console.column() + 1;
  const bool changed = s.shown != page;
  s.active = s.shown = page;
  if (changed) s.shownChanged = true;
  const ChartPage& now = s.pages[static_cast<std::size_t>(page)];
  d.console.moveCursor(now.cursorRow, now.cursorColumn);
  if (changed) paintTerminal(d);
}

}  // namespace

ChartDisplay::ChartDisplay(Console& c, std::string path)
    : console(c), picturePath(std::move(path)) {}

ChartDisplay::~ChartDisplay() { console.setObserver(nullptr); }

void ChartDisplay::charPlaced(int row, int column, char ch) { printCell(screen, row, column, ch); }

void ChartDisplay::rowEnded(bool scrolled) {
  if (!scrolled) return;
  scrollPage(screen);
  if (screen.active == screen.shown) paintTerminal(*this);
}

void ChartDisplay::screenCleared() {
  wipePage(screen);
  if (screen.active != screen.shown) paintTerminal(*this);
}

// A wait that will not wait (the next answer is already there, as when a file
// of answers is piped in) leaves the picture for the next wait that does, or
// for the end: nobody could look at a page that is gone at once.
void ChartDisplay::inputAwaited() {
  if (!console.replyAtHand()) writePictureIfChanged(*this);
}

void ChartDisplay::rowCleared(int row, int fromColumn) { clearCells(screen, row, fromColumn); }

void showChartPage(ChartDisplay& d) {
  if (!d.screen.on) {
    // The chart screen takes over from the text console, empty, cursor home.
    d.screen.on = true;
    d.screen.active = d.screen.shown = 0;
    d.screen.shownChanged = true;
    d.console.setObserver(&d);
    d.console.moveCursor(1, 1);
    paintTerminal(d);
    return;
  }
  switchTo(d, 0);
}

void showInfoPage(ChartDisplay& d) { switchTo(d, 1); }

void clearPage(ChartDisplay& d) { clearScreen(d.console); }

void moveToQuestionRow(ChartDisplay& d) {
  d.console.moveCursor(2, 1);
  d.console.clearRestOfRow();
}

void clearRestOfRow(ChartDisplay& d) { d.console.clearRestOfRow(); }

std::string askInPlace(ChartDisplay& d, const std::string& prompt, int column,
                       const std::string& takes) {
  Console& c = d.console;
  const int row = c.cursorRow(), start = c.column() + 1;
  for (;;) {
    c.clearRestOfRow();
    printText(c, prompt);
    printAt(c, column);
    printText(c, "? ");
    const std::string reply = c.readReplyInPlace();
    if (isHelpRequest(c, reply)) {
      c.endLine();
      c.clearRestOfRow();
      printText(c, takes);
    } else if (!c.replyCut() && reply.find(',') == std::string::npos) {
      return trimSpaces(reply);
    } else {
      printLine(c, "Redo from start");
    }
    c.moveCursor(row, start);
  }
}

int cursorRow(const ChartDisplay& d) { return d.console.cursorRow(); }

void writePictureIfChanged(ChartDisplay& d) {
  if (!d.screen.on || !d.screen.shownChanged) return;
  d.screen.shownChanged = false;
  const ChartPage& page = d.screen.pages[static_cast<std::size_t>(d.screen.shown)];
  // A prompt asked again where it stood leaves the page as it was.
  if (d.pictureWritten && !d.compression.recent.empty() &&
      page.pixels == d.compression.recent.front().pixels)
    return;
  d.pictureWritten = false;
  try {
    writePictureFile(d.picturePath, encodePicture(page, d.compression));
    d.pictureWritten = true;
  } catch (const PictureError& e) {
    const std::string why = removeStalePictures(e, {d.picturePath});
    if (!d.pictureFailed && d.warnings) *d.warnings << "ZOLTRANE: " << why << '\n';
    d.pictureFailed = true;
  }
}

}  // namespace nav
