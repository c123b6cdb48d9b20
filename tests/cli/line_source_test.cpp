// The lines of a stream come back whole and in order, in blocks or one by one.
#include "cli/line_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace kolvane {
namespace {

std::vector<std::string> LinesOf(const std::string& text, bool by_line) {
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  if (text.empty()) in = std::fopen("/dev/null", "r");  // fmemopen refuses an empty buffer
  std::vector<std::string> lines;
  {
    LineSource source(in, by_line);
    for (std::string_view line; source.Next(line);) lines.emplace_back(line);
  }
  std::fclose(in);
  return lines;
}

TEST(LineSource, HandsOutEveryLineWholeAcrossBlocks) {
  // Lines of every length from 0 to 999 bytes, more than two blocks of 1 MiB in all, so that
  // lines straddle each block's end; then a line longer than a block, and a last line with no
  // newline.
  std::vector<std::string> expected;
  std::string text;
  for (int i = 0; text.size() < (5u << 19); ++i) {
    expected.push_back(
        std::string(static_cast<std::size_t>(i % 1000), static_cast<char>('a' + i % 26)));
    text += expected.back() + "\n";
  }
  expected.push_back(std::string(3u << 20, '9'));
  expected.push_back("");
  expected.push_back("\r\0x"s);
  for (std::size_t i = expected.size() - 3; i < expected.size() - 1; ++i)
    text += expected[i] + "\n";
  text += expected.back();
  for (const bool by_line : {false, true}) {
    SCOPED_TRACE(by_line ? "line by line" : "in blocks");
    EXPECT_EQ(LinesOf(text, by_line), expected);
  }
}

TEST(LineSource, EndsWithTheLastNewline) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\nb", {"a", "b"}},
  };
  for (const auto& c : cases) {
    for (const bool by_line : {false, true}) EXPECT_EQ(LinesOf(c.text, by_line), c.lines) << c.text;
  }
}

}  // namespace
}  // namespace kolvane
