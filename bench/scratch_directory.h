// A directory of a benchmark's own for STAR2000: made fresh under the
// temporary directory, removed with its contents at the end; entered, it is
// the current directory meanwhile (the sessions write STAR2000 there).
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

struct ScratchDirectory {
  std::filesystem::path path;      // empty when none could be made
  std::filesystem::path previous;  // the current directory before, when entered

  explicit ScratchDirectory(bool enter = false) {
    std::string name = (std::filesystem::temp_directory_path() / "navbench.XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) return;
    path = name;
    if (enter) previous = std::filesystem::current_path();
    if (enter) std::filesystem::current_path(path);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() {
    std::error_code ignored;
    if (!previous.empty()) std::filesystem::current_path(previous, ignored);
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace bench
