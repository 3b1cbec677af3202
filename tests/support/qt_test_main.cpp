// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The main() of the Qt widget tests: one application object, German and
// with the program's fonts, for the whole test program, and a watch that
// fails a test at once when a message box opens that it did not ask for.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <optional>

#include "platform/application/application.h"
#include "tests/support/unexpected_box_watch.h"

int main(int argc, char** argv) {
  // Offscreen: the one place the tests choose their platform. Only here does
  // it reach every way a test program starts: CTest listing the tests at
  // build time (where a test's ENVIRONMENT does not apply), CTest running
  // them, and a program started by hand with --gtest_filter. A platform the
  // caller names still wins, so that the same tests can run on a real X
  // server.
#ifndef Q_OS_WIN
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  // On Windows the offscreen platform has no fonts: there the tests use the
  // windows platform, which needs no display of its own.
  // Qt wants a private runtime folder (mode 0700) and warns when
  // XDG_RUNTIME_DIR is not set, as on build machines without a login
  // session; a temporary one (created 0700) lives as long as the tests.
  std::optional<QTemporaryDir> runtime_dir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime_dir.emplace();
    if (runtime_dir->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir->path()));
  }
  ::testing::InitGoogleTest(&argc, argv);
  platform::TApplication application(argc, argv);
  const test_support::UnexpectedBoxWatch box_watch;
  return RUN_ALL_TESTS();
}
