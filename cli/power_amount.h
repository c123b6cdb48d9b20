// Amount texts of given years, in a money of their country, turned into a money of another
// year: the engine's worth conversion on the command line's texts, one for each money and
// year met, made the first time it is needed.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/money_table.h"
#include "core/price_series.h"
#include "core/text_conversion.h"
#include "core/worth_conversion.h"

namespace kolvane {

// The notes that a run's results rest on rough years, or on the link of a series' two
// tables, written on `err` once a run for each series.
class WorthNotice {
 public:
  explicit WorthNotice(std::FILE* err);
  void Give(const PriceSeries& series, const WorthBasis& basis);

 private:
  std::FILE* err_;
  std::vector<const PriceSeries*> rough_given_, link_given_;
};

// Why an amount of a year has no worth in the results' money: a kind, worded by
// PowerRefusalText (power_refusal.h).
enum class PowerFailure {
  kNone,
  kAmount,                   // the amount itself: `worth_error` says how
  kYearOutsideSeries,        // the amount's year is not in its country's series
  kTargetYearOutsideSeries,  // the target year is not in the series of the amount's country
  kNoSeries,                 // the amount's currency has no price series
  // The results' money, the target year's where the command line names none, was not the
  // money of the amount's country in the target year.
  kNotMoneyOfYear,
  kNotTargetMoney,  // the results' money named on the command line is not the amount's country's
};

// What an amount's failure is about: the field a table blames.
enum class PowerBlame { kAmount, kYear, kCurrency };

struct PowerConverted {
  std::string text;  // the result, when ok() (not with the Convert that appends it)
  PowerFailure failure = PowerFailure::kNone;
  WorthError worth_error = WorthError::kNone;  // with kAmount
  // With kAmount, the conversions' kind of the same failure, by which a table counts it.
  AmountError amount_error = AmountError::kNone;
  const PriceSeries* series = nullptr;  // the series of the amount's country
  int year = 0;  // the year the failure is about: the amount's, or the target's

  bool ok() const { return failure == PowerFailure::kNone; }
  PowerBlame blame() const;
};

// What the command line asks of every amount.
struct PowerRequest {
  const PriceSeries* series = nullptr;  // the country of amounts whose money names none
  std::string from;  // the amounts' money as named (DE); empty: the money of each one's year
  std::string to;    // the results' money as named (VERS); empty: the money of to_year
  int to_year = 0;
  const Money* to_money = nullptr;  // the results' money in `series`' country
  Rounding rounding = Rounding::kTwo;
};

class PowerAmountConverter {
 public:
  // Amounts are read under `read`, results written under `write`; `notice` is given the
  // basis of every result.
  PowerAmountConverter(const PowerRequest& request, const Separators& read, const Separators& write,
                       WorthNotice& notice);

  // `amount` of `year`, in the money `name` names (a code in any case, or a money's key:
  // "ancien-FRF"), or when empty in the request's money. The result is in `text`.
  PowerConverted Convert(std::string_view amount, int year, std::string_view name) const;
  // The same, the result appended to `out`.
  PowerConverted Convert(std::string_view amount, int year, std::string_view name,
                         std::string& out) const;

  int to_year() const { return request_.to_year; }
  // The results' money as the messages name it: as the command line named it, else its code.
  std::string_view to_code() const;

 private:
  struct Pair {
    std::optional<WorthConversion> conversion;  // empty when `failure` says why there is none
    PowerConverted failure;
    const PriceSeries* series = nullptr;
    WorthBasis basis;
  };
  struct Key {
    const Money* from;
    int year;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<const void*>()(key.from) * 31 + static_cast<std::size_t>(key.year);
    }
  };

  // The conversion of amounts of `year` in `name`, made the first time; nullptr, with the
  // failure in `failure`, when `name` is no money of a series.
  const Pair* PairOf(int year, std::string_view name, PowerConverted& failure) const;
  Pair MakePair(const Money& from, int year, const PriceSeries& series) const;

  PowerRequest request_;
  Separators read_, write_;
  WorthNotice& notice_;
  mutable std::unordered_map<Key, Pair, KeyHash> pairs_;
  // The last pair asked for, by its year and name: the one a line mode asks for every time.
  mutable const Pair* last_ = nullptr;
  mutable int last_year_ = 0;
  mutable std::string last_name_;
};

// Every amount of one year, in one money: the line mode's converter.
class YearAmountConverter {
 public:
  YearAmountConverter(const PowerAmountConverter& amounts, int year, std::string_view name)
      : amounts_(amounts), year_(year), name_(name) {}

  // Appends the result of `text` to `out` when there is one; the outcome says why not.
  PowerConverted Convert(std::string_view text, std::string& out) const {
    return amounts_.Convert(text, year_, name_, out);
  }
  std::string_view code() const { return name_; }
  std::string_view to_code() const { return amounts_.to_code(); }

 private:
  const PowerAmountConverter& amounts_;
  int year_;
  std::string_view name_;
};

}  // namespace kolvane
