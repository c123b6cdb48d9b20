// The boundary between Qt and the program's event handlers.
//
// No failure may cross Qt's own code, so every handler a control calls runs through
// RunHandler. A handler raised by a setter inside another handler (a text set from code
// raises the field's change handler at once) keeps its failure for the outer handler: the
// setter rethrows it on return, so the rest of the outer handler is skipped as it would be
// if the failure had travelled through the setter. The outermost handler reports it.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>

namespace kolvane {

// The silent failure: it ends a handler and is reported to no one.
class EAbort : public std::runtime_error {
 public:
  EAbort() : std::runtime_error("Opération abandonnée") {}
};

// Runs `handler` on behalf of a control. Returns false when it failed; the failure has
// then been shown by the error box, or is kept for the enclosing handler.
bool RunHandler(const std::function<void()>& handler);

// Called by the field adapters after a setter: rethrows the failure of a handler the
// setter raised, if there is one.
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
