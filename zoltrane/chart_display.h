// The chart screen as the console's display, and its two presentations.
//
// Until the first chart the program talks on the plain text console. The first
// showChartPage switches to the chart screen for the rest of the run: from then
// on everything the console writes (prompts, replies, printAt, line ends,
// clears) lands on the active page's text layer at the console's cursor, a
// line end on row 25 scrolls the whole page, and a clear wipes the page.
//
// Presentations of the one model, neither holding state of its own:
// - the picture file (ZOLTRANE.PNG in the current directory) of the shown page,
//   rewritten atomically when the program is about to wait for input (and
//   once more at the end) if the page differs from the picture last written;
//   a picture that cannot be written takes the old one away with it, so that
//   no viewer goes on showing an earlier chart;
// - the terminal: the console's own output, kept in step with the shown page.
//   On a terminal the page's text is painted anew (cursor positioning) when the
//   page is switched or scrolls, so the navigator types where the question
//   stands; on a pipe the text runs as plain lines in the order written.
#pragma once
#include <iosfwd>
#include <string>

#include "chart_screen.h"
#include "console.h"
#include "png_writer.h"

namespace nav {

class ChartDisplay final : public ScreenObserver {
 public:
  ChartDisplay(Console& console, std::string picturePath = "ZOLTRANE.PNG");
  ~ChartDisplay();
  ChartDisplay(const ChartDisplay&) = delete;
  ChartDisplay& operator=(const ChartDisplay&) = delete;

  Console& console;
  ChartScreen screen;
  std::string picturePath;
  // Where a failure to write the picture is reported (once; the dialogue goes
  // on without the picture). Null: not reported.
  std::ostream* warnings = nullptr;
  bool pictureFailed = false;
  // The compression stream kept for every picture, which holds the page last
  // encoded; that page is the picture on disk while pictureWritten holds.
  PictureStream compression;
  bool pictureWritten = false;

  void charPlaced(int row, int column, char ch) override;
  void rowEnded(bool scrolled) override;
  void screenCleared() override;
  void inputAwaited() override;
  void rowCleared(int row, int fromColumn) override;
};

// Screen operations.
// Page 0 active and shown; the first call switches from the text console to
// the chart screen, whose pages start empty.
void showChartPage(ChartDisplay& d);
// Page 1 active and shown; page 0 stays untouched.
void showInfoPage(ChartDisplay& d);
// Every pixel of the active page to 0, every cell empty, cursor to row 1, column 1.
void clearPage(ChartDisplay& d);
// Cursor to column 1 of row 2, and the row emptied of an earlier question.
void moveToQuestionRow(ChartDisplay& d);
// Empties the current row from the cursor on (a result line's row).
void clearRestOfRow(ChartDisplay& d);
// The prompt at the cursor, on to the column (printAt), "? ", one text reply
// read and echoed as askText reads it (spaces around removed, a comma or a
// reply past the length limit refused with "Redo from start" and the question
// shown again where it stood, the row emptied first); after Enter the cursor
// stays directly after the reply on the same row. On a terminal "?" shows
// `takes` on the row below and asks again.
std::string askInPlace(ChartDisplay& d, const std::string& prompt, int column,
                       const std::string& takes = "ANSWER, THEN PRESS ENTER");
// The row (1..25) of the text cursor.
int cursorRow(const ChartDisplay& d);

// Writes the picture of the shown page if it differs from the picture last
// written (nothing before the first chart). When it cannot be written, the
// old picture is removed and standard error (warnings) says so, once a run.
void writePictureIfChanged(ChartDisplay& d);

}  // namespace nav
