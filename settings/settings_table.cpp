/*
 * Reads and writes the member of StoredSettings or SettingsState that a row names, where the row
 * holds a variant of member pointers. OnMember visits that variant and runs an action on the
 * member. Set takes from the SettingValue the alternative of the member's own type.
 */
#include "settings/settings_table.h"

#include <stdexcept>
#include <type_traits>

namespace kolvane {
namespace {

// Runs `action` on the member of `object` that `field` names.
template <class Result, class Object, class Field, class Action>
Result OnMember(Object& object, const Field& field, Action action) {
  return std::visit(
      [&](const auto& member) -> Result {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, ShownSetting>) {
          // The ShownSetting alternative names no member, so Get or Set on it raises logic_error.
          throw std::logic_error("a shown setting has no member in the settings state");
        } else {
          return action(object.*member);
        }
      },
      field);
}

SettingValue Get(const auto& object, const auto& field) {
  return OnMember<SettingValue>(object, field,
                                [](const auto& target) -> SettingValue { return target; });
}

void Set(auto& object, const auto& field, const SettingValue& value) {
  // std::get raises std::bad_variant_access when the value holds a type other than the member's,
  // such as a string for a bool member.
  OnMember<void>(object, field,
                 [&](auto& target) { target = std::get<std::decay_t<decltype(target)>>(value); });
}

}  // namespace

SettingValue StoredValue(const StoredSettings& values, const SettingRow& row) {
  return Get(values, row.stored);
}

void SetStoredValue(StoredSettings& values, const SettingRow& row, const SettingValue& value) {
  Set(values, row.stored, value);
}

SettingValue StateValue(const SettingsState& state, const SettingRow& row) {
  return Get(state, row.state);
}

void SetStateValue(SettingsState& state, const SettingRow& row, const SettingValue& value) {
  Set(state, row.state, value);
}

}  // namespace kolvane
