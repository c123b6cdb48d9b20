#include "ui/binding/handler_guard.h"

#include <QApplication>
#include <QWidget>

#include "ui/binding/error_box.h"

namespace kolvane {
namespace {

// All handlers run on the GUI thread, one event at a time, so plain statics do.
int handler_depth = 0;
std::exception_ptr pending_failure;

void ReportFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const EAbort&) {
    return;
  } catch (...) {
  }
  // A widget left grabbing the mouse would swallow every click after the box.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  ShowErrorBox(FailureMessage(failure));
}

}  // namespace

bool RunHandler(const std::function<void()>& handler) {
  ++handler_depth;
  bool ok = true;
  try {
    handler();
  } catch (...) {
    ok = false;
    if (!pending_failure) pending_failure = std::current_exception();
  }
  --handler_depth;
  if (handler_depth == 0 && pending_failure) {
    std::exception_ptr failure = std::exchange(pending_failure, nullptr);
    try {
      ReportFailure(failure);
    } catch (...) {
      // The error box itself failed (out of memory): nothing is left to tell the user with.
    }
  }
  return ok;
}

void RethrowHandlerFailure() {
  if (pending_failure) std::rethrow_exception(std::exchange(pending_failure, nullptr));
}

HandlerFailuresPropagate::HandlerFailuresPropagate() { ++handler_depth; }

HandlerFailuresPropagate::~HandlerFailuresPropagate() {
  --handler_depth;
  pending_failure = nullptr;
}

std::string FailureMessage(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Exception inconnue";
  }
}

}  // namespace kolvane
