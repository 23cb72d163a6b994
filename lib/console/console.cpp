#include "console.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <limits>
#include <optional>

#include <poll.h>
#include <unistd.h>

#include "keyboard.h"
#include "reply_grammar.h"
#include "text_format.h"

namespace nav {

namespace {

// What an echoed reply shows for a byte: control characters (a NUL, a tab, an
// escape) would disturb the screen, so they show as '?'.
char shown(char ch) {
  unsigned char u = static_cast<unsigned char>(ch);
  return (u < 0x20 || u == 0x7f) ? '?' : ch;
}

// The longest gap between the bytes of one key's escape sequence.
constexpr int kSequenceGapMs = 100;
// Replies kept for the line editor's history.
constexpr std::size_t kHistoryLength = 100;

}  // namespace

Console::Console(std::istream& in, std::ostream& out, bool terminal)
    : in_(in),
      out_(out),
      terminal_(terminal),
      keyboardFd_(terminal && &in == &std::cin ? STDIN_FILENO : -1),
      inputFd_(&in == &std::cin ? STDIN_FILENO : -1) {}

bool Console::replyAtHand() const {
  if (terminal_ || inputFd_ < 0) return false;
  pollfd ready{inputFd_, POLLIN, 0};
  return ::poll(&ready, 1, 0) == 1 && (ready.revents & POLLIN) != 0;
}

void Console::emit(char c) {
  out_.put(c);
  lineOpen_ = c != '\n' && c != '\f';
}

void Console::newRow() {
  rowText_.clear();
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
  rowText_.push_back(c);
  if (observer_) observer_->charPlaced(row_, col_, c);
}

void Console::write(const std::string& text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    if (*p == '\n') {
      endLine();
      ++p;
      continue;
    }
    if (col_ >= kColumns) {
      emit('\n');
      newRow();
    }
    // The characters up to the next line end that the row still has room
    // for go out in one piece: the same bytes as one put each.
    const char* runEnd = p;
    const char* const rowEnd = p + std::min<std::ptrdiff_t>(end - p, kColumns - col_);
    while (runEnd != rowEnd && *runEnd != '\n') ++runEnd;
    const std::size_t n = static_cast<std::size_t>(runEnd - p);
    out_.write(p, static_cast<std::streamsize>(n));
    lineOpen_ = runEnd[-1] != '\f';
    rowText_.append(p, n);
    for (; p != runEnd; ++p) {
      ++col_;
      if (observer_) observer_->charPlaced(row_, col_, *p);
    }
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
  rowText_.clear();
  if (observer_) observer_->screenCleared();
}

void Console::bell() { out_.put('\a'); }

void Console::awaitInput() {
  if (observer_) observer_->inputAwaited();
  out_.flush();
}

std::string Console::readStreamLine() {
  std::string line;
  bool any = false;
  for (;;) {
    const int ch = in_.get();
    if (ch == std::char_traits<char>::eof()) {
      if (!any) throw InputEnded();
      break;
    }
    any = true;
    if (ch == '\n') break;
    if (line.size() == kReplyLimit && !(ch == '\r' && in_.peek() == '\n')) {
      // Cut at the limit; the rest of the line is read past, never kept.
      replyCut_ = true;
      in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      break;
    }
    line.push_back(static_cast<char>(ch));
  }
  if (!replyCut_ && !line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string Console::editLine() {
  RawMode raw(keyboardFd_);
  LineEditor editor(history_, col_, kReplyLimit);
  KeyDecoder decoder;
  std::string echo;
  for (;;) {
    unsigned char byte = 0;
    ByteRead got = ByteRead::Byte;
    if (!typedAhead_.empty()) {
      byte = static_cast<unsigned char>(typedAhead_.front());
      typedAhead_.erase(0, 1);
    } else {
      got = readByte(keyboardFd_, decoder.midSequence() ? kSequenceGapMs : -1, byte);
    }
    if (got == ByteRead::End) throw InputEnded();
    echo.clear();
    if (got == ByteRead::Resumed) {
      // Back from a stop: the shell has written on the screen; the question's
      // row is shown again as it stood.
      echo = "\r" + rowText_ + "\x1b[K";
      editor.redraw(echo);
      out_ << echo << std::flush;
      continue;
    }
    const std::optional<Key> key = got == ByteRead::Timeout ? decoder.timeout() : decoder.feed(byte);
    if (!key) continue;
    const LineEditor::State state = editor.apply(*key, echo);
    out_ << echo << std::flush;
    if (state == LineEditor::State::Ended) throw InputEnded();
    if (state == LineEditor::State::Done) break;
  }
  const std::string& line = editor.line();
  if (!line.empty() && (history_.empty() || history_.back() != line)) {
    if (history_.size() == kHistoryLength) history_.erase(history_.begin());
    history_.push_back(line);
  }
  return line;
}

void Console::waitForTerminalKey() {
  RawMode raw(keyboardFd_);
  KeyDecoder decoder;
  for (;;) {
    unsigned char byte = 0;
    const ByteRead got = readByte(keyboardFd_, decoder.midSequence() ? kSequenceGapMs : -1, byte);
    if (got == ByteRead::End) throw InputEnded();
    if (got == ByteRead::Resumed) {
      out_ << "\r" << rowText_ << "\x1b[K" << std::flush;
      continue;
    }
    const std::optional<Key> key = got == ByteRead::Timeout ? decoder.timeout() : decoder.feed(byte);
    if (!key) continue;
    // Any key ends the wait. A character of a reply typed ahead (anything but
    // the space bar) is not lost: it begins the next reply.
    if (key->kind == KeyKind::Char && key->ch != ' ' && typedAhead_.size() < kReplyLimit)
      typedAhead_.push_back(key->ch);
    return;
  }
}

std::string Console::readLine() {
  awaitInput();
  replyCut_ = false;
  std::string line = keyboardFd_ >= 0 ? editLine() : readStreamLine();
  // On a pipe the reply is shown as the screen would show it; on a terminal it
  // has been shown while typed and only the model moves on.
  for (char ch : line) putChar(shown(ch), !terminal_);
  return line;
}

std::string Console::readReply() {
  std::string line = readLine();
  // The terminal's line mode ends the row at Enter; the line editor does not.
  if (terminal_ && keyboardFd_ < 0)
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

void Console::clearRestOfRow() {
  if (terminal_) out_ << "\x1b[K";
  rowText_.resize(static_cast<std::size_t>(col_), ' ');
  if (observer_) observer_->rowCleared(row_, col_ + 1);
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
  if (row != row_) rowText_.clear();
  rowText_.resize(static_cast<std::size_t>(column - 1), ' ');
  row_ = row;
  col_ = column - 1;
}

void Console::readKey() {
  awaitInput();
  if (keyboardFd_ >= 0) {
    waitForTerminalKey();
    return;
  }
  if (terminal_) {
    if (in_.get() == std::char_traits<char>::eof()) throw InputEnded();
    return;
  }
  readStreamLine();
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

void printLines(Console& c, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) printLine(c, line);
}

void printAt(Console& c, int column) {
  int position = c.column() + 1;
  if (position > column) {
    c.endLine();
    position = 1;
  }
  if (column > position) c.write(std::string(static_cast<std::size_t>(column - position), ' '));
}

void printAtOrOn(Console& c, int column) {
  if (c.column() + 1 <= column) printAt(c, column);
}

void printNumber(Console& c, float value) { c.write(formatNumber(value)); }

void clearScreen(Console& c) { c.clear(); }

// --- Questions ----------------------------------------------------------

namespace {

const char* const kRedo = "Redo from start";

// One reply to a question. A reply cut at the length limit gets "Redo from
// start"; on a terminal "?" prints what the question takes; both ask again.
std::string readAnswer(Console& c, const std::string& prompt, const std::string& takes) {
  for (;;) {
    printText(c, prompt + "? ");
    std::string reply = c.readReply();
    if (c.replyCut()) {
      printLine(c, kRedo);
    } else if (isHelpRequest(c, reply)) {
      printLine(c, takes);
    } else {
      return reply;
    }
  }
}

float askNumberTaking(Console& c, const std::string& prompt, const std::string& takes) {
  for (;;) {
    float value = 0;
    if (parseNumberReply(readAnswer(c, prompt, takes), value)) return value;
    printLine(c, kRedo);
  }
}

std::string trimmedNumber(float value) { return trimSpaces(formatNumber(value)); }

}  // namespace

bool isHelpRequest(const Console& c, const std::string& reply) {
  return c.terminal() && trimSpaces(reply) == "?";
}

std::string rangeTaken(float low, float high) {
  return "ANSWER WITH A NUMBER FROM " + trimmedNumber(low) + " TO " + trimmedNumber(high);
}

std::string answersTaken(const std::vector<std::string>& accepted) {
  std::string text = "ANSWER ";
  for (std::size_t i = 0; i < accepted.size(); ++i) {
    if (i > 0) text += i + 1 == accepted.size() ? " OR " : ", ";
    text += accepted[i];
  }
  return text;
}

float askNumber(Console& c, const std::string& prompt) {
  return askNumberTaking(c, prompt, "ANSWER WITH A NUMBER");
}

std::string askText(Console& c, const std::string& prompt) {
  return askText(c, prompt, "TYPE THE ANSWER WITHOUT A COMMA, THEN PRESS ENTER");
}

std::string askText(Console& c, const std::string& prompt, const std::string& takes) {
  for (;;) {
    std::string reply = readAnswer(c, prompt, takes);
    if (reply.find(',') == std::string::npos) return trimSpaces(reply);
    printLine(c, kRedo);
  }
}

float askInRange(Console& c, const std::string& prompt, float low, float high,
                 const std::string& message) {
  for (;;) {
    float value = askNumberTaking(c, prompt, rangeTaken(low, high));
    if (value >= low && value <= high) return value;
    printLine(c, message);
  }
}

std::string askChoice(Console& c, const std::string& prompt,
                      const std::vector<std::string>& accepted, const std::string& message) {
  for (;;) {
    std::string reply = askText(c, prompt, answersTaken(accepted));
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
