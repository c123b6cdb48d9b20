#include "ui/app/startup.h"

#include <QApplication>
#include <QSessionManager>
#include <clocale>

#include "locale/system_separators.h"
#include "settings/program_layout.h"
#include "settings/settings_state.h"
#include "ui/app/application_icon.h"
#include "ui/app/application_title.h"
#include "ui/app/command_line.h"
#include "ui/app/font_warm_up.h"
#include "ui/app/qt_french.h"
#include "ui/binding/error_box.h"
#include "ui/binding/handler_guard.h"
#include "ui/forms/tform1.h"
#include "ui/forms/tform2.h"
#include "ui/pictures/picture_files.h"

namespace kolvane {

int StartKolvane(const StartupFiles& files, bool run_loop) {
  try {
    // One owner for the process-wide state, handed to the windows.
    const Separators seps = SystemSeparators();
    SettingsState state;
    std::unique_ptr<TForm1> form;
    {
      HandlerFailuresPropagate construction;
      form = std::make_unique<TForm1>(
          state, seps,
          TForm1Files{files.settings_path, files.picture_folders, files.create_settings_folder});
      RethrowHandlerFailure();
    }
    auto dialog = std::make_unique<TForm2>(state, seps, form.get());
    form->SetDialog(dialog.get());
    // Qt has no taskbar window apart from the main window: its title is the taskbar's text.
    form->setWindowTitle(QApplication::applicationName());
    // The session's end: consent (nothing cancels it), save quietly, and end cleanly.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, form.get(),
                     [window = form.get()](QSessionManager&) { window->SessionEnding(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, form.get(),
                     [window = form.get()] { window->ApplicationEnding(); });
    if (!run_loop) return 0;
    form->show();
    // Showing activates the window, as its opening expects; without a window manager
    // nothing else would give it the focus.
    form->activateWindow();
    QApplication::exec();
    return 0;
  } catch (const EAbort&) {
    return 1;
  } catch (...) {
    try {
      ShowErrorBox(FailureMessage(std::current_exception()));
    } catch (...) {
    }
    return 1;
  }
}

int RunKolvane(int& argc, char** argv) {
  QApplication app(argc, argv);
  if (const auto refused = CheckArguments(QApplication::arguments())) return Deliver(*refused);
  // Without it, Qt's own menus and buttons stay in English: the program goes on.
  InstallQtFrench(app);
  // QApplication switched the C library to the user's locale; the number rules are the
  // program's own, so C's number formatting stays neutral.
  std::setlocale(LC_NUMERIC, "C");
  // Qt's font database is built on a second thread while the window is made. Started after
  // the last setlocale, which its fontconfig reads; declared after the application object,
  // so that its thread is joined before that object goes, whatever ends the start.
  const FontWarmUp fonts;
  QApplication::setApplicationName(
      QString::fromStdString(ApplicationTitle(QApplication::applicationFilePath().toStdString())));
  // Desktops that match windows to their menu entry by name (Wayland's app id) find it.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Kolvane"));
  SetApplicationIconAfterFirstFrame();
  int code = 1;
  try {
    const SettingsLocation settings = SettingsLocationOfProgram(kBackgroundPicture);
    code = StartKolvane({settings.path, DefaultPictureFolders(), settings.create_folder});
  } catch (...) {
    ShowErrorBox(FailureMessage(std::current_exception()));
  }
  return code;
}

}  // namespace kolvane
