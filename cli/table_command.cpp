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
#include "core/ascii_text.h"
#include "core/utf8.h"

namespace kolvane {
namespace {

constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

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

// Whether no result written under `write` (digits, "-" and the separators) can hold the
// delimiter, a quote or a line break.
bool ResultsNeedNoQuotes(char delimiter, const Separators& write) {
  std::string bytes = "-0123456789" + Utf8(write.decimal);
  if (write.thousands != U'\0') bytes += Utf8(write.thousands);
  return bytes.find_first_of(std::string{delimiter, '"', '\n', '\r'}) == std::string::npos;
}

// The delimiter a single-field header's file seems to use instead of `delimiter`, as its
// first data line `line` holds it: ';' or a tab, whichever it holds more of; '\0' for none.
char OtherDelimiter(std::string_view line, char delimiter) {
  long semicolons = 0, tabs = 0;
  for (char c : line) {
    semicolons += c == ';';
    tabs += c == '\t';
  }
  if (delimiter == ';') semicolons = 0;
  if (delimiter == '\t') tabs = 0;
  if (semicolons == 0 && tabs == 0) return '\0';
  return semicolons >= tabs ? ';' : '\t';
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
        messages_(err),
        results_plain_(ResultsNeedNoQuotes(
            table_.delimiter, Separators{read.decimal, table_.group ? read.thousands : U'\0'})) {
    if (from_ && !power_) one_conversion_ = &amounts_.From(*from_);
  }

  // Finds the named columns in the header; the first one missing, or nullptr.
  const CliColumn* FindColumns(const CsvRecord* header) {
    amount_field_ = FieldIndex(table_.column, header, scratch_);
    if (amount_field_ == kNoField) return &table_.column;
    if (table_.currency_column) {
      code_field_ = FieldIndex(*table_.currency_column, header, scratch_);
      if (code_field_ == kNoField) return &*table_.currency_column;
    }
    if (power_ && table_.year_column) {
      year_field_ = FieldIndex(*table_.year_column, header, scratch_);
      if (year_field_ == kNoField) return &*table_.year_column;
    }
    return nullptr;
  }

  // Refuses a column name the header lacks, with a hint when the file seems to be separated
  // by another delimiter.
  void MissingColumn(const CliColumn& column, char other_delimiter) {
    Refuse(NameNotInHeader(column.name, other_delimiter));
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
    const std::size_t needed = FieldsNeeded();
    if (record.fields.size() < needed) {
      return Unconverted(record, RecordProblem::kMissingField,
                         MissingField(record.number, record.fields.size(), needed), out);
    }
    const CsvField& field = record.fields[amount_field_];
    const std::string_view amount = CsvFieldValue(record.Raw(field), field.quoted, scratch_);
    // A field that starts with no blank or control byte is not blank: no trim to ask.
    if (amount.empty() ||
        (static_cast<unsigned char>(amount.front()) <= ' ' && TrimBlanks(amount).empty())) {
      return Unconverted(record, out);
    }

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
    const TextConversion& conversion = one_conversion_ ? *one_conversion_ : amounts_.From(*from);
    AmountError error = AmountError::kNone;
    if (results_plain_) {
      // The result goes straight into the output, between the bytes around it.
      const std::size_t mark = out.size();
      const bool quote = !table_.append && field.quoted;
      Before(record, field, out);
      if (quote) out += '"';
      error = conversion.Convert(amount, out);
      if (error == AmountError::kNone) {
        if (quote) out += '"';
        return After(record, field, out);
      }
      out.resize(mark);
    } else {
      result_.clear();
      error = conversion.Convert(amount, result_);
      if (error == AmountError::kNone) return Converted(record, field, result_, out);
    }
    Unconverted(record, KindOf(error),
                FieldProblem(record.number, amount_field_ + 1, RefusalText(error, amount)), out);
  }

  // The fields a record must have, once the columns are found: no more need be split.
  std::size_t FieldsNeeded() const {
    return std::max({amount_field_, table_.currency_column ? code_field_ : 0,
                     year_field_ != kNoField ? year_field_ : 0}) +
           1;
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
    Before(record, field, out);
    const bool quote = !table_.append && field.quoted;
    if (results_plain_) {
      if (quote) out += '"';
      out += result;
      if (quote) out += '"';
    } else {
      AppendCsvField(out, result, table_.delimiter, quote);
    }
    After(record, field, out);
  }

  // A converted record up to its result: all of it and a delimiter with --append, else its
  // bytes before the amount's field. In place, a currency field becomes the result's code.
  void Before(const CsvRecord& record, const CsvField& field, std::string& out) {
    if (table_.append) {
      out += record.text;
      out += table_.delimiter;
    } else if (table_.currency_column && code_field_ < amount_field_) {
      const CsvField& code = record.fields[code_field_];
      out += record.text.substr(0, code.begin);
      AppendCsvField(out, to_code_, table_.delimiter, code.quoted);
      out += record.text.substr(code.end, field.begin - code.end);
    } else {
      out += record.text.substr(0, field.begin);
    }
  }

  // The rest of a converted record after its result.
  void After(const CsvRecord& record, const CsvField& field, std::string& out) {
    if (!table_.append) {
      if (table_.currency_column && code_field_ > amount_field_) {
        const CsvField& code = record.fields[code_field_];
        out += record.text.substr(field.end, code.begin - field.end);
        AppendCsvField(out, to_code_, table_.delimiter, code.quoted);
        out += record.text.substr(code.end);
      } else {
        out += record.text.substr(field.end);
      }
    }
    LineEnd(record, out);
  }

  // A line end of one byte is pushed, not copied.
  static void LineEnd(const CsvRecord& record, std::string& out) {
    if (record.line_end.size() == 1) {
      out.push_back(record.line_end[0]);  // "\n", or "\r" at the end of the input
    } else {
      out += record.line_end;
    }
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
  // No result can hold the delimiter, a quote or a line break: none is ever quoted.
  bool results_plain_;
  const TextConversion* one_conversion_ = nullptr;  // when every amount is of `from_`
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
  if (!table.header) {
    if (const CliColumn* missing = rewriter.FindColumns(nullptr)) {
      rewriter.MissingColumn(*missing, '\0');
      return kExitUsage;
    }
    reader.SplitOnly(rewriter.FieldsNeeded());
  }
  while (reader.Next(record)) {
    records = record.number;
    if (table.header && record.number == 1) {
      if (const CliColumn* missing = rewriter.FindColumns(&record)) {
        // A header of one field, with a data line that holds another delimiter: a hint.
        char other = '\0';
        if (record.fields.size() == 1 && !record.open_quote && reader.Next(record)) {
          other = OtherDelimiter(record.text, table.delimiter);
        }
        rewriter.MissingColumn(*missing, other);
        return kExitUsage;
      }
      rewriter.Header(record, output.text());
      reader.SplitOnly(rewriter.FieldsNeeded());
    } else {
      rewriter.Record(record, output.text());
    }
    // A failed write: nothing more can be delivered; the caller reports it.
    if (!output.EndRecord()) break;
  }
  output.Flush();
  if (reader.Failed()) rewriter.ReadFailed(records);
  rewriter.Finish();
  return rewriter.AllConverted() ? kExitConverted : kExitBadLine;
}

}  // namespace kolvane
