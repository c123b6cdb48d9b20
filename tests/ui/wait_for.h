// Waiting for a state in the window tests.
//
// A test waits for the state it needs, never for a time: a sanitized build on a loaded
// machine with 2 cores takes many seconds for what an idle one does at once (the window's
// opening, 108 shapes, took more than 5 s there). So no wait is cut near what the state
// takes; its limit only keeps a test that went wrong from hanging for ever.
#pragma once

#include <QTest>
#include <functional>

namespace kolvane::testing {

// The limit of every wait for a state.
inline constexpr int kGuardMs = 120'000;

// Runs the event loop until `state` holds, looking at it after each pass over the pending
// events (so a state on its way, an animation still playing, is seen as it passes). False
// when the guard ran out first.
inline bool WaitFor(const std::function<bool()>& state, int guard_ms = kGuardMs) {
  return QTest::qWaitFor(state, guard_ms);
}

}  // namespace kolvane::testing
