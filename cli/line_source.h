// The lines of a stream, one after another, without their "\n" (a last line may lack it).
// Read in large blocks, or line by line where each line must be answered once typed.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kolvane {

class LineSource {
 public:
  // `by_line`: each line is handed out as soon as it is read, never waiting for a block.
  LineSource(std::FILE* in, bool by_line);
  ~LineSource();
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;

  // The next line, valid until the next call; false at the end of the stream or on a read
  // error (ferror tells which).
  bool Next(std::string_view& line);

 private:
  bool Refill();

  std::FILE* in_;
  bool by_line_;
  char* line_buffer_ = nullptr;  // getline's, line by line
  std::size_t line_capacity_ = 0;
  std::string block_;  // the bytes read and not yet handed out, from `next_`
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
};

}  // namespace kolvane
