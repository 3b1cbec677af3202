// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Showing a window as the active one, so that focus and keyboard shortcuts
// behave as they do for the user.
#pragma once

#include <QTest>
#include <QWidget>

namespace test_support {

// Shows `window` and waits (event processing only) until it is active.
inline bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace test_support
