// The glue between a form's controls and its handlers, the same for every form: each
// control calls its handler through RunHandler (handler_guard.h), so a failure is shown by
// the error box, or kept for the enclosing handler, and never crosses Qt.
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

#include "ui/binding/handler_guard.h"
#include "ui/widgets/number_edit.h"

namespace kolvane {

// `handler` as a control calls it: through RunHandler.
template <class Handler>
auto Guarded(Handler handler) {
  return [handler = std::move(handler)] { RunHandler(handler); };
}

// Connects `signal` of `sender` to `handler`, run through RunHandler; the signal's
// arguments are not passed on. The connection ends with `context`.
template <class Sender, class Signal, class Handler>
void ConnectHandler(Sender* sender, Signal signal, const QObject* context, Handler handler) {
  QObject::connect(sender, signal, context, Guarded(std::move(handler)));
}

// Sends the keys typed into `edit` to the form's Edit1KeyPress and Edit1KeyDown handlers.
template <class Form>
void ForwardEntryKeys(NumberEdit& edit, Form& form) {
  edit.SetEntryHandlers([&form](char32_t key) { return form.Edit1KeyPress(key); },
                        [&form](int& key) { form.Edit1KeyDown(key); });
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
