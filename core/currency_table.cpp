/*
 * Holds the replaced currencies and the euro as constexpr rows and gives read access to them:
 * spans over every row or over the first twelve, lookups by code, and a rate as an exact decimal.
 * Each row carries its rate as an integer coefficient with a decimal scale and again as an
 * extended literal. RateDecimal builds the exact value from the coefficient and scale. Lookups
 * upper-case only the code being looked up, so the stored codes must be upper case.
 */
#include "core/currency_table.h"

#include <array>

namespace kolvane {
namespace {

// The rate appears three times per row (coefficient and scale, the extended literal, the
// info text); currency_table_test checks that they agree.
constexpr std::array<Currency, 21> kCurrencies{{
    {"FRF", 1, "France", "Franc", "1€=6.55957 FrF", "Franc français", 655957, 5, 6.55957L, 1999, 2},
    {"ESP", 2, "Espagne", "Peseta", "1€=166.386 ESP", "Peseta espagnole", 166386, 3, 166.386L, 1999,
     0},
    {"BEF", 3, "Belgique", "Franc Belge", "1€=40.3399 BEF", "Franc belge", 403399, 4, 40.3399L,
     1999, 0},
    {"FIM", 4, "Finlande", "Mark Finlandais", "1€=5.94573 FIM", "Mark finlandais", 594573, 5,
     5.94573L, 1999, 2},
    {"ITL", 5, "Italie", "Lire Italienne", "1€=1936.27 ITL", "Lire italienne", 193627, 2, 1936.27L,
     1999, 0},
    {"DEM", 6, "Allemagne", "Deutsche Mark", "1€=1.95583 DEM", "Mark allemand", 195583, 5, 1.95583L,
     1999, 2},
    {"NLG", 7, "Pays-Bas", "Florin Néerlandais", "1€=2.20371 NLG", "Florin néerlandais", 220371, 5,
     2.20371L, 1999, 2},
    {"GRD", 8, "Grèce", "Drachme", "1€=340.75 GRD", "Drachme grecque", 34075, 2, 340.75L, 2001, 2},
    {"IEP", 9, "Irlande", "Livre Irlandaise", "1€=0.787564 IEP", "Livre irlandaise", 787564, 6,
     0.787564L, 1999, 2},
    {"ATS", 10, "Autriche", "Schilling", "1€=13.7603 ATS", "Schilling autrichien", 137603, 4,
     13.7603L, 1999, 2},
    {"LUF", 11, "Luxembourg", "Franc Luxembourgeois", "1€=40.3399 LUF", "Franc luxembourgeois",
     403399, 4, 40.3399L, 1999, 0},
    {"PTE", 12, "Portugal", "Escudo", "1€=200.482 PTE", "Escudo portugais", 200482, 3, 200.482L,
     1999, 2},
    {"SIT", 0, "Slovénie", "Tolar", "", "Tolar slovène", 239640, 3, 239.640L, 2007, 2},
    {"CYP", 0, "Chypre", "Livre Chypriote", "", "Livre chypriote", 585274, 6, 0.585274L, 2008, 2},
    {"MTL", 0, "Malte", "Lire Maltaise", "", "Lire maltaise", 429300, 6, 0.429300L, 2008, 2},
    {"SKK", 0, "Slovaquie", "Couronne Slovaque", "", "Couronne slovaque", 301260, 4, 30.1260L, 2009,
     2},
    {"EEK", 0, "Estonie", "Couronne Estonienne", "", "Couronne estonienne", 156466, 4, 15.6466L,
     2011, 2},
    {"LVL", 0, "Lettonie", "Lats", "", "Lats letton", 702804, 6, 0.702804L, 2014, 2},
    {"LTL", 0, "Lituanie", "Litas", "", "Litas lituanien", 345280, 5, 3.45280L, 2015, 2},
    {"HRK", 0, "Croatie", "Kuna", "", "Kuna croate", 753450, 5, 7.53450L, 2023, 2},
    {"BGN", 0, "Bulgarie", "Lev", "", "Lev bulgare", 195583, 5, 1.95583L, 2026, 2},
}};

// The euro's coefficient 1 at scale 0 makes RateDecimal give exactly 1.
constexpr Currency kEuro{"EUR", 0, "Union européenne", "Euro", "", "Euro", 1, 0, 1.0L, 1999, 2};

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A different length rejects at once; "frf" then matches "FRF" byte by byte after folding.
bool SameCode(const Currency& c, std::string_view code) {
  if (c.code.size() != code.size()) return false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (AsciiUpper(code[i]) != c.code[i]) return false;
  }
  return true;
}

}  // namespace

const Currency& Euro() { return kEuro; }

std::span<const Currency> AllCurrencies() { return kCurrencies; }

// The first twelve rows carry 1 to 12 in their second field, and the later rows carry 0.
std::span<const Currency> WindowCurrencies() { return std::span(kCurrencies).first(12); }

const Currency* FindCurrency(std::string_view code) {
  for (const Currency& c : kCurrencies) {
    // A linear search over the 21 rows that returns the first match; kEuro is not among them, so
    // "EUR" gives nullptr.
    if (SameCode(c, code)) return &c;
  }
  return nullptr;
}

const Currency* FindCurrencyOrEuro(std::string_view code) {
  // The euro is tested first because FindCurrency never looks at kEuro.
  return SameCode(kEuro, code) ? &kEuro : FindCurrency(code);
}

DecimalNumber RateDecimal(const Currency& currency) {
  // FRF's 655957 at scale 5 gives 6.55957 exactly, with no binary rounding on the way.
  return DecimalOfScaled(currency.rate_coefficient, currency.rate_scale);
}

}  // namespace kolvane
