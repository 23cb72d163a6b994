// A console on string streams: scripted replies in, the screen text captured,
// and helpers for looking into that text.
#pragma once
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "console.h"

namespace nav {

// The replies are read one a line. The console is not a terminal, so each
// reply is written after its "? " and the line ended, as on a piped run.
struct Screen {
  std::istringstream in;
  std::ostringstream out;
  Console console;

  explicit Screen(const std::string& replies = "") : in(replies), console(in, out, false) {}
  Screen(const Screen&) = delete;  // the console holds the streams
  Screen& operator=(const Screen&) = delete;

  // Everything written so far.
  std::string text() const { return out.str(); }
};

// A question as it stands on the screen of a piped run: the prompt (padded
// with spaces to width, when shorter), "? ", the reply and the line end.
inline std::string asked(const std::string& prompt, const std::string& reply,
                         std::size_t width = 0) {
  std::string p = prompt;
  if (p.size() < width) p.resize(width, ' ');
  return p + "? " + reply + "\n";
}

// How often what stands in the text, counted without overlap.
inline std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t p = 0; (p = text.find(what, p)) != std::string::npos; p += what.size()) ++n;
  return n;
}

inline bool has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// The lines of a text, split at the line ends (which are not kept).
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

}  // namespace nav
