// Output gathered in large blocks: a stream of millions of records must not cost a call into
// stdio for every piece of each record.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kolvane {

class OutputBlock {
 public:
  // `interactive` (a terminal, or a program waiting for each answer): each record is
  // delivered as soon as it is complete. What the stream holds is written out first; nothing
  // else may write to it while the block is in use.
  OutputBlock(std::FILE* out, bool interactive);
  ~OutputBlock();

  // The text that gathers; callers append to it.
  std::string& text() { return text_; }

  // Marks the end of a record: writes the text out when it is large, or at once when
  // interactive. False when the stream refused a write: nothing more can be delivered.
  bool EndRecord() {
    // The stream's state is asked only after a write: a record costs no call.
    return !(interactive_ || text_.size() >= kBlock) || Flush();
  }

  // Writes out what has gathered. False when the stream refuses it.
  bool Flush();

 private:
  static constexpr std::size_t kBlock = 1 << 16;  // gathered before a write

  // The gathered text goes to the stream's descriptor, not through the stream's own buffer,
  // which would copy every byte once more.
  bool WriteOut();

  std::FILE* out_;
  bool interactive_;
  bool failed_ = false;
  bool stream_flushed_ = false;  // what the stream held before is written out
  std::string text_;
};

}  // namespace kolvane
