// Start-up: a failure while the window is built is shown and ends it with 1; the
// application's icon comes once a window has painted.
#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "tests/ui/ui_fixture.h"
#include "ui/app/application_icon.h"
#include "ui/app/startup.h"
#include "ui/binding/form_glue.h"
#include "ui/forms/tform1.h"
#include "ui/forms/tform2.h"

namespace kolvane::testing {
namespace {

// The main window, while one exists.
TForm1* TheWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<TForm1*>(widget)) return window;
  }
  return nullptr;
}

// The configuration dialog, while one exists: a window of its own, owned by the main window.
TForm2* TheDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = dynamic_cast<TForm2*>(widget)) return dialog;
  }
  return nullptr;
}

// Gives the main window's edit `name` a change handler that fails, from the moment the
// design names the edit: the design's own first text then fails while the window is built,
// with no field setter after it to rethrow the failure.
class FailingTextHandler : public QObject {
 public:
  explicit FailingTextHandler(QString name) : name_(std::move(name)) {
    qApp->installEventFilter(this);
  }
  ~FailingTextHandler() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window is already a TForm1 while its members are built.
    if (event->type() != QEvent::ChildAdded || !dynamic_cast<TForm1*>(watched)) return false;
    QObject* child = static_cast<QChildEvent*>(event)->child();
    connect(child, &QObject::objectNameChanged, this, [this, child](const QString& name) {
      auto* edit = qobject_cast<QLineEdit*>(child);
      if (name != name_ || !edit) return;
      ConnectHandler(edit, &QLineEdit::textChanged, edit,
                     [] { throw std::runtime_error("Échec du gestionnaire"); });
    });
    return false;
  }

 private:
  QString name_;
};

class StartupTest : public ::testing::Test {
 protected:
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
    return StartKolvane({bin_.filePath("kolvane.ini").toStdString(), {bin_.path(), QString()}},
                        /*run_loop=*/false);
  }

  QTemporaryDir bin_;
  QTemporaryDir cwd_;
  QString previous_;
  ErrorBoxRecorder errors_;
};

TEST_F(StartupTest, WithEveryPictureItStarts) {
  EXPECT_EQ(Start(), 0);
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
  EXPECT_EQ(TheWindow(), nullptr);
}

TEST_F(StartupTest, AMissingPictureEndsItNamingTheFile) {
  for (const char* name : {"image4.jpg", "m24.bmp"}) {
    ErrorBoxRecord::Texts().clear();
    ASSERT_TRUE(QFile::remove(bin_.filePath(name)));
    EXPECT_EQ(Start(), 1) << name;
    EXPECT_EQ(
        ErrorBoxRecord::Texts(),
        std::vector<std::string>{std::string("Impossible d'ouvrir le fichier ") + name + "."});
    EXPECT_EQ(TheWindow(), nullptr);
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
  EXPECT_EQ(ErrorBoxRecord::Texts()[0].rfind("Erreur JPEG #", 0), 0u);
  EXPECT_EQ(ErrorBoxRecord::Texts()[0].back(), '.');
}

TEST_F(StartupTest, AHandlerFailureWhileTheWindowIsBuiltEndsIt) {
  // Settings that change no box, so no setter of the settings rethrows the failure.
  QFile ini(bin_.filePath("kolvane.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Parametres]\r\nValeurArrondie=0\r\nPremierPlan=0\r\n");
  ini.close();
  FailingTextHandler failing("Edit1");
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>{"Échec du gestionnaire."});
  EXPECT_EQ(TheWindow(), nullptr);
}

TEST_F(StartupTest, TheDialogIsBuiltHiddenAfterTheWindowAndBitBtn3OpensIt) {
  bool built = false, hidden = false, owned = false, opened = false;
  QTimer::singleShot(0, [&] {
    TForm1* const window = TheWindow();
    TForm2* const dialog = TheDialog();
    built = window && dialog;
    if (!built) return QApplication::quit();
    hidden = !dialog->isVisible();
    owned = dialog->parentWidget() == window;
    window->BitBtn3Click();
    opened = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
    dialog->reject();
    window->close();  // the last window: the loop ends
  });
  EXPECT_EQ(StartKolvane({bin_.filePath("kolvane.ini").toStdString(), {bin_.path(), QString()}}),
            0);
  EXPECT_TRUE(built);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(owned);
  EXPECT_TRUE(opened);
  EXPECT_EQ(TheDialog(), nullptr);
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

TEST(ApplicationIconTest, ComesAtEverySizeOnceAWindowHasPainted) {
  const QIcon before = QApplication::windowIcon();
  QApplication::setWindowIcon(QIcon());
  SetApplicationIconAfterFirstFrame();
  QWidget window;
  window.resize(40, 40);
  QCoreApplication::processEvents();
  EXPECT_TRUE(QApplication::windowIcon().isNull()) << "given before any frame";
  window.show();
  // The cap only guards against a frame that never comes.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 60000));
  EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 7);
  QApplication::setWindowIcon(before);
}

}  // namespace
}  // namespace kolvane::testing
