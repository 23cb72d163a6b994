// Comma-separated values as RFC 4180 has them: fields separated by commas,
// records ended by CRLF, a field holding a comma, a quote or a line end
// quoted with its quotes doubled.
#pragma once
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace nav {

// One field as written: quoted only where it must be.
std::string csvField(const std::string& text);
// A record of fields, ended by CRLF.
std::string csvRecord(const std::vector<std::string>& fields);

// A record read, with the line it starts on (from 1).
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

// A record that could not be read.
struct CsvProblem {
  int line = 0;
  std::string why;
};

// The longest record read [bytes]; a longer one is skipped to its line end
// and reported, without holding more than this in memory.
inline constexpr std::size_t kLongestCsvRecord = 64 * 1024;

// Reads every record of the stream; LF or CRLF ends a record; a blank line is
// no record; a byte-order mark in front is passed over. A quote left open at
// the end of the stream, a quote inside an unquoted field, a NUL byte or a
// record longer than kLongestCsvRecord gives a problem for that record (the
// reading goes on with the next line).
void readCsv(std::istream& in, std::vector<CsvRecord>& records, std::vector<CsvProblem>& problems);

}  // namespace nav
