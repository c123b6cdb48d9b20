// TForm1's settings and pictures: what LoadSettings applies and SaveSettings gathers.
#include <QGuiApplication>

#include "core/currency_table.h"
#include "form/shown_settings.h"
#include "settings/program_layout.h"
#include "settings/settings_file.h"
#include "ui/forms/tform1.h"
#include "ui/pictures/picture_files.h"
#include "ui/platform/window_system.h"

namespace kolvane {

ShownSettingFields TForm1::ShownSettings() { return {group_box2_, panel1_, check_box1_}; }

void TForm1::LoadSettings() {
  const StoredSettings stored = ReadSettings(files_.settings_path, seps_);
  ShownSettingFields shown = ShownSettings();
  for (const SettingRow& row : kSettings)
    SetHeldValue(shown, state_, row, StoredValue(stored, row));
  converter_.Select(*stored.currency);
  // Where the platform cannot keep a window on top, the box stays unchecked and the setting
  // is saved back as it was read.
  check_box2_.SetChecked(state_.PremierPlan && WindowSystem().keeps_on_top);
  converter_.PlaceUnitLabels();
  FollowSelection();
  LoadPictures();
}

void TForm1::LoadPictures() {
  const QStringList& folders = files_.picture_folders;
  // Drawn for the screen's density: a 2x picture on a 2x screen stays sharp.
  const qreal ratio = qApp->devicePixelRatio();
  const auto load = [&](std::string_view name) {
    const QString file = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    return QPixmap::fromImage(LoadPictureForScale(file, folders, ratio));
  };
  // The background, then each row's flag in the order of the flags.
  d_.Image->setPixmap(load(kBackgroundPicture));
  for (const Currency& row : WindowCurrencies())
    d_.Flags[static_cast<std::size_t>(row.flag - 1)]->setPixmap(load(row.picture));
  struct Glyph {
    const char* name;
    QAbstractButton* button;
  };
  const Glyph glyphs[] = {{"m24.bmp", d_.SpeedButton2},
                          {"m23.bmp", d_.SpeedButton3},
                          {"close.bmp", d_.BitBtn1},
                          {"reduction.bmp", d_.BitBtn2}};
  for (const Glyph& glyph : glyphs) {
    QImage image = LoadPictureForScale(QString::fromLatin1(glyph.name), folders, ratio);
    glyph.button->setIcon(GlyphPixmap(image));
    glyph.button->setIconSize(image.deviceIndependentSize().toSize());
  }
}

void TForm1::SaveSettings() {
  StoredSettings stored;
  const ShownSettingFields shown = ShownSettings();
  for (const SettingRow& row : kSettings)
    SetStoredValue(stored, row, HeldValue(shown, state_, row));
  if (files_.create_settings_folder) CreateSettingsFolder(files_.settings_path);
  WriteSettings(files_.settings_path, stored, seps_);
}

}  // namespace kolvane
