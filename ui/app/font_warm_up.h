// Fonts, made ready off the start-up path.
//
// Before a window with edits can appear, fontconfig must read its configuration and cache,
// and Qt must build its font database from them: together the largest cost of start-up, and
// neither needs the GUI thread. A second thread builds Qt's font database, fontconfig's start
// included, while the GUI thread reads the pictures and creates the window's controls. Qt's
// font database is thread-safe: it holds its lock while it is built, so a control that needs
// a font before the database is ready waits for it.
//
// Fontconfig reads the decimals of its files through the C library's locale (localeconv),
// so the thread must start once the locale is final: after the application object has set
// the user's locale, and after the program's own setlocale calls. Made after the
// application object, it is also destroyed, and its thread joined, before that object is.
#pragma once

#include <thread>

namespace kolvane {

class FontWarmUp {
 public:
  // Starts the thread; the application object must exist. Where no thread can be started,
  // the fonts are loaded when first needed, as without it.
  FontWarmUp();
  // Waits for the thread.
  ~FontWarmUp();

  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

 private:
  std::thread thread_;
};

}  // namespace kolvane
