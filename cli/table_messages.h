// The French texts of the table mode about one record, and how many of them are told.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace kolvane {

// "enregistrement 3, champ 2 : <reason>".
std::string FieldProblem(long long record, std::size_t field, std::string_view reason);

// A record that lacks the field `needed` (from 1).
std::string MissingField(long long record, std::size_t fields, std::size_t needed);

// A record whose quote is still open at the end of the input.
std::string OpenQuoteProblem(long long record);

// A source currency code of a record that names no currency.
std::string UnknownCodeReason(std::string_view code);

// A column name the header does not hold; `other_delimiter` (';' or a tab), when not '\0',
// is the delimiter the file seems to use instead, which the message suggests.
std::string NameNotInHeader(std::string_view name, char other_delimiter = '\0');

// A worth of `to_year` that would be written over amounts whose year stays in the table.
std::string WorthInPlaceRefusal(int to_year);

// The file at `path` could not be opened, for the reason `error` (an errno value).
std::string OpenProblem(std::string_view path, int error);

// Reading stopped on an error after `records` records.
std::string ReadingStopped(long long records);

// The header of the column --append adds: the results' currency, "EUR", and with the worth
// in another year's money that year too, "EUR de 2025".
std::string AddedColumnHeader(std::string_view code, std::optional<int> year);

// What is wrong with a record: the kinds whose messages are counted past the first few.
enum class RecordProblem {
  kOpenQuote,
  kMissingField,
  kUnknownCurrency,
  kUnreadableAmount,
  kBeyondExact,
  kUnreadableYear,
  kYearOutsideSeries,
  kNoSeries,
  kNotMoneyOfYear,
};
inline constexpr std::size_t kRecordProblemKinds = 9;

// The messages about a table's records on `err`: the first kTold of each kind as they come;
// the rest of that kind are counted, and Finish() tells their number and their first and last
// record, once.
class RecordMessages {
 public:
  static constexpr long long kTold = 10;

  explicit RecordMessages(std::FILE* err) : err_(err) {}

  // `message` about `record`, of `kind`: written, or counted past the first kTold.
  void Tell(RecordProblem kind, long long record, std::string_view message);
  // One line for each kind that had more than kTold messages.
  void Finish();

 private:
  struct Count {
    long long messages = 0;
    long long first_untold = 0, last_untold = 0;
  };
  std::FILE* err_;
  std::array<Count, kRecordProblemKinds> counts_{};
};

// The line Finish() writes for `untold` more records of `kind`, from `first` to `last`.
std::string UntoldRecords(RecordProblem kind, long long untold, long long first, long long last);

}  // namespace kolvane
