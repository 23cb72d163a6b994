// The sight log's CSV: fields quoted as RFC 4180 has them and read back, the
// faults of a record, the log's rows read back to their numbers, appends
// under a lock with the header once, and JSON strings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "csv.h"
#include "fix_export.h"
#include "sight_log.h"

namespace nav {
namespace {

// Parses the text as one in-memory stream and hands back the records readCsv accepted. A caller
// that leaves problems null never sees the faults, so a test of faulty input has to pass a vector.
std::vector<CsvRecord> records(const std::string& text, std::vector<CsvProblem>* problems = nullptr) {
  std::istringstream in(text);
  std::vector<CsvRecord> r;
  std::vector<CsvProblem> p;
  readCsv(in, r, p);
  if (problems) *problems = p;
  return r;
}

TEST(Csv, FieldsSurviveTheRoundTrip) {
  // The fields cover a comma, doubled quotes, a line end within a field and an empty field; the
  // apostrophe in the last one is plain text to CSV.
  const std::vector<std::string> fields{"plain", "with, comma", "say \"hi\"", "two\r\nlines", "", "AL NA'IR"};
  const std::string text = csvRecord(fields) + csvRecord({"x"});
  // Twenty characters: "plain" and its comma are 6, the quoted second field is 13, and the comma
  // after it is 1. The first field must stay unquoted.
  EXPECT_EQ(text.substr(0, 20), "plain,\"with, comma\",");
  const std::vector<CsvRecord> back = records(text);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].fields, fields);
  // The second record starts on line 3: the quoted line end counts.
  EXPECT_EQ(back[1].line, 3);
}

TEST(Csv, ReportsEachFaultyRecordAndReadsOn) {
  struct Case {
    const char* what;
    // A std::string, since the NUL case would be cut short at its zero byte if held as a C string.
    std::string text;
    int line;
    const char* why;
  };
  const Case cases[] = {
      {"a quote inside a field", "a,b\nx\"y,z\nc,d\n", 2, "a quote inside an unquoted field"},
      {"text after the closing quote", "a,b\n\"x\"y,z\nc,d\n", 2, "text after a closing quote"},
      {"a NUL byte", std::string("a,b\nx\0y,z\nc,d\n", 14), 2, "holds a NUL byte"},
      {"a record too long", "a,b\n" + std::string(kLongestCsvRecord + 10, 'x') + "\nc,d\n", 2,
       "longer than 65536 characters"},
  };
  for (const Case& c : cases) {
    std::vector<CsvProblem> problems;
    const std::vector<CsvRecord> r = records(c.text, &problems);
    // ASSERT rather than EXPECT, because the next lines index the vector and must not run when it
    // is empty.
    ASSERT_EQ(problems.size(), 1u) << c.what;
    EXPECT_EQ(problems[0].line, c.line) << c.what;
    EXPECT_EQ(problems[0].why, c.why) << c.what;
    ASSERT_EQ(r.size(), 2u) << c.what;
    EXPECT_EQ(r[1].line, 3) << c.what;
    EXPECT_EQ(r[1].fields, (std::vector<std::string>{"c", "d"})) << c.what;
  }
  std::vector<CsvProblem> problems;
  // The quote swallows the line end and runs to the end of the input, so no later record is there
  // to recover.
  records("a,\"open\n", &problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].why, "a quote left open");
  // A byte-order mark and CRLF line ends; blank lines are no records.
  const std::vector<CsvRecord> r = records("\xEF\xBB\xBF" "a,b\r\n\r\nc,d\r\n");
  ASSERT_EQ(r.size(), 2u);
  // The byte-order mark must not stick to the first field. Its literal above is split before "a,b"
  // because \xBFa would be read as one hex escape.
  EXPECT_EQ(r[0].fields[0], "a");
  EXPECT_EQ(r[1].line, 3);
}

TEST(SightLog, RowsReadBackToTheirNumbers) {
  LoggedSight s;
  s.time = {2005, 3, 15, 23, 30, 7};
  s.body = "AL NA'IR";
  // Six decimals, so a writer that kept only six significant digits (32.1235) would fail the
  // comparison below.
  s.hsDeg = 32.123456;
  s.icArcmin = -1.5;
  s.eyeFt = 9;
  s.limb = 0;
  s.apLatDeg = -41.25;
  s.apLonDeg = 174.5;
  // Course and speed are set as a pair, since the reader refuses a row that has one without the
  // other.
  s.courseDeg = 70;
  s.speedKn = 6.5;
  LoggedFix f{{2005, 3, 15, 23, 45, 0}, "PAIRS", 41.2, -69.6};
  std::istringstream in(csvRecord(kSightLogColumns) + sightLogRow(s, SightWorking{}) + fixLogRow(f));
  const SightLogRead read = readSightLog(in);
  EXPECT_TRUE(read.problems.empty());
  ASSERT_EQ(read.sights.size(), 1u);  // the fix row passed over
  const LoggedSight& b = read.sights[0];
  EXPECT_EQ(logTime(b.time), "23:30:07");
  EXPECT_EQ(b.body, "AL NA'IR");
  EXPECT_DOUBLE_EQ(b.hsDeg, 32.123456);
  EXPECT_DOUBLE_EQ(b.icArcmin, -1.5);
  EXPECT_DOUBLE_EQ(b.apLatDeg, -41.25);
  EXPECT_DOUBLE_EQ(b.apLonDeg, 174.5);
  EXPECT_DOUBLE_EQ(*b.courseDeg, 70);
  EXPECT_DOUBLE_EQ(*b.speedKn, 6.5);
  // Never set above, so 29.93 is a default and not a value of this test.
  EXPECT_DOUBLE_EQ(b.pressureInHg, 29.93);
}

TEST(SightLog, RowsThatCannotBeReadSayWhy) {
  const std::string header = "time_utc,date_utc,body,hs_deg,ic_arcmin,eye_ft,limb,ap_lat_deg,ap_lon_deg,speed_kn,course_deg\n";
  struct Case {
    const char* row;
    const char* why;
  };
  // Each row must yield exactly one problem, even where several fields are bad: the last row stops
  // after the date, and only the empty body is reported. The limb has two refusals: 0.5 is in
  // range but not a whole choice, while 1e80 fails the range check first.
  const Case cases[] = {
      {"25:00:00,2005-03-15,SUN,30,0,9,1,40,-70,,", "time_utc '25:00:00' is no time hh:mm:ss"},
      {"12:60:00,2005-03-15,SUN,30,0,9,1,40,-70,,", "time_utc '12:60:00' is no time hh:mm:ss"},
      {"12:00:00,2005-13-01,SUN,30,0,9,1,40,-70,,", "date_utc '2005-13-01' is no date YYYY-MM-DD"},
      {"12:00:00,2005-03-15,SUN,thirty,0,9,1,40,-70,,", "hs_deg 'thirty' is not a number"},
      {"12:00:00,2005-03-15,SUN,30,0,9,1,40,,,", "ap_lon_deg is empty"},
      {"12:00:00,2005-03-15,SUN,30,0,9,1,91,-70,,", "ap_lat_deg 91 is out of range"},
      {"12:00:00,2005-03-15,SUN,30,0,9,0.5,40,-70,,", "limb must be 1, -1 or 0"},
      // Out of an int's range: refused before it is taken as one.
      {"12:00:00,2005-03-15,SUN,30,0,9,1e80,40,-70,,", "limb 1e80 is out of range"},
      {"12:00:00,2005-03-15,SUN,30,0,-9,1,40,-70,,", "eye_ft -9 is out of range"},
      {"12:00:00,2005-03-15,SUN,nan,0,9,1,40,-70,,", "hs_deg 'nan' is not a number"},
      {"12:00:00,2005-03-15,SUN,30,0,9,1,40,-70,6,", "course_deg and speed_kn go together"},
      {"12:00:00,2005-03-15,,30,0,9,1,40,-70,,", "body is empty"},
      {"12:00:00,2005-03-15", "body is empty"},
  };
  for (const Case& c : cases) {
    std::istringstream in(header + c.row + "\n");
    const SightLogRead read = readSightLog(in);
    EXPECT_TRUE(read.headerRead) << c.row;
    EXPECT_TRUE(read.sights.empty()) << c.row;
    ASSERT_EQ(read.problems.size(), 1u) << c.row;
    EXPECT_EQ(read.problems[0].line, 2) << c.row;
    EXPECT_EQ(read.problems[0].why, c.why) << c.row;
  }
}

TEST(SightLog, JulianDayAndInstantAgree) {
  // 2000 January 1, 12 h is JD 2451545.0; 1987 June 19.5 is 2446966.0.
  EXPECT_DOUBLE_EQ(logJulianDay({2000, 1, 1, 12, 0, 0}), 2451545.0);
  EXPECT_DOUBLE_EQ(logJulianDay({1987, 6, 19, 12, 0, 0}), 2446966.0);
  // The instants lie a second before midnight, a second after it on a leap day, and past noon,
  // where the Julian day turns over. A double near 2.45 million days steps by about 40
  // microseconds, so the seconds must still print as whole ones after the round trip.
  for (const LogInstant& t : {LogInstant{2005, 3, 15, 23, 59, 59}, LogInstant{2024, 2, 29, 0, 0, 1},
                              LogInstant{1999, 12, 31, 12, 30, 0}})
    EXPECT_EQ(isoTime(logInstantOf(logJulianDay(t))), isoTime(t));
  EXPECT_EQ(isoTime({2005, 3, 15, 23, 5, 7.5}), "2005-03-15T23:05:07.5Z");
}

// Gives each test a fresh directory of its own, made before the body runs and removed with its
// contents afterwards.
class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the six X's in place; the returned pointer leads
    // into it, so the path is copied to dir_ before the array goes away.
    char pattern[] = "/tmp/sightlogXXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string read(const std::string& path) {
    // Binary, so that the CR LF line ends are compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string dir_;
};

TEST_F(LogFile, AppendsUnderOneHeaderAndRefusesLinks) {
  const std::string log = dir_ + "/LOG.CSV";
  EXPECT_EQ(appendToLog(log, "a\r\n"), "");
  // The log already has content now, so this append must add its row without a second header.
  EXPECT_EQ(appendToLog(log, "b\r\n"), "");
  EXPECT_EQ(read(log), csvRecord(kSightLogColumns) + "a\r\nb\r\n");

  const std::string target = dir_ + "/target", soft = dir_ + "/soft", hard = dir_ + "/hard";
  std::ofstream(target) << "kept";
  ASSERT_EQ(symlink(target.c_str(), soft.c_str()), 0);
  // A hard link is a regular file under a second name, so unlike the symbolic link it can't be
  // told by its file type.
  ASSERT_EQ(link(target.c_str(), hard.c_str()), 0);
  EXPECT_EQ(appendToLog(soft, "x\r\n"), "not writing " + soft + ": it is a link");
  EXPECT_EQ(appendToLog(hard, "x\r\n"), "not writing " + hard + ": it is a link");
  EXPECT_EQ(appendToLog(dir_, "x\r\n"), "cannot write " + dir_ + ": Is a directory");
  // The missing directory is reported, not created.
  EXPECT_EQ(appendToLog(dir_ + "/none/LOG.CSV", "x\r\n"),
            "cannot write " + dir_ + "/none/LOG.CSV: No such file or directory");
  // Neither refused append may have changed the file behind the links.
  EXPECT_EQ(read(target), "kept");
  // Not every system has this device. Where it exists, the refusal must come from the kind of
  // file, not from a write that failed for lack of space.
  if (access("/dev/full", W_OK) == 0) {
    EXPECT_EQ(appendToLog("/dev/full", "x\r\n"), "not writing /dev/full: it is no regular file");
  }
}

TEST(FixExport, JsonStringsAreEscaped) {
  EXPECT_EQ(jsonString("AL NA'IR"), "\"AL NA'IR\"");
  EXPECT_EQ(jsonString("a\"b\\c\nd\x01"), "\"a\\\"b\\\\c\\u000ad\\u0001\"");
  const std::string j = reductionJson({}, ExportedFix{});
  // Without a fix the key stays in the output with null as its value.
  EXPECT_NE(j.find("\"fix\": null"), std::string::npos);
}

}  // namespace
}  // namespace nav
