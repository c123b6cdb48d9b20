// The « Pouvoir d'achat » window on Qt's offscreen platform: opened from the main window by
// its button and its keys, one at a time, not modal, its answer following each keystroke,
// said to the reader, and its colours the main window's own.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <cmath>

#include "core/currency_table.h"
#include "core/money_table.h"
#include "core/price_series.h"
#include "form/purchasing_power_form.h"
#include "tests/ui/ui_fixture.h"
#include "tests/ui/wait_for.h"
#include "ui/design/design_palette.h"
#include "ui/forms/purchasing_power_window.h"

namespace kolvane::testing {
namespace {

double Luminance(const QColor& c) {
  auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class PurchasingPowerWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Build();  // no settings file: the franc, euros typed
    state_.Ouverture = true;
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  std::vector<PurchasingPowerWindow*> Windows() const {
    std::vector<PurchasingPowerWindow*> windows;
    for (QDialog* dialog : form_->findChildren<QDialog*>(QStringLiteral("PurchasingPowerWindow")))
      windows.push_back(dynamic_cast<PurchasingPowerWindow*>(dialog));
    return windows;
  }

  PurchasingPowerWindow& Window() const {
    const auto windows = Windows();
    if (windows.size() != 1) throw std::runtime_error("not one purchasing-power window");
    return *windows.front();
  }

  const PurchasingPowerDesign& D() const { return Window().design(); }

  // The field's text replaced as a user does it: selected, then typed over.
  static void Retype(QLineEdit& field, const QString& keys) {
    field.setFocus();
    field.selectAll();
    if (keys.isEmpty())
      QTest::keyClick(&field, Qt::Key_Delete);
    else
      QTest::keyClicks(&field, keys);
  }

  void OpenByButton() {
    Click("PurchasingPowerButton");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  }
};

TEST_F(PurchasingPowerWindowTest, TheButtonSitsOnTheBackgroundLastInTheTabOrder) {
  QWidget& button = Control("PurchasingPowerButton");
  EXPECT_EQ(button.geometry(), QRect(255, 240, 25, 25));
  EXPECT_EQ(button.toolTip(), "Pouvoir d'achat");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name),
            "Pouvoir d'achat");
  // Inside the ellipse, and over no other control than the background picture.
  const QPointF centre(form_->width() / 2.0, form_->height() / 2.0);
  for (QPoint corner : {button.geometry().topLeft(), button.geometry().topRight(),
                        button.geometry().bottomLeft(), button.geometry().bottomRight()}) {
    const double dx = (corner.x() - centre.x()) / centre.x();
    const double dy = (corner.y() - centre.y()) / centre.y();
    EXPECT_LT(dx * dx + dy * dy, 1.0) << corner.x() << "," << corner.y();
  }
  for (QWidget* other : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other == &button || other == &Control("Image") || !other->isVisibleTo(form_.get()))
      continue;
    EXPECT_FALSE(other->geometry().intersects(button.geometry()))
        << other->objectName().toStdString();
  }
  EXPECT_EQ(button.focusPolicy(), Qt::TabFocus) << "a click leaves the focus where it was";
  QWidget* after = button.nextInFocusChain();
  while (!(after->focusPolicy() & Qt::TabFocus)) after = after->nextInFocusChain();
  EXPECT_EQ(after, &Control("Edit1"));
}

// "12_500,00~F" with U+202F in place of each "_" and U+00A0 in place of each "~".
QString French(const char* text) {
  QString out = QString::fromUtf8(text);
  out.replace(QLatin1Char('_'), QChar(0x202F));
  out.replace(QLatin1Char('~'), QChar(0x00A0));
  return out;
}

// The user's choice in a list of moneys, by the keyboard: the list's `index`th money.
void Choose(QComboBox& list, int index) {
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(&list, Qt::Key_Down);
}

TEST_F(PurchasingPowerWindowTest, OpensWithTheMainWindowsAmountAndAnswersAsTheYearIsTyped) {
  Click("SpeedButton1");  // the main window converts from francs
  Edit("Edit1").setText("12500");
  EXPECT_TRUE(Windows().empty()) << "made at its first opening, not at start";
  OpenByButton();
  EXPECT_EQ(D().Amount->text(), "12500");
  EXPECT_EQ(D().Country->currentText(), "France");
  EXPECT_EQ(D().ToYear->text(), "2025");
  EXPECT_EQ(QApplication::focusWidget(), D().FromYear);
  EXPECT_EQ(D().Sentence->text(), "Tapez l'année du montant (1901 à 2025).");
  EXPECT_FALSE(D().Problem->isVisible()) << "no fault in a year not yet typed";
  EXPECT_TRUE(Window().announcer().Pending().isEmpty()) << "nothing is said as it opens";

  QTest::keyClicks(D().FromYear, "19");
  EXPECT_EQ(D().Sentence->text(), "Tapez l'année du montant (1901 à 2025).");
  EXPECT_FALSE(D().Problem->isVisible()) << "a year still being typed is no fault";
  QTest::keyClicks(D().FromYear, "75");
  EXPECT_EQ(D().Sentence->text(),
            French("12_500,00~F de~1975 valent autant que 10_350,97~€ de~2025"));
  EXPECT_TRUE(D().Sentence->font().bold());
  EXPECT_EQ(D().Value->text(), "10\u202f350,97");
  EXPECT_TRUE(D().Value->isReadOnly());
  EXPECT_EQ(D().ValueMoney->currentText(), "euros (€)");
  EXPECT_EQ(D().AmountMoney->currentText(), "francs (F)");
  EXPECT_FALSE(D().Warning->isVisible());
  // Said once the typing stops, every money in full and every blank one a voice reads.
  const QString spoken = "12 500,00 francs de 1975 valent autant que 10 350,97 euros de 2025";
  EXPECT_EQ(Window().announcer().Pending(), spoken);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window().announcer().Pending().isEmpty(); }));
  EXPECT_EQ(Window().announcer().Notice().accessibleName(), spoken);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(D().Sentence)->text(QAccessible::Name), spoken);

  // The main window's francs stay francs in a year of old francs; a rough year is said to be
  // one, in the caution's colour, not the fault's.
  Retype(*D().FromYear, "1940");
  EXPECT_EQ(D().AmountMoney->currentText(), "francs (F)");
  EXPECT_TRUE(D().Warning->isVisible());
  EXPECT_TRUE(D().Warning->text().startsWith("Résultat approximatif"));
  EXPECT_EQ(D().Warning->palette().color(QPalette::WindowText), CautionColour());
  EXPECT_NE(CautionColour(), ProblemColour());
  EXPECT_TRUE(Window().announcer().Pending().endsWith(D().Warning->text()));
}

TEST_F(PurchasingPowerWindowTest, TheMoneysFollowTheMainWindowTheUserOrTheYear) {
  // 1 000 converted from euros in the main window: euros of the year typed.
  Edit("Edit1").setText("1000");
  OpenByButton();
  QTest::keyClicks(D().FromYear, "1975");
  EXPECT_EQ(D().AmountMoney->currentText(), "euros (€)");
  EXPECT_TRUE(D().Sentence->text().startsWith(French("1_000,00~€ de~1975 valent")))
      << D().Sentence->text().toStdString();
  QTest::keyClick(D().FromYear, Qt::Key_Escape);

  // At 0 there, the money follows the year: 12,5 typed for 1975 are francs, for 1950 old
  // francs.
  Edit("Edit1").setText("0");
  OpenByButton();
  Retype(*D().Amount, "12,5");
  Retype(*D().FromYear, "");  // no year yet: no money shown, it will be its year's
  EXPECT_EQ(D().AmountMoney->currentIndex(), -1);
  EXPECT_EQ(D().AmountMoney->placeholderText(), "selon l'année");
  Retype(*D().FromYear, "1975");
  EXPECT_EQ(D().AmountMoney->currentText(), "francs (F)");
  EXPECT_TRUE(D().Sentence->text().startsWith(French("12,50~F de~1975 valent")));
  Retype(*D().FromYear, "1950");
  EXPECT_EQ(D().AmountMoney->currentText(), "anciens francs");

  // The user's choice stays while years are typed: francs of today, euros of 1975.
  ASSERT_EQ(D().ValueMoney->count(), 3);
  EXPECT_EQ(D().ValueMoney->itemText(0), "anciens francs");
  Choose(*D().ValueMoney, 1);
  EXPECT_EQ(D().ValueMoney->currentText(), "francs (F)");
  EXPECT_TRUE(D().Sentence->text().endsWith(French("~F de~2025")));
  Choose(*D().AmountMoney, 2);
  Retype(*D().FromYear, "1975");
  Retype(*D().ToYear, "1990");
  EXPECT_EQ(D().AmountMoney->currentText(), "euros (€)");
  EXPECT_EQ(D().ValueMoney->currentText(), "francs (F)");
  EXPECT_TRUE(D().Sentence->text().startsWith(French("12,50~€ de~1975 valent")));
  EXPECT_TRUE(D().Sentence->text().endsWith(French("~F de~1990")));

  // Another country: its moneys; the euro chosen stays, the franc goes.
  D().Country->setCurrentIndex(1);  // Austria
  ASSERT_EQ(D().AmountMoney->count(), 2);
  EXPECT_EQ(D().AmountMoney->itemText(0), "schillings (S)");
  EXPECT_EQ(D().AmountMoney->currentText(), "euros (€)");
  EXPECT_EQ(D().ValueMoney->currentText(), "schillings (S)");
}

// A list showing no money yet: its pop-up closes on Return or Enter choosing nothing, and
// takes the highlighted money as before. On X11, a list used before and back to no money
// opens its pop-up with no money highlighted, where Qt's own rule ignored Return; the
// offscreen pop-up highlights the first, so the test clears it.
TEST_F(PurchasingPowerWindowTest, AListShowingNoMoneyClosesOnReturnChoosingNothing) {
  OpenByButton();
  Retype(*D().FromYear, "");
  QComboBox& list = *D().AmountMoney;
  ASSERT_EQ(list.currentIndex(), -1);
  const auto open = [&] {
    QTest::mouseClick(&list, Qt::LeftButton);
    return WaitFor([&] { return list.view()->isVisible(); });
  };
  const auto closed = [&] { return WaitFor([&] { return !list.view()->isVisible(); }); };
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    ASSERT_TRUE(open());
    list.view()->setCurrentIndex(QModelIndex());
    QTest::keyClick(list.view(), key);
    EXPECT_TRUE(closed()) << "key " << key;
    EXPECT_EQ(list.currentIndex(), -1);
  }
  ASSERT_TRUE(open());
  list.view()->setCurrentIndex(QModelIndex());
  QTest::keyClick(list.view(), Qt::Key_Down);
  QTest::keyClick(list.view(), Qt::Key_Return);
  EXPECT_TRUE(closed());
  EXPECT_EQ(list.currentIndex(), 0);
}

TEST_F(PurchasingPowerWindowTest, AFieldAtFaultIsMarkedAndItsReasonDrawnApart) {
  OpenByButton();
  struct Step {
    QLineEdit* field;
    const char* typed;
    const char* sentence;  // the answer or a hint
    const char* problem;   // the reason, apart
    QLineEdit* at_fault;
  };
  const Step steps[] = {
      {D().FromYear, "1850", "", "Pas d'indice des prix pour la France avant 1901.", D().FromYear},
      {D().FromYear, "197", "Tapez l'année du montant (1901 à 2025).", "", nullptr},
      {D().FromYear, "1975", "0,00~F de~1975 vaut autant que 0,00~€ de~2025", "", nullptr},
      {D().Amount, "12a", "", "Le montant n'est pas un nombre.", D().Amount},
      {D().Amount, "", "Tapez un montant.", "", nullptr},
      {D().Amount, "100", "", "", nullptr},
      {D().ToYear, "2031", "",
       "Pas encore d'indice des prix pour 2031 : le dernier est celui de 2025.", D().ToYear},
  };
  for (const Step& step : steps) {
    Retype(*step.field, QString::fromUtf8(step.typed));
    if (*step.sentence) {
      EXPECT_EQ(D().Sentence->text(), French(step.sentence)) << step.typed;
    }
    EXPECT_EQ(D().Sentence->isVisible(), *step.problem == '\0') << step.typed;
    EXPECT_EQ(D().Problem->isVisible(), *step.problem != '\0') << step.typed;
    if (*step.problem) {
      EXPECT_EQ(D().Problem->text(), QString::fromUtf8(step.problem));
    }
    for (QLineEdit* field : {static_cast<QLineEdit*>(D().Amount), D().FromYear, D().ToYear}) {
      QLineEdit& f = *field;
      const bool marked = field == step.at_fault;
      // Its frame drawn over the field's, in the fault's colour.
      bool framed = false;
      for (QWidget* child : f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        framed = framed || (child->isVisible() && child->geometry() == f.rect());
      EXPECT_EQ(framed, marked) << step.typed << " " << f.objectName().toStdString();
      EXPECT_TRUE(f.styleSheet().isEmpty()) << "the field keeps the window's colours";
      EXPECT_EQ(f.accessibleDescription().startsWith("Erreur : "), marked)
          << step.typed << " " << f.objectName().toStdString();
    }
  }
  // The reason in the fault's colour, bold, apart from the answer's black.
  EXPECT_EQ(D().Problem->palette().color(QPalette::WindowText), ProblemColour());
  EXPECT_TRUE(D().Problem->font().bold());
  EXPECT_TRUE(D().Value->text().isEmpty());
  EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>{});
}

TEST_F(PurchasingPowerWindowTest, ALongResultBreaksInTheSentenceAndStaysWholeInTheValue) {
  OpenByButton();
  Retype(*D().Amount, "1234567890123456789012345678901234567890");
  Retype(*D().FromYear, "2001");
  const QString value = D().Value->text();
  EXPECT_GT(value.size(), 50);
  EXPECT_TRUE(D().Sentence->text().contains(QChar(0x200B))) << "no room to break in";
  QString plain = D().Sentence->text();
  plain.remove(QChar(0x200B));
  EXPECT_TRUE(plain.contains(value));
  // Near the limits, the sentence cut visibly where its lines cannot hold it, the value whole.
  Retype(*D().Amount, "9" + QString(58, QLatin1Char('8')) + ",5");
  EXPECT_GT(D().Value->text().size(), 59);
  plain = D().Sentence->text();
  plain.remove(QChar(0x200B));
  EXPECT_TRUE(plain.contains(QStringLiteral("…")) || plain.contains(D().Value->text()));
  // Beyond them, 10^4933: a fault, no value.
  Retype(*D().Amount, "1E4933");
  EXPECT_TRUE(D().Value->text().isEmpty());
  EXPECT_TRUE(D().Problem->text().startsWith("Ce montant dépasse les limites du calcul"));
}

TEST_F(PurchasingPowerWindowTest, OneWindowNotModalThatTheKeysOpenAndEscapeCloses) {
  QTest::keySequence(&Control("Edit1"), QKeySequence(QString::fromLatin1(kPurchasingPowerKeys)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  EXPECT_EQ(Window().windowModality(), Qt::NonModal);
  EXPECT_EQ(Window().parentWidget(), form_.get());
  EXPECT_EQ(Window().windowTitle(), "Pouvoir d'achat");
  QTest::keyClicks(D().FromYear, "1990");

  // Opened again while shown: the same window, the main window's new amount, the years kept.
  // An emptied amount is taken too: the window's own is not kept.
  Edit("Edit1").setText("");
  Click("PurchasingPowerButton");
  EXPECT_EQ(D().Amount->text(), "");
  Edit("Edit1").setText("7");
  Click("PurchasingPowerButton");
  EXPECT_EQ(Windows().size(), 1u);
  EXPECT_EQ(D().Amount->text(), "7");
  EXPECT_EQ(D().FromYear->text(), "1990");
  // In euros, as the main window converts from them.
  EXPECT_TRUE(D().Sentence->text().startsWith(French("7,00~€ de~1990")))
      << D().Sentence->text().toStdString();
  EXPECT_EQ(Window().taken_amount().text, "7");
  EXPECT_EQ(Window().taken_amount().currency_code, "FRF");
  EXPECT_TRUE(Window().taken_amount().in_euros) << "the main window converts from euros";
  // The main window goes on working meanwhile.
  EXPECT_EQ(Text("Edit2"), "45,92");
  // Ctrl+P pressed in the window itself takes the main window's amount too.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  Edit("Edit1").setText("8");
  QTest::keySequence(D().FromYear, QKeySequence(QString::fromLatin1(kPurchasingPowerKeys)));
  EXPECT_EQ(D().Amount->text(), "8");
  Edit("Edit1").setText("7");
  Click("PurchasingPowerButton");

  QTest::keyClick(D().FromYear, Qt::Key_Escape);
  EXPECT_FALSE(Window().isVisible());
  // Opened again after a close: the main window's amount anew.
  OpenByButton();
  EXPECT_EQ(D().Amount->text(), "7");
  EXPECT_EQ(Windows().size(), 1u);
}

TEST_F(PurchasingPowerWindowTest, TheCountryComesFromTheMainWindowsCurrencyWhereItHasASeries) {
  const auto all = AllPriceSeries();
  Click("Image2");  // the peseta: no series, the first stays
  OpenByButton();
  ASSERT_EQ(D().Country->count(), static_cast<int>(all.size()));
  for (std::size_t i = 0; i < all.size(); ++i)
    EXPECT_EQ(D().Country->itemText(static_cast<int>(i)).toStdString(), all[i].country);
  EXPECT_EQ(D().Country->currentIndex(), 0);
  EXPECT_EQ(D().Source->text().toStdString(), SourceLine(all[0]));
  QTest::keyClick(D().FromYear, Qt::Key_Escape);
  // Each currency with a series selects its country.
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string_view code = MoneysOfCountry(all[i].country_code).front().Code();
    const auto rows = WindowCurrencies();
    FlagButton* flag = nullptr;
    for (std::size_t row = 0; row < rows.size(); ++row)
      if (rows[row].code == code) flag = form_->design().Flags[row];
    ASSERT_NE(flag, nullptr) << code;
    QTest::mouseClick(flag, Qt::LeftButton);
    OpenByButton();
    EXPECT_EQ(D().Country->currentIndex(), static_cast<int>(i)) << code;
    EXPECT_EQ(D().ToYear->text(), QString::number(all[i].LastYear()));
    QTest::keyClick(D().FromYear, Qt::Key_Escape);
  }
}

TEST_F(PurchasingPowerWindowTest, TheAmountTakesKeysAsTheMainWindowsAndPastesTrimmedOrUngrouped) {
  OpenByButton();
  // "." and the keypad's decimal key give the decimal separator.
  Retype(*D().Amount, "12.5");
  EXPECT_EQ(D().Amount->text(), "12,5");
  D().Amount->selectAll();
  QTest::keyClicks(D().Amount, "7");
  QTest::keyClick(D().Amount, Qt::Key_Period, Qt::KeypadModifier);
  QTest::keyClicks(D().Amount, "5 +");
  EXPECT_EQ(D().Amount->text(), "7,5");
  Retype(*D().FromYear, "1975");
  EXPECT_TRUE(D().Sentence->text().startsWith(French("7,50~F de~1975")))
      << D().Sentence->text().toStdString();

  struct Pasted {
    QLineEdit* field;
    const char* clipboard;
    const char* text;
  };
  const Pasted cases[] = {
      {D().Amount, "85000\n", "85000"},
      {D().Amount, "\t 12\u202f500,00\r\n", "12500,00"},
      {D().Amount, "1\u00a0234\u00a0567", "1234567"},
      {D().Amount, "-1 234", "-1234"},
      {D().Amount, "12 50", "12 50"},  // no groups of three: left to be refused
      {D().Amount, "1 2345", "1 2345"},
      {D().FromYear, "1975\n", "1975"},
      {D().ToYear, " 2000\t", "2000"},
  };
  for (const Pasted& c : cases) {
    QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    c.field->setFocus();
    c.field->selectAll();
    QTest::keySequence(c.field, QKeySequence::Paste);
    EXPECT_EQ(c.field->text().toStdString(), c.text) << c.clipboard;
  }
  // The main window keeps its own rule: only the blanks around go.
  QApplication::clipboard()->setText(QString::fromUtf8("\t100\n"));
  Edit("Edit1").selectAll();
  QTest::keySequence(&Edit("Edit1"), QKeySequence::Paste);
  EXPECT_EQ(Text("Edit1"), "100");
  QApplication::clipboard()->setText(QString::fromUtf8("12\u202f500"));
  Edit("Edit1").selectAll();
  QTest::keySequence(&Edit("Edit1"), QKeySequence::Paste);
  EXPECT_EQ(Text("Edit1"), "")
      << "a grouped amount is no number there, as the main window's rule has it";
}

TEST_F(PurchasingPowerWindowTest, CopiedNumbersArePlainByTheKeysAndTheMenu) {
  Edit("Edit1").setText("12500");
  OpenByButton();
  QTest::keyClicks(D().FromYear, "1975");  // 12 500 € of 1975
  QString plain = D().Value->text();
  ASSERT_TRUE(plain.contains(QChar(0x202F))) << plain.toStdString();
  plain.remove(QChar(0x202F));
  D().Value->setFocus();
  D().Value->selectAll();
  QTest::keySequence(D().Value, QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), plain);

  // The menu's Copy, on the main window's result.
  QApplication::clipboard()->clear();
  QLineEdit& result = Edit("Edit2");
  ASSERT_EQ(result.text(), "81\u202f994,63");
  result.selectAll();
  QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, QPoint(4, 4),
                               result.mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(&result, &menu_event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* copy = nullptr;
  for (QAction* action : menu->actions())
    if (action->text().endsWith(
            QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)))
      copy = action;
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  menu->close();
  EXPECT_EQ(QApplication::clipboard()->text(), "81994,63");
  // The calculator's display.
  auto& calc = static_cast<CalcEdit&>(Control("RxCalcEdit"));
  calc.SetNumberText("1234567,5");
  calc.OpenCalculator();
  QTest::keySequence(&calc.Popup(), QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), "1234567,5");
  calc.Popup().Cancel();
}

TEST_F(PurchasingPowerWindowTest, FollowsTheMainWindowAndForgetsWhatItWasToSay) {
  OpenByButton();
  QTest::keyClicks(D().FromYear, "1975");
  EXPECT_FALSE(Window().announcer().Pending().isEmpty());
  // Hidden with the main window (the notification area), back with it.
  form_->hide();
  EXPECT_FALSE(Window().isVisible());
  EXPECT_TRUE(Window().announcer().Pending().isEmpty()) << "nothing held while hidden";
  EXPECT_FALSE(Window().announcer().Notice().isVisible());
  form_->show();
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Window().announcer().Notice().accessibleName().isEmpty());
  // Closed, it stays closed when the main window comes back.
  QTest::keyClick(D().FromYear, Qt::Key_Escape);
  form_->hide();
  form_->show();
  EXPECT_FALSE(Window().isVisible());

  // Enter on « Fermer » closes it.
  OpenByButton();
  D().CloseButton->setFocus(Qt::TabFocusReason);
  QTest::keyClick(D().CloseButton, Qt::Key_Return);
  EXPECT_FALSE(Window().isVisible());
  // Enter in a field does not.
  OpenByButton();
  QTest::keyClick(D().FromYear, Qt::Key_Return);
  EXPECT_TRUE(Window().isVisible());
}

TEST_F(PurchasingPowerWindowTest, AnotherCountryIsSaidByItsName) {
  Click("Image10");  // the schilling: the country set while the window is hidden, unsaid
  Edit("Edit1").setText("1000");
  OpenByButton();
  D().FromYear->setText("1970");  // one change: the first answer said since it opened
  EXPECT_TRUE(Window().announcer().Pending().startsWith("1 000,00"))
      << Window().announcer().Pending().toStdString();
  QTest::keyClick(D().FromYear, Qt::Key_Escape);
  Click("Image1");
  Edit("Edit1").setText("1000");
  OpenByButton();
  QTest::keyClicks(D().FromYear, "1970");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window().announcer().Pending().isEmpty(); }));
  D().Country->setFocus();
  QTest::keyClick(D().Country, Qt::Key_Down);
  ASSERT_NE(D().Country->currentIndex(), 0);
  EXPECT_TRUE(Window().announcer().Pending().startsWith(D().Country->currentText() + ". "))
      << Window().announcer().Pending().toStdString();
  // A reader's window, not a dialog whose loose labels a reader says before each notice.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&Window())->role(), QAccessible::Window);
}

TEST_F(PurchasingPowerWindowTest, StaysOnTopWithTheMainWindow) {
  OpenByButton();
  const bool on_top = Box("CheckBox2").isChecked();
  EXPECT_EQ(Window().windowFlags().testFlag(Qt::WindowStaysOnTopHint), on_top);
  Click("Label3");
  EXPECT_EQ(Window().windowFlags().testFlag(Qt::WindowStaysOnTopHint), !on_top);
  EXPECT_TRUE(Window().isVisible());
}

TEST_F(PurchasingPowerWindowTest, KeyboardAloneReachesEveryFieldInOrderEachNamed) {
  OpenByButton();
  D().Amount->setFocus(Qt::TabFocusReason);
  const std::vector<QWidget*> order = {D().AmountMoney, D().Country, D().FromYear,
                                       D().ToYear,      D().Value,   D().ValueMoney,
                                       D().CloseButton, D().Amount};
  for (QWidget* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  struct Named {
    QWidget* control;
    const char* name;
  };
  for (const Named& n : {Named{D().Amount, "Montant"}, Named{D().FromYear, "Année du montant"},
                         Named{D().ToYear, "Année de comparaison"}, Named{D().Value, "Valeur"},
                         Named{D().CloseButton, "Fermer"}})
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(n.control)->text(QAccessible::Name).toStdString(),
        n.name);
  // The lists are named by their captions, as Qt names a list on Linux: its own name is the
  // item chosen.
  for (const Named& n : {Named{D().Country, "Pays"}, Named{D().AmountMoney, "Monnaie du montant"},
                         Named{D().ValueMoney, "Monnaie du résultat"}}) {
    const auto labels =
        QAccessible::queryAccessibleInterface(n.control)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1) << n.name;
    EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), n.name);
  }
  // The close button, from the keyboard.
  D().CloseButton->setFocus(Qt::TabFocusReason);
  QTest::keyClick(D().CloseButton, Qt::Key_Space);
  EXPECT_FALSE(Window().isVisible());
}

TEST_F(PurchasingPowerWindowTest, KeepsTheMainWindowsColoursOnADarkDesktopEachTextReadable) {
  const QPalette desktop = QApplication::palette();
  QPalette dark = desktop;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    dark.setColor(role, QColor(30, 30, 30));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(role, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  OpenByButton();
  QTest::keyClicks(D().FromYear, "1940");  // the caution shows
  Retype(*D().ToYear, "2030");             // and the reason of a fault
  const QPalette design = DesignPalette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                   QPalette::Text, QPalette::Button, QPalette::ButtonText})
    EXPECT_EQ(Window().palette().color(role), design.color(role)) << role;
  int shown = 0;
  for (QLabel* label : Window().findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    ++shown;
    const QPalette& p = label->palette();
    EXPECT_GE(Contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5)
        << label->objectName().toStdString();
  }
  EXPECT_TRUE(D().Problem->isVisible());
  EXPECT_GE(Contrast(ProblemColour(), design.color(QPalette::Window)), 4.5);
  EXPECT_GE(Contrast(CautionColour(), design.color(QPalette::Window)), 4.5);
  EXPECT_GE(Contrast(HintColour(), design.color(QPalette::Window)), 4.5);
  EXPECT_GT(shown, 5);
  for (QLineEdit* field : Window().findChildren<QLineEdit*>()) {
    const QPalette& p = field->palette();
    EXPECT_GE(Contrast(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5)
        << field->objectName().toStdString();
  }
  QApplication::setPalette(desktop);
}

}  // namespace
}  // namespace kolvane::testing
