/*
 * Shared helpers for the window tests: a recorder that swaps the error-box presenter for one
 * storing caption and texts in function-local statics, and a WindowTest fixture that builds the
 * form from a temporary settings file and the assets folder, waits for its first activation and
 * for the animation to end, and finds controls by object name. The record is global and outlives
 * each recorder, which clears it when built and puts the previous presenter back when destroyed.
 * Build must run before any helper that reaches form_.
 */
#include "tests/ui/ui_fixture.h"

#include <QTest>

namespace kolvane::testing {

// Created on first call and shared across all tests; only the recorder and the tests clear it.
std::vector<std::string>& ErrorBoxRecord::Texts() {
  static std::vector<std::string> texts;
  return texts;
}

std::string& ErrorBoxRecord::Caption() {
  static std::string caption;
  return caption;
}

// Only the last caption is kept, while every text is appended.
void ErrorBoxRecord::Record(const std::string& caption, const std::string& text) {
  Caption() = caption;
  Texts().push_back(text);
}

// The presenter is installed in the member initialiser, and the one it replaces is kept for the
// destructor.
ErrorBoxRecorder::ErrorBoxRecorder() : previous_(SetErrorBoxPresenter(ErrorBoxRecord::Record)) {
  ErrorBoxRecord::Texts().clear();
}

ErrorBoxRecorder::~ErrorBoxRecorder() { SetErrorBoxPresenter(previous_); }

void WindowTest::SetUp() { ASSERT_TRUE(dir_.isValid()); }

void WindowTest::Build() {
  // The new form is built before make_unique's result replaces an earlier one in form_, which is
  // destroyed only then; pictures come only from the assets folder.
  form_ = std::make_unique<TForm1>(state_, seps_,
                                   TForm1Files{SettingsFile(), {QString(KOLVANE_ASSETS_DIR)}});
}

void WindowTest::ShowAndSettle() {
  form_->show();
  // Waiting for the first activation before Settle keeps Settle from passing before the opening
  // has started.
  ASSERT_TRUE(WaitFor([&] { return form_->activations() > 0; }))
      << "the window never took its first activation";
  Settle();
}

void WindowTest::Settle() {
  EXPECT_TRUE(WaitFor([&] { return !form_->animation().IsRunning(); }))
      << "the animation never ended";
}

std::string WindowTest::SettingsFile() const { return dir_.filePath("kolvane.ini").toStdString(); }

// Throws instead of returning null, so a wrong name fails the test with that name.
QWidget& WindowTest::Control(const char* name) const {
  auto* control = form_->findChild<QWidget*>(QString::fromLatin1(name));
  if (!control) throw std::runtime_error(std::string("no control ") + name);
  return *control;
}

QLineEdit& WindowTest::Edit(const char* name) const {
  // A dynamic_cast to a reference throws std::bad_cast when the control is of another type.
  return dynamic_cast<QLineEdit&>(Control(name));
}

QLabel& WindowTest::Label(const char* name) const { return dynamic_cast<QLabel&>(Control(name)); }

QCheckBox& WindowTest::Box(const char* name) const {
  return dynamic_cast<QCheckBox&>(Control(name));
}

void WindowTest::Click(const char* name) const {
  QWidget& control = Control(name);
  QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

void WindowTest::Type(const char* name, const QString& keys) const {
  QTest::keyClicks(&Control(name), keys);
}

// Only line edits and labels carry text here; any other control throws.
std::string WindowTest::Text(const char* name) const {
  QWidget& control = Control(name);
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) return edit->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(&control)) return label->text().toStdString();
  throw std::runtime_error(std::string("no text on ") + name);
}

}  // namespace kolvane::testing
