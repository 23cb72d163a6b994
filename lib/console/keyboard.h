// The keyboard of a terminal, read key by key in raw mode: the bytes a key
// sends decoded into one key (an arrow's escape sequence is one key), the
// small line editor that replies are typed with, and the raw mode itself with
// what a signal does to it (the terminal is put back before the program ends
// or stops, and raw mode comes back when it is continued).
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nav {

enum class KeyKind {
  Char,       // a printable character (ch)
  Enter,
  Backspace,  // the character before the cursor
  Delete,     // the character under the cursor
  Left,
  Right,
  Home,
  End,
  Up,    // the earlier reply of the history
  Down,  // the later one
  KillToStart,
  EndOfInput,  // Ctrl-D
  Other,       // any other key or sequence: ignored by the editor
};

struct Key {
  KeyKind kind = KeyKind::Other;
  char ch = 0;
};

// Bytes to keys. An escape sequence (ESC [ ... final, ESC O x, ESC x) and a
// multi-byte UTF-8 character each give one key once complete.
class KeyDecoder {
 public:
  // The key completed by this byte, if any.
  std::optional<Key> feed(unsigned char byte);
  // No further byte came: an escape on its own is a key of its own.
  std::optional<Key> timeout();
  // Inside a sequence: the next byte belongs to this key.
  bool midSequence() const { return state_ != State::Ground; }

 private:
  enum class State { Ground, Escape, Csi, Ss3, Utf8 };
  Key finishCsi(unsigned char final);
  State state_ = State::Ground;
  std::string params_;
  int utf8Left_ = 0;
};

// A reply being typed on one terminal row that already holds `startColumn`
// characters (the prompt). Keys edit the line; the bytes that show the change
// are appended to `echo`. Replies longer than fit on the row scroll sideways.
class LineEditor {
 public:
  enum class State { Editing, Done, Ended };
  LineEditor(const std::vector<std::string>& history, int startColumn, std::size_t limit);
  State apply(const Key& key, std::string& echo);
  // The whole row redrawn (after the program was stopped and continued).
  void redraw(std::string& echo) const;
  const std::string& line() const { return line_; }

 private:
  // The shown part of the line written again (changed), or the cursor alone
  // moved when the part shown stays the same.
  void show(std::string& echo, bool changed);
  void cursorTo(std::string& echo) const;
  const std::vector<std::string>& history_;
  std::size_t historyAt_;
  std::string unsent_;  // the line being typed while the history is shown
  std::string line_;
  std::size_t cursor_ = 0;
  std::size_t offset_ = 0;  // first character of the line that is shown
  int startColumn_;
  std::size_t width_;
  std::size_t limit_;
};

// Raw mode (no echo, no line mode) of the terminal on a descriptor while the
// object lives. INT, TERM, QUIT and HUP put the terminal back and end the
// program as they would have; TSTP puts it back and stops the program; CONT
// puts raw mode back (when the program is in the foreground).
class RawMode {
 public:
  explicit RawMode(int fd);
  ~RawMode();
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;
  // The program was stopped and continued since the last call.
  static bool resumedSinceAsked();

 private:
  bool on_ = false;
};

enum class ByteRead { Byte, Timeout, End, Resumed };
// One byte from the descriptor; timeoutMs < 0 waits as long as it takes.
// Resumed: the program was stopped and continued while it waited.
ByteRead readByte(int fd, int timeoutMs, unsigned char& byte);

}  // namespace nav
