// TForm1's pictures: the background, the flags and the glyphs, loaded from their files at
// the screen's density.
#include <QGuiApplication>

#include "core/currency_table.h"
#include "ui/forms/tform1.h"
#include "ui/pictures/picture_files.h"

namespace kolvane {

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

}  // namespace kolvane
