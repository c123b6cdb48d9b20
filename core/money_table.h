// The moneys each country with a price series counted in through the years, and what each
// is worth in euros: the one table that the window, the screen reader, kolvane-convert's
// messages and its help name them by. Beside the currency table, whose rows give each money
// its legal rate.
#pragma once

#include <span>
#include <string_view>

#include "core/currency_table.h"

namespace kolvane {

struct Money {
  std::string_view country;  // ISO 3166 of its country: "FR"
  // How kolvane-convert names this money alone, whatever the year: "ancien-FRF",
  // "nouveau-FRF", "ATS", "EUR". (A currency code names the money of that code in use in
  // the year asked: see FindMoney.)
  std::string_view key;
  const Currency* currency;  // the row its worth comes from (EuroCurrency() for the euro)
  int units_per_currency;    // how many of it made one of `currency`: 100 for the old franc
  int first_year;            // the first year it was the country's money; 0: from the start
  int last_year;             // its last year; 9999: still in use
  // Its French names, lower case, where they are not the currency row's spoken names (old
  // moneys): "ancien franc", "anciens francs". Empty: the row's.
  std::string_view own_singular;
  std::string_view own_plural;
  std::string_view symbol;  // written after an amount ("F", "€"); empty: written by its name

  std::string_view Code() const { return currency->code; }  // ISO 4217: "FRF"
  std::string_view Singular() const;                        // "ancien franc", "franc"
  std::string_view Plural() const;                          // "anciens francs", "francs"
  // What is written after an amount: the symbol, else the name (plural from 2 on).
  std::string_view Shown(bool plural) const;
  bool InUse(int year) const { return year >= first_year && year <= last_year; }
  // One euro is this many of it, exactly: the row's rate times units_per_currency
  // (655.957 old francs, 6.55957 francs, 1 euro).
  DecimalNumber UnitsPerEuro() const;
};

// The moneys of the country `country` (ISO 3166, any case), by first year; empty when it has
// no price series.
std::span<const Money> MoneysOfCountry(std::string_view country);

// The money of `country` in use in `year` (the first before its years, the last after them).
const Money& MoneyOfYear(std::string_view country, int year);

// The money of `country` that `name` (any case) names for an amount of `year`: a money's own
// key names it in every year ("ancien-FRF" is old francs in 1975 too, "EUR" euros in 1975);
// a currency code names the money of that code in use in `year`, or after its years the last
// one of that code ("FRF" is old francs in 1950, francs in 1975 and in 2010). nullptr when
// the country has no such money.
const Money* FindMoney(std::string_view country, std::string_view name, int year);

// The country whose moneys include the currency code or key `name` (any case), other than
// the euro: "FR" for "FRF" or "ancien-frf"; empty for "EUR" and for an unknown name.
std::string_view CountryOfMoney(std::string_view name);

}  // namespace kolvane
