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
  // delivered as soon as it is complete.
  OutputBlock(std::FILE* out, bool interactive);
  ~OutputBlock();

  // The text that gathers; callers append to it.
  std::string& text() { return text_; }

  // Marks the end of a record: writes the text out when it is large, or at once when
  // interactive. False when the stream refused a write: nothing more can be delivered.
  bool EndRecord();

  // Writes out what has gathered. False when the stream refuses it.
  bool Flush();

 private:
  std::FILE* out_;
  bool interactive_;
  std::string text_;
};

}  // namespace kolvane
