#include "cli/table_command.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "cli/csv_reader.h"
#include "cli/exit_status.h"
#include "cli/field_conversions.h"
#include "cli/output_block.h"
#include "cli/output_stream.h"
#include "cli/power_messages.h"
#include "cli/power_refusal.h"
#include "cli/refusal_text.h"
#include "cli/table_messages.h"
#include "cli/year_text.h"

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
                const Separators& read, std::FILE* err, const PowerTable* power)
      : table_(options.table),
        power_(power),
        from_(from),
        to_code_(to.code),
        amounts_(to, options.rounding, options.euro_step_decimals, read,
                 Separators{read.decimal, options.table.group ? read.thousands : U'\0'}),
        err_(err),
        messages_(err) {}

  // Finds the named columns in the header; false, with a message, when one is missing.
  bool FindColumns(const CsvRecord* header) {
    amount_field_ = FieldIndex(table_.column, header, scratch_);
    if (amount_field_ == kNoField) return Refuse(NameNotInHeader(table_.column.name));
    if (table_.currency_column) {
      code_field_ = FieldIndex(*table_.currency_column, header, scratch_);
      if (code_field_ == kNoField) return Refuse(NameNotInHeader(table_.currency_column->name));
    }
    if (power_ && table_.year_column) {
      year_field_ = FieldIndex(*table_.year_column, header, scratch_);
      if (year_field_ == kNoField) return Refuse(NameNotInHeader(table_.year_column->name));
    }
    return true;
  }

  // The header, kept as it is; with --append it gains the target's code.
  void Header(const CsvRecord& record, std::string& out) {
    if (record.open_quote) return OpenQuote(record, out);
    out += record.text;
    if (table_.append) {
      out += table_.delimiter;
      const std::optional<int> year =
          power_ ? std::optional<int>(power_->amounts.to_year()) : std::nullopt;
      AppendCsvField(out, AddedColumnHeader(to_code_, year), table_.delimiter, false);
    }
    out += record.line_end;
  }

  void Record(const CsvRecord& record, std::string& out) {
    if (record.open_quote) return OpenQuote(record, out);
    if (record.fields.size() == 1 && record.fields[0].begin == record.text.size()) {
      // A blank line has nothing to convert, and gains no field.
      out += record.text;
      out += record.line_end;
      return;
    }
    const std::size_t needed = std::max({amount_field_, table_.currency_column ? code_field_ : 0,
                                         year_field_ != kNoField ? year_field_ : 0}) +
                               1;
    if (record.fields.size() < needed) {
      return Unconverted(record, RecordProblem::kMissingField,
                         MissingField(record.number, record.fields.size(), needed), out);
    }
    const CsvField& field = record.fields[amount_field_];
    const std::string_view amount = CsvFieldValue(record.Raw(field), field.quoted, scratch_);
    if (TrimBlanks(amount).empty()) return Unconverted(record, out);

    const Currency* from = from_;
    if (table_.currency_column) {
      const CsvField& code = record.fields[code_field_];
      const std::string_view text =
          TrimBlanks(CsvFieldValue(record.Raw(code), code.quoted, code_scratch_));
      from = FindCurrencyOrEuro(text);
      if (!from) {
        return Unconverted(record, RecordProblem::kUnknownCurrency,
                           FieldProblem(record.number, code_field_ + 1, UnknownCodeReason(text)),
                           out);
      }
    }
    if (power_) return PowerRecord(record, field, amount, from, out);
    const TextConversion& conversion = amounts_.From(*from);
    result_.clear();
    if (const AmountError error = conversion.Convert(amount, result_);
        error != AmountError::kNone) {
      return Unconverted(record, KindOf(error),
                         FieldProblem(record.number, amount_field_ + 1, RefusalText(error, amount)),
                         out);
    }
    Converted(record, field, result_, out);
  }

  bool AllConverted() const { return all_converted_; }

  // Reading stopped before the end of the input.
  void ReadFailed(long long records) { Refuse(ReadingStopped(records)); }

  // The count of the messages left untold, after the last record.
  void Finish() { messages_.Finish(); }

 private:
  // The record with its amount of a year turned into the target year's money; `from` is
  // nullptr when the amount is in the money of its year.
  void PowerRecord(const CsvRecord& record, const CsvField& field, std::string_view amount,
                   const Currency* from, std::string& out) {
    int year = 0;
    if (power_->year) {
      year = *power_->year;
    } else {
      const CsvField& year_field = record.fields[year_field_];
      const std::string_view text =
          CsvFieldValue(record.Raw(year_field), year_field.quoted, code_scratch_);
      const std::optional<int> read = YearOfField(text);
      if (!read) {
        return Unconverted(record, RecordProblem::kUnreadableYear,
                           FieldProblem(record.number, year_field_ + 1, UnreadableYear(text)), out);
      }
      year = *read;
    }
    const std::string_view code = from ? from->code : std::string_view();
    const PowerConverted result = power_->amounts.Convert(amount, year, code);
    if (!result.ok()) {
      std::size_t blamed = amount_field_;
      if (result.blame() != PowerBlame::kAmount) {
        blamed = result.blame() == PowerBlame::kYear ? year_field_ : code_field_;
      }
      // A year given on the command line is blamed on the amount's field.
      if (blamed == kNoField) blamed = amount_field_;
      return Unconverted(
          record, KindOf(result),
          FieldProblem(record.number, blamed + 1,
                       PowerRefusalText(result, amount, code, power_->amounts.to_code())),
          out);
    }
    Converted(record, field, result.text, out);
  }

  // The record with `result` in place of its amount, or after its last field.
  void Converted(const CsvRecord& record, const CsvField& field, std::string_view result,
                 std::string& out) {
    if (table_.append) {
      out += record.text;
      out += table_.delimiter;
      AppendCsvField(out, result, table_.delimiter, false);
    } else {
      out += record.text.substr(0, field.begin);
      AppendCsvField(out, result, table_.delimiter, field.quoted);
      out += record.text.substr(field.end);
    }
    out += record.line_end;
  }

  bool Refuse(const std::string& problem) {
    Complain(err_, problem);
    all_converted_ = false;
    return false;
  }

  static RecordProblem KindOf(AmountError error) {
    return error == AmountError::kBeyondExactRange ? RecordProblem::kBeyondExact
                                                   : RecordProblem::kUnreadableAmount;
  }
  static RecordProblem KindOf(const PowerConverted& result) {
    switch (result.failure) {
      case PowerFailure::kYearOutsideSeries:
      case PowerFailure::kTargetYearOutsideSeries:
        return RecordProblem::kYearOutsideSeries;
      case PowerFailure::kNoSeries:
        return RecordProblem::kNoSeries;
      case PowerFailure::kNotMoneyOfYear:
      case PowerFailure::kNotTargetMoney:
        return RecordProblem::kNotMoneyOfYear;
      case PowerFailure::kNone:
      case PowerFailure::kAmount:
        break;
    }
    return KindOf(result.amount_error);
  }

  void OpenQuote(const CsvRecord& record, std::string& out) {
    Unconverted(record, RecordProblem::kOpenQuote, OpenQuoteProblem(record.number), out);
  }

  // The record as it came, with its problem told (or counted).
  void Unconverted(const CsvRecord& record, RecordProblem kind, const std::string& problem,
                   std::string& out) {
    messages_.Tell(kind, record.number, problem);
    all_converted_ = false;
    Unconverted(record, out);
  }

  // The record as it came (with --append, and an empty new field).
  void Unconverted(const CsvRecord& record, std::string& out) {
    out += record.text;
    if (table_.append && !record.open_quote) out += table_.delimiter;
    out += record.line_end;
  }

  const TableOptions& table_;
  const PowerTable* power_;
  const Currency* from_;  // nullptr: each record names its own, or is in its year's money
  std::string_view to_code_;
  FieldConversions amounts_;
  std::FILE* err_;
  std::size_t amount_field_ = kNoField;
  std::size_t code_field_ = kNoField;
  std::size_t year_field_ = kNoField;
  RecordMessages messages_;
  std::string scratch_, code_scratch_, result_;
  bool all_converted_ = true;
};

}  // namespace

int ConvertTable(const CliOptions& options, const Currency* from, const Currency& to,
                 const Separators& read, std::FILE* in, std::FILE* out, std::FILE* err,
                 const PowerTable* power) {
  const TableOptions& table = options.table;
  TableRewriter rewriter(options, from, to, read, err, power);
  CsvReader reader(in, table.delimiter);
  OutputBlock output(out, options.line_buffered || isatty(fileno(out)));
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
  rewriter.Finish();
  return rewriter.AllConverted() ? kExitConverted : kExitBadLine;
}

}  // namespace kolvane
