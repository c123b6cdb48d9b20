// Every conversion of the tables computed offline with exact decimals
// (tools/cli_expected_conversions.py, tools/cli_unbounded_conversions.py), run through the
// command in one stream per setting.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/convert_command.h"

namespace kolvane {
namespace {

struct Row {
  std::string amount, from, to, options, result;
};

std::vector<Row> ReadTable(const std::string& name) {
  std::ifstream file(KOLVANE_CLI_FIXTURES "/" + name);
  std::vector<Row> rows;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Row row;
    std::getline(fields, row.amount, '\t');
    std::getline(fields, row.from, '\t');
    std::getline(fields, row.to, '\t');
    std::getline(fields, row.options, '\t');
    std::getline(fields, row.result, '\t');
    rows.push_back(row);
  }
  return rows;
}

struct Output {
  std::string out, err;
  int status;
};

// The command with `args` on `input`, its streams in memory.
Output RunCommand(const std::vector<std::string>& args, const std::string& input) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::string in_text = input;
  std::FILE* in = fmemopen(in_text.data(), in_text.size(), "r");
  char* out_data = nullptr;
  char* err_data = nullptr;
  std::size_t out_size = 0, err_size = 0;
  std::FILE* out = open_memstream(&out_data, &out_size);
  std::FILE* err = open_memstream(&err_data, &err_size);
  // The locale's separators must play no part under --plain: impossible ones prove it.
  const int status = RunConvertCommand(views, Separators{U'?', U'~'}, in, out, err);
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  Output result{std::string(out_data, out_size), std::string(err_data, err_size), status};
  std::free(out_data);
  std::free(err_data);
  return result;
}

// Runs every row of `rows`, one stream per (from, to, options), its rows in the table's order.
void ExpectEveryRow(const std::vector<Row>& rows) {
  std::map<std::tuple<std::string, std::string, std::string>, std::vector<const Row*>> groups;
  for (const Row& row : rows) groups[{row.from, row.to, row.options}].push_back(&row);

  for (const auto& [key, group] : groups) {
    const auto& [from, to, options] = key;
    std::vector<std::string> args = {"--plain", "-", from, to};
    std::istringstream words(options);
    for (std::string word; words >> word;) args.push_back(word);
    std::string input, expected;
    for (const Row* row : group) {
      input += row->amount + "\n";
      expected += row->result + "\n";
    }
    SCOPED_TRACE(from + " -> " + to + " " + options);
    Output output = RunCommand(args, input);
    EXPECT_EQ(output.status, 0) << output.err;
    std::istringstream got(output.out);
    std::string line;
    for (const Row* row : group) {
      std::getline(got, line);
      EXPECT_EQ(line, row->result) << row->amount;
    }
  }
}

TEST(ExpectedConversions, EveryRowOfTheExactTable) {
  const std::vector<Row> rows = ReadTable("expected_conversions.tsv");
  ASSERT_GT(rows.size(), 1000u);
  ExpectEveryRow(rows);
}

// 10^15 units of every pair through the euro at --via 3 to 18, and 40 significant digits
// between every two currencies: no width limits the exact arithmetic.
TEST(ExpectedConversions, EveryRowPastFixedWidths) {
  const std::vector<Row> rows = ReadTable("unbounded_conversions.tsv");
  ASSERT_GT(rows.size(), 10000u);
  ExpectEveryRow(rows);
}

}  // namespace
}  // namespace kolvane
