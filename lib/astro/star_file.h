// The star catalogue's rows and the STAR2000 scratch file.
//
// Every program carries the catalogue built in (J2000.0 places to whole seconds),
// copies it into the random-access file STAR2000 in the current directory before
// it uses stars, and reads single stars back by record number (record number =
// star number); star_place.h carries the place to the date of the sight.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bodies.h"

namespace nav {


// ---------------------------------------------------------------------------
// One catalogue row: J2000.0 mean place to whole seconds. Each declination
// component carries the sign of the declination by itself (-40 -18 -17 is
// -40d18m17s). A southern declination under one degree has degrees 0 and the
// sign on the minutes and seconds (0 -17 -57 is -0d17m57s).
struct CatalogueRow {
  BodyNumber number;
  std::string_view name;
  int raHours, raMinutes, raSeconds;        // [h] [min] [s] of time
  int decDegrees, decMinutes, decSeconds;   // [deg] [arcmin] [arcsec], signed
};

// The built-in catalogue, rows 1..290 in order of number (row n at index n - 1).
extern const CatalogueRow kStarCatalogue[kCatalogueRows];

// ---------------------------------------------------------------------------
// What distinguishes the four programs' copies of the catalogue and their files.
struct StarFileVariant {
  int rows;             // records written: 58 or 290
  int recordLength;     // [bytes] 30, or 32 with the flag field
  bool flagField;       // seventh number after the place: 1 rows 1..58, 0 others
  bool aCarTenSeconds;  // row 142 aCAR carries -10 instead of -01 seconds of declination
};

inline constexpr StarFileVariant kTalvorinStars{58, 30, false, false};
inline constexpr StarFileVariant kQuendraStars{290, 30, false, true};
inline constexpr StarFileVariant kZoltraneStars{290, 32, true, false};
inline constexpr StarFileVariant kPlannerStars{290, 30, false, false};

// Catalogue row n (1..variant.rows) as this program's copy holds it.
// Throws std::out_of_range for a number outside the variant's rows.
CatalogueRow catalogueRow(const StarFileVariant& variant, BodyNumber number);

// ---------------------------------------------------------------------------
// Any failure to create, write or read STAR2000. what() names the file and the
// system's reason, e.g. "cannot write STAR2000: No space left on device".
struct StarFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An open STAR2000 file. Move-only; the descriptor is closed exactly once, by
// closeStarFile or when the handle goes out of scope.
struct StarFile {
  int fd = -1;
  StarFileVariant variant{};
  std::string path = "STAR2000";

  StarFile() = default;
  StarFile(const StarFile&) = delete;
  StarFile& operator=(const StarFile&) = delete;
  StarFile(StarFile&& other) noexcept;
  StarFile& operator=(StarFile&& other) noexcept;
  ~StarFile();

  bool isOpen() const { return fd >= 0; }
};

// Closes the file if it is open; the handle is left closed. Never throws.
void closeStarFile(StarFile& file);

// Opens the file for random access (created if missing, not emptied if present)
// and writes catalogue rows 1..variant.rows as records 1..rows, in order, in one
// buffered write. Record layout, all integers 16-bit little-endian two's
// complement: star number, a space, the name left-justified in 15 characters
// (space-filled, a longer name cut), RA h m s, Dec d m s, then the flag when the
// variant has one. Bytes of the file beyond the records written are left as
// they were. The file stays open for reading. Throws StarFileError.
//
// A symbolic link at the path is not followed, and anything but a regular file
// owned by this user with no other name is refused ("cannot open STAR2000: a
// symbolic link, not followed", "... not a regular file (a FIFO)", "... owned
// by another user", "... a hard link (the file has another name), not
// written"). The write is made under an exclusive advisory lock (flock), so
// programs sharing the folder never mix their writes; the lock is released on
// return. A lock another process keeps is waited for at most 2 s, and for 3 s
// in all of the run's locks; past that the file is not written (the reads then
// give the catalogue's own rows, see below). A failure to lock for any other
// reason throws StarFileError ("cannot lock STAR2000: ...").
StarFile writeStarFile(const StarFileVariant& variant,
                       const std::string& path = "STAR2000");

// One record as read back from the file.
struct StarRecord {
  std::string name;  // 15 characters as stored
  int raHours = 0, raMinutes = 0, raSeconds = 0;
  int decDegrees = 0, decMinutes = 0, decSeconds = 0;
};

// Reads record n (1..rows) from the open file, under a shared advisory lock
// (waited for as writeStarFile does), and checks it byte for byte against the
// record this program writes for star n. Another program in the same folder
// may have rewritten the file since (with 30- or 32-byte records): then the
// file is written again and the record read once more under the exclusive
// lock. Throws StarFileError on a closed
// file, a record number outside the rows written, a failed read or write, or a
// record still short or wrong after the rewrite. When the lock is kept by
// another process past the run's patience, the file is not read: the record is
// the one this program writes for star n, taken from its catalogue.
StarRecord readStarRecord(const StarFile& file, int n);

// The flag field of record n of a file with flags (1 for a navigational star,
// 0 for another), read and checked as readStarRecord does. Throws
// StarFileError, also for a file without flags.
int readStarRecordFlag(const StarFile& file, int n);

// Records 1..rows of the open file, star n at index n - 1, read in one pass:
// one shared lock, one read, each record checked as readStarRecord checks it
// (a file changed since is written again once and read once more). Flags are
// filled for a file with flags only. Throws StarFileError as readStarRecord.
struct StarFileRecords {
  std::vector<StarRecord> stars;
  std::vector<int> flags;  // 1 navigational star, 0 other
};
StarFileRecords readStarFile(const StarFile& file);

// Called once in the run, the first time a pass does without the file because
// another process keeps its lock, with the file's path: the program says so.
using StarFileBusyNotice = void (*)(const std::string& path);
void setStarFileBusyNotice(StarFileBusyNotice notice);

// The record the file gives back for a catalogue row: the name left-justified
// in 15 characters (space-filled, a longer name cut), the place as it stands.
StarRecord starRecordFromRow(const CatalogueRow& row);

}  // namespace nav
