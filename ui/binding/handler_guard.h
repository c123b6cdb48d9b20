// The boundary between Qt and the program's event handlers, and the one rule for their
// failures.
//
// No failure may cross Qt's own code, so every handler a control calls runs through
// RunHandler: the controls' signals (ConnectHandler, form_glue.h), the number edits' key
// hooks (ForwardEntryKeys), the calculator's keys, the tray's clicks.
//
// A nested handler's failure is parked and rethrown from the setter that raised it. A text
// or check state set from code inside a handler raises that control's change handler at
// once, inside the setter (the field adapters, field_adapters.h, go through the control's
// own setter). When that inner handler fails, its failure is parked (the first one wins),
// and the adapter's setter rethrows it when the control returns (RethrowHandlerFailure),
// so the rest of the outer handler is skipped as if the failure had travelled through the
// setter. The outermost handler reports it in the error box; EAbort is reported to no one.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace kolvane {

// The silent failure: it ends a handler and is reported to no one.
class EAbort : public std::runtime_error {
 public:
  EAbort() : std::runtime_error("Opération abandonnée") {}
};

// Runs `handler` on behalf of a control. Returns false when it failed; the failure has
// then been shown by the error box, or is parked for the enclosing handler.
bool RunHandler(const std::function<void()>& handler);

// `handler` as a control calls it: through RunHandler.
template <class Handler>
auto Guarded(Handler handler) {
  return [handler = std::move(handler)] { RunHandler(handler); };
}

// Called by the field adapters after a control's setter: rethrows the parked failure of a
// handler the setter raised, if there is one.
void RethrowHandlerFailure();

// While one lives, handler failures are kept for the code that created it instead of being
// reported: start-up uses it so that a failure while the window is built ends start-up.
class HandlerFailuresPropagate {
 public:
  HandlerFailuresPropagate();
  ~HandlerFailuresPropagate();
  HandlerFailuresPropagate(const HandlerFailuresPropagate&) = delete;
  HandlerFailuresPropagate& operator=(const HandlerFailuresPropagate&) = delete;
};

// The error box's text for a failure: its message, or a fixed text for a non-standard one.
std::string FailureMessage(const std::exception_ptr& failure);

}  // namespace kolvane
