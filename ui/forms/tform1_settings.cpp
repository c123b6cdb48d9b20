// TForm1's settings and pictures: what LoadSettings applies and SaveSettings gathers.
#include <QGuiApplication>

#include "form/shown_settings.h"
#include "settings/program_layout.h"
#include "settings/settings_file.h"
#include "ui/forms/tform1.h"
#include "ui/pictures/picture_files.h"
#include "ui/platform/window_system.h"

namespace kolvane {
namespace {

struct PictureFile {
  const char* name;
  int flag;  // the flag control Image<flag>, 0 for the background
};

// In the order they are loaded, after the settings.
constexpr PictureFile kPictures[] = {
    {kBackgroundPicture, 0}, {"french_gs.jpg", 1},   {"12.jpg", 2},         {"drap007.jpg", 3},
    {"finlandW.jpg", 4},     {"flag_italie.jpg", 5}, {"germany_gs.jpg", 6}, {"paysbasW.jpg", 7},
    {"greeceW.jpg", 8},      {"Irelande1.jpg", 9},   {"drap005.jpg", 10},   {"luxemboW.jpg", 11},
    {"portugaW.jpg", 12},
};

}  // namespace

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
  for (const PictureFile& picture : kPictures) {
    QImage image = LoadPictureForScale(QString::fromLatin1(picture.name), folders, ratio);
    QPixmap pixmap = QPixmap::fromImage(image);
    if (picture.flag == 0)
      d_.Image->setPixmap(pixmap);
    else
      d_.Flags[picture.flag - 1]->setPixmap(pixmap);
  }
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
