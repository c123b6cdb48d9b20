// Reads a CSV or TSV stream record by record, as RFC 4180 quotes it, holding one record at
// a time: memory grows with the longest record, never with the file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "cli/csv_record.h"

namespace kolvane {

class CsvReader {
 public:
  // Fields of `in` are separated by `delimiter`, which is neither a quote nor a line break.
  // `in` is read through its descriptor: nothing may have been read through the stream.
  CsvReader(std::FILE* in, char delimiter);

  // The next record into `record`, or false at the end of the input. Records end at a line
  // feed outside quotes; a carriage return just before it belongs to the line end. A quote
  // opens a quoted field only at the start of a field; inside one, a doubled quote is a
  // quote, and separators and line breaks are text. A quote elsewhere is text. The record's
  // views stay valid until the next call.
  bool Next(CsvRecord& record);

  // From the next record on, a record's fields past the first `fields` (at least one) are
  // read but not split: a caller that needs no more does not pay for them.
  void SplitOnly(std::size_t fields) { limit_ = fields < 1 ? 1 : fields; }

  // True when reading the input failed (rather than ended).
  bool Failed() const { return failed_; }

  // 64 bytes of the buffer, as bits for the bytes a record's scan stops at (csv_reader.cpp).
  struct Window {
    std::size_t base = static_cast<std::size_t>(-1) / 2;  // its first byte: none yet
    std::uint64_t stops = 0;                              // the delimiter and line feeds
    std::uint64_t feeds = 0;                              // line feeds
    std::uint64_t quotes = 0;                             // quotes
  };

 private:
  // Moves the unread bytes to the front and reads more after them, growing the buffer when
  // it is full. False when nothing more can be read.
  bool Fill();

  std::FILE* in_;
  char delimiter_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // the first unread byte
  std::size_t end_ = 0;    // past the last byte read
  Window window_;          // where the last scan stopped, valid until the buffer changes
  std::size_t limit_ = static_cast<std::size_t>(-1);
  bool at_end_ = false;
  bool failed_ = false;
  long long count_ = 0;
};

}  // namespace kolvane
