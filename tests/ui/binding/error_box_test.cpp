// The error box's text, its caption's title, and how failures leave handlers.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "tests/ui/ui_fixture.h"
#include "ui/app/application_title.h"
#include "ui/binding/handler_guard.h"
#include "ui/widgets/field_adapters.h"

namespace kolvane::testing {
namespace {

// A period is added after a letter, an accented letter such as "ê", a digit or "/". Nothing is
// added after ".", "!", ")", "-" or to empty text.
TEST(ErrorBoxText, AddsAPeriodAfterCharactersPastIt) {
  struct Case {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Erreur JPEG #53", "Erreur JPEG #53."},
      {"fichier image4.jpg", "fichier image4.jpg."},
      {"valeur (x)", "valeur (x)"},
      {"Attention !", "Attention !"},
      {"fin.", "fin."},
      {"", ""},
      {"entre-", "entre-"},
      {"fenêtre", "fenêtre."},
      {"voir /", "voir /."},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

// A null presenter selects the real QMessageBox, and the previous presenter is restored
// afterwards. ShowErrorBox returns only once the box is closed, so the timer, started first,
// checks every 10 ms for a visible box, reads it and accepts it.
TEST(ErrorBox, ShowsItsTextAsPlainText) {
  const ErrorBoxPresenter previous = SetErrorBoxPresenter(nullptr);  // the real box
  QString shown;
  Qt::TextFormat format = Qt::AutoText;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible()) continue;
      shown = box->text();
      format = box->textFormat();
      box->accept();
    }
  });
  closer.start(10);
  const std::string message = "'<h1>GROS</h1>' n'est pas une valeur en virgule flottante correcte";
  ShowErrorBox(message);
  SetErrorBoxPresenter(previous);
  // PlainText shows the "<h1>" tags literally instead of as HTML.
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown.toStdString(), message + ".");
}

// The title is the part after the last slash, cut at its first dot, so "a.b" in a directory does
// not count. An all-uppercase name is recased with only its first letter capital ("CONV" →
// "Conv"); other names are kept as they are.
TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstDot) {
  struct Case {
    const char* path;
    const char* title;
  } cases[] = {
      {"/opt/Outils/CONV.EXE", "Conv"},
      {"/usr/local/bin/kolvane", "kolvane"},
      {"/home/a.b/Kolvane.v4.bin", "Kolvane"},
      {"/tmp/KOLVANE", "Kolvane"},
      {"x", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

// The first SetText emits textChanged, whose slot runs a nested RunHandler that throws. The outer
// RunHandler then stops at that point and returns false, so rest_ran stays false and only "inner."
// is shown.
TEST(RunHandler, ANestedFailureSkipsTheRestOfTheOuterHandler) {
  ErrorBoxRecorder errors;
  QLineEdit edit;
  LineEditField field(edit);
  int inner_runs = 0;
  QObject::connect(&edit, &QLineEdit::textChanged, [&] {
    RunHandler([&] {
      ++inner_runs;
      throw std::runtime_error("inner");
    });
  });
  bool rest_ran = false;
  EXPECT_FALSE(RunHandler([&] {
    field.SetText("x");
    field.SetText("x");  // the same text raises nothing
    rest_ran = true;
  }));
  EXPECT_EQ(inner_runs, 1);
  EXPECT_FALSE(rest_ran);
  EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>{"inner."});
}

// EAbort makes RunHandler return false without showing a box.
TEST(RunHandler, ASilentAbortIsDropped) {
  ErrorBoxRecorder errors;
  EXPECT_FALSE(RunHandler([] { throw EAbort(); }));
  EXPECT_TRUE(RunHandler([] {}));
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

// The nested failure is shown. The outer "second" then adds no second box.
TEST(RunHandler, TheFirstFailureIsTheOneReported) {
  ErrorBoxRecorder errors;
  EXPECT_FALSE(RunHandler([] {
    RunHandler([] { throw std::runtime_error("first"); });
    throw std::runtime_error("second");
  }));
  EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>{"first."});
}

// Inside a HandlerFailuresPropagate scope, failures show no box. The first one is kept and
// RethrowHandlerFailure throws it, so "second" is not the one rethrown.
TEST(HandlerFailuresPropagate, KeepsTheFirstFailureAndForgetsItAtItsEnd) {
  ErrorBoxRecorder errors;
  {
    HandlerFailuresPropagate scope;
    EXPECT_FALSE(RunHandler([] { throw std::runtime_error("first"); }));
    EXPECT_FALSE(RunHandler([] { throw std::runtime_error("second"); }));
    try {
      RethrowHandlerFailure();
      ADD_FAILURE() << "no failure kept";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "first");
    }
  }
  {
    HandlerFailuresPropagate scope;
    RunHandler([] { throw std::runtime_error("never rethrown"); });
  }
  // The failure left behind reaches neither the next setter nor the next handler's box.
  EXPECT_NO_THROW(RethrowHandlerFailure());
  EXPECT_TRUE(RunHandler([] {}));
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

// Setting false on an unchecked box changes nothing. Setting true toggles once, and setting true
// again does nothing, so clicks ends at 1.
TEST(CheckBoxField, RaisesTheClickOnlyOnAChange) {
  QCheckBox box;
  CheckBoxField field(box);
  int clicks = 0;
  QObject::connect(&box, &QCheckBox::toggled, [&] { ++clicks; });
  field.SetChecked(false);
  field.SetChecked(true);
  field.SetChecked(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(field.Checked());
}

}  // namespace
}  // namespace kolvane::testing
