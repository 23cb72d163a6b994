// Printed lines laid out by columns, for checking texts placed with printAt.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace nav {

// The line the screen shows for texts placed at 1-based columns, each after
// the one before: a text starts at its column, or, when the line has already
// passed that column, on the next line at that column. No line end at the end.
inline std::string placed(const std::vector<std::pair<int, std::string>>& fields) {
  std::string out;
  std::size_t lineStart = 0;
  for (const auto& [column, text] : fields) {
    const std::size_t wanted = static_cast<std::size_t>(column > 1 ? column : 1);
    std::size_t position = out.size() - lineStart + 1;
    if (position > wanted) {
      out += "\n";
      lineStart = out.size();
      position = 1;
    }
    out += std::string(wanted - position, ' ') + text;
  }
  return out;
}

}  // namespace nav
