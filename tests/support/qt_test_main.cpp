// The main() of the Qt widget tests: one application object, German and
// with the program's fonts, for the whole test program.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/application.h"

int main(int argc, char** argv) {
  // Without a display, and also while CTest lists the tests at build time;
  // QT_QPA_PLATFORM set by the caller still wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  platform::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
