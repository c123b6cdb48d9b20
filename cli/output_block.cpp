#include "cli/output_block.h"

namespace kolvane {
namespace {

constexpr std::size_t kBlock = 1 << 16;

}  // namespace

OutputBlock::OutputBlock(std::FILE* out, bool interactive) : out_(out), interactive_(interactive) {
  text_.reserve(kBlock * 2);
}

OutputBlock::~OutputBlock() { Flush(); }

bool OutputBlock::EndRecord() {
  // The stream's state is asked only after a write: a record costs no call into stdio.
  return !(interactive_ || text_.size() >= kBlock) || Flush();
}

bool OutputBlock::Flush() {
  if (!text_.empty()) {
    std::fwrite(text_.data(), 1, text_.size(), out_);
    text_.clear();
  }
  if (interactive_) std::fflush(out_);
  return !std::ferror(out_);
}

}  // namespace kolvane
