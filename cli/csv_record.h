// One record of a CSV or TSV file, as the bytes it was read from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kolvane {

// Where a field's raw text lies in its record: [begin, end) of CsvRecord::text.
struct CsvField {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool quoted = false;  // its raw text starts with a quote
};

struct CsvRecord {
  long long number = 0;  // from 1, the header included
  // The record's bytes without its line end. The first record of a file that starts with a
  // UTF-8 byte order mark holds the mark too, before its first field.
  std::string_view text;
  std::string_view line_end;     // "\n", "\r\n", or empty at the end of the input
  std::vector<CsvField> fields;  // at least one: an empty line is one empty field
  bool open_quote = false;       // the input ended inside a quoted field of this record

  // A field's bytes, which lie in `text` as the reader found them: no bounds to check.
  std::string_view Raw(const CsvField& field) const {
    return std::string_view(text.data() + field.begin, field.end - field.begin);
  }
};

// The value of a quoted field: without its quotes and with its doubled quotes made single
// (any text after the closing quote is kept as it is). The result may point into `scratch`.
std::string_view QuotedFieldValue(std::string_view raw, std::string& scratch);

// The value a field stands for: an unquoted field as it stands, a quoted one as
// QuotedFieldValue gives it.
inline std::string_view CsvFieldValue(std::string_view raw, bool quoted, std::string& scratch) {
  return quoted ? QuotedFieldValue(raw, scratch) : raw;
}

// `value` as a field: as it stands, or quoted (quotes doubled) when `quote` is set or when
// it holds the delimiter, a quote or a line break.
void AppendCsvField(std::string& out, std::string_view value, char delimiter, bool quote);

}  // namespace kolvane
