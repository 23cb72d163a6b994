/*
 * Turns the bytes of a terminal into keys and the keys into an edited reply, and keeps the
 * terminal's mode right when signals end, stop or continue the program. While a RawMode lives, a
 * byte from readByte goes to KeyDecoder::feed, or a Timeout to KeyDecoder::timeout, and a finished
 * key goes to LineEditor::apply, which appends the screen bytes to a string instead of writing
 * them. Signal handlers cannot reach an object, so the saved modes, the descriptor and the flags
 * are shared by the whole process, which leaves room for one active RawMode at a time.
 */
#include "keyboard.h"

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace nav {

// --- Keys -----------------------------------------------------------------

namespace {

Key key(KeyKind kind, char ch = 0) { return Key{kind, ch}; }

// The cursor key a sequence's final letter names (ESC [ A, ESC O A, ...).
KeyKind cursorKeyOf(unsigned char final) {
  switch (final) {
    case 'A': return KeyKind::Up;
    case 'B': return KeyKind::Down;
    case 'C': return KeyKind::Right;
    case 'D': return KeyKind::Left;
    case 'H': return KeyKind::Home;
    case 'F': return KeyKind::End;
    default: return KeyKind::Other;
  }
}

// The control keys the editor knows, as a terminal sends them.
Key controlKey(unsigned char byte) {
  switch (byte) {
    // RawMode leaves the input flags alone, so Enter may come as CR or LF, depending on the
    // terminal's own settings.
    case '\r':
    case '\n': return key(KeyKind::Enter);
    case 0x7f:
    case 0x08: return key(KeyKind::Backspace);
    case 0x01: return key(KeyKind::Home);  // Ctrl-A
    case 0x05: return key(KeyKind::End);   // Ctrl-E
    case 0x02: return key(KeyKind::Left);  // Ctrl-B
    case 0x06: return key(KeyKind::Right);  // Ctrl-F
    case 0x10: return key(KeyKind::Up);    // Ctrl-P
    case 0x0e: return key(KeyKind::Down);  // Ctrl-N
    case 0x15: return key(KeyKind::KillToStart);  // Ctrl-U
    case 0x04: return key(KeyKind::EndOfInput);   // Ctrl-D
    default: return key(KeyKind::Other);
  }
}

// Parameter bytes beyond this are dropped but still consumed, so an overlong sequence cannot grow
// the buffer and still ends at its final byte.
constexpr std::size_t kLongestParameters = 16;

}  // namespace

std::optional<Key> KeyDecoder::feed(unsigned char byte) {
  switch (state_) {
    case State::Ground:
      if (byte == 0x1b) {
        state_ = State::Escape;
        return std::nullopt;
      }
      if (byte >= 0x20 && byte < 0x7f) return key(KeyKind::Char, static_cast<char>(byte));
      if (byte >= 0xc0 && byte <= 0xf7) {
        // Counts the continuation bytes still to come: a lead byte of 0xe2 gives 2, so the three
        // bytes E2 82 AC make one key.
        utf8Left_ = byte >= 0xf0 ? 3 : byte >= 0xe0 ? 2 : 1;
        state_ = State::Utf8;
        return std::nullopt;
      }
      // Stray bytes from 0x80 up that start no character also come here and give Other.
      return controlKey(byte);
    case State::Escape:
      if (byte == '[') {
        params_.clear();
        state_ = State::Csi;
        return std::nullopt;
      }
      if (byte == 'O') {
        state_ = State::Ss3;
        return std::nullopt;
      }
      state_ = State::Ground;  // Alt and a key
      return key(KeyKind::Other);
    case State::Csi:
      if (byte >= 0x20 && byte <= 0x3f) {
        if (params_.size() < kLongestParameters) params_.push_back(static_cast<char>(byte));
        return std::nullopt;
      }
      state_ = State::Ground;
      if (byte >= 0x40 && byte <= 0x7e) return finishCsi(byte);
      return key(KeyKind::Other);
    case State::Ss3:
      state_ = State::Ground;
      return key(cursorKeyOf(byte));
    case State::Utf8:
      // The count drops only for a true continuation byte. After E2 it goes from 2 to 1 on the
      // second byte and to 0 on the third, which falls through and completes the key. A byte that
      // does not continue the character ends it early and is used up with it.
      if ((byte & 0xc0) == 0x80 && --utf8Left_ > 0) return std::nullopt;
      state_ = State::Ground;
      return key(KeyKind::Other);
  }
  return std::nullopt;
}

Key KeyDecoder::finishCsi(unsigned char final) {
  switch (final) {
    case 'A': case 'B': case 'C': case 'D': case 'H': case 'F':
      return key(cursorKeyOf(final));
    case '~': {
      // Only the number before the first semicolon names the key, so "3;5" with a modifier is
      // still Delete. Without a semicolon find gives npos and the whole string is taken.
      const std::string first = params_.substr(0, params_.find(';'));
      if (first == "1" || first == "7") return key(KeyKind::Home);
      if (first == "4" || first == "8") return key(KeyKind::End);
      if (first == "3") return key(KeyKind::Delete);
      return key(KeyKind::Other);
    }
    default: return key(KeyKind::Other);
  }
}

// Gives up a sequence left half way. Only the state needs resetting, since params_ is cleared and
// utf8Left_ set when the next sequence of their kind begins.
std::optional<Key> KeyDecoder::timeout() {
  if (state_ == State::Ground) return std::nullopt;
  state_ = State::Ground;
  return key(KeyKind::Other);
}

// --- The line editor --------------------------------------------------------

namespace {

constexpr int kRowWidth = 80;

// Cursor to the 1-based column of the current row.
void column(std::string& echo, std::size_t col) {
  echo += "\x1b[" + std::to_string(col) + "G";
}

}  // namespace

// The history is held by reference, so it must outlive the editor. historyAt_ equal to its size
// means the line being typed, not a recalled one. The clamp leaves a width of at least 1 (80 - 1 -
// 78); a prompt of 10 characters leaves 69. width_ is computed from startColumn_, which must
// therefore stay declared before it.
LineEditor::LineEditor(const std::vector<std::string>& history, int startColumn,
                       std::size_t limit)
    : history_(history),
      historyAt_(history.size()),
      startColumn_(std::clamp(startColumn, 0, kRowWidth - 2)),
      // The last column stays free, so that the terminal never wraps the row.
      width_(static_cast<std::size_t>(kRowWidth - 1 - startColumn_)),
      limit_(limit) {}

void LineEditor::cursorTo(std::string& echo) const {
  // Relies on offset_ never being past cursor_, which show() ensures. With a prompt of 10 and the
  // cursor 69 past the offset this is column 80, the one kept free of text.
  column(echo, static_cast<std::size_t>(startColumn_) + 1 + (cursor_ - offset_));
}

// Scrolls by the least that keeps the cursor in view: with a width of 69, a cursor at 70 moves the
// offset to 1. A line that has shrunk to fit goes back to offset 0. If the offset moved, the row
// is rewritten even though the text did not change.
void LineEditor::show(std::string& echo, bool changed) {
  const std::size_t before = offset_;
  if (cursor_ < offset_) offset_ = cursor_;
  if (cursor_ > offset_ + width_) offset_ = cursor_ - width_;
  if (line_.size() <= width_) offset_ = 0;
  if (!changed && offset_ == before) {  // the cursor alone moves
    cursorTo(echo);
    return;
  }
  column(echo, static_cast<std::size_t>(startColumn_) + 1);
  echo += line_.substr(offset_, width_);
  echo += "\x1b[K";
  cursorTo(echo);
}

void LineEditor::redraw(std::string& echo) const {
  // show() may change offset_, so it runs on a copy to keep this method const.
  LineEditor copy = *this;
  copy.show(echo, true);
}

LineEditor::State LineEditor::apply(const Key& k, std::string& echo) {
  switch (k.kind) {
    case KeyKind::Char:
      if (line_.size() >= limit_) {
        echo += '\a';
        return State::Editing;
      }
      line_.insert(cursor_, 1, k.ch);
      ++cursor_;
      // Typed at the end of a line that fits: the character alone.
      if (cursor_ == line_.size() && line_.size() <= width_ && offset_ == 0)
        echo += k.ch;
      else
        show(echo, true);
      return State::Editing;
    case KeyKind::Enter:
      // The whole reply stays on the screen as typed.
      if (offset_ != 0 || line_.size() > width_) {
        // Unlike show(), this may write past the row and let the terminal wrap, which does no harm
        // as no cursor move follows.
        column(echo, static_cast<std::size_t>(startColumn_) + 1);
        echo += line_ + "\x1b[K";
      }
      return State::Done;
    case KeyKind::Backspace:
      if (cursor_ == 0) return State::Editing;
      line_.erase(--cursor_, 1);
      break;
    case KeyKind::Delete:
      if (cursor_ == line_.size()) return State::Editing;
      line_.erase(cursor_, 1);
      break;
    case KeyKind::Left:
      if (cursor_ == 0) return State::Editing;
      --cursor_;
      show(echo, false);
      return State::Editing;
    case KeyKind::Right:
      if (cursor_ == line_.size()) return State::Editing;
      ++cursor_;
      show(echo, false);
      return State::Editing;
    case KeyKind::Home:
      cursor_ = 0;
      show(echo, false);
      return State::Editing;
    case KeyKind::End:
      cursor_ = line_.size();
      show(echo, false);
      return State::Editing;
    case KeyKind::KillToStart:
      line_.erase(0, cursor_);
      cursor_ = 0;
      break;
    case KeyKind::Up:
      if (historyAt_ == 0) return State::Editing;
      // Only the step away from the typed line saves it. Edits made to a recalled reply are lost
      // at the next Up or Down, and the history itself is not changed.
      if (historyAt_ == history_.size()) unsent_ = line_;
      line_ = history_[--historyAt_].substr(0, limit_);
      cursor_ = line_.size();
      break;
    case KeyKind::Down:
      if (historyAt_ == history_.size()) return State::Editing;
      ++historyAt_;
      line_ = historyAt_ == history_.size() ? unsent_ : history_[historyAt_].substr(0, limit_);
      cursor_ = line_.size();
      break;
    case KeyKind::EndOfInput:
      // As in the terminal's line mode: the end of input on an empty line.
      if (line_.empty()) return State::Ended;
      return State::Editing;
    case KeyKind::Other: return State::Editing;
  }
  // The keys that changed the text arrive here by break; the others have returned already.
  show(echo, true);
  return State::Editing;
}

// --- Raw mode and signals ----------------------------------------------------

namespace {

// The terminal is one per process, so its saved mode is too.
struct termios savedMode;
struct termios rawMode;
int rawFd = -1;
// Flags of this type can be shared between a handler and the code it interrupts.
volatile std::sig_atomic_t rawModeOn = 0;
volatile std::sig_atomic_t resumed = 0;

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP};
// One slot for each entry of kEndSignals, by the same index, so the two must be kept the same
// length.
struct sigaction oldEnd[4];
struct sigaction oldStop;
struct sigaction oldCont;

void putTerminalBack() {
  if (rawModeOn) tcsetattr(rawFd, TCSANOW, &savedMode);
}

// Raw mode again, unless the program was continued in the background (its
// next read then stops it until it is in the foreground and continued again).
void rawModeAgain() {
  // Setting the mode from the background would raise SIGTTOU, hence the process group test.
  if (rawModeOn && tcgetpgrp(rawFd) == getpgrp()) tcsetattr(rawFd, TCSANOW, &rawMode);
}

void install(int sig, void (*handler)(int), struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // a read under way is interrupted (EINTR)
  sigaction(sig, &action, old);
}

void endBySignal(int sig) {
  putTerminalBack();
  rawModeOn = 0;
  // The signal is blocked while its own handler runs, so the one raised next takes effect on
  // return, and the parent sees a program ended by that signal.
  signal(sig, SIG_DFL);
  raise(sig);
}

void stopBySignal(int) {
  // The interrupted code may be about to read errno, as readByte does after poll, so the handler
  // must leave it as it was.
  const int savedErrno = errno;
  putTerminalBack();
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  // SIGTSTP is blocked inside its own handler; without this the raise would stay pending and not
  // stop the program here.
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);  // the program stops here until it is continued
  // The default action was needed for the stop itself; the handler goes back in for the next one.
  install(SIGTSTP, stopBySignal, nullptr);
  rawModeAgain();
  resumed = 1;
  errno = savedErrno;
}

// Also covers a stop that stopBySignal never saw, such as SIGSTOP, and a move from background to
// foreground.
void continuedBySignal(int) {
  const int savedErrno = errno;
  rawModeAgain();
  resumed = 1;
  errno = savedErrno;
}

}  // namespace

RawMode::RawMode(int fd) {
  if (tcgetattr(fd, &savedMode) != 0) return;  // no terminal: bytes are read as they come
  rawMode = savedMode;
  // ISIG stays as it was, so where it is set Ctrl-C and Ctrl-Z still come as signals, not as
  // bytes.
  rawMode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  rawMode.c_cc[VMIN] = 1;
  rawMode.c_cc[VTIME] = 0;
  rawFd = fd;
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    install(kEndSignals[i], endBySignal, &oldEnd[i]);
  install(SIGTSTP, stopBySignal, &oldStop);
  install(SIGCONT, continuedBySignal, &oldCont);
  // Set before the mode changes, so that a signal arriving in between still puts the terminal
  // back.
  rawModeOn = 1;
  resumed = 0;
  tcsetattr(fd, TCSANOW, &rawMode);
  on_ = true;
}

RawMode::~RawMode() {
  if (!on_) return;
  putTerminalBack();
  rawModeOn = 0;
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    sigaction(kEndSignals[i], &oldEnd[i], nullptr);
  sigaction(SIGTSTP, &oldStop, nullptr);
  sigaction(SIGCONT, &oldCont, nullptr);
}

bool RawMode::resumedSinceAsked() {
  const bool was = resumed != 0;
  // Clearing the flag means a resume is reported once.
  resumed = 0;
  return was;
}

ByteRead readByte(int fd, int timeoutMs, unsigned char& byte) {
  for (;;) {
    struct pollfd p {};
    p.fd = fd;
    p.events = POLLIN;
    const int ready = poll(&p, 1, timeoutMs);
    if (ready < 0) {
      if (errno != EINTR) return ByteRead::End;
      if (RawMode::resumedSinceAsked()) return ByteRead::Resumed;
      // Another signal interrupted the wait: it starts again with the full timeout.
      continue;
    }
    if (ready == 0) return ByteRead::Timeout;
    const ssize_t n = read(fd, &byte, 1);
    if (n == 1) return ByteRead::Byte;
    if (n == 0) return ByteRead::End;
    if (errno == EINTR || errno == EAGAIN) {
      if (RawMode::resumedSinceAsked()) return ByteRead::Resumed;
      continue;
    }
    return ByteRead::End;
  }
}

}  // namespace nav
