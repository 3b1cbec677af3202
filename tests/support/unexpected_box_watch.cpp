// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/unexpected_box_watch.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "tests/support/message_box_answer.h"

namespace test_support {

// Installed on the application object, the filter sees the events of every widget; QObject's
// destructor removes it.
UnexpectedBoxWatch::UnexpectedBoxWatch() { QApplication::instance()->installEventFilter(this); }

bool UnexpectedBoxWatch::eventFilter(QObject* watched, QEvent* event) {
  // Asked at the Show event, not in the timer below: by then a queued answer may have run and no
  // longer count as awaited.
  if (event->type() != QEvent::Show || AnswerAwaited()) return false;
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (box == nullptr) return false;
  // Closed from the box's own event loop, which runs once the box is up.
  QTimer::singleShot(0, box, [box = QPointer<QMessageBox>(box)] {
    // A box already hidden by then needs no closing and is not reported.
    if (box == nullptr || !box->isVisible()) return;
    ADD_FAILURE() << "A message box that no test asked for: \"" << box->windowTitle().toStdString()
                  << "\": " << box->text().toStdString();
    const QList<QAbstractButton*> buttons = box->buttons();
    if (buttons.isEmpty()) {
      // With no button to click, done() ends the box's event loop itself.
      box->done(0);
    } else {
      buttons.front()->click();
    }
  });
  return false;
}

}  // namespace test_support
