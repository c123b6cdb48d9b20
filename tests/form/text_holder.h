// Plain holders for the field interfaces, for use with no window at all.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "form/fields.h"

namespace kolvane {

class TextHolder : public TextField {
 public:
  explicit TextHolder(std::string text = {}) : text_(std::move(text)) {}

  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    if (text == text_) return;
    text_ = text;
    if (on_change) on_change();
  }

  std::function<void()> on_change;

 private:
  std::string text_;
};

class CheckHolder : public CheckField {
 public:
  explicit CheckHolder(bool checked = false) : checked_(checked) {}

  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override {
    if (checked == checked_) return;
    checked_ = checked;
    if (on_click) on_click();
  }

  std::function<void()> on_click;

 private:
  bool checked_;
};

// Keeps the last place set, for a test to read.
class TopHolder : public TopField {
 public:
  explicit TopHolder(int top = 0) : top(top) {}

  void SetTop(int place) override { top = place; }

  int top;
};

}  // namespace kolvane
