// PLANNER's whole session on arbitrary replies (see session_fuzz.h).
#include <cstddef>
#include <cstdint>

#include "planner_session.h"
#include "session_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return nav::fuzz::runSession(data, size, nav::plannerSession, {"PLANNER.PNG", "PLANNER.SVG", "PLANNER.PDF"});
}
