#include "ui/forms/tform1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "core/currency_table.h"
#include "form/entry_rules.h"
#include "form/vat.h"
#include "ui/accessibility/spoken_text.h"
#include "ui/binding/form_glue.h"
#include "ui/forms/purchasing_power_window.h"
#include "ui/forms/tform2.h"
#include "ui/platform/links.h"
#include "ui/platform/stay_on_top.h"
#include "ui/platform/window_system.h"
#include "ui/widgets/number_clipboard.h"

namespace kolvane {

TForm1::TForm1(SettingsState& state, const Separators& seps, TForm1Files files)
    : state_(state),
      seps_(seps),
      files_(std::move(files)),
      d_(BuildTForm1Design(*this, seps)),
      edit1_(*d_.Edit1),
      edit2_(*d_.Edit2),
      calc_edit_(*d_.RxCalcEdit),
      group_box2_(*d_.GroupBox2),
      panel1_(*d_.Panel1),
      check_box1_(*d_.CheckBox1),
      check_box2_(*d_.CheckBox2),
      label1_top_(*d_.Label1),
      group_box2_top_(*d_.GroupBox2),
      converter_({edit1_, edit2_, group_box2_, panel1_, check_box1_, label1_top_, group_box2_top_},
                 state_, seps_) {
  if (!WindowSystem().cuts_to_mask) shaper_.PaintOnlyInside();
  Wire();
  LoadSettings();
  if (!WindowSystem().keeps_on_top) {
    // The box stays in sight, saying why it cannot act; its setting is kept as stored.
    const QString why = QStringLiteral(
        "Indisponible dans cette session : le bureau ne permet pas à un programme de garder "
        "sa fenêtre au premier plan.");
    d_.CheckBox2->setEnabled(false);
    d_.CheckBox2->setToolTip(why);
    d_.CheckBox2->setAccessibleDescription(why);
  }
}

TForm1::~TForm1() = default;

void TForm1::Wire() {
  d_.Image->on_mouse_move = [this](Qt::MouseButtons buttons, QPoint at) {
    RunHandler([&] { ImageMouseMove(buttons, at.x(), at.y()); });
  };
  d_.Image->on_mouse_press = [this](Qt::MouseButton button) {
    RunHandler([&] { drag_.MousePress(button); });
  };
  for (int i = 0; i < 12; ++i)
    ConnectHandler(d_.Flags[i], &QAbstractButton::clicked, this, [this, i] { ImageClick(i + 1); });
  ConnectHandler(d_.SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  ConnectHandler(d_.Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  ForwardEntryKeys(*d_.Edit1, *this);
  // Pasted amounts lose the blanks around them; the fields copy plain numbers.
  NumberClipboard::Install(*d_.Edit1, NumberClipboard::Paste::kTrimmed, seps_);
  NumberClipboard::Install(*d_.Edit2, NumberClipboard::Paste::kTrimmed, seps_);
  NumberClipboard::Install(*d_.RxCalcEdit, NumberClipboard::Paste::kTrimmed, seps_);
  ConnectHandler(d_.CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
  ConnectHandler(d_.CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
  ConnectHandler(d_.SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
  ConnectHandler(d_.SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
  ConnectHandler(d_.SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
  ConnectHandler(d_.SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
  d_.Label4->on_click = Guarded([this] { Label4Click(); });
  d_.Label5->on_click = Guarded([this] { Label5Click(); });
  ConnectHandler(d_.BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  ConnectHandler(d_.BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  ConnectHandler(d_.BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  ConnectHandler(d_.PurchasingPowerButton, &QPushButton::clicked, this,
                 [this] { PurchasingPowerButtonClick(); });
  auto* power_keys = new QShortcut(QKeySequence(QString::fromLatin1(kPurchasingPowerKeys)), this);
  ConnectHandler(power_keys, &QShortcut::activated, this, [this] { PurchasingPowerButtonClick(); });
  ConnectHandler(tray_.Restaurer1(), &QAction::triggered, this, [this] { Restaurer1Click(); });
  ConnectHandler(tray_.Quitter1(), &QAction::triggered, this, [this] { Quitter1Click(); });
  // Raised by the icon's restore, inside the handler that restores.
  tray_.OnRestore = [this] { TrayIcon1Restore(); };
}

bool TForm1::event(QEvent* event) {
  activation_.Dispatch(*event);
  return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
  // Centred on the screen at the first showing, before the native window is mapped.
  if (!shown_) {
    shown_ = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect area = screen->geometry();
      move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // The first frame already carries the opening's first shape.
    shaper_.Apply(state_.Ouverture ? size() : QSize(0, 0));
    // Where the system gives a new window no focus, the activation waits for a click, and
    // an invisible window cannot be clicked: it is shown whole until then.
    QTimer::singleShot(kActivationWaitMs, this, [this] {
      if (activation_.Armed()) RunHandler([this] { shaper_.ApplyFull(); });
    });
  }
  QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (RunHandler([this] { SaveSettings(); }))
    event->accept();
  else
    event->ignore();
}

void TForm1::FormActivate() {
  if (state_.Ouverture) {
    shaper_.ApplyFull();
    return;
  }
  // The last circle is narrower than the window: the full ellipse follows it.
  animation_.Play(OpeningSizes(size()), [this] { RunHandler([this] { shaper_.ApplyFull(); }); });
}

void TForm1::ImageMouseMove(Qt::MouseButtons buttons, int x, int y) {
  drag_.MouseMove(buttons, QPoint(x, y));
}

void TForm1::ImageClick(int flag) {
  converter_.ImageClick(flag);
  FollowSelection();
  AnnounceResult();
}

void TForm1::SpeedButton1Click() {
  converter_.SpeedButton1Click();
  FollowSelection();
  AnnounceResult();
}

void TForm1::FollowSelection() {
  const Currency& selected = converter_.Selected();
  for (FlagButton* flag : d_.Flags) flag->setChecked(false);
  d_.Flags[static_cast<std::size_t>(selected.flag - 1)]->setChecked(true);
  d_.Panel1->SetReaderText(SpokenRate(selected, seps_));
  const QString euros = QStringLiteral("en euros");
  const QString national =
      QStringLiteral("en ") +
      QString::fromUtf8(selected.name.data(), static_cast<qsizetype>(selected.name.size()));
  d_.Edit1->setAccessibleDescription(state_.Euro ? euros : national);
  d_.Edit2->setAccessibleDescription(state_.Euro ? national : euros);
}

void TForm1::AnnounceResult() {
  // Only what the user does: not the settings being applied while the window is made.
  if (!isVisible()) return;
  const Currency* currency = state_.Euro ? &converter_.Selected() : nullptr;
  announcer_.Announce(QStringLiteral("Résultat : ") +
                      SpokenAmount(d_.Edit2->text(), currency, seps_));
}

void TForm1::Edit1Change() {
  converter_.Edit1Change();
  AnnounceResult();
}

char32_t TForm1::Edit1KeyPress(char32_t key) { return FilterAmountKey(key, state_.Point, seps_); }

void TForm1::Edit1KeyDown(int& key) { ZeroFieldOnDelete(key, edit1_); }

void TForm1::CheckBox1Click() {
  converter_.CheckBox1Click();
  AnnounceResult();
}

void TForm1::CheckBox2Click() {
  state_.PremierPlan = check_box2_.Checked();
  SetStaysOnTop(*this, state_.PremierPlan);
  shaper_.ApplyFull();
  if (power_window_) power_window_->StayOnTop(state_.PremierPlan);
}

void TForm1::SpeedButton5Click() { AddVat(edit1_, state_.TVA, seps_); }

void TForm1::SpeedButton4Click() { RemoveVat(edit1_, state_.TVA, seps_); }

void TForm1::SpeedButton2Click() { edit1_.SetText(calc_edit_.Text()); }

void TForm1::SpeedButton3Click() { calc_edit_.SetText(edit2_.Text()); }

void TForm1::Label4Click() { OpenAuthorMail(); }

void TForm1::Label5Click() { OpenProductSite(); }

void TForm1::BitBtn1Click() {
  if (state_.Fermeture) {
    close();
    return;
  }
  animation_.Play(ClosingSizes(size()), [this] {
    RunHandler([this] {
      // A refused write keeps the program open: not as a sliver, but whole.
      if (!close()) shaper_.ApplyFull();
    });
  });
}

void TForm1::BitBtn2Click() {
  // With no notification area the window stays: hidden, the program would be out of reach.
  if (!tray_.Available()) throw ETrayIconError(kCannotCreateIcon);
  // Said while the window is still shown: a hidden window's words go unheard.
  announcer_.AnnounceNow(QString::fromUtf8(kInTrayNotice));
  hide();
  try {
    tray_.SetVisible(true);
  } catch (...) {
    show();
    throw;
  }
}

void TForm1::TrayIcon1Restore() {
  show();
  raise();
  activateWindow();
  tray_.SetVisible(false);
}

void TForm1::Restaurer1Click() { tray_.Restore(); }

void TForm1::Quitter1Click() {
  SaveSettings();
  QCoreApplication::quit();
}

void TForm1::SessionEnding() noexcept {
  try {
    SaveSettings();
  } catch (...) {
  }
}

void TForm1::ApplicationEnding() noexcept {
  try {
    tray_.SetVisible(false);
  } catch (...) {
  }
}

void TForm1::PurchasingPowerButtonClick() {
  if (!power_window_) {
    power_window_ = new PurchasingPowerWindow(seps_, state_, *this);
    // Pressed in the window itself, Ctrl+P too brings it the main window's amount.
    auto* keys =
        new QShortcut(QKeySequence(QString::fromLatin1(kPurchasingPowerKeys)), power_window_);
    ConnectHandler(keys, &QShortcut::activated, this, [this] { PurchasingPowerButtonClick(); });
  }
  // Shown or not, the window takes the amount as it stands now, in the money it is in.
  power_window_->TakeAmount(edit1_.Text(), converter_.Selected().code, state_.Euro);
  power_window_->Open(state_.PremierPlan);
}

// Application-modal without a nested event loop: the dialog's handlers then run as
// outermost handlers, each failure reported at once, as in the main loop.
void TForm1::BitBtn3Click() {
  if (dialog_) dialog_->show();
}

}  // namespace kolvane
