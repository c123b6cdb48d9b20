#include "cli/csv_reader.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kolvane {
namespace {

constexpr std::size_t kBlock = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class Scan { kRecord, kNeedMore };

// The first byte from `i` that is `delimiter` or a line feed, or `n`: eight bytes at a time
// while eight remain (a byte of a word equals c when the word XOR c has a zero byte).
std::size_t StopAt(std::string_view data, std::size_t i, char delimiter) {
  static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
  const std::uint64_t delimiters = kOnes * static_cast<unsigned char>(delimiter);
  const std::uint64_t line_feeds = kOnes * static_cast<unsigned char>('\n');
  const std::size_t n = data.size();
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data.data() + i, 8);
    const std::uint64_t a = word ^ delimiters, b = word ^ line_feeds;
    const std::uint64_t found = ((a - kOnes) & ~a & kHighs) | ((b - kOnes) & ~b & kHighs);
    // The lowest flagged byte is exact (a borrow only runs upward from a zero byte); the
    // bytes are in memory order on a little-endian machine.
    if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
  }
  while (i < n && data[i] != delimiter && data[i] != '\n') ++i;
  return i;
}

// Splits the record at the start of `data` into `record`, its fields starting at `start`.
// kNeedMore when `data` ends before the record does and the input has more to come.
Scan ScanRecord(std::string_view data, std::size_t start, bool at_end, char delimiter,
                CsvRecord& record, std::size_t& consumed) {
  record.open_quote = false;
  // The fields are written in place, the vector's size made right once the record is whole
  // (a record scanned again when more input comes overwrites them): a record rarely has
  // more fields than the one before.
  std::vector<CsvField>& fields = record.fields;
  std::size_t count = 0;
  const auto add = [&](const CsvField& field) {
    if (count == fields.size()) fields.resize(count + 1 + count / 2);
    fields[count++] = field;
  };
  const auto done = [&] { fields.resize(count); };
  const std::size_t n = data.size();
  std::size_t i = start;
  for (;;) {
    CsvField field{i, i, i < n && data[i] == '"'};
    if (field.quoted) {
      ++i;
      for (;;) {
        const void* hit = std::memchr(data.data() + i, '"', n - i);
        if (!hit) {
          if (!at_end) return Scan::kNeedMore;
          field.end = n;
          add(field);
          done();
          record.open_quote = true;
          record.text = data;
          record.line_end = {};
          consumed = n;
          return Scan::kRecord;
        }
        const std::size_t quote = static_cast<const char*>(hit) - data.data();
        if (quote + 1 == n && !at_end) return Scan::kNeedMore;  // it may be doubled
        i = quote + 1;
        if (i < n && data[i] == '"') {
          ++i;
          continue;
        }
        break;
      }
    }
    i = StopAt(data, i, delimiter);
    if (i < n && data[i] == delimiter) {
      field.end = i;
      add(field);
      ++i;
      continue;
    }
    if (i == n && !at_end) return Scan::kNeedMore;
    // The line feed, or the end of the input: a carriage return before either is the line's.
    std::size_t text_end = i;
    if (text_end > field.begin && data[text_end - 1] == '\r') --text_end;
    field.end = text_end;
    add(field);
    done();
    consumed = i < n ? i + 1 : n;
    record.text = data.substr(0, text_end);
    record.line_end = data.substr(text_end, consumed - text_end);
    return Scan::kRecord;
  }
}

}  // namespace

CsvReader::CsvReader(std::FILE* in, char delimiter)
    : in_(in), delimiter_(delimiter), buffer_(kBlock) {}

bool CsvReader::Fill() {
  if (at_end_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  // read() rather than fread(): it returns what a pipe or a terminal has now, so that each
  // record is converted as soon as it has come.
  ssize_t got;
  do {
    got = read(fileno(in_), buffer_.data() + end_, buffer_.size() - end_);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    at_end_ = true;
    failed_ = got < 0;
    return false;
  }
  end_ += static_cast<std::size_t>(got);
  return true;
}

bool CsvReader::Next(CsvRecord& record) {
  if (count_ == 0) {
    // Enough bytes to tell whether a byte order mark starts the input, and no more: a first
    // record shorter than the mark must not wait for the next.
    while (end_ - begin_ < kByteOrderMark.size() &&
           kByteOrderMark.starts_with(std::string_view(buffer_.data() + begin_, end_ - begin_)) &&
           Fill()) {
    }
  }
  for (;;) {
    const std::string_view data(buffer_.data() + begin_, end_ - begin_);
    if (data.empty() && (at_end_ || !Fill())) return false;
    if (data.empty()) continue;
    const std::size_t start = count_ == 0 && data.starts_with(kByteOrderMark) ? 3 : 0;
    std::size_t consumed = 0;
    if (ScanRecord(data, start, at_end_, delimiter_, record, consumed) == Scan::kRecord) {
      begin_ += consumed;
      record.number = ++count_;
      return true;
    }
    Fill();
  }
}

}  // namespace kolvane
