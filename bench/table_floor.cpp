/*
 * Converts one field of each comma-separated, line-fed record from francs to euros, reading and
 * writing raw descriptors. FloorTable reads blocks and passes each record to Record. Record finds
 * the field, parses it with ReadCents and has EurosBefore write the rounded euro text into the
 * output buffer. A record cut off by a block's end is moved to the front and scanned again once
 * more bytes arrive. Any field it cannot parse stops the run with false.
 */
#include "bench/table_floor.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace kolvane::bench {
namespace {

constexpr std::size_t kBlock = 1 << 20;
constexpr std::uint64_t kFrancsPerEuro = 655957;  // 6.55957, in units of 10^-5

// Loops because write may take fewer bytes than asked. A zero or negative count counts as failure,
// so the loop cannot spin.
bool WriteAll(int out, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(out, data, size);
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// "1234.56" (at most two decimals) as cents; false for anything else.
bool ReadCents(const char* p, const char* end, std::uint64_t& cents) {
  // At most 15 bytes keep the cents within 64 bits. Missing decimals are made up by multiplying by
  // ten: "12.5" reads as 125 with one decimal, so 1250; "12" becomes 1200.
  if (p == end || end - p > 15) return false;
  std::uint64_t value = 0;
  int decimals = -1;
  for (; p < end; ++p) {
    if (*p == '.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    const unsigned digit = static_cast<unsigned char>(*p) - '0';
    if (digit > 9 || decimals == 2) return false;
    value = value * 10 + digit;
    if (decimals >= 0) ++decimals;
  }
  for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) value *= 10;
  cents = value;
  return true;
}

// The euros of `cents` francs, rounded half away from zero to the cent, as "15.24", written
// before `end`; returns where it starts.
char* EurosBefore(std::uint64_t cents, char* end) {
  // Adding half the divisor before dividing, in doubled units, rounds cents·100000/655957 to the
  // nearest cent. For 10000 cents (100 francs): (2000000000 + 655957) / 1311914 = 1524, written as
  // "15.24".
  const std::uint64_t euro_cents = (cents * 200000 + kFrancsPerEuro) / (2 * kFrancsPerEuro);
  char* q = end;
  *--q = static_cast<char>('0' + euro_cents % 10);
  *--q = static_cast<char>('0' + euro_cents / 10 % 10);
  *--q = '.';
  std::uint64_t whole = euro_cents / 100;
  do {
    *--q = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  return q;
}

enum class Step { kDone, kNeedMore, kUnknown };

// The record at `p` (before `end`) converted onto `out`; `p` is moved past its line feed.
Step Record(const char*& p, const char* end, std::size_t column, bool append, char*& out) {
  const char* const record = p;
  const char* amount = nullptr;
  const char* amount_end = nullptr;
  const char* q = p;
  for (std::size_t field = 0;; ++field) {
    const char* const start = q;
    // A quoted field runs to a quote not followed by another. A quote that is the block's last
    // byte may open a doubled pair, so the record waits for more bytes.
    if (q < end && *q == '"') {
      ++q;
      for (;;) {
        q = static_cast<const char*>(std::memchr(q, '"', static_cast<std::size_t>(end - q)));
        if (!q || ++q == end) return Step::kNeedMore;
        if (*q != '"') break;
        ++q;
      }
    }
    while (q < end && *q != ',' && *q != '\n') ++q;
    if (q == end) return Step::kNeedMore;
    if (field == column) {
      amount = start;
      amount_end = q;
    }
    if (*q == '\n') break;
    ++q;
  }
  std::uint64_t cents = 0;
  // A record with too few fields, or whose amount is quoted, signed or not plain digits, gives
  // kUnknown.
  if (!amount || !ReadCents(amount, amount_end, cents)) return Step::kUnknown;
  char digits[32];
  char* const digits_end = digits + sizeof digits;
  const char* const result = EurosBefore(cents, digits_end);
  const std::size_t result_size = static_cast<std::size_t>(digits_end - result);
  if (append) {
    std::memcpy(out, record, static_cast<std::size_t>(q - record));
    out += q - record;
    *out++ = ',';
    std::memcpy(out, result, result_size);
    out += result_size;
  } else {
    std::memcpy(out, record, static_cast<std::size_t>(amount - record));
    out += amount - record;
    std::memcpy(out, result, result_size);
    out += result_size;
    std::memcpy(out, amount_end, static_cast<std::size_t>(q - amount_end));
    out += q - amount_end;
  }
  *out++ = '\n';
  p = q + 1;
  return Step::kDone;
}

}  // namespace

bool FloorTable(int in, int out, std::size_t column, bool append) {
  std::vector<char> input(kBlock), output(2 * kBlock + 64);
  std::size_t kept = 0;  // the start of a record read before the block ended
  char* written = output.data();
  for (;;) {
    const ssize_t got = read(in, input.data() + kept, input.size() - kept);
    if (got < 0) return false;
    // At end of input, leftover bytes are a record with no line feed, which fails; otherwise the
    // output still held is flushed.
    if (got == 0) return kept == 0 && WriteAll(out, output.data(), written - output.data());
    const char* p = input.data();
    const char* const end = p + kept + got;
    for (;;) {
      const Step step = Record(p, end, column, append, written);
      if (step == Step::kUnknown) return false;
      if (step == Step::kNeedMore) break;
      if (written - output.data() >= static_cast<std::ptrdiff_t>(kBlock)) {
        if (!WriteAll(out, output.data(), written - output.data())) return false;
        written = output.data();
      }
    }
    kept = static_cast<std::size_t>(end - p);
    // Capping the carried record at a quarter block leaves each next read at least three quarters
    // of the buffer to fill.
    if (kept > kBlock / 4) return false;  // a record the ledger does not hold
    std::memmove(input.data(), p, kept);
  }
}

}  // namespace kolvane::bench
