/*
 * Runs a left-to-right calculator as a state machine. Press hands each key to a handler. Digit,
 * decimal, sign and backspace keys edit entry_, the typed text held with '.', and ShowEntry
 * reparses it into current_. Operators park current_ in accumulator_ under pending_, and Complete
 * later folds the two with an operand through Apply, which is where an error is raised.
 * has_operand_ tells a second operator whether to complete the pending one or only replace it.
 */
#include "core/calculator.h"

#include <cmath>

namespace kolvane {
namespace {

// The entry is held with "." whatever the user's separator, and read back by these.
constexpr Separators kEntrySeparators{U'.', U'\0'};

// An entry of more digits would only show digits the extended type cannot hold.
constexpr int kMaxEntryDigits = 18;

int DigitCount(const std::string& entry) {
  int count = 0;
  // IsDigit skips '-' and '.', so only digits count toward the 18-digit cap.
  for (const char c : entry) count += IsDigit(c);
  return count;
}

}  // namespace

std::optional<CalcKey> CalcKeyOfChar(char32_t c, const Separators& seps) {
  // kDigit0 to kDigit9 are the first ten enumerators, so a digit's value is its key.
  if (c >= U'0' && c <= U'9') return static_cast<CalcKey>(static_cast<int>(c - U'0'));
  // '.' and ',' both give the decimal key, whatever the user's separator is.
  if (c == seps.decimal || c == U'.' || c == U',') return CalcKey::kDecimal;
  switch (c) {
    case U'+':
      return CalcKey::kAdd;
    case U'-':
      return CalcKey::kSubtract;
    case U'*':
    case U'x':
    case U'X':
      return CalcKey::kMultiply;
    case U'/':
    case U':':
      return CalcKey::kDivide;
    case U'=':
      return CalcKey::kEquals;
    case U'%':
      return CalcKey::kPercent;
    case U'c':
    case U'C':
      return CalcKey::kClear;
    default:
      return std::nullopt;
  }
}

Calculator::Calculator(const Separators& seps) : seps_(seps) {}

void Calculator::Start(Extended value) {
  accumulator_ = 0;
  pending_ = Op::kNone;
  current_ = value;
  entry_.clear();
  has_operand_ = false;
  error_ = Error::kNone;
}

void Calculator::Press(CalcKey key) {
  if (key == CalcKey::kClear) {
    // Clear is tested before Failed, so it is the one key that leaves the error state.
    Start(0);
    return;
  }
  if (Failed()) return;
  switch (key) {
    case CalcKey::kDecimal:
      TypeDecimal();
      break;
    case CalcKey::kAdd:
      SetOperator(Op::kAdd);
      break;
    case CalcKey::kSubtract:
      SetOperator(Op::kSubtract);
      break;
    case CalcKey::kMultiply:
      SetOperator(Op::kMultiply);
      break;
    case CalcKey::kDivide:
      SetOperator(Op::kDivide);
      break;
    case CalcKey::kEquals:
      // After "2 +", current_ still holds 2, so "=" completes with it and gives 4; with nothing
      // pending, "=" does nothing.
      if (pending_ != Op::kNone) Complete(current_);
      break;
    case CalcKey::kPercent:
      Percent();
      break;
    case CalcKey::kSign:
      ChangeSign();
      break;
    case CalcKey::kBackspace:
      TakeBack();
      break;
    default:
      // Only digit keys reach here: kDigit7 becomes '7'.
      TypeDigit(static_cast<char>('0' + static_cast<int>(key)));
      break;
  }
}

std::string Calculator::Display() const {
  switch (error_) {
    case Error::kDivideByZero:
      return "Division par zéro";
    case Error::kOverflow:
      return "Capacité dépassée";
    case Error::kNone:
      break;
  }
  if (entry_.empty()) return NumberToText(current_, seps_);
  std::string shown;
  for (const char c : entry_) {
    // entry_ keeps '.', so each one is swapped for the user's separator, written in UTF-8.
    if (c == '.')
      shown += Utf8(seps_.decimal);
    else
      shown += c;
  }
  return shown;
}

std::optional<Extended> Calculator::Accept() {
  // Complete can itself fail, so Failed is tested again before the value is given.
  if (!Failed() && pending_ != Op::kNone) Complete(current_);
  if (Failed()) return std::nullopt;
  return current_;
}

void Calculator::TypeDigit(char digit) {
  // At 18 digits, further digits are ignored.
  if (DigitCount(entry_) >= kMaxEntryDigits) return;
  // A lone zero is replaced, so typing 0 then 5 gives "5", and "-0" then 5 gives "-5".
  if (entry_ == "0" || entry_ == "-0") entry_.pop_back();
  entry_ += digit;
  ShowEntry();
}

void Calculator::TypeDecimal() {
  // A leading decimal key gives "0.", and a second decimal point is ignored.
  if (entry_.empty()) entry_ = "0";
  if (entry_.find('.') == std::string::npos) entry_ += '.';
  ShowEntry();
}

void Calculator::ChangeSign() {
  // With nothing typed, the shown value (a result or left operand) is negated and then counts as a
  // new operand.
  if (entry_.empty()) {
    current_ = -current_;
    has_operand_ = true;
    return;
  }
  if (entry_[0] == '-')
    entry_.erase(0, 1);
  else
    entry_.insert(0, 1, '-');
  ShowEntry();
}

void Calculator::TakeBack() {
  if (entry_.empty()) return;
  entry_.pop_back();
  // Taking back "-5" leaves "-", which becomes "0" so that the next digit replaces it.
  if (entry_.empty() || entry_ == "-") entry_ = "0";
  ShowEntry();
}

void Calculator::SetOperator(Op op) {
  if (pending_ == Op::kNone) {
    accumulator_ = current_;
  } else if (has_operand_) {
    Complete(current_);
    if (Failed()) return;
  }
  pending_ = op;
  // current_ still shows the left value until the first digit of the next operand.
  entry_.clear();
  has_operand_ = false;
}

void Calculator::Complete(Extended operand) {
  const Extended result = Apply(accumulator_, pending_, operand);
  // On an error, accumulator_, current_ and pending_ are left as they were, so Value keeps the
  // last value shown.
  if (Failed()) return;
  accumulator_ = result;
  current_ = result;
  pending_ = Op::kNone;
  entry_.clear();
  has_operand_ = false;
}

void Calculator::Percent() {
  switch (pending_) {
    case Op::kNone:
      // With nothing pending, 50 % gives 0.5.
      current_ /= 100;
      entry_.clear();
      has_operand_ = true;
      break;
    case Op::kAdd:
    case Op::kSubtract:
      // 200 + 10 % completes with 200 * 10 / 100 = 20, which gives 220.
      Complete(accumulator_ * current_ / 100);
      break;
    case Op::kMultiply:
    case Op::kDivide:
      // 2 x 3 % completes with 0.03, which gives 0.06.
      Complete(current_ / 100);
      break;
  }
}

Extended Calculator::Apply(Extended left, Op op, Extended right) {
  Extended result = right;
  switch (op) {
    case Op::kNone:
      break;
    case Op::kAdd:
      result = left + right;
      break;
    case Op::kSubtract:
      result = left - right;
      break;
    case Op::kMultiply:
      result = left * right;
      break;
    case Op::kDivide:
      if (right == 0) {
        error_ = Error::kDivideByZero;
        // The quotient is not computed; Complete returns early and discards this value.
        return left;
      }
      result = left / right;
      break;
  }
  // A sum or product beyond the extended range gives an infinity and is flagged here.
  if (!std::isfinite(result)) error_ = Error::kOverflow;
  return result;
}

void Calculator::ShowEntry() {
  // The entry is parsed with '.' and no grouping, which is the form TypeDigit and TypeDecimal
  // write.
  current_ = ParseNumber(entry_, kEntrySeparators);
  has_operand_ = true;
}

}  // namespace kolvane
