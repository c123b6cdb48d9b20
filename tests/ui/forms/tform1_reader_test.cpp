// Both windows as a screen reader and the keyboard meet them: every control named, the
// flags pressed and marked, the captions and links worked without the mouse.
#include <QAccessible>
#include <QTest>
#include <QUrl>
#include <functional>

#include "settings/settings_file.h"
#include "tests/ui/ui_fixture.h"
#include "tests/ui/url_catcher.h"
#include "ui/forms/tform2.h"

namespace kolvane::testing {
namespace {

QAccessibleInterface* Reader(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// A user acts on it: it takes the focus or does something when asked.
bool ActedOn(QAccessibleInterface* node) {
  // A focusable node counts at once. Otherwise it counts only if it offers an action other than
  // setting the focus, so a node whose sole action is setFocus is not counted.
  if (node->state().focusable) return true;
  QAccessibleActionInterface* actions = node->actionInterface();
  if (!actions) return false;
  QStringList names = actions->actionNames();
  names.removeAll(QAccessibleActionInterface::setFocusAction());
  return !names.isEmpty();
}

// Every node under `root`, depth first, with its path of names for messages.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
  // Recurses into each child before its next sibling, so the nodes are visited in pre-order. A
  // null child is skipped, along with everything beneath it.
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (!child) continue;
    visit(child);
    Walk(child, visit);
  }
}

// Collects the object names of the nodes that ActedOn accepts but whose accessible name is empty
// or only whitespace. A node with no QObject behind it is recorded as "?".
std::vector<std::string> NamelessControls(QWidget& window) {
  std::vector<std::string> nameless;
  Walk(Reader(&window), [&](QAccessibleInterface* node) {
    if (ActedOn(node) && node->text(QAccessible::Name).trimmed().isEmpty())
      nameless.push_back(node->object() ? node->object()->objectName().toStdString() : "?");
  });
  return nameless;
}

class TForm1ReaderTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Build();  // no settings file: the franc, euros typed, rounding on
  }

  // Without the opening, which holds the keys back while it plays.
  void ShowActive() {
    // Ouverture is set before show(), and the helper waits up to kGuardMs for the window to become
    // active, so later key clicks reach it.
    state_.Ouverture = true;
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get(), kGuardMs));
  }

  QAbstractButton& Flag(const char* name) const {
    return dynamic_cast<QAbstractButton&>(Control(name));
  }

  // Asks the accessibility layer, not the buttons themselves, which flags report checked, in the
  // order of design().Flags.
  std::vector<std::string> CheckedFlags() const {
    std::vector<std::string> checked;
    for (FlagButton* flag : form_->design().Flags)
      if (Reader(flag)->state().checked) checked.push_back(flag->objectName().toStdString());
    return checked;
  }
};

TEST_F(TForm1ReaderTest, EveryControlAUserActsOnHasAName) {
  EXPECT_EQ(NamelessControls(*form_), std::vector<std::string>{});
  // The dialog is built with form_ as its parent but never shown. Its accessibility tree is
  // checked as built.
  TForm2 dialog(state_, kSeps, form_.get());
  EXPECT_EQ(NamelessControls(dialog), std::vector<std::string>{});
  EXPECT_EQ(NamelessControls(form_->design().RxCalcEdit->Popup()), std::vector<std::string>{});

  struct Named {
    const char* control;
    const char* name;
  };
  const Named names[] = {
      {"Image1", "France, franc"},
      {"Image6", "Allemagne, deutsche mark"},
      {"Image10", "Autriche, schilling"},
      {"Edit1", "Montant"},
      {"Edit2", "Résultat"},
      {"CheckBox1", "Valeur arrondie"},
      {"CheckBox2", "Fenêtre en 1er plan"},
      {"SpeedButton5", "Ajouter la TVA"},
      {"SpeedButton4", "Retirer la TVA"},
      {"BitBtn3", "Configuration"},
      {"Label4", "kolvane@example.org"},
  };
  // Each listed control's reader name must match exactly. On failure the control's object name is
  // printed.
  for (const Named& n : names)
    EXPECT_EQ(Reader(&Control(n.control))->text(QAccessible::Name).toStdString(), n.name)
        << n.control;
  // The clock's name carries the running time, so only its fixed ten-character prefix is compared.
  EXPECT_EQ(Reader(&Control("RxClock1"))->text(QAccessible::Name).left(10), "Horloge : ");
  EXPECT_EQ(Reader(&Control("Panel1"))->text(QAccessible::Name), "Taux : 1 € = 6,55957 francs");
  EXPECT_EQ(Reader(&Control("Label1"))->text(QAccessible::Name), "euro");
  EXPECT_EQ(Reader(&Control("Label5"))->role(), QAccessible::Link);
  EXPECT_EQ(Reader(dialog.design().Edit1)->text(QAccessible::Name),
            "Valeur TVA dans votre ancienne monnaie");
}

TEST_F(TForm1ReaderTest, TheBackgroundIsHiddenAndTheTextsStayAsDesigned) {
  QAccessibleInterface* window = Reader(form_.get());
  // -1 means the background Image is not a direct child. The walk below checks that it appears
  // nowhere deeper either.
  EXPECT_EQ(window->indexOfChild(Reader(&Control("Image"))), -1);
  bool found = false;
  Walk(window, [&](QAccessibleInterface* node) { found |= node->object() == &Control("Image"); });
  EXPECT_FALSE(found);
  EXPECT_GE(window->indexOfChild(Reader(&Control("Image1"))), 0);
  // The shown texts stay as designed while the reader names spell them out. Label4, for one, shows
  // no text yet has a reader name.
  EXPECT_EQ(Text("Panel1"), "1€=6.55957 FrF");
  EXPECT_TRUE(Label("Label4").text().isEmpty());
  EXPECT_EQ(Control("Image1").toolTip(), "France");
}

// The descriptions follow the chosen currency. SpeedButton1 swaps which field holds euros, so the
// two descriptions swap with it.
TEST_F(TForm1ReaderTest, TheFieldsAreDescribedByTheirCurrency) {
  EXPECT_EQ(Control("Edit1").accessibleDescription(), "en euros");
  EXPECT_EQ(Control("Edit2").accessibleDescription(), "en Franc");
  Click("Image5");
  EXPECT_EQ(Control("Edit2").accessibleDescription(), "en Lire Italienne");
  Click("SpeedButton1");
  EXPECT_EQ(Control("Edit1").accessibleDescription(), "en Lire Italienne");
  EXPECT_EQ(Control("Edit2").accessibleDescription(), "en euros");
}

// Pressing through the action interface, as a screen reader would, selects the flag and moves the
// check to it.
TEST_F(TForm1ReaderTest, TheSelectedFlagAloneIsChecked) {
  EXPECT_EQ(CheckedFlags(), std::vector<std::string>{"Image1"});
  Reader(&Control("Image6"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Text("GroupBox2"), "Deutsche Mark");
  EXPECT_EQ(CheckedFlags(), std::vector<std::string>{"Image6"});
  // The same rate, another row: Luxembourg is not Belgium.
  Click("Image11");
  EXPECT_EQ(CheckedFlags(), std::vector<std::string>{"Image11"});
  // A second click on the selected flag keeps it checked rather than toggling it off.
  Click("Image11");
  EXPECT_EQ(CheckedFlags(), std::vector<std::string>{"Image11"});
}

TEST_F(TForm1ReaderTest, TheSavedCurrencysFlagIsCheckedAtStart) {
  Click("Image10");
  // close() must succeed. The rebuilt window then starts on the schilling, so the choice outlived
  // the first window.
  ASSERT_TRUE(form_->close());
  Build();
  EXPECT_EQ(Text("GroupBox2"), "Schilling");
  EXPECT_EQ(CheckedFlags(), std::vector<std::string>{"Image10"});
}

TEST_F(TForm1ReaderTest, AFlagIsPressedBySpaceAndEnterAfterTabbingToIt) {
  ShowActive();
  // Tab from CheckBox1 must land on the first flag.
  Control("CheckBox1").setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &Control("Image1"));
  struct Step {
    Qt::Key key;
    const char* focused;  // after the key
    const char* currency;
  };
  // The arrow keys only move the focus across the flags, while Space, Return and keypad Enter
  // select. The second Down on Image8 leaves the focus there, so the flags do not wrap at the
  // bottom.
  const Step steps[] = {
      {Qt::Key_Down, "Image4", "Franc"},           {Qt::Key_Right, "Image5", "Franc"},
      {Qt::Key_Space, "Image5", "Lire Italienne"}, {Qt::Key_Down, "Image11", "Lire Italienne"},
      {Qt::Key_Down, "Image8", "Lire Italienne"},  {Qt::Key_Down, "Image8", "Lire Italienne"},
      {Qt::Key_Return, "Image8", "Drachme"},       {Qt::Key_Up, "Image11", "Drachme"},
      {Qt::Key_Left, "Image10", "Drachme"},        {Qt::Key_Enter, "Image10", "Schilling"},
  };
  for (const Step& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), step.key);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), step.focused) << step.key;
    EXPECT_EQ(Text("GroupBox2"), step.currency) << step.key;
  }
  EXPECT_EQ(CheckedFlags(), std::vector<std::string>{"Image10"});
}

TEST_F(TForm1ReaderTest, TheFlagsSpeedButtonsAndLinksFollowTheDesignedTabOrder) {
  QWidget* next = &Control("CheckBox1");
  for (const char* name :
       {"Image1",       "Image2",       "Image3",       "Image4",       "Image5",
        "Image6",       "Image10",      "Image11",      "Image12",      "Image7",
        "Image8",       "Image9",       "SpeedButton2", "SpeedButton3", "SpeedButton4",
        "SpeedButton5", "SpeedButton1", "Label4",       "Label5",       "PurchasingPowerButton",
        "Edit1"}) {
    // Each step skips the widgets that do not take Tab focus, so the list gives the tab order from
    // CheckBox1 through to Edit1.
    next = next->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    EXPECT_EQ(next->objectName().toStdString(), name);
  }
  // The mouse never moves the focus to them: typing goes on in the amount.
  ShowActive();
  // Clicking a flag or a speed button must leave the focus on Edit1.
  Control("Edit1").setFocus();
  for (const char* name : {"Image2", "SpeedButton1"}) {
    Click(name);
    EXPECT_EQ(QApplication::focusWidget(), &Control("Edit1")) << name;
  }
}

TEST_F(TForm1ReaderTest, TheResultIsSaidWithItsCurrencyOnceTheUserStops) {
  EXPECT_TRUE(form_->announcer().Pending().isEmpty()) << "nothing is said while it is made";
  ShowActive();
  Type("Edit1", "1000");
  // The announcement is first held as pending while Edit1 keeps the focus. Once the pending text
  // empties, it has moved into the notice's accessible name.
  EXPECT_EQ(form_->announcer().Pending(), "Résultat : 6 559,57 francs");
  EXPECT_TRUE(Control("Edit1").hasFocus());
  ASSERT_TRUE(WaitFor([&] { return form_->announcer().Pending().isEmpty(); }));
  EXPECT_EQ(form_->announcer().Notice().accessibleName(), "Résultat : 6 559,57 francs");

  struct Step {
    std::function<void()> act;
    const char* said;
  } steps[] = {
      {[&] { Click("Label2"); }, "Résultat : 6 559,5700 francs"},  // the rounding box
      {[&] { Click("Image6"); }, "Résultat : 0 deutsche mark"},
      {[&] {
         Type("Edit1", "2");
         Click("SpeedButton1");
       },
       "Résultat : 0 euro"},
      {[&] {
         Type("Edit1", "2");
         // The VAT rate is set in the shared state after typing and before SpeedButton5 is
         // clicked.
         state_.TVA = "10";
         Click("SpeedButton5");
       },
       "Résultat : 1,1248 euro"},
  };
  // Each act must leave exactly the listed text pending. It is checked at once, without waiting
  // for it to be spoken. With rounding off, the first step gives four decimals.
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(form_->announcer().Pending(), QString::fromUtf8(step.said));
  }
}

TEST_F(TForm1ReaderTest, ASpeedButtonIsPressedFromTheKeyboard) {
  ShowActive();
  Click("Image1");
  Type("Edit1", "100");
  state_.TVA = "10";
  Control("SpeedButton5").setFocus(Qt::TabFocusReason);
  QTest::keyClick(&Control("SpeedButton5"), Qt::Key_Space);
  // 100 plus 10 % VAT is 100 × 1.10 = 110. Only the first four characters are compared, so the
  // decimals shown do not matter.
  EXPECT_EQ(Text("Edit1").substr(0, 4), "110,");
}

TEST_F(TForm1ReaderTest, ACaptionTogglesItsBox) {
  ASSERT_TRUE(Box("CheckBox1").isChecked());
  Type("Edit1", "1");
  Click("Label2");
  EXPECT_FALSE(Box("CheckBox1").isChecked());
  // Unrounded, 1 × 6.55957 is shown to four decimals as 6,5596.
  EXPECT_EQ(Text("Edit2"), "6,5596");
  const bool on_top = Box("CheckBox2").isChecked();
  Click("Label3");
  EXPECT_NE(Box("CheckBox2").isChecked(), on_top);
  // Toggling CheckBox2 through its caption also sets or clears the window's stay-on-top flag.
  EXPECT_EQ(bool(form_->windowFlags() & Qt::WindowStaysOnTopHint), !on_top);
}

TEST_F(TForm1ReaderTest, TheLinksOpenWithEnter) {
  ShowActive();
  UrlCatcher catcher;
  for (const char* link : {"Label4", "Label5"}) {
    Control(link).setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Control(link), Qt::Key_Return);
  }
  // The catcher records the opened URLs in order: a mailto link from Label4, then an https link
  // from Label5.
  ASSERT_EQ(catcher.urls.size(), 2);
  EXPECT_EQ(catcher.urls[0].scheme(), "mailto");
  EXPECT_EQ(catcher.urls[1].scheme(), "https");
}

}  // namespace
}  // namespace kolvane::testing
