// Start-up: a failure while the window is built is shown and ends it with 1.
#include <QDir>
#include <QFile>

#include "ui/startup.h"
#include "ui_fixture.h"

namespace kolvane::testing {
namespace {

class StartupTest : public ::testing::Test {
 protected:
  // The assets are copied into bin_ and the current directory is an empty temporary folder, so
  // bin_ alone supplies pictures and a test can remove or spoil one there.
  void SetUp() override {
    ASSERT_TRUE(bin_.isValid());
    previous_ = QDir::currentPath();
    // The current directory holds no pictures.
    ASSERT_TRUE(QDir::setCurrent(cwd_.path()));
    for (const QString& name : QDir(KOLVANE_ASSETS_DIR).entryList(QDir::Files))
      QFile::copy(QDir(KOLVANE_ASSETS_DIR).filePath(name), bin_.filePath(name));
  }
  void TearDown() override { QDir::setCurrent(previous_); }

  int Start() {
    // Settings file and picture folders lie in bin_, with an empty folder entry too; without the
    // event loop the call returns its exit code at once.
    return StartKolvane({bin_.filePath("kolvane.ini").toStdString(), {bin_.path(), QString()}},
                        /*run_loop=*/false);
  }

  QTemporaryDir bin_;
  QTemporaryDir cwd_;
  QString previous_;
  // Catches error boxes instead of showing them, starting from an empty record.
  ErrorBoxRecorder errors_;
};

TEST_F(StartupTest, WithEveryPictureItStarts) {
  EXPECT_EQ(Start(), 0);
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
  // Form1 must be back to null after the run, whether it started or failed.
  EXPECT_EQ(Form1, nullptr);
}

TEST_F(StartupTest, AMissingPictureEndsItNamingTheFile) {
  // Each picture is removed, checked, then copied back, so in each round only that one is missing.
  for (const char* name : {"image4.jpg", "m24.bmp"}) {
    ErrorBoxRecord::Texts().clear();
    ASSERT_TRUE(QFile::remove(bin_.filePath(name)));
    EXPECT_EQ(Start(), 1) << name;
    EXPECT_EQ(
        ErrorBoxRecord::Texts(),
        std::vector<std::string>{std::string("Impossible d'ouvrir le fichier ") + name + "."});
    EXPECT_EQ(Form1, nullptr);
    QFile::copy(QDir(KOLVANE_ASSETS_DIR).filePath(name), bin_.filePath(name));
  }
}

TEST_F(StartupTest, ACorruptJpegEndsIt) {
  QFile::remove(bin_.filePath("image4.jpg"));
  QFile bad(bin_.filePath("image4.jpg"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("GIF89a, not a JPEG");
  bad.close();
  EXPECT_EQ(Start(), 1);
  ASSERT_EQ(ErrorBoxRecord::Texts().size(), 1u);
  // rfind at position 0 checks only that the text starts with the JPEG error prefix; the code
  // number is left open.
  EXPECT_EQ(ErrorBoxRecord::Texts()[0].rfind("Erreur JPEG #", 0), 0u);
  EXPECT_EQ(ErrorBoxRecord::Texts()[0].back(), '.');
}

}  // namespace
}  // namespace kolvane::testing
