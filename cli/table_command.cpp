#include "cli/table_command.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "cli/convert_command.h"
#include "cli/csv_reader.h"
#include "cli/field_conversions.h"
#include "cli/messages.h"
#include "cli/output_block.h"
#include "cli/table_messages.h"

namespace kolvane {
namespace {

constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The index of the field named by `column` in `header`, kNoField when none is.
std::size_t FieldIndex(const CliColumn& column, const CsvRecord* header, std::string& scratch) {
  if (column.number > 0) return static_cast<std::size_t>(column.number - 1);
  if (!header) return kNoField;
  for (std::size_t i = 0; i < header->fields.size(); ++i) {
    const CsvField& field = header->fields[i];
    if (CsvFieldValue(header->Raw(field), field.quoted, scratch) == column.name) return i;
  }
  return kNoField;
}

class TableRewriter {
 public:
  TableRewriter(const CliOptions& options, const Currency* from, const Currency& to,
                const Separators& read, std::FILE* err)
      : table_(options.table),
        from_(from),
        to_code_(to.code),
        amounts_(to, options.rounding, options.via, read,
                 Separators{read.decimal, options.table.group ? read.thousands : U'\0'}),
        err_(err) {}

  // Finds the named columns in the header; false, with a message, when one is missing.
  bool FindColumns(const CsvRecord* header) {
    amount_field_ = FieldIndex(table_.column, header, scratch_);
    if (amount_field_ == kNoField) return Refuse(NameNotInHeader(table_.column.name));
    if (table_.currency_column) {
      code_field_ = FieldIndex(*table_.currency_column, header, scratch_);
      if (code_field_ == kNoField) return Refuse(NameNotInHeader(table_.currency_column->name));
    }
    return true;
  }

  // The header, kept as it is; with --append it gains the target's code.
  void Header(const CsvRecord& record, std::string& out) {
    if (record.open_quote) return Unconverted(record, OpenQuoteProblem(record.number), out);
    out += record.text;
    if (table_.append) {
      out += table_.delimiter;
      AppendCsvField(out, to_code_, table_.delimiter, false);
    }
    out += record.line_end;
  }

  void Record(const CsvRecord& record, std::string& out) {
    if (record.open_quote) return Unconverted(record, OpenQuoteProblem(record.number), out);
    if (record.fields.size() == 1 && record.fields[0].begin == record.text.size()) {
      // A blank line has nothing to convert, and gains no field.
      out += record.text;
      out += record.line_end;
      return;
    }
    const std::size_t needed = std::max(amount_field_, from_ ? 0 : code_field_) + 1;
    if (record.fields.size() < needed) {
      return Unconverted(record, MissingField(record.number, record.fields.size(), needed), out);
    }
    const CsvField& field = record.fields[amount_field_];
    const std::string_view amount = CsvFieldValue(record.Raw(field), field.quoted, scratch_);
    if (TrimBlanks(amount).empty()) return Unconverted(record, {}, out);

    const Currency* from = from_;
    if (!from) {
      const CsvField& code = record.fields[code_field_];
      const std::string_view text =
          TrimBlanks(CsvFieldValue(record.Raw(code), code.quoted, code_scratch_));
      from = FindCurrencyOrEuro(text);
      if (!from) {
        return Unconverted(
            record, FieldProblem(record.number, code_field_ + 1, UnknownCodeReason(text)), out);
      }
    }
    const TextConversion& conversion = amounts_.From(*from);
    result_.clear();
    if (!conversion.AppendTo(amount, result_)) {
      return Unconverted(record,
                         FieldProblem(record.number, amount_field_ + 1,
                                      RefusalText(conversion.Apply(amount), amount)),
                         out);
    }
    if (table_.append) {
      out += record.text;
      out += table_.delimiter;
      AppendCsvField(out, result_, table_.delimiter, false);
    } else {
      out += record.text.substr(0, field.begin);
      AppendCsvField(out, result_, table_.delimiter, field.quoted);
      out += record.text.substr(field.end);
    }
    out += record.line_end;
  }

  bool AllConverted() const { return all_converted_; }

  // Reading stopped before the end of the input.
  void ReadFailed(long long records) { Refuse(ReadingStopped(records)); }

 private:
  bool Refuse(const std::string& problem) {
    const std::string line = ErrorLineText(problem);
    std::fwrite(line.data(), 1, line.size(), err_);
    all_converted_ = false;
    return false;
  }

  // The record as it came (with --append, and an empty new field); `problem` reported when
  // there is one.
  void Unconverted(const CsvRecord& record, const std::string& problem, std::string& out) {
    if (!problem.empty()) Refuse(problem);
    out += record.text;
    if (table_.append && !record.open_quote) out += table_.delimiter;
    out += record.line_end;
  }

  const TableOptions& table_;
  const Currency* from_;  // nullptr: each record names its own
  std::string_view to_code_;
  FieldConversions amounts_;
  std::FILE* err_;
  std::size_t amount_field_ = kNoField;
  std::size_t code_field_ = kNoField;
  std::string scratch_, code_scratch_, result_;
  bool all_converted_ = true;
};

}  // namespace

int ConvertTable(const CliOptions& options, const Currency* from, const Currency& to,
                 const Separators& read, std::FILE* in, std::FILE* out, std::FILE* err) {
  const TableOptions& table = options.table;
  TableRewriter rewriter(options, from, to, read, err);
  CsvReader reader(in, table.delimiter);
  OutputBlock output(out, isatty(fileno(out)));
  CsvRecord record;
  long long records = 0;
  if (!table.header && !rewriter.FindColumns(nullptr)) return kExitUsage;
  while (reader.Next(record)) {
    records = record.number;
    if (table.header && record.number == 1) {
      if (!rewriter.FindColumns(&record)) return kExitUsage;
      rewriter.Header(record, output.text());
    } else {
      rewriter.Record(record, output.text());
    }
    output.EndRecord();
    if (std::ferror(out)) break;  // nothing more can be delivered; the caller reports it
  }
  output.Flush();
  if (reader.Failed()) rewriter.ReadFailed(records);
  return rewriter.AllConverted() ? kExitConverted : kExitBadLine;
}

}  // namespace kolvane
