// The sight log's reader and TALVORIN's reduction of it on arbitrary bytes:
// no crash, hang or sanitizer report whatever the file holds, and every
// problem on a line of the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "log_reduction.h"
#include "sight_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const nav::SightLogRead read = nav::readSightLog(in);
  const std::size_t lines = static_cast<std::size_t>(std::count(data, data + size, '\n')) + 1;
  for (const nav::CsvProblem& p : read.problems)
    if (p.line < 0 || static_cast<std::size_t>(p.line) > lines) std::abort();
  const nav::LogReduction r = nav::reduceLog(read);
  if (r.sights.size() > read.sights.size()) std::abort();
  (void)nav::reductionTable(r);
  (void)nav::reductionJson(r.sights, r.fix);
  (void)nav::reductionGpx(r.lines, r.fix);
  return 0;
}
