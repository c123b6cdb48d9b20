#include "ui/pictures/picture_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include "settings/program_layout.h"
#include "ui/pictures/jpeg_decoder.h"

namespace kolvane {

QStringList DefaultPictureFolders() {
  QStringList folders;
  for (const std::string& folder : PictureFoldersFor(ExecutablePath()))
    folders << QString::fromStdString(folder);
  return folders;
}

QImage LoadPicture(const QString& name, const QStringList& folders) {
  QString path = name;
  for (const QString& folder : folders) {
    QString candidate = folder.isEmpty() ? name : QDir(folder).filePath(name);
    if (QFileInfo(candidate).isFile()) {
      path = candidate;
      break;
    }
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EFOpenError("Impossible d'ouvrir le fichier " + name.toStdString());
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EFOpenError("Impossible d'ouvrir le fichier " + name.toStdString());

  QString suffix = QFileInfo(name).suffix().toLower();
  if (suffix == "jpg" || suffix == "jpeg") return DecodeJpeg(data);
  if (suffix == "bmp") {
    QImage image = DecodeBuiltIn(data, "BMP");
    if (image.isNull()) throw EInvalidGraphic("Image bitmap incorrecte");
    return image;
  }
  throw EInvalidGraphic("Extension de fichier image inconnue (." + suffix.toStdString() + ")");
}

QImage DecodeBuiltIn(const QByteArray& data, const char* format) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage ReadBuiltIn(const QString& path, const char* format) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  return DecodeBuiltIn(file.readAll(), format);
}

QPixmap GlyphPixmap(const QImage& glyph) {
  if (glyph.isNull()) return QPixmap();
  QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] == transparent) row[x] = qRgba(0, 0, 0, 0);
  }
  return QPixmap::fromImage(image);
}

}  // namespace kolvane
