#include "console.h"

#include <cerrno>
#include <csignal>
#include <istream>
#include <ostream>

#include <termios.h>
#include <unistd.h>

#include "numbers.h"

namespace nav {

namespace {

// The keyboard's mode while a raw key is awaited. The terminal is one per
// process, so its saved mode is too; a signal that ends the program during the
// wait puts it back first.
struct termios savedMode;
volatile std::sig_atomic_t rawModeOn = 0;

void restoreTerminal() {
  if (rawModeOn) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
    rawModeOn = 0;
  }
}

void restoreAndReraise(int sig) {
  restoreTerminal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Reads one keystroke from the terminal without echo and without Enter.
// Returns false at end of input.
bool readRawKey() {
  if (tcgetattr(STDIN_FILENO, &savedMode) != 0) {
    char ch;
    return read(STDIN_FILENO, &ch, 1) == 1;
  }
  struct termios raw = savedMode;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  auto oldInt = std::signal(SIGINT, restoreAndReraise);
  auto oldTerm = std::signal(SIGTERM, restoreAndReraise);
  auto oldQuit = std::signal(SIGQUIT, restoreAndReraise);
  auto oldHup = std::signal(SIGHUP, restoreAndReraise);
  rawModeOn = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  char ch = 0;
  ssize_t n;
  do {
    n = read(STDIN_FILENO, &ch, 1);
  } while (n < 0 && errno == EINTR);
  restoreTerminal();
  std::signal(SIGINT, oldInt);
  std::signal(SIGTERM, oldTerm);
  std::signal(SIGQUIT, oldQuit);
  std::signal(SIGHUP, oldHup);
  return n == 1;
}

// What an echoed reply shows for a byte: control characters (a NUL, a tab, an
// escape) would disturb the screen, so they show as '?'.
char shown(char ch) {
  unsigned char u = static_cast<unsigned char>(ch);
  return (u < 0x20 || u == 0x7f) ? '?' : ch;
}

}  // namespace

Console::Console(std::istream& in, std::ostream& out, bool terminal)
    : in_(in), out_(out), terminal_(terminal) {}

void Console::emit(char c) {
  out_.put(c);
  lineOpen_ = c != '\n' && c != '\f';
}

void Console::newRow() {
  const bool scrolled = row_ == kRows;
  if (row_ < kRows) ++row_;  // past the last row the screen scrolls
  col_ = 0;
  if (observer_) observer_->rowEnded(scrolled);
}

void Console::putChar(char c, bool echo) {
  if (col_ >= kColumns) {
    if (echo) emit('\n');
    newRow();
  }
  if (echo) emit(c);
  ++col_;
  if (observer_) observer_->charPlaced(row_, col_, c);
}

void Console::write(const std::string& text) {
  for (char ch : text) {
    if (ch == '\n')
      endLine();
    else
      putChar(ch, true);
  }
}

void Console::endLine() {
  emit('\n');
  newRow();
}

void Console::clear() {
  if (terminal_) {
    out_ << "\x1b[2J\x1b[H";
    lineOpen_ = false;
  } else {
    emit('\f');
  }
  row_ = 1;
  col_ = 0;
  if (observer_) observer_->screenCleared();
}

void Console::bell() { out_.put('\a'); }

void Console::awaitInput() {
  if (observer_) observer_->inputAwaited();
  out_.flush();
}

std::string Console::readLine() {
  awaitInput();
  std::string line;
  if (!std::getline(in_, line)) {
    if (line.empty()) throw InputEnded();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // On a pipe the reply is shown as the screen would show it; on a terminal the
  // terminal has echoed it and only the model moves on.
  for (char ch : line) putChar(shown(ch), !terminal_);
  return line;
}

std::string Console::readReply() {
  std::string line = readLine();
  if (terminal_)
    newRow();
  else
    endLine();
  return line;
}

std::string Console::readReplyInPlace() {
  std::string line = readLine();
  // The terminal's Enter has moved its cursor to the next line; put it back.
  if (terminal_) out_ << "\x1b[" << row_ << ';' << (col_ < kColumns ? col_ + 1 : kColumns) << 'H';
  return line;
}

void Console::moveCursor(int row, int column) {
  if (row < 1) row = 1;
  if (row > kRows) row = kRows;
  if (column < 1) column = 1;
  if (column > kColumns) column = kColumns;
  if (terminal_) {
    out_ << "\x1b[" << row << ';' << column << 'H';
  } else if (lineOpen_ && (row != row_ || column != col_ + 1)) {
    emit('\n');
  }
  row_ = row;
  col_ = column - 1;
}

void Console::readKey() {
  awaitInput();
  if (terminal_) {
    if (!readRawKey()) throw InputEnded();
    return;
  }
  std::string line;
  if (!std::getline(in_, line) && line.empty()) throw InputEnded();
}

// --- Output -------------------------------------------------------------

void printText(Console& c, const std::string& text) { c.write(text); }

void printLine(Console& c, const std::string& text) {
  c.write(text);
  c.endLine();
}

void printBlank(Console& c, int count) {
  for (int i = 0; i < count; ++i) c.endLine();
}

void printAt(Console& c, int column) {
  int position = c.column() + 1;
  if (position > column) {
    c.endLine();
    position = 1;
  }
  if (column > position) c.write(std::string(static_cast<std::size_t>(column - position), ' '));
}

void printNumber(Console& c, float value) { c.write(formatNumber(value)); }

void clearScreen(Console& c) { c.clear(); }

// --- Questions ----------------------------------------------------------

namespace {
const char* const kRedo = "Redo from start";
}

float askNumber(Console& c, const std::string& prompt) {
  for (;;) {
    printText(c, prompt + "? ");
    float value = 0;
    if (parseNumberReply(c.readReply(), value)) return value;
    printLine(c, kRedo);
  }
}

std::string askText(Console& c, const std::string& prompt) {
  for (;;) {
    printText(c, prompt + "? ");
    std::string reply = c.readReply();
    if (reply.find(',') == std::string::npos) return trimSpaces(reply);
    printLine(c, kRedo);
  }
}

float askInRange(Console& c, const std::string& prompt, float low, float high,
                 const std::string& message) {
  for (;;) {
    float value = askNumber(c, prompt);
    if (value >= low && value <= high) return value;
    printLine(c, message);
  }
}

std::string askChoice(Console& c, const std::string& prompt,
                      const std::vector<std::string>& accepted, const std::string& message) {
  for (;;) {
    std::string reply = askText(c, prompt);
    for (const std::string& a : accepted)
      if (reply == a) return reply;
    printLine(c, message);
  }
}

bool askYesNo(Console& c, const std::string& prompt, const std::string& message) {
  return isYes(askChoice(c, prompt, {"Y", "y", "N", "n"}, message));
}

bool isYes(const std::string& reply) { return reply == "Y" || reply == "y"; }

bool isNo(const std::string& reply) { return reply == "N" || reply == "n"; }

void waitForKey(Console& c) { c.readKey(); }

}  // namespace nav
