// The picture files the main window loads at start: found beside the executable first, then
// in the installed pictures' folder, then in the current directory.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace kolvane {

// The window's background, the first picture loaded: beside the executable, it makes the
// layout portable (settings/program_layout.h).
inline constexpr char kBackgroundPicture[] = "image4.jpg";

// A missing or unreadable file: "Impossible d'ouvrir le fichier <name>".
class EFOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A ".bmp" file that is not a valid bitmap: "Image bitmap incorrecte".
class EInvalidGraphic : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folders searched, in order (settings/program_layout.h): the executable's folder, the
// installed pictures' folder, then the current directory (written as the empty string: the
// name is opened as it stands).
QStringList DefaultPictureFolders();

// Reads the picture `name` from the first of `folders` that holds it; its kind follows
// the extension: ".jpg" is JPEG (libjpeg), ".bmp" a Windows bitmap. Raises EFOpenError
// naming `name` when no folder holds a readable file, EJPEG or EInvalidGraphic when its
// content is not a picture of its kind.
QImage LoadPicture(const QString& name, const QStringList& folders);

// The picture `name` drawn for a screen of `device_ratio` device pixels to a pixel: the
// first of "name@3x.ext" (a ratio above 2) and "name@2x.ext" (above 1) that a folder holds,
// else `name` itself, read by LoadPicture and marked with the scale it was drawn at.
QImage LoadPictureForScale(const QString& name, const QStringList& folders, qreal device_ratio);

// "image4@2x.jpg" for "image4.jpg" at scale 2; `name` itself at scale 1.
QString ScaledPictureName(const QString& name, int scale);

// Decodes `data` as `format` ("BMP", "PNG": the formats built into Qt) with Qt's own
// handler alone; a null image when it is not a picture of that kind. QImage's loaders
// would first load every image plugin installed to ask each of them, at start-up.
QImage DecodeBuiltIn(const QByteArray& data, const char* format);

// The resource or file `path`, read as `format` by DecodeBuiltIn; null when unreadable.
QImage ReadBuiltIn(const QString& path, const char* format);

// A button glyph as the bitmap buttons draw it: the colour of its bottom-left pixel is
// transparent. The pixmap keeps the glyph's device pixel ratio.
QPixmap GlyphPixmap(const QImage& glyph);

}  // namespace kolvane
