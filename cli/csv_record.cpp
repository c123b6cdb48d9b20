/*
 * Turns a quoted field's raw bytes into the value it stands for, and writes a value back as a
 * field, adding quotes only when they are asked for or needed.
 */
#include "cli/csv_record.h"

namespace kolvane {

std::string_view QuotedFieldValue(std::string_view raw, std::string& scratch) {
  // Starts just past the opening quote and steps over each doubled quote, so close stops at the
  // first lone quote, or at raw.size() if the field never closes: for "a""b"x close is 5, inner is
  // a""b and after is x.
  std::size_t close = 1;
  for (; close < raw.size(); ++close) {
    if (raw[close] != '"') continue;
    if (close + 1 < raw.size() && raw[close + 1] == '"') {
      ++close;
      continue;
    }
    break;
  }
  std::string_view inner = raw.substr(1, close - 1);
  std::string_view after = close < raw.size() ? raw.substr(close + 1) : std::string_view();
  // A view into raw is returned only when there is no quote pair to undo and nothing follows the
  // closing quote.
  if (inner.find('"') == std::string_view::npos && after.empty()) return inner;
  scratch.clear();
  for (std::size_t i = 0; i < inner.size(); ++i) {
    scratch += inner[i];
    if (inner[i] == '"') ++i;  // the second quote of a pair
  }
  scratch += after;
  return scratch;
}

void AppendCsvField(std::string& out, std::string_view value, char delimiter, bool quote) {
  if (!quote) {
    for (char c : value) {
      if (c == delimiter || c == '"' || c == '\n' || c == '\r') {
        quote = true;
        break;
      }
    }
  }
  if (!quote) {
    out += value;
    return;
  }
  out += '"';
  for (char c : value) {
    out += c;
    if (c == '"') out += '"';
  }
  out += '"';
}

}  // namespace kolvane
