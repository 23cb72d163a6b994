// Star catalogue, STAR2000 file and star places for the date.
#include "star_place.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "numbers.h"
#include "scratch_directory.h"
#include "text_format.h"

namespace nav {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards; STAR2000 lives in it.
class StarFileTest : public ::testing::Test {
 protected:
  std::vector<unsigned char> fileBytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  const ScratchDirectory scratch_;
  const fs::path dir_ = scratch_.path();
  const std::string path_ = scratch_.file("STAR2000");
};

int int16At(const std::vector<unsigned char>& bytes, std::size_t offset) {
  return static_cast<std::int16_t>(
      static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

std::string textAt(const std::vector<unsigned char>& bytes, std::size_t offset,
                   std::size_t length) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
}

// ---------------------------------------------------------------------------
// Catalogue

TEST(StarCatalogue, NumbersRunInOrderAndNamesFitTheRecord) {
  for (int i = 0; i < kCatalogueRows; ++i) {
    const CatalogueRow& row = kStarCatalogue[i];
    EXPECT_EQ(row.number, i + 1);
    EXPECT_FALSE(row.name.empty()) << row.number;
    EXPECT_LE(row.name.size(), 15u) << row.number;
    EXPECT_TRUE(row.raHours >= 0 && row.raHours < 24 && row.raMinutes >= 0 &&
                row.raMinutes < 60 && row.raSeconds >= 0 && row.raSeconds < 60)
        << row.number;
    // No declination mixes signs between its components.
    const bool south = row.decDegrees < 0 || row.decMinutes < 0 || row.decSeconds < 0;
    const bool north = row.decDegrees > 0 || row.decMinutes > 0 || row.decSeconds > 0;
    EXPECT_FALSE(south && north) << row.number;
  }
}

TEST(StarCatalogue, FurtherStarsAreInOrderOfRightAscension) {
  for (int n = kFirstFurtherStar + 1; n <= kLastStar; ++n) {
    const CatalogueRow& a = kStarCatalogue[n - 2];
    const CatalogueRow& b = kStarCatalogue[n - 1];
    const int ra = a.raHours * 3600 + a.raMinutes * 60 + a.raSeconds;
    const int rb = b.raHours * 3600 + b.raMinutes * 60 + b.raSeconds;
    EXPECT_LE(ra, rb) << "row " << n;
  }
}

TEST(StarCatalogue, RowsAsStored) {
  struct Case {
    int number;
    const char* name;
    int rh, rm, rs, dd, dm, ds;
  };
  const Case cases[] = {
      {1, "ACAMAR", 2, 58, 16, -40, -18, -17},
      {9, "ALNILAM", 5, 36, 13, -1, -12, -7},
      {49, "RIGIL KENTAURUS", 14, 39, 37, -60, -50, -2},
      {57, "ZUBENELGENUBI", 14, 50, 53, -16, -2, -30},
      {58, "POLARIS", 2, 31, 50, 89, 15, 51},
      {59, "CAPH", 0, 9, 11, 59, 8, 59},
      {63, "DENEB KAITOS", 0, 43, 35, -17, -59, -12},
      {102, "MINTAKA", 5, 32, 0, 0, -17, -57},
      {124, "OMI-CMA", 7, 3, 2, -23, -50, 0},
      {133, "ZET-PUP", 8, 3, 35, -40, 0, -12},
      {141, "LAM-VEL", 9, 8, 0, -43, -25, -57},
      {142, "aCAR", 9, 10, 58, -58, -58, -1},
      {147, "THE-UMa", 9, 32, 51, 51, 40, 38},
      {152, "qCAR", 10, 17, 5, -61, -19, -56},
      {153, "TANIA BOREALIS", 10, 17, 6, 42, 54, 52},
      {156, "pCAR", 10, 32, 1, -61, -41, -7},
      {185, "ZET-VIR", 13, 34, 42, 0, -35, -46},
      {191, "BET-CEN", 14, 3, 49, -60, -22, -22},
      {195, "AL2-CEN", 14, 39, 35, -60, -50, -13},
      {225, "ZRT-HER", 16, 41, 17, 31, 36, 11},
      {246, "G SCO", 17, 49, 52, -37, -2, -36},
      {267, "THE-AQL", 20, 11, 18, 0, -49, -17},
      {278, "DENEG ALGEDI", 21, 47, 2, -16, -7, -38},
      {280, "SADALMELIK", 22, 5, 47, 0, -19, -11},
      {290, "ERRAI", 23, 39, 21, 77, 37, 57},
  };
  for (const Case& c : cases) {
    const CatalogueRow& row = kStarCatalogue[c.number - 1];
    EXPECT_EQ(row.number, c.number);
    EXPECT_EQ(row.name, c.name) << c.number;
    EXPECT_EQ(row.raHours, c.rh) << c.name;
    EXPECT_EQ(row.raMinutes, c.rm) << c.name;
    EXPECT_EQ(row.raSeconds, c.rs) << c.name;
    EXPECT_EQ(row.decDegrees, c.dd) << c.name;
    EXPECT_EQ(row.decMinutes, c.dm) << c.name;
    EXPECT_EQ(row.decSeconds, c.ds) << c.name;
  }
}

TEST(StarCatalogue, OnlyQuendraCarriesTenSecondsOnACar) {
  EXPECT_EQ(catalogueRow(kQuendraStars, 142).decSeconds, -10);
  EXPECT_EQ(catalogueRow(kPlannerStars, 142).decSeconds, -1);
  EXPECT_EQ(catalogueRow(kZoltraneStars, 142).decSeconds, -1);
  // The other rows of QUENDRA's copy are the common ones.
  EXPECT_EQ(catalogueRow(kQuendraStars, 141).decSeconds, -57);
  EXPECT_EQ(catalogueRow(kQuendraStars, 143).decSeconds, -31);
  EXPECT_THROW(catalogueRow(kTalvorinStars, 59), std::out_of_range);
  EXPECT_THROW(catalogueRow(kPlannerStars, 0), std::out_of_range);
  EXPECT_THROW(catalogueRow(kPlannerStars, kVenus), std::out_of_range);
}

// ---------------------------------------------------------------------------
// STAR2000

TEST_F(StarFileTest, TalvorinFileHoldsFiftyEightThirtyByteRecords) {
  StarFile file = writeStarFile(kTalvorinStars, path_);
  const std::vector<unsigned char> bytes = fileBytes();
  ASSERT_EQ(bytes.size(), 1740u);

  // Record 58, byte for byte.
  const std::size_t r58 = 57 * 30;
  EXPECT_EQ(int16At(bytes, r58), 58);
  EXPECT_EQ(bytes[r58 + 2], ' ');
  EXPECT_EQ(textAt(bytes, r58 + 3, 15), "POLARIS        ");
  const int place58[6] = {2, 31, 50, 89, 15, 51};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(int16At(bytes, r58 + 18 + 2 * i), place58[i]);
  EXPECT_EQ(bytes[r58 + 18], 2);  // little-endian: low byte first
  EXPECT_EQ(bytes[r58 + 19], 0);

  // Record 1: negative components in two's complement.
  EXPECT_EQ(int16At(bytes, 0), 1);
  EXPECT_EQ(textAt(bytes, 3, 15), "ACAMAR         ");
  EXPECT_EQ(int16At(bytes, 24), -40);
  EXPECT_EQ(int16At(bytes, 26), -18);
  EXPECT_EQ(int16At(bytes, 28), -17);
  EXPECT_EQ(bytes[24], 0xD8);
  EXPECT_EQ(bytes[25], 0xFF);

  // Every record carries its own number.
  for (int n = 1; n <= 58; ++n) EXPECT_EQ(int16At(bytes, (n - 1) * 30u), n);
}

TEST_F(StarFileTest, ReadsBackEveryRowOfEveryVariant) {
  const StarFileVariant variants[] = {kTalvorinStars, kQuendraStars, kZoltraneStars,
                                      kPlannerStars};
  for (const StarFileVariant& v : variants) {
    StarFile file = writeStarFile(v, path_);
    for (int n = 1; n <= v.rows; ++n) {
      const CatalogueRow row = catalogueRow(v, n);
      const StarRecord r = readStarRecord(file, n);
      ASSERT_EQ(r.name.size(), 15u);
      EXPECT_EQ(trimSpaces(r.name), row.name) << n;
      EXPECT_EQ(r.raHours, row.raHours) << n;
      EXPECT_EQ(r.raMinutes, row.raMinutes) << n;
      EXPECT_EQ(r.raSeconds, row.raSeconds) << n;
      EXPECT_EQ(r.decDegrees, row.decDegrees) << n;
      EXPECT_EQ(r.decMinutes, row.decMinutes) << n;
      EXPECT_EQ(r.decSeconds, row.decSeconds) << n;
    }
    // A pass over the whole file gives the same records, with the flags of a
    // file that has them.
    const StarFileRecords pass = readStarFile(file);
    ASSERT_EQ(pass.stars.size(), static_cast<std::size_t>(v.rows));
    ASSERT_EQ(pass.flags.size(), v.flagField ? static_cast<std::size_t>(v.rows) : 0u);
    for (int n = 1; n <= v.rows; ++n) {
      const StarRecord one = readStarRecord(file, n);
      const StarRecord& inPass = pass.stars[static_cast<std::size_t>(n - 1)];
      EXPECT_EQ(std::tie(one.name, one.raHours, one.raMinutes, one.raSeconds, one.decDegrees,
                         one.decMinutes, one.decSeconds),
                std::tie(inPass.name, inPass.raHours, inPass.raMinutes, inPass.raSeconds,
                         inPass.decDegrees, inPass.decMinutes, inPass.decSeconds))
          << n;
      if (v.flagField) {
        EXPECT_EQ(pass.flags[static_cast<std::size_t>(n - 1)], n <= kPolaris ? 1 : 0) << n;
      }
    }
  }
}

// A catalogue row made into a record gives what the file gives back for it:
// the name left-justified in 15 characters, a longer one cut.
TEST_F(StarFileTest, ARowMadeIntoARecordIsWhatTheFileGivesBack) {
  const auto fields = [](const StarRecord& r) {
    return std::tie(r.name, r.raHours, r.raMinutes, r.raSeconds, r.decDegrees, r.decMinutes,
                    r.decSeconds);
  };
  for (const StarFileVariant& v : {kTalvorinStars, kQuendraStars, kZoltraneStars}) {
    StarFile file = writeStarFile(v, path_);
    for (int n = 1; n <= v.rows; ++n) {
      EXPECT_EQ(fields(starRecordFromRow(catalogueRow(v, n))), fields(readStarRecord(file, n)))
          << n;
    }
  }
  const StarRecord longName =
      starRecordFromRow(CatalogueRow{7, "A NAME OF TWENTY-SIX CHARS", 1, 2, 3, 0, -4, -5});
  EXPECT_EQ(longName.name, "A NAME OF TWENT");
  EXPECT_EQ(fields(longName), fields(StarRecord{"A NAME OF TWENT", 1, 2, 3, 0, -4, -5}));
}

TEST_F(StarFileTest, RecordOneAndPolarisReadBack) {
  StarFile file = writeStarFile(kTalvorinStars, path_);
  const StarRecord acamar = readStarRecord(file, 1);
  EXPECT_EQ(acamar.name, "ACAMAR         ");
  EXPECT_EQ(acamar.decDegrees, -40);
  EXPECT_EQ(acamar.decMinutes, -18);
  EXPECT_EQ(acamar.decSeconds, -17);
  const StarRecord polaris = readStarRecord(file, kPolaris);
  EXPECT_EQ(polaris.name, "POLARIS        ");
  EXPECT_EQ(polaris.raHours, 2);
  EXPECT_EQ(polaris.decSeconds, 51);
}

TEST_F(StarFileTest, QuendraFileHasTenSecondsOnACarOnly) {
  StarFile file = writeStarFile(kQuendraStars, path_);
  EXPECT_EQ(fileBytes().size(), 290u * 30u);
  const StarRecord acar = readStarRecord(file, 142);
  EXPECT_EQ(acar.name, "aCAR           ");
  EXPECT_EQ(acar.decSeconds, -10);
  EXPECT_EQ(readStarRecord(file, 141).decSeconds, -57);

  StarFile planner = writeStarFile(kPlannerStars, path_);
  EXPECT_EQ(readStarRecord(planner, 142).decSeconds, -1);
}

TEST_F(StarFileTest, ZoltraneRecordsAreThirtyTwoBytesWithTheFlag) {
  StarFile file = writeStarFile(kZoltraneStars, path_);
  const std::vector<unsigned char> bytes = fileBytes();
  ASSERT_EQ(bytes.size(), 290u * 32u);
  for (int n = 1; n <= 290; ++n) {
    const std::size_t at = (n - 1) * 32u;
    EXPECT_EQ(int16At(bytes, at), n);
    EXPECT_EQ(int16At(bytes, at + 30), n <= 58 ? 1 : 0) << n;
  }
  EXPECT_EQ(textAt(bytes, 57 * 32u + 3, 15), "POLARIS        ");
  EXPECT_EQ(textAt(bytes, 58 * 32u + 3, 15), "CAPH           ");
  const StarRecord mintaka = readStarRecord(file, 102);
  EXPECT_EQ(mintaka.name, "MINTAKA        ");
  EXPECT_EQ(mintaka.decMinutes, -17);
}

TEST_F(StarFileTest, LongerFileIsOverwrittenAtTheFrontOnly) {
  std::vector<unsigned char> junk(290 * 32);
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<unsigned char>(i * 37 + 11);
  {
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(junk.data()), static_cast<std::streamsize>(junk.size()));
  }
  StarFile file = writeStarFile(kTalvorinStars, path_);
  const std::vector<unsigned char> bytes = fileBytes();
  ASSERT_EQ(bytes.size(), junk.size());
  EXPECT_TRUE(std::equal(bytes.begin() + 1740, bytes.end(), junk.begin() + 1740));

  const StarRecord vega = readStarRecord(file, 56);
  EXPECT_EQ(vega.name, "VEGA           ");
  EXPECT_EQ(vega.raHours, 18);
  EXPECT_EQ(vega.decSeconds, 1);
  const StarRecord polaris = readStarRecord(file, 58);
  EXPECT_EQ(polaris.name, "POLARIS        ");
  EXPECT_EQ(polaris.decSeconds, 51);
  // Only the records written in this pass are readable.
  EXPECT_THROW(readStarRecord(file, 59), StarFileError);
}

TEST_F(StarFileTest, RecordNumberOutsideTheWrittenRowsIsAnError) {
  StarFile file = writeStarFile(kPlannerStars, path_);
  EXPECT_THROW(readStarRecord(file, 0), StarFileError);
  EXPECT_THROW(readStarRecord(file, 291), StarFileError);
  EXPECT_NO_THROW(readStarRecord(file, 290));
}

TEST_F(StarFileTest, FileThatCannotBeOpenedIsReported) {
  fs::create_directory(dir_ / "taken");
  fs::create_directory(dir_ / "taken" / "STAR2000");
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {(dir_ / "taken" / "STAR2000").string(), "Is a directory"},
      {(dir_ / "missing" / "STAR2000").string(), "No such file or directory"},
  };
  for (const Case& c : cases) {
    try {
      writeStarFile(kTalvorinStars, c.path);
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const StarFileError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("STAR2000"), std::string::npos) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
    }
  }
}

// Whatever stands at the path that is not a regular file of this user's is
// refused with the reason: a symbolic link is not followed (so nothing it
// points to is written, or created when it dangles), a FIFO does not hold up
// the open, a device is not written.
TEST_F(StarFileTest, OnlyARegularFileOfThisUserIsOpened) {
  const fs::path victim = dir_ / "victim";
  const fs::path planted = dir_ / "planted";
  std::ofstream(victim) << "keep";
  const auto linkTo = [](const fs::path& target) {
    return [target](const fs::path& at) { fs::create_symlink(target, at); };
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
    std::string reason;
  };
  const std::string notFollowed = "a symbolic link, not followed";
  std::vector<Case> cases = {
      {"link to /dev/full", linkTo("/dev/full"), notFollowed},
      {"link to /dev/null", linkTo("/dev/null"), notFollowed},
      {"dangling link", linkTo(planted), notFollowed},
      {"link to a file of the user's", linkTo(victim), notFollowed},
      {"FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0666), 0); },
       "not a regular file (a FIFO)"},
      {"directory", [](const fs::path& at) { fs::create_directory(at); }, "Is a directory"},
  };
  if (geteuid() == 0) {
    cases.push_back({"file of another user's",
                     [](const fs::path& at) {
                       std::ofstream(at) << "theirs";
                       ASSERT_EQ(chown(at.c_str(), 65534, 65534), 0);
                     },
                     "owned by another user"});
  }
  int i = 0;
  for (const Case& c : cases) {
    const fs::path folder = dir_ / std::to_string(++i);
    fs::create_directory(folder);
    const fs::path at = folder / "STAR2000";
    c.plant(at);
    try {
      writeStarFile(kZoltraneStars, at.string());
      ADD_FAILURE() << "no error for the " << c.what;
    } catch (const StarFileError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot open " + at.string() + ": " + c.reason) << c.what;
    }
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(planted))) << "the dangling link was written through";
  EXPECT_EQ(fs::file_size(victim), 4u) << "the linked file was written through";
  if (geteuid() == 0) {
    EXPECT_EQ(fs::file_size(dir_ / "7" / "STAR2000"), 6u);
  }

  // A device named directly is no scratch file either.
  try {
    writeStarFile(kPlannerStars, "/dev/full");
    ADD_FAILURE() << "no error for /dev/full";
  } catch (const StarFileError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot open /dev/full: not a regular file (a device)");
  }
}

// Two programs in one folder, one with 30-byte and one with 32-byte records,
// or two with one star different: each read gives the reader's own star,
// although the other program has written the file since.
TEST_F(StarFileTest, ReadsGiveTheReadersStarsAfterAnotherProgramsWrite) {
  const auto fields = [](const StarRecord& r) {
    return std::tie(r.name, r.raHours, r.raMinutes, r.raSeconds, r.decDegrees, r.decMinutes,
                    r.decSeconds);
  };
  StarFile talvorin = writeStarFile(kTalvorinStars, path_);
  StarFile zoltrane = writeStarFile(kZoltraneStars, path_);
  for (int n : {1, 30, 58}) {
    EXPECT_EQ(fields(readStarRecord(talvorin, n)),
              fields(starRecordFromRow(catalogueRow(kTalvorinStars, n))))
        << n;
  }
  EXPECT_EQ(int16At(fileBytes(), 57 * 30), 58);  // TALVORIN's layout again
  EXPECT_EQ(readStarRecordFlag(zoltrane, 58), 1);
  EXPECT_EQ(readStarRecordFlag(zoltrane, 59), 0);
  EXPECT_EQ(int16At(fileBytes(), 57 * 32), 58);  // and ZOLTRANE's
  EXPECT_EQ(fields(readStarRecord(zoltrane, 102)),
            fields(starRecordFromRow(catalogueRow(kZoltraneStars, 102))));
  EXPECT_EQ(readStarRecord(talvorin, 57).name, "ZUBENELGENUBI  ");

  StarFile quendra = writeStarFile(kQuendraStars, path_);
  StarFile planner = writeStarFile(kPlannerStars, path_);
  EXPECT_EQ(readStarRecord(quendra, 142).decSeconds, -10);
  EXPECT_EQ(readStarRecord(planner, 142).decSeconds, -1);
  EXPECT_EQ(readStarRecord(quendra, 142).decSeconds, -10);

  try {
    readStarRecordFlag(talvorin, 1);
    ADD_FAILURE() << "a flag read from a file without flags";
  } catch (const StarFileError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot read " + path_ + ": no flag of record 1");
  }
}

// No lock outlives the call that took it.
TEST_F(StarFileTest, LocksAreHeldOnlyWithinACall) {
  StarFile file = writeStarFile(kPlannerStars, path_);
  const int other = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "still locked after the write";
  ::flock(other, LOCK_UN);
  EXPECT_EQ(readStarRecord(file, 290).name, "ERRAI          ");
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "still locked after a read";
  ::close(other);
}

std::vector<std::string> busyNotices;
void noteBusy(const std::string& path) { busyNotices.push_back(path); }

// A lock another program keeps is waited for a few seconds in all of the run,
// however many passes the run makes, and the file is never read or written
// without it: the passes take the program's own catalogue, and the program is
// told once. Once the lock is free, the file is written and read again.
TEST_F(StarFileTest, ALockKeptElsewhereIsWaitedForAFewSecondsInAllAndNeverDoneWithout) {
  const auto fields = [](const StarRecord& r) {
    return std::make_tuple(r.name, r.raHours, r.raMinutes, r.raSeconds, r.decDegrees,
                           r.decMinutes, r.decSeconds);
  };
  setStarFileBusyNotice(noteBusy);
  // Another program's records, which the passes must neither use nor touch.
  const std::vector<unsigned char> others(30 * 58, 'x');
  {
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(others.data()), static_cast<std::streamsize>(others.size()));
  }
  const int keeper = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(keeper, 0);
  ASSERT_EQ(::flock(keeper, LOCK_EX | LOCK_NB), 0);

  const auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < 12; ++pass) {
    StarFile file = writeStarFile(kZoltraneStars, path_);
    const StarFileRecords records = readStarFile(file);
    ASSERT_EQ(records.stars.size(), 290u);
    for (int n : {1, 56, 59, 290}) {
      EXPECT_EQ(fields(records.stars[static_cast<std::size_t>(n - 1)]),
                fields(starRecordFromRow(catalogueRow(kZoltraneStars, n))));
      EXPECT_EQ(fields(readStarRecord(file, n)),
                fields(starRecordFromRow(catalogueRow(kZoltraneStars, n))));
      EXPECT_EQ(readStarRecordFlag(file, n), n <= 58 ? 1 : 0);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(seconds, 2.5);
  EXPECT_LT(seconds, 3.5);
  EXPECT_EQ(fileBytes(), others) << "STAR2000 was written without its lock";
  EXPECT_EQ(busyNotices, std::vector<std::string>{path_});

  // Free again: the next pass writes the file and reads it back, at once.
  ::close(keeper);
  const auto freeStart = std::chrono::steady_clock::now();
  StarFile file = writeStarFile(kTalvorinStars, path_);
  EXPECT_EQ(readStarRecord(file, 58).name, "POLARIS        ");
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - freeStart).count(),
            0.5);
  EXPECT_NE(fileBytes(), others);
  EXPECT_EQ(busyNotices.size(), 1u);
  setStarFileBusyNotice(nullptr);
}

TEST_F(StarFileTest, ReadOnlyPlaceIsReported) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  try {
    writeStarFile(kQuendraStars, path_);
    FAIL() << "no error";
  } catch (const StarFileError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("STAR2000"), std::string::npos) << what;
    EXPECT_NE(what.find("Permission denied"), std::string::npos) << what;
  }
}

// A write the system refuses part way (here the file-size limit, as a full
// disk would) is reported with the system's reason, and the handle closed.
TEST_F(StarFileTest, WriteFailureIsReported) {
  struct sigaction ignore{}, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &before);
  rlimit limit{}, saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  limit = saved;
  limit.rlim_cur = 1000;  // less than the 1740 bytes of the file
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::string what;
  try {
    writeStarFile(kTalvorinStars, path_);
  } catch (const StarFileError& e) {
    what = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &before, nullptr);
  EXPECT_EQ(what, "cannot write " + path_ + ": " + std::strerror(EFBIG));
}

// A file cut short by someone else after the write is written again, and the
// record read; a descriptor that never gives the record back is a short read.
TEST_F(StarFileTest, FileCutShortAfterWritingIsWrittenAgain) {
  StarFile file = writeStarFile(kTalvorinStars, path_);
  fs::resize_file(path_, 57 * 30 + 10);
  EXPECT_EQ(readStarRecord(file, 58).name, "POLARIS        ");
  EXPECT_EQ(fileBytes().size(), 58u * 30u);

  StarFile null;
  null.variant = kTalvorinStars;
  null.fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  ASSERT_TRUE(null.isOpen());
  try {
    readStarRecord(null, 58);
    FAIL() << "no error";
  } catch (const StarFileError& e) {
    EXPECT_EQ(std::string(e.what()), "cannot read STAR2000: record 58 is short");
  }
}

TEST_F(StarFileTest, HandleClosesOnceAndMovesSafely) {
  StarFile file = writeStarFile(kTalvorinStars, path_);
  ASSERT_TRUE(file.isOpen());
  StarFile moved = std::move(file);
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(moved.isOpen());
  EXPECT_EQ(readStarRecord(moved, 1).decDegrees, -40);

  closeStarFile(moved);
  EXPECT_FALSE(moved.isOpen());
  closeStarFile(moved);  // a second close does nothing
  EXPECT_THROW(readStarRecord(moved, 1), StarFileError);

  // Assigning a new file over an open handle closes the old descriptor.
  StarFile a = writeStarFile(kTalvorinStars, path_);
  const int oldFd = a.fd;
  a = writeStarFile(kPlannerStars, path_);
  EXPECT_EQ(a.variant.rows, 290);
  EXPECT_EQ(readStarRecord(a, 290).name, "ERRAI          ");
  EXPECT_NE(a.fd, oldFd);
}

TEST_F(StarFileTest, FileIsNotEmptiedWhenRewrittenShorter) {
  { StarFile z = writeStarFile(kZoltraneStars, path_); }
  StarFile t = writeStarFile(kTalvorinStars, path_);
  EXPECT_EQ(fileBytes().size(), 290u * 32u);
  EXPECT_EQ(readStarRecord(t, 58).name, "POLARIS        ");
  EXPECT_EQ(readStarRecord(t, 30).name, "FOMALHAUT      ");
}

// ---------------------------------------------------------------------------
// Star places for the date

constexpr float k1992March15 = -0.07798768f;  // t2000 of 1992 March 15, 0 h

// Tolerance at the last digit given. A single-precision SHA that comes out of
// 360 - 279.2 moves in steps of 3e-5, so VEGA's SHA lands 1.7e-5 from the value.
TEST(StarPosition, WorkedPlacesOfVegaAndSirius) {
  struct Case {
    int number;
    float shaDeg, decDeg;
  };
  const Case cases[] = {{56, 80.83214f, 38.77664f}, {53, 258.79962f, -16.70761f}};
  for (const Case& c : cases) {
    const EquatorialPlace p =
        starPosition(starRecordFromRow(kStarCatalogue[c.number - 1]), k1992March15);
    EXPECT_NEAR(p.shaDeg, c.shaDeg, 2e-5) << c.number;
    EXPECT_NEAR(p.declinationRad * kDegPerRad, c.decDeg, 2e-5) << c.number;
  }
}

TEST_F(StarFileTest, PlaceFromTheFileMatchesThePlaceFromTheTable) {
  StarFile file = writeStarFile(kTalvorinStars, path_);
  const EquatorialPlace vega = starPosition(readStarRecord(file, 56), k1992March15);
  EXPECT_NEAR(vega.shaDeg, 80.83214f, 2e-5);
  EXPECT_NEAR(vega.declinationRad * kDegPerRad, 38.77664f, 2e-5);
}

TEST(StarPosition, RightAscensionZeroGivesThreeSixtyUnreduced) {
  const StarRecord origin{"", 0, 0, 0, 10, 0, 0};
  EXPECT_EQ(starPosition(origin, 0.0f).shaDeg, 360.0f);
  // Some years after J2000 the precession takes SHA below 360, never to 0.
  const float later = starPosition(origin, 0.1f).shaDeg;
  EXPECT_LT(later, 360.0f);
  EXPECT_GT(later, 359.8f);
  // Before J2000 it stays above 360.
  EXPECT_GT(starPosition(origin, k1992March15).shaDeg, 360.0f);
}

TEST(StarPosition, SignOnMinutesAndSecondsAloneGivesSouth) {
  struct Case {
    int number;
    float decDeg;  // J2000 place [deg]
  };
  const Case cases[] = {
      {102, -(17.0f / 60 + 57.0f / 3600)},  // MINTAKA   -00 -17 -57
      {185, -(35.0f / 60 + 46.0f / 3600)},  // ZET-VIR    00 -35 -46
      {267, -(49.0f / 60 + 17.0f / 3600)},  // THE-AQL   -00 -49 -17
      {280, -(19.0f / 60 + 11.0f / 3600)},  // SADALMELIK -00 -19 -11
  };
  for (const Case& c : cases) {
    const EquatorialPlace p = starPosition(starRecordFromRow(kStarCatalogue[c.number - 1]), 0.0f);
    EXPECT_LT(p.declinationRad, 0.0f) << c.number;
    EXPECT_NEAR(p.declinationRad * kDegPerRad, c.decDeg, 1e-6) << c.number;
  }
}

TEST(StarPosition, AtJ2000TheCataloguePlaceIsReturned) {
  // ACAMAR 02 58 16, -40 -18 -17: SHA = 360 - 44.56667, dec = -40.30472.
  const EquatorialPlace p = starPosition(starRecordFromRow(kStarCatalogue[0]), 0.0f);
  EXPECT_NEAR(p.shaDeg, 360.0f - (2.0f + 58.0f / 60 + 16.0f / 3600) * 15.0f, 2e-5);
  EXPECT_NEAR(p.declinationRad * kDegPerRad, -(40.0f + 18.0f / 60 + 17.0f / 3600), 2e-5);
}

// The precession shared by the catalogue stars and Polaris: the rates of J2000
// times the years. At RA 0 only the constant term moves the right ascension and
// the declination moves by the full 20.0383" a year; at RA 6 h the declination
// stands still; on the equator tan(dec) = 0 leaves only the constant term.
TEST(AnnualPrecession, RatesOfJ2000TimesTheYears) {
  struct Case {
    float raRad, decRad, years;
    float raSeconds, decArcsec;
  };
  const float hours6 = 90.0f / kDegPerRad;
  const Case cases[] = {
      {0, 0.5f, 10, 30.742f, 200.383f},
      {0, 0, -100, -307.42f, -2003.83f},
      {hours6, 0, 1, 3.0742f, 0},
      {hours6, 45.0f / kDegPerRad, 1, 3.0742f + 1.33589f, 0},
      {1.2f, -0.7f, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const Precession p = annualPrecession(c.raRad, c.decRad, c.years);
    EXPECT_NEAR(p.rightAscensionSec, c.raSeconds, 1e-4f * std::fabs(c.raSeconds) + 1e-6f) << c.raRad;
    EXPECT_NEAR(p.declinationArcsec, c.decArcsec, 1e-4f * std::fabs(c.decArcsec) + 1e-4f) << c.raRad;
  }
}

// Polaris's built-in place carried to 1992 March 15 gives its worked place:
// SHA 324.22049 = 360 - 15 (dRA / 3600 + 37.95833 / 15), declination
// 89.22994 = dDec / 3600 + 89.26417. Near 324 one step of single precision is
// 3.05e-5, and the SHA may land one step from the worked value.
TEST(AnnualPrecession, PolarisTo1992March15) {
  const Precession p =
      annualPrecession(37.95833f / kDegPerRad, 89.26417f / kDegPerRad, 100.0f * k1992March15);
  EXPECT_NEAR(360.0f - 15.0f * (p.rightAscensionSec / 3600.0f + 37.95833f / 15.0f), 324.22049f,
              3.1e-5);
  EXPECT_NEAR(p.declinationArcsec / 3600.0f + 89.26417f, 89.22994f, 1e-5);
}

}  // namespace
}  // namespace nav
