// Runs a whole program session on scripted replies through a console on string
// streams, in a fresh temporary directory (for its STAR2000), with helpers for
// looking into the screen text.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "console.h"

namespace nav {

struct Outcome {
  std::string out;
  int status = -1;
  bool inputEnded = false;
};

inline Outcome runSession(int (*session)(Console&), const std::string& replies) {
  static int counter = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("session_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(dir);
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  std::istringstream in(replies);
  std::ostringstream out;
  Console console(in, out);
  Outcome r;
  try {
    r.status = session(console);
  } catch (const InputEnded&) {
    r.inputEnded = true;
  }
  r.out = out.str();
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
  return r;
}

inline std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t p = 0; (p = text.find(what, p)) != std::string::npos; p += what.size()) ++n;
  return n;
}

inline bool has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

}  // namespace nav
