// The STAR2000 scratch file.
#include "star_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include "numbers.h"

namespace nav {

namespace {

constexpr int kNameOffset = 3;
constexpr int kNameLength = 15;
constexpr int kRaHoursOffset = 18;  // six place integers from here, 2 bytes each
constexpr int kFlagOffset = 30;
constexpr int kBaseRecordLength = 30;
constexpr int kFlagRecordLength = 32;

[[noreturn]] void fail(const char* action, const std::string& path, int error) {
  throw StarFileError("cannot " + std::string(action) + " " + path + ": " +
                      std::strerror(error));
}

[[noreturn]] void fail(const char* action, const std::string& path,
                       const std::string& reason) {
  throw StarFileError("cannot " + std::string(action) + " " + path + ": " + reason);
}

// 16-bit little-endian two's complement.
void putInt16(unsigned char* out, int value) {
  const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  out[0] = static_cast<unsigned char>(bits & 0xFFu);
  out[1] = static_cast<unsigned char>(bits >> 8);
}

int getInt16(const unsigned char* in) {
  const auto bits = static_cast<std::uint16_t>(in[0] | (in[1] << 8));
  return static_cast<std::int16_t>(bits);
}

// One record of the file, field by field.
void encodeRecord(const CatalogueRow& row, const StarFileVariant& variant,
                  unsigned char* out) {
  putInt16(out, row.number);
  out[2] = ' ';
  for (int i = 0; i < kNameLength; ++i) {
    out[kNameOffset + i] = i < static_cast<int>(row.name.size())
                               ? static_cast<unsigned char>(row.name[i])
                               : static_cast<unsigned char>(' ');
  }
  const int place[6] = {row.raHours,    row.raMinutes,  row.raSeconds,
                        row.decDegrees, row.decMinutes, row.decSeconds};
  for (int i = 0; i < 6; ++i) putInt16(out + kRaHoursOffset + 2 * i, place[i]);
  if (variant.flagField) putInt16(out + kFlagOffset, row.number <= kPolaris ? 1 : 0);
}

bool validVariant(const StarFileVariant& v) {
  const int needed = v.flagField ? kFlagRecordLength : kBaseRecordLength;
  return v.rows >= 1 && v.rows <= kCatalogueRows && v.recordLength == needed;
}

// ---------------------------------------------------------------------------
// Opening the file.
//
// STAR2000 lies in whatever folder the program was started in, perhaps one
// other users can write. A name planted there must not make the program write
// elsewhere: a symbolic link is not followed (a dangling one would otherwise
// create its target), a FIFO cannot hold up the open, and anything that is not
// a regular file of this user's is refused with the reason.

// Why a file of this kind is refused.
std::string refusalOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link, not followed";
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "not a regular file (a FIFO)";
  if (S_ISSOCK(mode)) return "not a regular file (a socket)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a regular file (a device)";
  return "not a regular file";
}

int openStarFileAt(const std::string& path) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int error = errno;
    // A link or a socket fails the open itself; say what stands there.
    struct stat seen{};
    if ((error == ELOOP || error == ENXIO) && ::lstat(path.c_str(), &seen) == 0 &&
        !S_ISREG(seen.st_mode)) {
      fail("open", path, refusalOf(seen.st_mode));
    }
    fail("open", path, error);
  }
  struct stat st{};
  std::string refusal;
  if (::fstat(fd, &st) != 0) {
    refusal = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    refusal = refusalOf(st.st_mode);
  } else if (st.st_uid != ::geteuid()) {
    refusal = "owned by another user";
  } else if (st.st_nlink > 1) {
    // Another name of the same file (a logbook, say) would be overwritten.
    refusal = "a hard link (the file has another name), not written";
  }
  if (!refusal.empty()) {
    ::close(fd);
    fail("open", path, refusal);
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

// ---------------------------------------------------------------------------
// Two programs in one folder.
//
// All four programs keep the same STAR2000, and TALVORIN, QUENDRA and PLANNER
// lay it out in 30-byte records where ZOLTRANE uses 32 (and QUENDRA's aCAR
// differs from PLANNER's), so a navigator with two programs open in one folder
// has each rewrite the file under the other. Each program reads its stars back
// after its own write, but not always at once: TALVORIN asks for the star
// number between the two, QUENDRA and PLANNER wait for a key within their
// lists, and ZOLTRANE reads a named star long after it drew the chart. A lock
// held from the write to the last read would let a program waiting at a
// question block the other window for as long as the navigator is away, so no
// lock outlives the call that took it:
// - the file is written whole under an exclusive advisory lock (flock), so two
//   programs' writes never mix;
// - the records are read under a shared lock, all of a list, a search or a
//   chart in one read (a single star named later in one of its own), and
//   each is compared, byte for byte, with the record this program writes for
//   that star (number, name, place and flag). A record another program has
//   laid there since is no failure: the file is written again and the
//   records read once more, both under the exclusive lock, where no other
//   program can write in between.
// A lock not had within a few seconds (another program stopped while holding
// it, a user holding it on purpose) is not done without: the file is neither
// written nor read, and the pass takes this program's own copy of the
// catalogue, the very rows every record is compared with, so what the
// program shows is the same. The patience is the run's, not the pass's: once
// spent, a lock is tried once and, when busy, the catalogue taken at once, so
// that a session of many passes never waits more than a few seconds in all.
// Any other failure to lock is a failure of the file, with its reason.

constexpr long kLockWaitUs = 2'000'000;  // [us] at most in one wait
constexpr long kRunPatienceUs = 3'000'000;  // [us] at most in all of a run's waits

long runPatienceLeftUs = kRunPatienceUs;  // [us]
bool busyNoticeGiven = false;
StarFileBusyNotice busyNotice = nullptr;

long monotonicUs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

// The pass does without the file: said once in the run.
void doneWithoutFile(const StarFile& file) {
  if (busyNoticeGiven) return;
  busyNoticeGiven = true;
  if (busyNotice) busyNotice(file.path);
}

// An advisory lock on the open file, LOCK_SH or LOCK_EX, released when the
// holder goes out of scope. `held` is false when another process kept it
// past the run's patience; any other failure throws StarFileError.
struct FileLock {
  int fd = -1;
  bool held = false;

  FileLock(const StarFile& file, int operation) {
    const long start = monotonicUs();  // [us]
    const long patience = std::min(kLockWaitUs, runPatienceLeftUs);  // [us]
    long pause = 50;  // [us], doubled up to 10 ms
    for (;;) {
      if (::flock(file.fd, operation | LOCK_NB) == 0) break;
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) fail("lock", file.path, errno);
      const long waited = monotonicUs() - start;  // [us]
      if (waited >= patience) {
        runPatienceLeftUs = std::max(0L, runPatienceLeftUs - waited);
        doneWithoutFile(file);
        return;
      }
      const timespec interval{0, std::min(pause, patience - waited) * 1000};
      ::nanosleep(&interval, nullptr);
      pause = pause < 10'000 ? pause * 2 : pause;
    }
    runPatienceLeftUs = std::max(0L, runPatienceLeftUs - (monotonicUs() - start));
    fd = file.fd;
    held = true;
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() {
    if (fd >= 0) ::flock(fd, LOCK_UN);
  }
};

// Records 1..rows written at the start of the file, in one buffered write.
void writeRecords(const StarFile& file) {
  const StarFileVariant& variant = file.variant;
  const std::size_t length = static_cast<std::size_t>(variant.recordLength);
  std::vector<unsigned char> buffer(length * static_cast<std::size_t>(variant.rows), 0);
  for (int n = 1; n <= variant.rows; ++n) {
    encodeRecord(catalogueRow(variant, n), variant,
                 buffer.data() + static_cast<std::size_t>(n - 1) * length);
  }

  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t written = ::pwrite(file.fd, buffer.data() + done, buffer.size() - done,
                                     static_cast<off_t>(done));
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("write", file.path, errno);
    }
    if (written == 0) fail("write", file.path, "nothing written");
    done += static_cast<std::size_t>(written);
  }
}

// The bytes of records first..last as they stand, in one read; fewer at the
// end of the file.
std::size_t readRecordBytes(const StarFile& file, int first, int last,
                            std::vector<unsigned char>& bytes) {
  const std::size_t length = static_cast<std::size_t>(file.variant.recordLength);
  const off_t offset = static_cast<off_t>(static_cast<std::size_t>(first - 1) * length);
  bytes.assign(static_cast<std::size_t>(last - first + 1) * length, 0);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(file.fd, bytes.data() + done, bytes.size() - done,
                                offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      fail("read", file.path, errno);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

// The first of records first..last that is not the one this program writes
// for its star (short at the end of the file, or other bytes), or 0.
int firstWrongRecord(const StarFile& file, int first, const std::vector<unsigned char>& expected,
                     const std::vector<unsigned char>& bytes, std::size_t got) {
  const std::size_t length = static_cast<std::size_t>(file.variant.recordLength);
  for (std::size_t at = 0; at < expected.size(); at += length) {
    if (at + length > got || std::memcmp(bytes.data() + at, expected.data() + at, length) != 0)
      return first + static_cast<int>(at / length);
  }
  return 0;
}

// Records first..last read back, in one read, and each found to be the one
// this program wrote there; when one has changed since, the file is written
// again and the records read once more.
std::vector<unsigned char> readCheckedRecords(const StarFile& file, int first, int last) {
  if (!file.isOpen()) fail("read", file.path, "file is not open");
  for (const int n : {first, last}) {
    if (n < 1 || n > file.variant.rows) fail("read", file.path, "no record " + std::to_string(n));
  }
  if (!validVariant(file.variant)) fail("read", file.path, "invalid record layout");
  const std::size_t length = static_cast<std::size_t>(file.variant.recordLength);
  std::vector<unsigned char> expected(static_cast<std::size_t>(last - first + 1) * length);
  for (int n = first; n <= last; ++n) {
    encodeRecord(catalogueRow(file.variant, n), file.variant,
                 expected.data() + static_cast<std::size_t>(n - first) * length);
  }

  std::vector<unsigned char> bytes;
  {
    const FileLock shared(file, LOCK_SH);
    if (!shared.held) return expected;
    const std::size_t got = readRecordBytes(file, first, last, bytes);
    if (firstWrongRecord(file, first, expected, bytes, got) == 0) return bytes;
  }
  const FileLock exclusive(file, LOCK_EX);
  if (!exclusive.held) return expected;
  writeRecords(file);
  const std::size_t got = readRecordBytes(file, first, last, bytes);
  if (const int wrong = firstWrongRecord(file, first, expected, bytes, got); wrong != 0) {
    const std::string record = "record " + std::to_string(wrong);
    if (got < static_cast<std::size_t>(wrong - first + 1) * length)
      fail("read", file.path, record + " is short");
    fail("read", file.path,
         record + " does not hold star " + std::to_string(wrong) + " as written");
  }
  return bytes;
}

StarRecord decodeRecord(const unsigned char* record) {
  StarRecord star;
  star.name.assign(reinterpret_cast<const char*>(record + kNameOffset), kNameLength);
  const unsigned char* place = record + kRaHoursOffset;
  star.raHours = getInt16(place);
  star.raMinutes = getInt16(place + 2);
  star.raSeconds = getInt16(place + 4);
  star.decDegrees = getInt16(place + 6);
  star.decMinutes = getInt16(place + 8);
  star.decSeconds = getInt16(place + 10);
  return star;
}

}  // namespace

CatalogueRow catalogueRow(const StarFileVariant& variant, BodyNumber number) {
  if (number < 1 || number > variant.rows || number > kCatalogueRows) {
    throw std::out_of_range("star number " + std::to_string(number) +
                            " outside the catalogue");
  }
  CatalogueRow row = kStarCatalogue[number - 1];
  if (variant.aCarTenSeconds && number == 142) row.decSeconds = -10;
  return row;
}

StarFile::StarFile(StarFile&& other) noexcept
    : fd(std::exchange(other.fd, -1)),
      variant(other.variant),
      path(std::move(other.path)) {}

StarFile& StarFile::operator=(StarFile&& other) noexcept {
  if (this != &other) {
    closeStarFile(*this);
    fd = std::exchange(other.fd, -1);
    variant = other.variant;
    path = std::move(other.path);
  }
  return *this;
}

StarFile::~StarFile() { closeStarFile(*this); }

void closeStarFile(StarFile& file) {
  if (file.fd >= 0) {
    ::close(file.fd);  // a read-write scratch file: nothing to report on close
    file.fd = -1;
  }
}

StarFile writeStarFile(const StarFileVariant& variant, const std::string& path) {
  if (!validVariant(variant)) fail("write", path, "invalid record layout");

  StarFile file;
  file.variant = variant;
  file.path = path;
  file.fd = openStarFileAt(path);
  const FileLock exclusive(file, LOCK_EX);
  if (exclusive.held) writeRecords(file);
  return file;
}

StarRecord readStarRecord(const StarFile& file, int n) {
  return decodeRecord(readCheckedRecords(file, n, n).data());
}

int readStarRecordFlag(const StarFile& file, int n) {
  if (!file.isOpen()) fail("read", file.path, "file is not open");
  if (!file.variant.flagField || n < 1 || n > file.variant.rows) {
    fail("read", file.path, "no flag of record " + std::to_string(n));
  }
  return getInt16(readCheckedRecords(file, n, n).data() + kFlagOffset);
}

StarFileRecords readStarFile(const StarFile& file) {
  if (!file.isOpen()) fail("read", file.path, "file is not open");
  const std::vector<unsigned char> bytes = readCheckedRecords(file, 1, file.variant.rows);
  const std::size_t length = static_cast<std::size_t>(file.variant.recordLength);
  StarFileRecords records;
  records.stars.reserve(static_cast<std::size_t>(file.variant.rows));
  for (std::size_t at = 0; at < bytes.size(); at += length) {
    records.stars.push_back(decodeRecord(bytes.data() + at));
    if (file.variant.flagField) records.flags.push_back(getInt16(bytes.data() + at + kFlagOffset));
  }
  return records;
}

void setStarFileBusyNotice(StarFileBusyNotice notice) { busyNotice = notice; }

StarRecord starRecordFromRow(const CatalogueRow& row) {
  std::string name(row.name.substr(0, kNameLength));
  name.resize(kNameLength, ' ');
  return StarRecord{std::move(name), row.raHours,    row.raMinutes,  row.raSeconds,
                    row.decDegrees,  row.decMinutes, row.decSeconds};
}

}  // namespace nav
