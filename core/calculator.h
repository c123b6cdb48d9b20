// The pop-up calculator's arithmetic: keys in, display text and value out.
//
// It works like a pocket calculator, left to right without precedence, in extended
// arithmetic:
//   12 + 3 =     15        a second operator first completes the pending one (2 + 3 x 4 = 20)
//   2 + =        4         "=" with no new operand repeats the left one
//   5 + x        5 x       an operator right after another replaces it
//   2 x 3 %      0,06      with x and /, "%" takes the entry as a percentage: 2 x 0.03
//   50 / 10 %    500       50 / 0.1
//   200 + 10 %   220       with + and -, "%" takes that percentage of the left operand:
//   200 - 10 %   180         200 + 20; "%" then completes the operation as "=" does
//   50 %         0,5       with no operation, the entry divided by 100
// "±" changes the sign of the entry being typed, or of the value shown. Backspace takes
// back the last character typed; it leaves a result alone. Dividing by zero, or a result
// beyond the extended range, puts the calculator in an error state: the display shows the
// error, every key but Clear is ignored, and Accept gives nothing.
#pragma once

#include <optional>
#include <string>

#include "core/number_text.h"

namespace kolvane {

enum class CalcKey {
  kDigit0,
  kDigit1,
  kDigit2,
  kDigit3,
  kDigit4,
  kDigit5,
  kDigit6,
  kDigit7,
  kDigit8,
  kDigit9,
  kDecimal,
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kEquals,
  kPercent,
  kSign,
  kClear,
  kBackspace,
};

// The key a typed character stands for: digits, "." "," and the decimal separator, + - * x
// X / : = %, and c or C for Clear. nullopt for any other character.
std::optional<CalcKey> CalcKeyOfChar(char32_t c, const Separators& seps);

class Calculator {
 public:
  // The separators are the program's; they must outlive the calculator.
  explicit Calculator(const Separators& seps);

  // Forgets everything and shows `value`, which the next digit replaces.
  void Start(Extended value);
  void Press(CalcKey key);

  // The number being typed as typed ("12,", "-0,5"), else the value shown in general
  // format ("0,06", "1E20"), else the error ("Division par zéro").
  std::string Display() const;
  // The value shown (the last one before an error).
  Extended Value() const { return current_; }
  bool Failed() const { return error_ != Error::kNone; }

  // Completes a pending operation, as "=" does, and gives the value shown; nullopt when the
  // calculator is, or then falls, in its error state.
  std::optional<Extended> Accept();

 private:
  enum class Op { kNone, kAdd, kSubtract, kMultiply, kDivide };
  enum class Error { kNone, kDivideByZero, kOverflow };

  void TypeDigit(char digit);
  void TypeDecimal();
  void ChangeSign();
  void TakeBack();
  void SetOperator(Op op);
  void Complete(Extended operand);
  void Percent();
  Extended Apply(Extended left, Op op, Extended right);
  void ShowEntry();

  const Separators& seps_;
  Extended accumulator_ = 0;
  Op pending_ = Op::kNone;
  Extended current_ = 0;
  // The number being typed, with "." for its decimal point; empty when none is.
  std::string entry_;
  // Whether current_ was typed or changed since the last operator or result.
  bool has_operand_ = false;
  Error error_ = Error::kNone;
};

}  // namespace kolvane
