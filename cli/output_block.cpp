#include "cli/output_block.h"

#include <unistd.h>

#include <cerrno>

namespace kolvane {

OutputBlock::OutputBlock(std::FILE* out, bool interactive) : out_(out), interactive_(interactive) {
  text_.reserve(kBlock * 2);
}

OutputBlock::~OutputBlock() { Flush(); }

bool OutputBlock::WriteOut() {
  // Whatever was written through the stream comes first.
  if (!stream_flushed_) {
    stream_flushed_ = true;
    if (std::fflush(out_) != 0) failed_ = true;
  }
  const char* data = text_.data();
  std::size_t left = text_.size();
  while (!failed_ && left > 0) {
    const ssize_t written = write(fileno(out_), data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // The stream is handed the rest, which it fails to write too: its error flag, which
      // the program's last check reads, is then set.
      std::fwrite(data, 1, left, out_);
      std::fflush(out_);
      failed_ = true;
      break;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  text_.clear();
  return !failed_;
}

bool OutputBlock::Flush() {
  if (!text_.empty() && !WriteOut()) return false;
  return !failed_ && !std::ferror(out_);
}

}  // namespace kolvane
