/*
 * Takes over a line edit's copy, cut and paste keys, its middle-button paste and its context menu
 * through an event filter, so copied text loses its group separators and pasted text is trimmed,
 * or also ungrouped, by the field's Paste rule. Install makes the filter a child of the field, so
 * it is deleted with the field; it keeps the field and the separators by reference. Keys and left
 * clicks that may change the selection queue a zero-delay copy of the plain number to PRIMARY,
 * which runs after Qt's own copy and replaces it.
 */
#include "ui/widgets/number_clipboard.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <string>

#include "core/ascii_text.h"

namespace kolvane {
namespace {

bool IsGroupSeparator(QChar c, const Separators& seps) {
  const char32_t code = c.unicode();
  // The decimal separator is tested first, so it is kept even where it is also space-like or equal
  // to the thousands separator.
  if (code == seps.decimal) return false;
  return IsSpaceLike(code) || (seps.thousands != U'\0' && code == seps.thousands);
}

// Qt names its menu's actions only by their text, which is translated; the key each one
// shows beside it is not, and it tells the three apart.
bool IsActionOf(const QAction& action, QKeySequence::StandardKey key) {
  // In the action's text the shown key follows a tab, so only that suffix is compared.
  const QString shown = QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
  return action.text().endsWith(shown);
}

}  // namespace

QString PlainNumberText(const QString& shown, const Separators& seps) {
  QString plain;
  plain.reserve(shown.size());
  for (QChar c : shown)
    if (!IsGroupSeparator(c, seps)) plain.append(c);
  return plain;
}

QString TrimmedPaste(const QString& pasted) {
  const std::string text = pasted.toStdString();
  const std::string_view trimmed = TrimBlanks(text);
  return QString::fromUtf8(trimmed.data(), static_cast<qsizetype>(trimmed.size()));
}

QString UngroupedPaste(const QString& pasted, const Separators& seps) {
  const QString trimmed = TrimmedPaste(pasted);
  // A space, a no-break space and a narrow no-break space always count as group separators; the
  // locale's own is added only when it is set and differs from the decimal separator.
  QString groups = QStringLiteral(" \u00A0\u202F");
  if (seps.thousands != U'\0' && seps.thousands != seps.decimal)
    groups += QString::fromUcs4(&seps.thousands, 1);
  const QString decimal = QString::fromUcs4(&seps.decimal, 1);
  // With decimal ',' and "12 500,00": "12" is one to three digits, " 500" is one group and ",00"
  // is the decimal part, so the match strips the space to give "12500,00"; "12500" has no group,
  // does not match, and comes back only trimmed.
  const QRegularExpression grouped(
      QStringLiteral("^[-+]?[0-9]{1,3}(?:[%1][0-9]{3})+(?:%2[0-9]*)?$")
          .arg(QRegularExpression::escape(groups), QRegularExpression::escape(decimal)));
  return grouped.match(trimmed).hasMatch() ? PlainNumberText(trimmed, seps) : trimmed;
}

void NumberClipboard::Install(QLineEdit& field, Paste paste, const Separators& seps) {
  field.installEventFilter(new NumberClipboard(field, paste, seps));
}

NumberClipboard::NumberClipboard(QLineEdit& field, Paste paste, const Separators& seps)
    : QObject(&field), field_(field), paste_(paste), seps_(seps) {}

bool NumberClipboard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &field_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Copy)) {
        CopyTo(QClipboard::Clipboard);
        // Returning true keeps QLineEdit from copying the grouped text itself.
        return true;
      }
      if (key->matches(QKeySequence::Cut)) {
        Cut();
        return true;
      }
      if (key->matches(QKeySequence::Paste)) {
        PasteFrom(QClipboard::Clipboard);
        return true;
      }
      // Shift with the arrows, Ctrl+A: Qt offers the selection as it stands.
      OfferSelectionLater();
      // The key still reaches the edit, and the queued copy runs after the edit has changed the
      // selection.
      return false;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::MiddleButton && !field_.isReadOnly() &&
          QGuiApplication::clipboard()->supportsSelection()) {
        // Deselecting first makes insert place the text at the cursor instead of replacing the
        // selection.
        field_.deselect();
        PasteFrom(QClipboard::Selection);
        return true;
      }
      if (mouse->button() == Qt::LeftButton) OfferSelectionLater();
      return false;
    }
    case QEvent::ContextMenu:
      ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    default:
      return false;
  }
}

void NumberClipboard::CopyTo(QClipboard::Mode mode) const {
  // Nothing is copied without a selection, or from a field whose echo mode hides or alters its
  // text.
  if (!field_.hasSelectedText() || field_.echoMode() != QLineEdit::Normal) return;
  QGuiApplication::clipboard()->setText(PlainNumberText(field_.selectedText(), seps_), mode);
}

void NumberClipboard::PasteFrom(QClipboard::Mode mode) {
  if (field_.isReadOnly()) return;
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  field_.insert(paste_ == Paste::kUngrouped ? UngroupedPaste(pasted, seps_)
                                            : TrimmedPaste(pasted));
}

void NumberClipboard::Cut() {
  if (field_.isReadOnly() || !field_.hasSelectedText()) return;
  CopyTo(QClipboard::Clipboard);
  // del removes the selected text, which CopyTo has already put on the clipboard.
  field_.del();
}

void NumberClipboard::ShowMenu(const QPoint& global_pos) {
  QMenu* menu = field_.createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* action : menu->actions()) {
    std::function<void()> instead;
    if (IsActionOf(*action, QKeySequence::Copy))
      instead = [this] { CopyTo(QClipboard::Clipboard); };
    else if (IsActionOf(*action, QKeySequence::Cut))
      instead = [this] { Cut(); };
    else if (IsActionOf(*action, QKeySequence::Paste))
      instead = [this] { PasteFrom(QClipboard::Clipboard); };
    if (!instead) continue;
    // Cutting the action's connections to the field removes Qt's own handler, so only the
    // replacement runs.
    QObject::disconnect(action, &QAction::triggered, &field_, nullptr);
    connect(action, &QAction::triggered, this, instead);
  }
  // popup returns at once; WA_DeleteOnClose frees the menu when it closes.
  menu->popup(global_pos);
}

void NumberClipboard::OfferSelectionLater() {
  if (!QGuiApplication::clipboard()->supportsSelection()) return;
  // Qt offers it once the event is handled: the plain number replaces it just after.
  QTimer::singleShot(0, this, [this] {
    if (field_.hasSelectedText()) CopyTo(QClipboard::Selection);
  });
}

}  // namespace kolvane
