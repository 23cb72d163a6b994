// The console of every program: line replies, single keys, a model of the
// 80 x 25 text screen (cursor row and column, wrapping at column 80, scrolling
// after row 25), and the dialogue mechanics built on it.
//
// Contracts relied on by tests and by navigators who pipe a file of answers in:
// - When input is not a terminal, a reply is written after the "? " and the line
//   is ended, so a piped run reads exactly like the screen.
// - A key wait reads one raw keystroke on a terminal (an escape sequence, an
//   arrow say, is one key; a character key other than the space bar is kept
//   as the first key of the next reply, so a reply typed ahead loses nothing);
//   on a pipe one line stands for one key and nothing is echoed.
// - On a terminal (the program's own standard input) replies are typed with a
//   small line editor: left and right, backspace and delete, home and end, up
//   and down through the session's earlier replies. "?" at a question prints
//   what the question takes and asks it again. On a pipe neither changes a
//   byte of the output.
// - A reply is at most kReplyLimit bytes: a longer line is cut at the limit,
//   the rest of it read past and dropped, and the question gets "Redo from
//   start" (on a terminal the editor takes no more); memory stays bounded
//   whatever the input.
// - clearScreen writes the ANSI clear-and-home sequence on a terminal and a
//   single form feed otherwise.
// - Output is flushed before every read.
// - End of input while a reply or a key is awaited throws InputEnded; the
//   program's main reports it on standard error and exits with status 1.
//
// Another display can carry the same text (ZOLTRANE's chart screen): a screen
// observer is told of every character placed at its row and column, of every
// line end (and whether it scrolled the screen), of every clear and of every
// wait for input. Without an observer the console behaves exactly as before.
#pragma once
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace nav {

struct InputEnded : std::runtime_error {
  InputEnded() : std::runtime_error("input ended while a reply was awaited") {}
};

// Told by the console of everything it places on its 80 x 25 screen model.
// Rows and columns count from 1.
class ScreenObserver {
 public:
  virtual void charPlaced(int row, int column, char ch) = 0;
  // A line end (also the wrap after column 80); scrolled when it happened on
  // the last row, so that the whole screen moved up by one row.
  virtual void rowEnded(bool scrolled) = 0;
  virtual void screenCleared() = 0;
  // Just before the console waits for a reply or a key.
  virtual void inputAwaited() = 0;
  // The row emptied from the 1-based column to its end.
  virtual void rowCleared(int /*row*/, int /*fromColumn*/) {}

 protected:
  ~ScreenObserver() = default;
};

class Console {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr std::size_t kReplyLimit = 4096;  // [bytes] of one reply

  // terminal: input is a keyboard (replies echoed by the terminal, raw keys).
  Console(std::istream& in, std::ostream& out, bool terminal = false);

  // Writes text on the current line; wraps at column 80. Newlines in text
  // end the line.
  void write(const std::string& text);
  // Ends the current line (a line of exactly 80 characters has already taken
  // its row and is not followed by an empty one).
  void endLine();
  // Clears the screen and homes the cursor.
  void clear();
  // The bell (BEL, code 7); it takes no room on the screen.
  void bell();

  // Reads one reply line (flushes output first). On a pipe the reply is echoed
  // and the line ended; on a terminal it is typed with the line editor. Throws
  // InputEnded at end of input.
  std::string readReply();
  // The last reply was longer than kReplyLimit and was cut.
  bool replyCut() const { return replyCut_; }
  // Reads one key (a line on a pipe), discarding it. Throws InputEnded.
  void readKey();

  // A reply read where the question stands: the cursor stays directly after
  // the reply, no line end. On a pipe the reply is echoed without ending the
  // line; on a terminal the cursor is put back after the echoed reply with a
  // cursor-position sequence. Throws InputEnded.
  std::string readReplyInPlace();
  // Moves the output position to a 1-based row and column. On a terminal this
  // writes the cursor-position sequence; on a pipe, where text runs as plain
  // lines, a line that is open is ended first (unless the position does not
  // change).
  void moveCursor(int row, int column);
  // Empties the current row from the output position to its end (on a pipe,
  // where rows are never written over, nothing is sent).
  void clearRestOfRow();

  // The display told of everything placed on the screen model (none: null).
  void setObserver(ScreenObserver* observer) { observer_ = observer; }

  // 1-based row of the output position (1..25) and 0-based count of characters
  // already on the current row (0..80).
  int cursorRow() const { return row_; }
  int column() const { return col_; }
  bool terminal() const { return terminal_; }
  std::ostream& out() { return out_; }

  // Whether the next reply is already at hand, so that a wait for it will not
  // wait: answers read from standard input, a pipe or a file whose next
  // bytes are there. Never on a terminal, where a person types, nor for
  // another stream (a test's), which is taken as typed as it is asked for.
  bool replyAtHand() const;

 private:
  void putChar(char c, bool echo);
  void newRow();
  void emit(char c);
  void awaitInput();
  std::string readLine();
  std::string readStreamLine();
  std::string editLine();
  void waitForTerminalKey();

  std::istream& in_;
  std::ostream& out_;
  bool terminal_;
  // The keyboard read raw (the program's own terminal), or -1: replies are
  // read from the input stream.
  int keyboardFd_;
  // The descriptor behind the input stream (standard input), or -1.
  int inputFd_;
  bool replyCut_ = false;
  std::string rowText_;     // what stands on the current row, for a redraw
  std::string typedAhead_;  // keys of a reply typed ahead over a key wait
  std::vector<std::string> history_;  // the session's replies, oldest first
  int row_ = 1;
  int col_ = 0;
  bool lineOpen_ = false;  // the output stream's last line is not ended yet
  ScreenObserver* observer_ = nullptr;
};

// --- Output -------------------------------------------------------------
void printText(Console& c, const std::string& text);  // no line end
void printLine(Console& c, const std::string& text);
void printBlank(Console& c, int count = 1);
// Each line ended; "" is a blank line.
void printLines(Console& c, const std::vector<std::string>& lines);
// Moves the output position of the current line to the 1-based column; if the
// position is already beyond it, continues on the next line at that column.
void printAt(Console& c, int column);
// As printAt, but a position already beyond the column stays where it is on
// the same line (the text before it ends with a space), so that a long value
// does not push the rest of its line onto a line of its own.
void printAtOrOn(Console& c, int column);
void printNumber(Console& c, float value);  // formatNumber, printed
void clearScreen(Console& c);

// --- Questions ----------------------------------------------------------
// Prompt, "? ", one reply: its number. Empty is 0; a non-number, a comma or a
// value too large for a single-precision number gets "Redo from start".
float askNumber(Console& c, const std::string& prompt);
// Prompt, "? ", one reply with surrounding spaces removed; a comma gets
// "Redo from start". `takes` is printed after "?" on a terminal.
std::string askText(Console& c, const std::string& prompt);
std::string askText(Console& c, const std::string& prompt, const std::string& takes);
// On a terminal, the reply "?" asks what the question takes.
bool isHelpRequest(const Console& c, const std::string& reply);
// What a question takes, as "?" shows it: a number from low to high; one of
// the accepted answers.
std::string rangeTaken(float low, float high);
std::string answersTaken(const std::vector<std::string>& accepted);
// askNumber until low <= value <= high; the message after each value outside.
float askInRange(Console& c, const std::string& prompt, float low, float high,
                 const std::string& message);
// askText until the reply equals one of the accepted texts exactly.
std::string askChoice(Console& c, const std::string& prompt,
                      const std::vector<std::string>& accepted, const std::string& message);
// The yes/no question: accepts exactly Y, y, N, n; true for yes.
bool askYesNo(Console& c, const std::string& prompt, const std::string& message);
// A yes or a no reply: exactly Y or y, N or n (surrounding spaces already gone).
bool isYes(const std::string& reply);
bool isNo(const std::string& reply);
// One keystroke, discarded.
void waitForKey(Console& c);

}  // namespace nav
