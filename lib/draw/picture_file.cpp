#include "picture_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nav {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, const std::string& why) {
  throw PictureError("cannot " + what + " " + path + ": " + why);
}

}  // namespace

namespace {

// INT, TERM and HUP held back while a temporary picture exists, so that the
// program is never ended with one left behind: a signal that comes meanwhile
// is delivered once the picture is renamed or removed.
struct QuitSignalsHeld {
  sigset_t old{};
  bool held = false;
  QuitSignalsHeld() {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGHUP);
    held = ::pthread_sigmask(SIG_BLOCK, &quit, &old) == 0;
  }
  ~QuitSignalsHeld() {
    if (held) ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
  }
  QuitSignalsHeld(const QuitSignalsHeld&) = delete;
  QuitSignalsHeld& operator=(const QuitSignalsHeld&) = delete;
};

// The process number of a temporary picture's name "<picture>.<pid>-<hex>.tmp",
// or 0 when the name is no such temporary of this picture.
long temporaryOwner(const std::string& name, const std::string& picture) {
  const std::string suffix = ".tmp";
  if (name.size() <= picture.size() + 1 + suffix.size() ||
      name.compare(0, picture.size(), picture) != 0 || name[picture.size()] != '.' ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  const std::string middle =
      name.substr(picture.size() + 1, name.size() - picture.size() - 1 - suffix.size());
  const std::size_t dash = middle.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() || dash > 9) return 0;
  const auto digits = [](const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
  };
  const auto hexDigits = [](const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
  };
  if (!digits(middle.substr(0, dash)) || !hexDigits(middle.substr(dash + 1))) return 0;
  return std::stol(middle.substr(0, dash));
}

// 64 bits no other process can foresee, as 16 hexadecimal digits: from the
// system's random source, or failing it from the clock and the attempt.
std::string unforeseeableDigits(int attempt) {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    bits = (static_cast<std::uint64_t>(now.tv_sec) << 32) ^ static_cast<std::uint64_t>(now.tv_nsec) ^
           (static_cast<std::uint64_t>(attempt) * 0x9E3779B97F4A7C15ULL);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

}  // namespace

void writePictureFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  const QuitSignalsHeld held;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    // The process number tells a dead writer's leftovers; the random part
    // keeps the name from being planted beforehand.
    temporary = path + "." + std::to_string(::getpid()) + "-" + unforeseeableDigits(attempt) + ".tmp";
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt >= 99)) fail("write", path, std::strerror(errno));
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string why = n < 0 ? std::strerror(errno) : "nothing written";
      ::close(fd);
      ::unlink(temporary.c_str());
      fail("write", path, why);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temporary.c_str());
    fail("write", path, why);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temporary.c_str());
    fail("replace", path, why);
  }
}

std::string removeStalePictures(const PictureError& failure, const std::vector<std::string>& paths) {
  bool removed = false;
  for (const std::string& path : paths) removed = ::unlink(path.c_str()) == 0 || removed;
  return failure.what() + std::string(removed ? "; the earlier picture is removed" : "");
}

int removeLeftoverPictures(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string picture = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const long owner = temporaryOwner(name, picture);
    if (owner <= 0 || owner == static_cast<long>(::getpid())) continue;
    // Only a file of this user's whose writer has ended.
    if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
    struct stat st{};
    if (::fstatat(::dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
      continue;
    if (::unlinkat(::dirfd(dir), name.c_str(), 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace nav
