#include "cli/line_source.h"

#include <cstdlib>
#include <cstring>

namespace kolvane {
namespace {

constexpr std::size_t kBlock = 1 << 20;

}  // namespace

LineSource::LineSource(std::FILE* in, bool by_line) : in_(in), by_line_(by_line) {
  if (!by_line_) block_.resize(kBlock);
}

LineSource::~LineSource() { std::free(line_buffer_); }

bool LineSource::Next(std::string_view& line) {
  if (by_line_) {
    const ssize_t length = getline(&line_buffer_, &line_capacity_, in_);
    if (length < 0) return false;
    line = std::string_view(line_buffer_, static_cast<std::size_t>(length));
    if (line.ends_with('\n')) line.remove_suffix(1);
    return true;
  }
  for (;;) {
    const char* start = block_.data() + next_;
    if (const void* end = std::memchr(start, '\n', filled_ - next_)) {
      const auto size = static_cast<std::size_t>(static_cast<const char*>(end) - start);
      line = std::string_view(start, size);
      next_ += size + 1;
      return true;
    }
    if (ended_) {
      if (next_ == filled_) return false;
      line = std::string_view(start, filled_ - next_);  // the last line, with no "\n"
      next_ = filled_;
      return true;
    }
    if (!Refill()) ended_ = true;
  }
}

// Keeps the unfinished line at the front and reads after it, the block growing only for a
// line longer than itself. False once nothing more can be read.
bool LineSource::Refill() {
  const std::size_t kept = filled_ - next_;
  if (next_ > 0) std::memmove(block_.data(), block_.data() + next_, kept);
  next_ = 0;
  filled_ = kept;
  if (filled_ == block_.size()) block_.resize(block_.size() * 2);
  const std::size_t read = std::fread(block_.data() + filled_, 1, block_.size() - filled_, in_);
  filled_ += read;
  return read > 0;
}

}  // namespace kolvane
