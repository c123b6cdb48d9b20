// A main window built in a temporary folder, with the shipped pictures and pinned
// separators, and the error box replaced by a recorder.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "settings/settings_state.h"
#include "tests/ui/wait_for.h"
#include "ui/binding/error_box.h"
#include "ui/forms/tform1.h"

namespace kolvane::testing {

// What the error box would have shown, in order.
struct ErrorBoxRecord {
  static std::vector<std::string>& Texts();
  static std::string& Caption();
  static void Record(const std::string& caption, const std::string& text);
};

class ErrorBoxRecorder {
 public:
  ErrorBoxRecorder();
  ~ErrorBoxRecorder();

 private:
  ErrorBoxPresenter previous_;
};

// Comma decimal and U+202F groups, whatever the machine's locale says.
inline const Separators kSeps{U',', U'\u202F'};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Builds the window on the settings file of the temporary folder (absent unless written),
  // under the separators of `seps_`.
  void Build();
  std::string SettingsFile() const;
  // Shows the window and waits until it has taken its first activation and its opening,
  // when one plays (Ouverture unset), has ended on the full ellipse.
  void ShowAndSettle();
  // Waits until no animation plays.
  void Settle();

  QLineEdit& Edit(const char* name) const;
  QLabel& Label(const char* name) const;
  QCheckBox& Box(const char* name) const;
  QWidget& Control(const char* name) const;
  // A left click in the middle of the control.
  void Click(const char* name) const;
  void Type(const char* name, const QString& keys) const;
  std::string Text(const char* name) const;

  QTemporaryDir dir_;
  ErrorBoxRecorder errors_;
  SettingsState state_;
  Separators seps_ = kSeps;
  std::unique_ptr<TForm1> form_;
};

}  // namespace kolvane::testing
