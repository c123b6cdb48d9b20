/*
 * Finds picture files along an ordered list of folders and decodes them by extension: JPEG through
 * libjpeg, BMP through Qt's built-in reader alone. LoadPictureForScale first tries @3x and @2x
 * variants for dense screens before falling back to LoadPicture on the plain name. GlyphPixmap
 * turns a bitmap glyph into a pixmap with a transparent key colour.
 */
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

namespace {

QString FoundPath(const QString& name, const QStringList& folders) {
  for (const QString& folder : folders) {
    // An empty folder means the current directory: the bare name is tested as it stands.
    QString candidate = folder.isEmpty() ? name : QDir(folder).filePath(name);
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return QString();
}

}  // namespace

QString ScaledPictureName(const QString& name, int scale) {
  if (scale <= 1) return name;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // Without a dot the suffix goes at the end: "image4" at scale 2 gives "image4@2x".
  const qsizetype end = dot < 0 ? name.size() : dot;
  return name.left(end) + QStringLiteral("@%1x").arg(scale) + name.mid(end);
}

QImage LoadPictureForScale(const QString& name, const QStringList& folders, qreal device_ratio) {
  for (int scale = 3; scale >= 2; --scale) {
    // A ratio of 2 skips @3x (2 <= 2) and tries @2x; 2.5 tries @3x first; 1 skips both and loads
    // the plain name.
    if (device_ratio <= scale - 1) continue;
    const QString variant = ScaledPictureName(name, scale);
    if (FoundPath(variant, folders).isEmpty()) continue;
    QImage image = LoadPicture(variant, folders);
    image.setDevicePixelRatio(scale);
    return image;
  }
  return LoadPicture(name, folders);
}

QImage LoadPicture(const QString& name, const QStringList& folders) {
  QString path = FoundPath(name, folders);
  // When no folder holds it, the name is opened as given, so the error below names it.
  if (path.isEmpty()) path = name;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EFOpenError("Impossible d'ouvrir le fichier " + name.toStdString());
  QByteArray data = file.readAll();
  // A read that fails after a good open is reported as the same open failure.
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
  // The bottom-left pixel gives the key: every pixel of exactly that ARGB value becomes fully
  // transparent.
  const QRgb transparent = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] == transparent) row[x] = qRgba(0, 0, 0, 0);
  }
  image.setDevicePixelRatio(glyph.devicePixelRatio());
  return QPixmap::fromImage(image);
}

}  // namespace kolvane
