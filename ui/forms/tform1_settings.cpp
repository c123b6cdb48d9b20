// TForm1's settings: what LoadSettings applies and SaveSettings gathers.
#include "form/shown_settings.h"
#include "settings/program_layout.h"
#include "settings/settings_file.h"
#include "ui/forms/tform1.h"
#include "ui/platform/window_system.h"

namespace kolvane {

ShownSettingFields TForm1::ShownSettings() { return {group_box2_, panel1_, check_box1_}; }

void TForm1::LoadSettings() {
  const StoredSettings stored = ReadSettings(files_.settings_path, seps_);
  ShownSettingFields shown = ShownSettings();
  for (const SettingRow& row : kSettings)
    SetStateOrShownValue(shown, state_, row, StoredValue(stored, row));
  converter_.Select(*stored.currency);
  // Where the platform cannot keep a window on top, the box stays unchecked and the setting
  // is saved back as it was read.
  check_box2_.SetChecked(state_.PremierPlan && WindowSystem().keeps_on_top);
  converter_.PlaceUnitLabels();
  FollowSelection();
  LoadPictures();
}

void TForm1::SaveSettings() {
  StoredSettings stored;
  const ShownSettingFields shown = ShownSettings();
  for (const SettingRow& row : kSettings)
    SetStoredValue(stored, row, StateOrShownValue(shown, state_, row));
  if (files_.create_settings_folder) CreateSettingsFolder(files_.settings_path);
  WriteSettings(files_.settings_path, stored, seps_);
}

}  // namespace kolvane
