/*
 * Builds the calculator's pop-up window: a display label above a four-column grid of keys taken
 * from kKeyButtons, with Cancel and OK underneath. Mouse clicks and keystrokes both end in Press,
 * Accept or Cancel. Press feeds one key to the core Calculator, and Refresh then copies its
 * Display text into the label. Open restarts the calculator from a value and places the window on
 * the screen. Accept hides the window and passes the value to on_accept only when the calculator
 * returns one.
 */
#include "ui/widgets/calculator_popup.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

#include "ui/binding/form_glue.h"
#include "ui/design/design_controls.h"
#include "ui/widgets/number_clipboard.h"

namespace kolvane {
namespace {

// One row of the key table; row and column count within the key grid, which the constructor places
// one layout row below the display.
struct KeyButton {
  const char* name;  // the button's object name
  const char* caption;
  CalcKey key;
  int row, column;
  const char* reader_name;  // what a screen reader calls a key whose caption is a sign
};

// The decimal key's caption is the user's separator, set when the button is made.
const KeyButton kKeyButtons[] = {
    {"KeyClear", "C", CalcKey::kClear, 0, 0, "Effacer"},
    {"KeyBackspace", "\u2190", CalcKey::kBackspace, 0, 1, "Effacer le dernier chiffre"},
    {"KeySign", "\u00B1", CalcKey::kSign, 0, 2, "Changer de signe"},
    {"KeyPercent", "%", CalcKey::kPercent, 0, 3, "Pour cent"},
    {"Key7", "7", CalcKey::kDigit7, 1, 0, nullptr},
    {"Key8", "8", CalcKey::kDigit8, 1, 1, nullptr},
    {"Key9", "9", CalcKey::kDigit9, 1, 2, nullptr},
    {"KeyDivide", "\u00F7", CalcKey::kDivide, 1, 3, "Diviser"},
    {"Key4", "4", CalcKey::kDigit4, 2, 0, nullptr},
    {"Key5", "5", CalcKey::kDigit5, 2, 1, nullptr},
    {"Key6", "6", CalcKey::kDigit6, 2, 2, nullptr},
    {"KeyMultiply", "\u00D7", CalcKey::kMultiply, 2, 3, "Multiplier"},
    {"Key1", "1", CalcKey::kDigit1, 3, 0, nullptr},
    {"Key2", "2", CalcKey::kDigit2, 3, 1, nullptr},
    {"Key3", "3", CalcKey::kDigit3, 3, 2, nullptr},
    {"KeySubtract", "-", CalcKey::kSubtract, 3, 3, "Soustraire"},
    {"Key0", "0", CalcKey::kDigit0, 4, 0, nullptr},
    {"KeyDecimal", nullptr, CalcKey::kDecimal, 4, 1, "Séparateur décimal"},
    {"KeyEquals", "=", CalcKey::kEquals, 4, 2, "Égal"},
    {"KeyAdd", "+", CalcKey::kAdd, 4, 3, "Ajouter"},
};

// The Ignored horizontal policy lets the grid's columns set each key's width, down to 30 px; the
// 22 px height matches the display's.
QToolButton* Button(QWidget& parent, const char* name, const QString& caption) {
  auto* button = NamedControl<QToolButton>(parent, name);
  button->setText(caption);
  // The keys never take the focus, so the keyboard always reaches the popup itself.
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  button->setFixedHeight(22);
  button->setMinimumWidth(30);
  return button;
}

}  // namespace

// calc_ takes seps_, which is declared before it and so is already bound when calc_ is built.
CalculatorPopup::CalculatorPopup(const Separators& seps, QWidget* parent)
    : QFrame(parent, Qt::Popup), seps_(seps), calc_(seps_) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  // A window takes its parent's font only when asked; the keys use the window's font.
  setAttribute(Qt::WA_WindowPropagation);
  // A click on the edit's button that closes the popup must not open it again at once.
  setAttribute(Qt::WA_NoMouseReplay);
  setObjectName(QStringLiteral("Calculator"));
  setAccessibleName(QStringLiteral("Calculatrice"));

  // Layout: the display on row 0 across all four columns, the keys on rows 1 to 5, and Cancel and
  // OK on row 6, two columns each.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(2);

  display_ = NamedControl<QLabel>(*this, "Display");
  display_->setTextFormat(Qt::PlainText);
  // The display holds the focus while the calculator is open: a reader then says the
  // calculator and its value as it opens. The keys it does not take reach the calculator.
  display_->setFocusPolicy(Qt::StrongFocus);
  display_->setAccessibleDescription(QStringLiteral("Affichage de la calculatrice"));
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  display_->setFixedHeight(22);
  display_->setAutoFillBackground(true);
  QPalette palette = display_->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Base));
  display_->setPalette(palette);
  QFont font = display_->font();
  font.setBold(true);
  display_->setFont(font);
  grid->addWidget(display_, 0, 0, 1, 4);

  for (const KeyButton& k : kKeyButtons) {
    // A null caption marks the decimal key, which shows the program's decimal separator.
    const QString caption =
        k.caption ? QString::fromUtf8(k.caption) : QString::fromStdString(Utf8(seps_.decimal));
    QToolButton* button = Button(*this, k.name, caption);
    if (k.reader_name) button->setAccessibleName(QString::fromUtf8(k.reader_name));
    const CalcKey key = k.key;
    ConnectHandler(button, &QToolButton::clicked, this, [this, key] { Press(key); });
    grid->addWidget(button, k.row + 1, k.column);
  }
  QToolButton* cancel = Button(*this, "Cancel", QStringLiteral("Annuler"));
  ConnectHandler(cancel, &QToolButton::clicked, this, [this] { Cancel(); });
  grid->addWidget(cancel, 6, 0, 1, 2);
  QToolButton* accept = Button(*this, "Accept", QStringLiteral("OK"));
  ConnectHandler(accept, &QToolButton::clicked, this, [this] { Accept(); });
  grid->addWidget(accept, 6, 2, 1, 2);

  // Fills the display before the first Open; the popup is not yet visible, so nothing is
  // announced.
  Refresh();
}

void CalculatorPopup::Open(Extended value, QPoint top_left) {
  calc_.Start(value);
  Refresh();
  // Sizes the window to its content first, so the height() and width() used for placement are the
  // real ones.
  adjustSize();
  QPoint at = top_left;
  if (QScreen* screen = QGuiApplication::screenAt(top_left)) {
    const QRect area = screen->availableGeometry();
    // When the bottom would pass the usable area, the popup goes up by its own height, but never
    // above the area's top. Example: area bottom 1079, y 1000, height 200: 1200 > 1080, so y =
    // max(top, 800) = 800.
    if (at.y() + height() > area.bottom() + 1) at.setY(std::max(area.top(), at.y() - height()));
    // Keeps the right edge inside the area; the inner max puts a popup wider than the area at its
    // left edge. Example: right 1919, width 200, x 1800 gives 1720. With no screen at top_left the
    // point is used as given.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
  }
  move(at);
  show();
  display_->setFocus(Qt::PopupFocusReason);
}

void CalculatorPopup::Accept() {
  const std::optional<Extended> value = calc_.Accept();
  // Refresh runs even when no value comes back, so the display shows the state the calculator is
  // left in.
  Refresh();
  if (!value) return;
  // The window is hidden before on_accept runs, so the handler sees the popup already closed.
  hide();
  if (on_accept) on_accept(*value);
}

void CalculatorPopup::Cancel() { hide(); }

void CalculatorPopup::keyPressEvent(QKeyEvent* event) {
  if (const std::function<void()> handler = KeyHandler(*event)) {
    RunHandler(handler);
    return;
  }
  // Keys with no handler go to QFrame, as does every key KeyHandler returns null for.
  QFrame::keyPressEvent(event);
}

std::function<void()> CalculatorPopup::KeyHandler(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Copy))
    return [this] {
      // The clipboard gets the display text passed through PlainNumberText, not the label's text
      // as shown.
      QGuiApplication::clipboard()->setText(PlainNumberText(display_->text(), seps_));
    };
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return [this] { Accept(); };
    case Qt::Key_Escape:
      return [this] { Cancel(); };
    case Qt::Key_Backspace:
      return [this] { Press(CalcKey::kBackspace); };
    case Qt::Key_Delete:
      return [this] { Press(CalcKey::kClear); };
    case Qt::Key_F9:
      return [this] { Press(CalcKey::kSign); };
    default:
      break;
  }
  // Splits the typed text into code points, so one character outside the basic plane still counts
  // as one. Empty or multi-character text maps to no key.
  const QList<uint> chars = event.text().toUcs4();
  if (chars.size() == 1) {
    if (const auto key = CalcKeyOfChar(chars[0], seps_)) return [this, key = *key] { Press(key); };
  }
  return nullptr;
}

void CalculatorPopup::Press(CalcKey key) {
  calc_.Press(key);
  Refresh();
}

void CalculatorPopup::Refresh() {
  const QString shown = QString::fromStdString(calc_.Display());
  // An unchanged display is neither set nor announced, so a key that leaves the value as it was
  // says nothing.
  if (shown == display_->text()) return;
  display_->setText(shown);
  // Only a visible popup announces, so the fills made before show() stay silent.
  if (isVisible()) announcer_.AnnounceNow(shown);
}

}  // namespace kolvane
