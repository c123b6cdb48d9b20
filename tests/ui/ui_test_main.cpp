// The window tests run on Qt's offscreen platform, so they need no display.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler loud_handler = nullptr;

// The offscreen platform keeps every window's mask on its widget, but warns each time.
void QuietMasks(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support setting window masks"))) return;
  if (loud_handler) loud_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  loud_handler = qInstallMessageHandler(QuietMasks);
  QApplication app(argc, argv);
  QApplication::setApplicationName("kolvane");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
