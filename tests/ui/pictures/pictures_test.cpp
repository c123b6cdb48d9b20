// The picture files: where they are found, and how bad ones fail.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

// jpeglib.h needs FILE and size_t first.
#include <jerror.h>
#include <jpeglib.h>

#include "settings/program_layout.h"
#include "tests/ui/ui_fixture.h"
#include "ui/pictures/jpeg_decoder.h"
#include "ui/pictures/picture_files.h"

namespace kolvane::testing {
namespace {

// Folder of the reference pictures; the tests only read from it and write their own files into the
// two temporary folders instead.
const QString kAssets = QString(KOLVANE_ASSETS_DIR);

// Reads a whole file; a failed open is recorded as a test failure naming the path, but the test
// goes on and the caller gets an empty array from readAll.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// ASSERT_TRUE can only return from this void helper, so the calling test carries on after a failed
// open; the bytes are flushed when the QFile is destroyed.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// Returns the message of whatever LoadPicture throws for `name`, or "no failure" when it loads, so
// each case compares one string.
std::string Failure(const QString& name, const QStringList& folders) {
  try {
    LoadPicture(name, folders);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no failure";
}

// Each test gets a fresh folder standing for the executable's and a fresh current directory, so a
// picture written by one test cannot be found by the next.
class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The current directory is process-wide: it is saved here and put back in TearDown, or later
    // tests would search a deleted temporary folder.
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd_.path()));
  }
  void TearDown() override { QDir::setCurrent(previous_); }

  QTemporaryDir dir_;  // stands for the executable's folder
  QTemporaryDir cwd_;  // the current directory
  QString previous_;
};

TEST_F(PicturesTest, BadFilesFailWithTheirMessages) {
  QByteArray flag = Bytes(kAssets + "/french_gs.jpg");
  // Three kinds of bad file beside the executable: text in a .jpg, an empty .jpg, and a .bmp whose
  // first two bytes alone look like a bitmap.
  Write(dir_.filePath("text.jpg"), "not a picture at all");
  Write(dir_.filePath("empty.jpg"), "");
  Write(dir_.filePath("text.bmp"), "BM but no bitmap");
  struct Case {
    const char* rule;
    const char* name;
    std::string message;
  } cases[] = {
      {"missing everywhere", "image4.jpg", "Impossible d'ouvrir le fichier image4.jpg"},
      {"no JPEG start marker", "text.jpg", "Erreur JPEG #" + std::to_string(JERR_NO_SOI)},
      {"empty JPEG", "empty.jpg", "Erreur JPEG #" + std::to_string(JERR_INPUT_EMPTY)},
      {"not a bitmap", "text.bmp", "Image bitmap incorrecte"},
  };
  // image4.jpg exists in none of the listed folders, so it gives the open failure; the two JPEG
  // cases report libjpeg's error code as a number.
  for (const Case& c : cases)
    EXPECT_EQ(Failure(c.name, {dir_.path(), QString()}), c.message) << c.rule;
}

TEST_F(PicturesTest, AnUnreadableFileFailsAsMissing) {
  // Root's reads ignore the permission bits, so the file would open and the check would mean
  // nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  QString path = dir_.filePath("image4.jpg");
  Write(path, Bytes(kAssets + "/image4.jpg"));
  // Only the owner's write bit is left: the file exists but cannot be opened for reading, and it
  // must fail with the same text as a missing file.
  QFile::setPermissions(path, QFileDevice::WriteOwner);
  EXPECT_EQ(Failure("image4.jpg", {dir_.path()}), "Impossible d'ouvrir le fichier image4.jpg");
}

TEST_F(PicturesTest, BesideTheExecutableThenInstalledThenTheCurrentDirectory) {
  // An installed layout: <prefix>/bin/kolvane and <prefix>/share/kolvane.
  ASSERT_TRUE(QDir(dir_.path()).mkpath("bin") && QDir(dir_.path()).mkpath("share/kolvane"));
  // The folders are those PictureFoldersFor derives from an executable at dir_/bin/kolvane, in the
  // order LoadPicture searches them.
  QStringList folders;
  for (const std::string& folder : PictureFoldersFor(dir_.filePath("bin/kolvane").toStdString()))
    folders << QString::fromStdString(folder);
  const QString name = "drap005.jpg";
  // LoadPicture runs again on each check, so it sees the folders as they are at that moment.
  auto found = [&] { return LoadPicture(name, folders); };
  auto flag = [&](const char* file) { return DecodeJpeg(Bytes(kAssets + "/" + file)); };

  // Each write puts a different picture under the same name in a folder that should win over the
  // last one, so each check shows the new folder taking over: current directory, then
  // share/kolvane, then bin.
  Write(cwd_.filePath(name), Bytes(kAssets + "/french_gs.jpg"));
  EXPECT_EQ(found(), flag("french_gs.jpg")) << "the current directory";
  Write(dir_.filePath("share/kolvane/" + name), Bytes(kAssets + "/germany_gs.jpg"));
  EXPECT_EQ(found(), flag("germany_gs.jpg")) << "the installed pictures";
  Write(dir_.filePath("bin/" + name), Bytes(kAssets + "/drap005.jpg"));
  EXPECT_EQ(found(), flag("drap005.jpg")) << "beside the executable";
}

TEST_F(PicturesTest, ATruncatedJpegStillDecodes) {
  QByteArray whole = Bytes(kAssets + "/image4.jpg");
  // Only the first half of the bytes is given; the decoder must still return an image of the full
  // 336 x 323 size from the header instead of failing.
  QImage image = DecodeJpeg(whole.left(whole.size() / 2));
  EXPECT_EQ(image.size(), QSize(336, 323));
}

TEST_F(PicturesTest, GlyphsAreTransparentWhereTheirCornerColourIs) {
  QImage glyph = LoadPicture("close.bmp", {kAssets}).convertToFormat(QImage::Format_ARGB32);
  QImage shown = GlyphPixmap(glyph).toImage().convertToFormat(QImage::Format_ARGB32);
  // The bottom-left pixel gives the colour GlyphPixmap makes transparent: every pixel of that
  // colour must get alpha 0 and every other pixel 255.
  QRgb corner = glyph.pixel(0, glyph.height() - 1);
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      EXPECT_EQ(qAlpha(shown.pixel(x, y)), glyph.pixel(x, y) == corner ? 0 : 255) << x << "," << y;
}

class FlagsTest : public WindowTest {};

TEST_F(FlagsTest, TheDutchFlagHasItsOwnPicture) {
  Build();
  // Flags are indexed from 0, so 6 and 10 are the seventh and eleventh flags; they must show
  // different pictures.
  QImage dutch = form_->design().Flags[6]->pixmap().toImage();
  QImage luxembourg = form_->design().Flags[10]->pixmap().toImage();
  EXPECT_NE(dutch, luxembourg);
  EXPECT_EQ(dutch, LoadPicture("paysbasW.jpg", {kAssets}).convertToFormat(dutch.format()));
  // All twelve flags must be 24 x 16; the failure message counts them from 1.
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(form_->design().Flags[i]->pixmap().size(), QSize(24, 16)) << i + 1;
  EXPECT_EQ(form_->design().Image->pixmap().size(), QSize(336, 323));
}

}  // namespace
}  // namespace kolvane::testing
