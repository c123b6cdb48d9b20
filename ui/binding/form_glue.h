// The glue between a form's controls and its handlers, the same for every form: each
// control calls its handler through RunHandler, under the failure rule of handler_guard.h.
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

#include "ui/binding/handler_guard.h"

namespace kolvane {

// Connects `signal` of `sender` to `handler`, run through RunHandler; the signal's
// arguments are not passed on. The connection ends with `context`.
template <class Sender, class Signal, class Handler>
void ConnectHandler(Sender* sender, Signal signal, const QObject* context, Handler handler) {
  QObject::connect(sender, signal, context, Guarded(std::move(handler)));
}

// Sends the keys typed into `edit` (a NumberEdit, whose hooks these are) to the form's
// Edit1KeyPress and Edit1KeyDown handlers, each run through RunHandler: a failing key-press
// handler drops the character, a failing key-down handler keeps the key from the edit.
template <class Edit, class Form>
void ForwardEntryKeys(Edit& edit, Form& form) {
  edit.on_key_press = [&form](char32_t typed) {
    char32_t kept = U'\0';
    RunHandler([&] { kept = form.Edit1KeyPress(typed); });
    return kept;
  };
  edit.on_key_down = [&form](int& key) {
    if (!RunHandler([&] { form.Edit1KeyDown(key); })) key = 0;
  };
}

// A form's activation handler (FormActivate), run through RunHandler when the window
// takes the focus while it is armed; running disarms it.
class FormActivation {
 public:
  explicit FormActivation(std::function<void()> handler, bool armed = false)
      : handler_(std::move(handler)), armed_(armed) {}

  // The window's next activation runs the handler.
  void Arm() { armed_ = true; }
  bool Armed() const { return armed_; }
  // How many times the handler has run.
  int Runs() const { return runs_; }

  // Called from the form's event(), before the toolkit's own handling.
  void Dispatch(const QEvent& event) {
    if (event.type() != QEvent::WindowActivate || !armed_) return;
    armed_ = false;
    ++runs_;
    RunHandler(handler_);
  }

 private:
  std::function<void()> handler_;
  bool armed_;
  int runs_ = 0;
};

}  // namespace kolvane
