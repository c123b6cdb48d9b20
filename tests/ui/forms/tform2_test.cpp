// The configuration dialog, opened from the main window and driven through its controls.
#include <QApplication>
#include <QDialogButtonBox>
#include <QTest>

#include "settings/settings_file.h"
#include "tests/ui/ui_fixture.h"
#include "ui/forms/tform2.h"

namespace kolvane::testing {
namespace {

// In every test the main window is built and shown, with its configuration dialog created but not
// yet opened.
class TForm2Test : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Build();  // no settings file: TVA 19,6, every box off
    // The dialog shares state_ and the separators with the window and is handed to it, so BitBtn3
    // opens this instance.
    dialog_ = std::make_unique<TForm2>(state_, kSeps, form_.get());
    form_->SetDialog(dialog_.get());
    // The main window takes no input while it opens.
    ShowAndSettle();
  }
  // The dialog is released before the window it was created with, so it never outlives that
  // window.
  void TearDown() override {
    dialog_.reset();
    form_.reset();
  }

  // QTest::qWaitForWindowActive would not wait: a dialog counts as active with its parent.
  static bool BecomesActive(QWidget* window) {
    // Polls the application's active window, which only changes once the windowing system has
    // moved the focus.
    return WaitFor([window] { return QApplication::activeWindow() == window; });
  }
  // BitBtn3, as the user clicks it; returns once the dialog has taken the focus.
  void Open() {
    Click("BitBtn3");
    // Being visible is not enough: the key clicks that follow need the dialog to have the focus.
    ASSERT_TRUE(dialog_->isVisible());
    ASSERT_TRUE(BecomesActive(dialog_.get()));
  }
  // Waits for the main window to have the focus back.
  void ExpectClosed() {
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_TRUE(BecomesActive(form_.get()));
  }

  QWidget& Child(const char* name) const {
    auto* control = dialog_->findChild<QWidget*>(QString::fromLatin1(name));
    // A missing control throws with its name, so a renamed widget fails the test plainly instead
    // of crashing on null.
    if (!control) throw std::runtime_error(std::string("no dialog control ") + name);
    return *control;
  }
  // A dynamic_cast to a reference throws std::bad_cast when the control is not a check box.
  QCheckBox& DialogBox(const char* name) const { return dynamic_cast<QCheckBox&>(Child(name)); }
  void ClickChild(const char* name) const {
    QWidget& control = Child(name);
    // Clicks the centre, where the control itself receives the press.
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
  }
  NumberEdit& Vat() const { return *dialog_->design().Edit1; }
  std::string VatText() const { return Vat().text().toStdString(); }
  // Replaces the VAT text by typing `keys` into the emptied field.
  void TypeVat(const QString& keys) const {
    // Cleared, then typed key by key, so the keystrokes pass the field's own filter just as a
    // user's would.
    Vat().clear();
    QTest::keyClicks(&Vat(), keys);
  }
  void ClickOk() const { ClickChild("BitBtn1"); }

  std::unique_ptr<TForm2> dialog_;
};

TEST_F(TForm2Test, TheDialogIsDesignedToSizeAndPlace) {
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->windowTitle(), "Configuration");
  EXPECT_EQ(dialog_->minimumSize(), QSize(317, 108));
  EXPECT_EQ(dialog_->maximumSize(), QSize(317, 108));
  Qt::WindowFlags flags = dialog_->windowFlags();
  // Only the window type is compared here; the hints below must allow a title but no button and no
  // system menu.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  for (Qt::WindowType button :
       {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
        Qt::WindowContextHelpButtonHint, Qt::WindowSystemMenuHint})
    EXPECT_FALSE(flags & button) << button;

  struct Row {
    const char* name;
    QRect place;
    const char* text;
  };
  const Row rows[] = {
      {"Label1", {16, 80, 206, 13}, "Valeur TVA dans votre ancienne monnaie : "},
      {"Ouvertur", {16, 8, 137, 17}, "Désactiver l'ouverture"},
      {"Fermetur", {16, 32, 137, 17}, "Désactiver la fermeture"},
      {"Point", {16, 56, 225, 17}, "Si votre touche point est égale à la virgule"},
      {"Edit1", {232, 80, 65, 21}, "0"},
  };
  for (const Row& row : rows) {
    QWidget& control = Child(row.name);
    EXPECT_EQ(control.geometry(), row.place) << row.name;
    // Reads whichever text the widget type holds; every row is a line edit, a label or a check
    // box.
    QString text = qobject_cast<QLineEdit*>(&control) ? qobject_cast<QLineEdit*>(&control)->text()
                   : qobject_cast<QLabel*>(&control)  ? qobject_cast<QLabel*>(&control)->text()
                                                      : qobject_cast<QCheckBox*>(&control)->text();
    EXPECT_EQ(text.toStdString(), row.text) << row.name;
  }

  // OK is the toolkit's own button, and the default one.
  auto& ok = dynamic_cast<QPushButton&>(Child("BitBtn1"));
  EXPECT_EQ(ok.geometry(), QRect(232, 16, 75, 25));
  // A standard button box gives the toolkit's own OK label in the current language, to compare
  // with.
  QDialogButtonBox standard(QDialogButtonBox::Ok);
  EXPECT_EQ(ok.text(), standard.button(QDialogButtonBox::Ok)->text());
  EXPECT_FALSE(ok.icon().isNull());
  EXPECT_TRUE(ok.isDefault());

  // The tab order runs through the three boxes, then OK, then the VAT field.
  QWidget* next = &Child("Ouvertur");
  for (const char* name : {"Fermetur", "Point", "BitBtn1", "Edit1"}) {
    next = next->nextInFocusChain();
    EXPECT_EQ(next->objectName(), name);
  }

  Open();
  // The dialog opens at a fixed place and at its designed size, with the focus on the first box.
  EXPECT_EQ(dialog_->pos(), QPoint(400, 280));
  EXPECT_EQ(dialog_->size(), QSize(317, 108));
  EXPECT_EQ(dialog_->focusWidget(), &Child("Ouvertur"));
}

TEST_F(TForm2Test, OpeningLoadsTheControlsFromTheSettings) {
  ASSERT_EQ(state_.TVA, "19,6");
  Open();
  // The stored "19,6" is shown with two decimals.
  EXPECT_EQ(VatText(), "19,60");
  EXPECT_FALSE(DialogBox("Ouvertur").isChecked());
  EXPECT_FALSE(DialogBox("Fermetur").isChecked());
  EXPECT_FALSE(DialogBox("Point").isChecked());
  dialog_->reject();
  ExpectClosed();

  // Each showing reads the settings anew; the boxes write back what they were given.
  state_.Ouverture = true;
  state_.Point = true;
  state_.TVA = "5,555";
  Open();
  // 5.555 shows as 5,56 in the field, while state_.TVA keeps its "5,555" text.
  EXPECT_EQ(VatText(), "5,56");
  EXPECT_TRUE(DialogBox("Ouvertur").isChecked());
  EXPECT_FALSE(DialogBox("Fermetur").isChecked());
  EXPECT_TRUE(DialogBox("Point").isChecked());
  // Showing the dialog checks the boxes from the state, and their write-back leaves the state
  // unchanged.
  EXPECT_TRUE(state_.Ouverture && !state_.Fermeture && state_.Point);
  EXPECT_EQ(state_.TVA, "5,555");
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

TEST_F(TForm2Test, OkStoresTheTextAsTypedAndClosesTheDialog) {
  struct Case {
    const char* rule;
    QString keys;
    bool point;
    const char* stored;
    const char* shown_next;
  };
  // stored is the field's text after the key filter; shown_next is how the next opening formats
  // that text with two decimals, so "007,125" reads as 7.125 and shows 7,13.
  const Case cases[] = {
      {"an empty text stores 0", "", false, "0", "0,00"},
      {"the \".\" key gives the decimal separator", "5.5", false, "5,5", "5,50"},
      {"blanks and signs are dropped", " +-7", false, "7", "7,00"},
      {"not reformatted", "007,125", false, "007,125", "7,13"},
      {"a number in exponent form", "1e1", true, "1e1", "10,00"},
  };
  for (const Case& c : cases) {
    // Point decides whether a typed "." is kept or turned into ",".
    state_.Point = c.point;
    Open();
    TypeVat(c.keys);
    ClickOk();
    EXPECT_EQ(state_.TVA, c.stored) << c.rule;
    ExpectClosed();
    Open();
    // Reopening reformats the stored text, so what is shown here follows from exactly what OK
    // stored.
    EXPECT_EQ(VatText(), c.shown_next) << c.rule;
    dialog_->reject();
    ExpectClosed();
  }
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

TEST_F(TForm2Test, EnterInTheVatFieldPressesOk) {
  Open();
  TypeVat("8");
  QTest::keyClick(&Vat(), Qt::Key_Return);
  EXPECT_EQ(state_.TVA, "8");
  ExpectClosed();
}

TEST_F(TForm2Test, OkRefusesATextThatIsNoNumber) {
  struct Case {
    const char* rule;
    QString keys;
    bool point;
  };
  // Each text gets through the key filter yet is no number: letters, a "." that stays "." under a
  // "," separator, or two separators.
  const Case cases[] = {
      {"letters", "abc", false},
      {"a \".\" kept as typed under a \",\" locale", "5.5", true},
      {"two separators", "1,2,3", false},
  };
  for (const Case& c : cases) {
    ErrorBoxRecord::Texts().clear();
    state_.Point = c.point;
    Open();
    TypeVat(c.keys);
    // The message quotes the field's text as it stands after filtering, so that text is read back
    // before OK.
    std::string typed = VatText();
    ClickOk();
    EXPECT_EQ(ErrorBoxRecord::Texts(),
              std::vector<std::string>{"'" + typed +
                                       "' n'est pas une valeur en virgule flottante correcte."})
        << c.rule;
    // A refused OK keeps the dialog open, with the text unchanged and the focus in the VAT field,
    // and stores nothing.
    EXPECT_TRUE(dialog_->isVisible()) << c.rule;
    EXPECT_EQ(VatText(), typed) << c.rule;
    EXPECT_EQ(dialog_->focusWidget(), &Vat()) << c.rule;
    EXPECT_EQ(state_.TVA, "19,6") << c.rule;
    dialog_->reject();
    ExpectClosed();
  }
  // Mended, the same text goes through.
  Open();
  // The first OK is refused and leaves the dialog open, so the second OK, on "12", goes through.
  TypeVat("abc");
  ClickOk();
  TypeVat("12");
  ClickOk();
  EXPECT_EQ(state_.TVA, "12");
  ExpectClosed();
}

TEST_F(TForm2Test, AVatFromTheFileThatIsNoNumberIsShownOnOpening) {
  Open();
  ASSERT_EQ(VatText(), "19,60");
  dialog_->reject();
  ExpectClosed();

  state_.TVA = "x";
  state_.Fermeture = true;
  Open();
  // The boxes are set first; the field keeps its text; the box is shown once.
  EXPECT_TRUE(DialogBox("Fermetur").isChecked());
  // The bad setting does not replace the field's text, which keeps "19,60" from the previous
  // opening.
  EXPECT_EQ(VatText(), "19,60");
  EXPECT_EQ(ErrorBoxRecord::Texts(),
            std::vector<std::string>{"'x' n'est pas une valeur en virgule flottante correcte."});
  EXPECT_EQ(state_.TVA, "x");
  // Its text, stored by OK, repairs the setting.
  ClickOk();
  // OK stores the field's text, so the setting becomes "19,60" instead of "x".
  EXPECT_EQ(state_.TVA, "19,60");
}

TEST_F(TForm2Test, ClosingByAnyOtherWayKeepsTheVat) {
  struct Way {
    const char* name;
    // Each way closes the dialog without pressing OK.
    std::function<void(TForm2&)> close;
  };
  const Way ways[] = {
      {"Escape", [](TForm2& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"the window manager", [](TForm2& d) { d.close(); }},
  };
  for (const Way& way : ways) {
    Open();
    TypeVat("7");
    way.close(*dialog_);
    // The typed 7 is discarded, because only OK stores the VAT.
    EXPECT_EQ(state_.TVA, "19,6") << way.name;
    ExpectClosed();
  }
}

TEST_F(TForm2Test, DeleteSetsTheVatToZeroFirst) {
  Open();
  TypeVat("12");
  Vat().setCursorPosition(0);
  QTest::keyClick(&Vat(), Qt::Key_Delete);
  // The edit's own Delete then runs at the end of "0", where there is nothing to delete.
  EXPECT_EQ(VatText(), "0");
}

TEST_F(TForm2Test, TheBoxesActAtOnceAndReachTheFileOnClose) {
  Open();
  // Each click on a box writes state_ at once, before any OK.
  ClickChild("Ouvertur");
  EXPECT_TRUE(state_.Ouverture);
  ClickChild("Fermetur");
  EXPECT_TRUE(state_.Fermeture);
  ClickChild("Point");
  EXPECT_TRUE(state_.Point);
  // No cancel: Escape keeps them.
  QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  ExpectClosed();
  EXPECT_TRUE(state_.Ouverture && state_.Fermeture && state_.Point);
  // The state has changed, but nothing reaches the disk until the main window closes.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsFile())));

  Open();
  ClickChild("Fermetur");
  EXPECT_FALSE(state_.Fermeture);
  ClickOk();
  ExpectClosed();
  // Closing the main window saves. The TVA is "19,60" because OK stored the field's formatted
  // text.
  ASSERT_TRUE(form_->close());
  StoredSettings saved = ReadSettings(SettingsFile(), kSeps);
  EXPECT_TRUE(saved.ouverture);
  EXPECT_FALSE(saved.fermeture);
  EXPECT_TRUE(saved.point);
  EXPECT_EQ(saved.tva, "19,60");
}

TEST_F(TForm2Test, WhileOpenTheMainWindowTakesNoInput) {
  QWindow* main_window = form_->windowHandle();
  QPoint flag = Control("Image5").geometry().center();
  Open();
  EXPECT_EQ(QApplication::activeModalWidget(), dialog_.get());
  // While the dialog is modal, a click on Image5 is dropped: the caption stays Franc and the
  // dialog keeps the focus.
  QTest::mouseClick(main_window, Qt::LeftButton, {}, flag);
  EXPECT_EQ(Text("GroupBox2"), "Franc");
  EXPECT_TRUE(dialog_->isActiveWindow());
  ClickOk();
  ExpectClosed();
  // The same click goes through once the dialog is closed.
  QTest::mouseClick(main_window, Qt::LeftButton, {}, flag);
  // After OK, the same click selects the lira.
  EXPECT_EQ(Text("GroupBox2"), "Lire Italienne");
}

TEST_F(TForm2Test, ReopeningNeverReplaysTheMainWindowsActivation) {
  // The window was activated once, when SetUp showed it.
  ASSERT_EQ(form_->activations(), 1);
  for (int i = 0; i < 3; ++i) {
    Open();
    // Odd rounds close with OK and even rounds with reject, so both ways of closing are checked to
    // return the focus without adding an activation.
    if (i % 2)
      ClickOk();
    else
      dialog_->reject();
    ExpectClosed();
  }
  EXPECT_EQ(form_->activations(), 1);
}

}  // namespace
}  // namespace kolvane::testing
