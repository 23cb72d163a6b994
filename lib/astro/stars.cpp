// The STAR2000 scratch file and star places for the date.
#include "stars.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include "numbers.h"

namespace nav {

namespace {

// A record holds the star number in bytes 0..1, a space in byte 2, the name in 3..17, the place in
// 18..29 and, in the 32-byte form, the flag in 30..31.
constexpr int kNameOffset = 3;
constexpr int kNameLength = 15;
constexpr int kRaHoursOffset = 18;  // six place integers from here, 2 bytes each
constexpr int kFlagOffset = 30;
constexpr int kBaseRecordLength = 30;
constexpr int kFlagRecordLength = 32;

// The errno value comes in as an argument, so building the message cannot overwrite it.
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
  // Only the low 16 bits survive, so values must lie in -32768..32767. For example -17 becomes
  // 0xFFEF and is stored as EF FF.
  const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  out[0] = static_cast<unsigned char>(bits & 0xFFu);
  out[1] = static_cast<unsigned char>(bits >> 8);
}

int getInt16(const unsigned char* in) {
  const auto bits = static_cast<std::uint16_t>(in[0] | (in[1] << 8));
  // The signed cast restores the sign: bytes EF FF give 0xFFEF, which would read as 65519 without
  // it instead of -17.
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
  // The six integers land at offsets 18, 20, 22, 24, 26 and 28; readStarRecord picks them up in
  // the same order.
  for (int i = 0; i < 6; ++i) putInt16(out + kRaHoursOffset + 2 * i, place[i]);
  // In a 30-byte record, offset 30 is already the next record's star number, or past the buffer
  // after the last one, so the flag is written only when the variant has it.
  if (variant.flagField) putInt16(out + kFlagOffset, row.number <= kPolaris ? 1 : 0);
}

// encodeRecord writes at fixed offsets whatever recordLength says, so the length must agree with
// the flag field before a buffer is sized from it.
bool validVariant(const StarFileVariant& v) {
  const int needed = v.flagField ? kFlagRecordLength : kBaseRecordLength;
  return v.rows >= 1 && v.rows <= kCatalogueRows && v.recordLength == needed;
}

}  // namespace

CatalogueRow catalogueRow(const StarFileVariant& variant, BodyNumber number) {
  // The second upper bound protects the table when a caller passes a variant with too many rows,
  // since validVariant is not consulted here.
  if (number < 1 || number > variant.rows || number > kCatalogueRows) {
    throw std::out_of_range("star number " + std::to_string(number) +
                            " outside the catalogue");
  }
  // The row is a copy, so the variant's change to star 142 stays out of the shared table.
  CatalogueRow row = kStarCatalogue[number - 1];
  if (variant.aCarTenSeconds && number == 142) row.decSeconds = -10;
  return row;
}

// The source is left with fd -1, so its destructor closes nothing and the descriptor keeps a
// single owner.
StarFile::StarFile(StarFile&& other) noexcept
    : fd(std::exchange(other.fd, -1)),
      variant(other.variant),
      path(std::move(other.path)) {}

StarFile& StarFile::operator=(StarFile&& other) noexcept {
  // Without this test a self-move would close the descriptor and lose it.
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

// Encodes all rows in memory, then writes them from offset 0. If a step throws after the open, the
// destructor of the local handle closes the descriptor.
StarFile writeStarFile(const StarFileVariant& variant, const std::string& path) {
  if (!validVariant(variant)) fail("write", path, "invalid record layout");

  StarFile file;
  file.variant = variant;
  file.path = path;
  do {
    // O_TRUNC is absent, so bytes of an existing file past the new records survive. An open
    // interrupted by a signal is tried again.
    file.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  } while (file.fd < 0 && errno == EINTR);
  if (file.fd < 0) fail("open", path, errno);

  const std::size_t length = static_cast<std::size_t>(variant.recordLength);
  std::vector<unsigned char> buffer(length * static_cast<std::size_t>(variant.rows), 0);
  for (int n = 1; n <= variant.rows; ++n) {
    // Star n starts at (n - 1) * length: star 58 in 30-byte records starts at byte 1710.
    encodeRecord(catalogueRow(variant, n), variant,
                 buffer.data() + static_cast<std::size_t>(n - 1) * length);
  }

  std::size_t done = 0;
  // pwrite may accept only part of the buffer, so the loop resumes at the first unwritten byte.
  while (done < buffer.size()) {
    const ssize_t written = ::pwrite(file.fd, buffer.data() + done, buffer.size() - done,
                                     static_cast<off_t>(done));
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("write", path, errno);
    }
    // A zero count would leave done unchanged and the loop would never end.
    if (written == 0) fail("write", path, "nothing written");
    done += static_cast<std::size_t>(written);
  }
  return file;
}

StarRecord readStarRecord(const StarFile& file, int n) {
  if (!file.isOpen()) fail("read", file.path, "file is not open");
  if (n < 1 || n > file.variant.rows) {
    fail("read", file.path, "no record " + std::to_string(n));
  }
  const std::size_t length = static_cast<std::size_t>(file.variant.recordLength);
  std::array<unsigned char, kFlagRecordLength> record{};
  // StarFile's fields are public, so the length is checked again before it bounds reads into the
  // fixed array.
  if (length > record.size()) fail("read", file.path, "invalid record layout");
  // pread takes an explicit offset, so reads in any order do not disturb each other: star 142 in
  // 32-byte records is at 141 * 32 = 4512.
  const off_t offset = static_cast<off_t>(static_cast<std::size_t>(n - 1) * length);
  std::size_t done = 0;
  while (done < length) {
    const ssize_t got = ::pread(file.fd, record.data() + done, length - done,
                                offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      fail("read", file.path, errno);
    }
    // Zero bytes means the file ends inside or before this record.
    if (got == 0) fail("read", file.path, "record " + std::to_string(n) + " is short");
    done += static_cast<std::size_t>(got);
  }

  StarRecord star;
  // The stored name has no terminator, so its length is given; padding spaces stay in the string.
  star.name.assign(reinterpret_cast<const char*>(record.data() + kNameOffset), kNameLength);
  const unsigned char* place = record.data() + kRaHoursOffset;
  star.raHours = getInt16(place);
  star.raMinutes = getInt16(place + 2);
  star.raSeconds = getInt16(place + 4);
  star.decDegrees = getInt16(place + 6);
  star.decMinutes = getInt16(place + 8);
  star.decSeconds = getInt16(place + 10);
  return star;
}

// Cuts, then pads, to match the name readStarRecord returns for the same row.
StarRecord starRecordFromRow(const CatalogueRow& row) {
  std::string name(row.name.substr(0, kNameLength));
  name.resize(kNameLength, ' ');
  return StarRecord{std::move(name), row.raHours,    row.raMinutes,  row.raSeconds,
                    row.decDegrees,  row.decMinutes, row.decSeconds};
}

StarPlace starPosition(const StarRecord& place, float t2000) {
  const float h = static_cast<float>(place.raHours);
  const float m = static_cast<float>(place.raMinutes);
  const float s = static_cast<float>(place.raSeconds);
  const float d = static_cast<float>(place.decDegrees);
  const float dm = static_cast<float>(place.decMinutes);
  const float ds = static_cast<float>(place.decSeconds);

  const float ra = (h + m / 60.0f + s / 3600.0f) * 15.0f / kDegPerRad;  // [rad]
  // The parts are simply added, so each must carry the sign: 0 -17 -57 gives -0.29917 deg before
  // the change to radians.
  const float dec = (d + dm / 60.0f + ds / 3600.0f) / kDegPerRad;       // [rad]
  // The factor 100 turns centuries into years, the unit of the annual rates.
  const Precession shift = annualPrecession(ra, dec, 100.0f * t2000);

  StarPlace out;
  // The shift is in seconds of time, so / 3600 gives hours and * 15 degrees. With no shift, an RA
  // of 6h 30m gives 360 - 97.5 = 262.5.
  out.sha = 360.0f - 15.0f * (shift.rightAscension / 3600.0f + ra * kDegPerRad / 15.0f);
  out.declination = (shift.declination / 3600.0f + dec * kDegPerRad) / kDegPerRad;
  return out;
}

}  // namespace nav
