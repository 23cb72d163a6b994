// Runs a whole program session on scripted replies through a console on string
// streams, in a scratch directory of its own (for its STAR2000).
#pragma once
#include <string>

#include "console.h"
#include "scratch_directory.h"
#include "screen.h"

namespace nav {

struct Outcome {
  std::string out;
  int status = -1;
  bool inputEnded = false;  // the replies ran out while a question waited
};

inline Outcome runSession(int (*session)(Console&), const std::string& replies) {
  const ScratchDirectory scratch(true);
  Screen screen(replies);
  Outcome r;
  try {
    r.status = session(screen.console);
  } catch (const InputEnded&) {
    r.inputEnded = true;
  }
  r.out = screen.text();
  return r;
}

}  // namespace nav
