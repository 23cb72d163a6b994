#include "session_fuzz.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string_view>

#include <unistd.h>

#include "console.h"
#include "text_format.h"
#include "star_file.h"

// Every number on its way to the screen passes here first (the link redirects
// the calls of nav::formatNumber): a value that is not finite is a fault of the
// computation, whatever form formatNumber would give it.
std::string realFormatNumber(float value) __asm__("__real__ZN3nav12formatNumberB5cxx11Ef");
std::string checkedFormatNumber(float value) __asm__("__wrap__ZN3nav12formatNumberB5cxx11Ef");

std::string checkedFormatNumber(float value) {
  if (!std::isfinite(value)) {
    std::fprintf(stderr, "fuzz: formatNumber was given %f: a number that is not finite\n",
                 static_cast<double>(value));
    std::abort();
  }
  return realFormatNumber(value);
}

namespace nav::fuzz {

namespace {

[[noreturn]] void fail(const std::string& why, const std::string& output) {
  const std::size_t shown = 2000;
  std::fprintf(stderr, "fuzz: %s\n--- the end of the output ---\n%s\n---\n", why.c_str(),
               output.size() > shown ? output.substr(output.size() - shown).c_str()
                                     : output.c_str());
  std::abort();
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// ASCII letters only: the 0x20 bit turns an upper-case letter into its lower case.
char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; }

bool sameLetters(std::string_view text, std::size_t at, std::string_view word) {
  if (at + word.size() > text.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (lowered(text[at + k]) != word[k]) return false;
  }
  return true;
}

// "nan" or "inf" in any case starts at text[at].
bool nonFiniteWordAt(std::string_view text, std::size_t at) {
  const char first = lowered(text[at]);
  if (first == 'n') return sameLetters(text, at, "nan");
  if (first == 'i') return sameLetters(text, at, "inf");
  return false;
}

// The directory the session runs in: made once per process, removed at its
// end (a crashed process leaves it for the one who looks into the crash).
struct WorkDirectory {
  std::filesystem::path path;
  WorkDirectory() {
    std::string base = std::filesystem::temp_directory_path() / "navfuzz.XXXXXX";
    if (!mkdtemp(base.data())) {
      std::perror("fuzz: cannot make a temporary directory");
      std::abort();
    }
    path = base;
    std::filesystem::current_path(path);
  }
  ~WorkDirectory() {
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(path, ignored);
  }
};

const std::filesystem::path& workDirectory() {
  static WorkDirectory dir;
  return dir.path;
}

// Each input starts in an empty directory, so that a run does not depend on
// the runs before it.
void emptyDirectory(const std::filesystem::path& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    std::filesystem::remove_all(entry.path());
}

std::vector<std::string> strayFiles(const std::filesystem::path& dir,
                                    const std::vector<std::string>& programFiles) {
  std::vector<std::string> stray;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    bool allowed = name == "STAR2000";
    for (const auto& file : programFiles) allowed = allowed || name == file;
    if (!allowed) stray.push_back(name);
  }
  return stray;
}

}  // namespace

std::string repliesFrom(const std::uint8_t* data, std::size_t size) {
  std::string replies;
  replies.reserve(size);
  std::size_t runBytes = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (i + 2 < size && data[i] == kRunMarker[0] && data[i + 1] == kRunMarker[1]) {
      const char repeated = replies.empty() ? 'A' : replies.back();
      const std::size_t run =
          repeated == '\n' ? kMaxLineEndRun
                            : (static_cast<std::size_t>(data[i + 2]) + 1) * kRunUnit;
      if (runBytes + run <= kMaxRunBytes) {
        replies.append(run, repeated);
        runBytes += run;
      }
      i += 2;
      continue;
    }
    replies += static_cast<char>(data[i]);
  }
  return replies;
}

bool holdsNonFiniteWord(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (nonFiniteWordAt(text, i)) return true;
  }
  return false;
}

bool showsNonFinite(const std::string& text, bool largestAllowed) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!nonFiniteWordAt(text, i)) continue;
    const bool letterBefore = i > 0 && isLetter(text[i - 1]);
    const bool letterAfter = i + 3 < text.size() && isLetter(text[i + 3]);
    if (!letterBefore && !letterAfter) return true;
  }
  // formatNumber shows an infinity as the largest single value.
  return !largestAllowed && text.find("3.402823E+38") != std::string::npos;
}

bool holdsHugeNumber(const std::string& replies) {
  for (std::size_t i = 0; i < replies.size(); ++i) {
    const bool digitHere = std::isdigit(static_cast<unsigned char>(replies[i])) != 0;
    const bool pointThenDigit = replies[i] == '.' && i + 1 < replies.size() &&
                                std::isdigit(static_cast<unsigned char>(replies[i + 1])) != 0;
    if (!digitHere && !pointThenDigit) continue;
    if (std::fabs(std::strtod(replies.c_str() + i, nullptr)) >= 1e30) return true;
  }
  return false;
}

int runSession(const std::uint8_t* data, std::size_t size, int (*session)(Console&),
               const std::vector<std::string>& programFiles) {
  const std::filesystem::path& dir = workDirectory();
  emptyDirectory(dir);

  const std::string replies = repliesFrom(data, size);
  std::istringstream in(replies);
  std::ostringstream out;
  Console console(in, out, false);
  try {
    session(console);
  } catch (const InputEnded&) {
    // The replies ran out while a question waited: the ordinary end here.
  } catch (const StarFileError& e) {
    fail(std::string("STAR2000 failed in a sound directory: ") + e.what(), out.str());
  } catch (const std::exception& e) {
    fail(std::string("the session ended by an exception: ") + e.what(), out.str());
  }

  const std::string output = out.str();
  // What the replies held, the screen may show back: only formatNumber's check
  // holds then.
  if (!holdsNonFiniteWord(replies) && showsNonFinite(output, holdsHugeNumber(replies)))
    fail("a number that is not finite was shown", output);
  const std::vector<std::string> stray = strayFiles(dir, programFiles);
  if (!stray.empty()) fail("the session left " + stray.front() + " in its directory", output);
  return 0;
}

}  // namespace nav::fuzz
