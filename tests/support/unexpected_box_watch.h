// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A message box that no test asked to answer (message_box_answer.h) is a
// fault of the program under test, such as the failure box of a broken
// invariant. Nothing would close it, and the test would hang in the box's
// own event loop until an outer timeout. While an UnexpectedBoxWatch lives,
// such a box fails the running test with the box's title and text and is
// closed at once.
#pragma once

#include <QObject>

namespace test_support {

class UnexpectedBoxWatch : public QObject {
 public:
  // Watches every window of the application object, which must exist.
  UnexpectedBoxWatch();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace test_support
