// A converter wired to plain holders, as the window wires it to its controls.
#pragma once

#include <string>

#include "form/conversion.h"
#include "tests/form/text_holder.h"

namespace kolvane::testing {

inline constexpr char32_t kNarrowNoBreakSpace = U'\u202F';

// "," decimal and U+202F groups (fr_FR), or "." and "," (en_US).
inline Separators FrenchSeparators() { return {U',', kNarrowNoBreakSpace}; }
inline Separators EnglishSeparators() { return {U'.', U','}; }

// Names a parameterised test by its separators: "Comma_U202F", "Point_Comma".
inline std::string SeparatorsName(const Separators& seps) {
  auto name = [](char32_t c) -> std::string {
    switch (c) {
      case U',':
        return "Comma";
      case U'.':
        return "Point";
      case U'\0':
        return "None";
      case kNarrowNoBreakSpace:
        return "U202F";
      default:
        return "U" + std::to_string(static_cast<unsigned>(c));
    }
  };
  return name(seps.decimal) + "_" + name(seps.thousands);
}

// Turns a text written with "." and " " into one written with `seps`.
inline std::string WithSeparators(const std::string& text, const Separators& seps) {
  std::string out;
  for (char c : text) {
    if (c == '.') {
      out += Utf8(seps.decimal);
    } else if (c == ' ') {
      if (seps.thousands != U'\0') out += Utf8(seps.thousands);
    } else {
      out += c;
    }
  }
  return out;
}

struct ConverterFixture {
  explicit ConverterFixture(Separators separators = FrenchSeparators())
      : seps(separators),
        edit1("0"),
        edit2("0"),
        label1(CurrencyConverter::kUpperTop),
        groupbox2_top(CurrencyConverter::kLowerTop),
        converter({edit1, edit2, groupbox2, panel1, checkbox1, label1, groupbox2_top}, state,
                  seps) {
    edit1.on_change = [this] {
      ++edit1_changes;
      converter.Edit1Change();
    };
    checkbox1.on_click = [this] { converter.CheckBox1Click(); };
    state.Taux = 6.55957L;
  }

  // Types `text` (written with "." and " ") into the amount field.
  void Type(const std::string& text) { edit1.SetText(WithSeparators(text, seps)); }
  std::string Result() const { return edit2.Text(); }
  std::string Expect(const std::string& text) const { return WithSeparators(text, seps); }

  Separators seps;
  ConversionState state;
  TextHolder edit1;
  TextHolder edit2;
  TextHolder groupbox2{"Franc"};
  TextHolder panel1{"1€=6.55957 FrF"};
  CheckHolder checkbox1{true};
  TopHolder label1;
  TopHolder groupbox2_top;
  CurrencyConverter converter;
  int edit1_changes = 0;
};

}  // namespace kolvane::testing
