#include "cli/csv_reader.h"

#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kolvane {
namespace {

constexpr std::size_t kBlock = 1 << 16;
constexpr std::size_t kSlack = 64;  // bytes past the data that a scan may read
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class Scan { kRecord, kNeedMore };

using Window = CsvReader::Window;

// A buffer's bytes [0, end) scanned for a record's stops through `window`, 64 bytes at a time
// as the bits of words: a record's fields are found with one load for every 64 bytes, however
// short they are. The buffer may be read up to kSlack bytes past `end` (what lies there is
// masked).
class Scanner {
 public:
  Scanner(const char* buffer, std::size_t end, char delimiter, Window& window)
      : buffer_(buffer), end_(end), delimiter_(delimiter), w_(window) {}

  // The first delimiter or line feed at or after `i`, or `end`.
  std::size_t NextStop(std::size_t i) { return Next(&Window::stops, i); }
  // The first quote at or after `i`, or `end`.
  std::size_t NextQuote(std::size_t i) { return Next(&Window::quotes, i); }

  // Whether the stop at `i` (which NextStop gave, before `end`) is a line feed.
  bool IsFeed(std::size_t i) const { return (w_.feeds >> (i - w_.base)) & 1; }

  // The line feed that ends a record from `i` on, when the window shows it with no quote
  // before it; `end` when it does not (the record's rest is then scanned field by field).
  std::size_t PlainRecordEnd(std::size_t i) const {
    if (i - w_.base >= 64) return end_;
    const std::uint64_t from_i = ~std::uint64_t{0} << (i - w_.base);
    const std::uint64_t feeds = w_.feeds & from_i;
    if (feeds == 0) return end_;
    const std::uint64_t lowest = feeds & (~feeds + 1);
    if ((w_.quotes & from_i & (lowest - 1)) != 0) return end_;
    return w_.base + static_cast<std::size_t>(std::countr_zero(feeds));
  }

  // A record from `start` that lies wholly in one window, with no quote: the stops before its
  // line feed, which the window then holds as `delimiters`, and the line feed; `end` when the
  // record is not such (the window is moved to `start` first where that may make it so).
  std::size_t QuoteFreeRecord(std::size_t start, std::uint64_t& delimiters) {
    for (int tries = 0; tries < 2; ++tries) {
      if (start - w_.base < 64) {
        const std::uint64_t from = ~std::uint64_t{0} << (start - w_.base);
        const std::uint64_t feeds = w_.feeds & from;
        if (feeds != 0) {
          const std::uint64_t before_feed = (feeds & (~feeds + 1)) - 1;
          if ((w_.quotes & from & before_feed) != 0) return end_;
          delimiters = w_.stops & from & before_feed;
          return w_.base + static_cast<std::size_t>(std::countr_zero(feeds));
        }
      }
      if (start == w_.base || start >= end_) return end_;
      Load(start);
    }
    return end_;
  }

  std::size_t base() const { return w_.base; }

 private:
  std::size_t Next(std::uint64_t Window::*bits, std::size_t i) {
    for (;;) {
      if (i - w_.base < 64) {  // unsigned: also false while `i` is before the window
        const std::uint64_t ahead = w_.*bits & (~std::uint64_t{0} << (i - w_.base));
        if (ahead != 0) return w_.base + static_cast<std::size_t>(std::countr_zero(ahead));
        i = w_.base + 64;
      }
      if (i >= end_) return end_;
      Load(i);
    }
  }

  void Load(std::size_t at) {
    w_.base = at;
    const char* p = buffer_ + at;
    std::uint64_t delimiters = 0, feeds = 0, quotes = 0;
#if defined(__SSE2__)
    const __m128i d = _mm_set1_epi8(delimiter_), lf = _mm_set1_epi8('\n'), q = _mm_set1_epi8('"');
    for (int k = 0; k < 4; ++k) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      const auto bits = [&](__m128i c) {
        return std::uint64_t{
                   static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, c)))}
               << (16 * k);
      };
      delimiters |= bits(d);
      feeds |= bits(lf);
      quotes |= bits(q);
    }
#else
    for (int k = 0; k < 64; ++k) {
      delimiters |= std::uint64_t{p[k] == delimiter_} << k;
      feeds |= std::uint64_t{p[k] == '\n'} << k;
      quotes |= std::uint64_t{p[k] == '"'} << k;
    }
#endif
    std::uint64_t keep = ~std::uint64_t{0};
    if (end_ - at < 64) keep = (std::uint64_t{1} << (end_ - at)) - 1;
    w_.stops = (delimiters | feeds) & keep;
    w_.feeds = feeds & keep;
    w_.quotes = quotes & keep;
  }

  const char* buffer_;
  std::size_t end_;
  char delimiter_;
  Window& w_;
};

// Splits the record of `buffer` that starts at `begin`, its fields at `start`, into `record`
// (at most `limit` fields), reading bytes before `end`. kNeedMore when the buffer ends before
// the record does and the input has more to come; else `consumed` is where the next begins.
Scan ScanRecord(const char* buffer, std::size_t begin, std::size_t start, std::size_t end,
                bool at_end, char delimiter, std::size_t limit, Window& window, CsvRecord& record,
                std::size_t& consumed) {
  record.open_quote = false;
  // The fields are written in place, the vector's size made right once the record is whole
  // (a record scanned again when more input comes overwrites them): a record rarely has
  // more fields than the one before.
  std::vector<CsvField>& fields = record.fields;
  // The vector's own slots and their number, held here while nothing grows it.
  CsvField* slots = fields.data();
  std::size_t room = fields.size();
  std::size_t count = 0;
  const auto add = [&](std::size_t from, std::size_t to, bool quoted) {
    if (count == limit) return;
    if (count == room) {
      fields.resize(count + 1 + count / 2);
      slots = fields.data();
      room = fields.size();
    }
    slots[count++] = CsvField{from - begin, to - begin, quoted};
  };
  const auto whole = [&](std::size_t text_end, std::size_t next) {
    if (count != room) fields.resize(count);
    record.text = std::string_view(buffer + begin, text_end - begin);
    record.line_end = std::string_view(buffer + text_end, next - text_end);
    consumed = next;
    return Scan::kRecord;
  };
  Scanner scanner(buffer, end, delimiter, window);
  // Most records: no quote, in one window; their fields are its bits, one after the other.
  std::uint64_t stops = 0;
  if (const std::size_t feed = scanner.QuoteFreeRecord(start, stops); feed < end) {
    std::size_t field_begin = start;
    for (; stops != 0 && count < limit; stops &= stops - 1) {
      const std::size_t stop = scanner.base() + static_cast<std::size_t>(std::countr_zero(stops));
      add(field_begin, stop, false);
      field_begin = stop + 1;
    }
    const std::size_t text_end = feed > field_begin && buffer[feed - 1] == '\r' ? feed - 1 : feed;
    add(field_begin, text_end, false);
    return whole(text_end, feed + 1);
  }
  std::size_t i = start;
  for (;;) {
    const std::size_t field_begin = i;
    if (count == limit) {
      // The fields no caller asked for: to the line feed at once where no quote comes first.
      const std::size_t feed = scanner.PlainRecordEnd(i);
      if (feed < end) {
        const std::size_t text_end = feed > i && buffer[feed - 1] == '\r' ? feed - 1 : feed;
        return whole(text_end, feed + 1);
      }
    }
    const bool quoted = i < end && buffer[i] == '"';
    if (quoted) {
      ++i;
      for (;;) {
        const std::size_t quote = scanner.NextQuote(i);
        if (quote == end) {
          if (!at_end) return Scan::kNeedMore;
          add(field_begin, end, true);
          record.open_quote = true;
          return whole(end, end);
        }
        if (quote + 1 == end && !at_end) return Scan::kNeedMore;  // it may be doubled
        i = quote + 1;
        if (i < end && buffer[i] == '"') {
          ++i;
          continue;
        }
        break;
      }
    }
    i = scanner.NextStop(i);
    if (i < end && !scanner.IsFeed(i)) {
      add(field_begin, i, quoted);
      ++i;
      continue;
    }
    if (i == end && !at_end) return Scan::kNeedMore;
    // The line feed, or the end of the input: a carriage return before either is the line's.
    const std::size_t text_end = i > field_begin && buffer[i - 1] == '\r' ? i - 1 : i;
    add(field_begin, text_end, quoted);
    return whole(text_end, i < end ? i + 1 : end);
  }
}

}  // namespace

CsvReader::CsvReader(std::FILE* in, char delimiter)
    : in_(in), delimiter_(delimiter), buffer_(kBlock + kSlack) {}

bool CsvReader::Fill() {
  if (at_end_) return false;
  window_ = Window{};  // the bytes move, and more come after them
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ + kSlack == buffer_.size()) buffer_.resize((buffer_.size() - kSlack) * 2 + kSlack);
  // read() rather than fread(): it returns what a pipe or a terminal has now, so that each
  // record is converted as soon as it has come.
  ssize_t got;
  do {
    got = read(fileno(in_), buffer_.data() + end_, buffer_.size() - kSlack - end_);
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
    if (begin_ == end_ && (at_end_ || !Fill())) return false;
    if (begin_ == end_) continue;
    const std::string_view data(buffer_.data() + begin_, end_ - begin_);
    const std::size_t start = begin_ + (count_ == 0 && data.starts_with(kByteOrderMark) ? 3 : 0);
    std::size_t consumed = 0;
    if (ScanRecord(buffer_.data(), begin_, start, end_, at_end_, delimiter_, limit_, window_,
                   record, consumed) == Scan::kRecord) {
      begin_ = consumed;
      record.number = ++count_;
      return true;
    }
    Fill();
  }
}

}  // namespace kolvane
