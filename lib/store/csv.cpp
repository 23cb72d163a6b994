/*
 * Writes and reads comma-separated records. The writer quotes field by field and joins the
 * results. The reader takes the stream a byte at a time through a small set of quote flags, and
 * puts each outcome in one of two lists, records or problems, so a fault costs a record and not
 * the whole reading.
 */
#include "csv.h"

namespace nav {

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + "\"";
}

std::string csvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += csvField(fields[i]);
  }
  return record + "\r\n";
}

void readCsv(std::istream& in, std::vector<CsvRecord>& records, std::vector<CsvProblem>& problems) {
  int line = 1;
  // Declared outside the record loop, so a byte-order mark is looked for only at the start of the
  // stream.
  bool first = true;
  for (;;) {
    CsvRecord record;
    record.line = line;
    std::string field;
    std::size_t length = 0;
    bool quoted = false, inQuotes = false, afterQuote = false, any = false;
    std::string problem;
    int ch = 0;
    // Skips the rest of the physical line after a fault.
    auto skipLine = [&] {
      while ((ch = in.get()) != EOF && ch != '\n') {
      }
      ++line;
    };
    for (;;) {
      ch = in.get();
      if (ch == EOF) break;
      if (first) {
        first = false;
        // A UTF-8 byte-order mark.
        if (ch == 0xEF && in.peek() == 0xBB) {
          in.get();
          if (in.get() == 0xBF) continue;
          problem = "not UTF-8 text";
          break;
        }
      }
      any = true;
      if (++length > kLongestCsvRecord) {
        problem = "longer than " + std::to_string(kLongestCsvRecord) + " characters";
        break;
      }
      if (ch == 0) {
        problem = "holds a NUL byte";
        break;
      }
      if (inQuotes) {
        if (ch == '"') {
          // Inside quotes a doubled quote stands for one, and a single quote closes the field. One
          // byte of lookahead tells them apart.
          if (in.peek() == '"') {
            in.get();
            field += '"';
          } else {
            inQuotes = false;
            afterQuote = true;
          }
        } else {
          // Line ends inside quotes are counted too, so the next record gets its true line;
          // record.line keeps the starting line.
          if (ch == '\n') ++line;
          field += static_cast<char>(ch);
        }
        continue;
      }
      if (ch == ',') {
        record.fields.push_back(field);
        field.clear();
        quoted = afterQuote = false;
        continue;
      }
      if (ch == '\r' && in.peek() == '\n') continue;
      if (ch == '\n') break;
      if (afterQuote) {
        problem = "text after a closing quote";
        break;
      }
      if (ch == '"') {
        if (!field.empty() || quoted) {
          problem = "a quote inside an unquoted field";
          break;
        }
        quoted = inQuotes = true;
        continue;
      }
      field += static_cast<char>(ch);
    }
    if (problem.empty() && inQuotes) problem = "a quote left open";
    if (!problem.empty()) {
      problems.push_back({record.line, problem});
      // If the fault came on the line end itself, skipping would swallow the following line, so
      // only the count moves on.
      if (ch != '\n' && ch != EOF) skipLine();
      else ++line;
      if (ch == EOF) return;
      continue;
    }
    // After a final line end the next pass meets the end of the stream at once, any stays false,
    // and no empty record is added. Otherwise the last field is still pending, as only commas
    // store fields.
    if (any) {
      record.fields.push_back(field);
      // A blank line is no record.
      if (!(record.fields.size() == 1 && record.fields[0].empty() && !quoted))
        records.push_back(std::move(record));
    }
    if (ch == EOF) return;
    ++line;
  }
}

}  // namespace nav
