// The window tests run on Qt's offscreen platform, so they need no display.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("kolvane");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
