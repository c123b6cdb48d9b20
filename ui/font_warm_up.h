// Fontconfig's start: reading its configuration and font cache is the largest single cost
// before a window with text can appear, and it does not need the toolkit. Starting it on a
// second thread while the toolkit connects to the display takes it off the start-up path.
#pragma once

#include <thread>

namespace kolvane {

class FontWarmUp {
 public:
  // Starts fontconfig on a thread of its own.
  FontWarmUp();
  // Waits for it; call before the first widget measures text.
  void Finish();
  ~FontWarmUp();

 private:
  std::thread thread_;
};

}  // namespace kolvane
