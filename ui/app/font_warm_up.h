// Fonts, made ready off the start-up path.
//
// Before a window with edits can appear, fontconfig must read its configuration and cache,
// and Qt must build its font database from them: together the largest cost of start-up, and
// neither needs the GUI thread. A second thread starts fontconfig while the toolkit connects
// to the display, then builds Qt's font database while the GUI thread creates the window's
// first controls. Qt's font database locks itself, so a control that needs a font before
// the database is ready simply waits for it.
#pragma once

#include <future>
#include <thread>

namespace kolvane {

class FontWarmUp {
 public:
  // Starts fontconfig on a thread of its own.
  FontWarmUp();
  // To be called once the application object exists: the thread goes on to Qt's database.
  void ApplicationReady();
  // Waits for the thread; to be called before the application object is destroyed.
  void Finish();
  ~FontWarmUp();

  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

 private:
  std::promise<bool> application_;
  std::thread thread_;
  bool told_ = false;
};

}  // namespace kolvane
