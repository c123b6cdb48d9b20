/*
 * Reads and writes setting values in a form's controls, each found among the form's direct
 * children by its object name. A check box carries a bool and a label a string, both through their
 * field adapters. HeldValue and SetHeldValue send a settings row either to its named control or to
 * the settings state.
 */
#include "ui/binding/setting_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <stdexcept>
#include <string>

#include "ui/widgets/auto_size_label.h"
#include "ui/binding/field_adapters.h"

namespace kolvane {
namespace {

QWidget& Named(const QWidget& form, std::string_view name) {
  const QString object_name = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  auto* control = form.findChild<QWidget*>(object_name, Qt::FindDirectChildrenOnly);
  // A missing control, or one that is not a direct child, is a programming fault raised as
  // logic_error.
  if (!control) throw std::logic_error("no control " + std::string(name));
  return *control;
}

}  // namespace

SettingValue ControlValue(const QWidget& form, std::string_view name) {
  QWidget& control = Named(form, name);
  if (auto* box = qobject_cast<QCheckBox*>(&control)) return CheckBoxField(*box).Checked();
  if (auto* label = qobject_cast<QLabel*>(&control)) return LabelField(*label).Text();
  throw std::logic_error("control " + std::string(name) + " shows no setting");
}

void SetControlValue(QWidget& form, std::string_view name, const SettingValue& value) {
  QWidget& control = Named(form, name);
  if (auto* box = qobject_cast<QCheckBox*>(&control)) {
    // std::get throws bad_variant_access when the value's type does not match the control.
    CheckBoxField(*box).SetChecked(std::get<bool>(value));
  } else if (auto* label = dynamic_cast<AutoSizeLabel*>(&control)) {
    LabelField(*label).SetText(std::get<std::string>(value));
  } else if (auto* plain = qobject_cast<QLabel*>(&control)) {
    LabelField(*plain).SetText(std::get<std::string>(value));
  } else {
    throw std::logic_error("control " + std::string(name) + " shows no setting");
  }
}

SettingValue HeldValue(const QWidget& form, const SettingsState& state, const SettingRow& row) {
  // A row held by a control names it; any other holder goes to the state.
  if (const auto* control = std::get_if<SettingControl>(&row.holder))
    return ControlValue(form, control->name);
  return StateValue(state, row);
}

void SetHeldValue(QWidget& form, SettingsState& state, const SettingRow& row,
                  const SettingValue& value) {
  if (const auto* control = std::get_if<SettingControl>(&row.holder))
    SetControlValue(form, control->name, value);
  else
    SetStateValue(state, row, value);
}

}  // namespace kolvane
