// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/message_box_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace test_support {
namespace {

// Answers queued and not run yet, plus the answerers alive.
int awaited = 0;

void Record(const QMessageBox& box, SeenBox& seen) {
  seen.shown = true;
  seen.title = box.windowTitle().toStdString();
  seen.text = box.text().toStdString();
  seen.icon = box.icon();
  for (QAbstractButton* button : box.buttons())
    seen.buttons.push_back(button->text().toStdString());
  seen.application_modal = box.windowModality() == Qt::ApplicationModal;
  seen.owner = box.parentWidget();
}

}  // namespace

std::shared_ptr<SeenBox> AnswerNextMessageBox(std::function<void()> while_open) {
  auto seen = std::make_shared<SeenBox>();
  ++awaited;
  // Fires inside the box's own event loop, once the box is up.
  QTimer::singleShot(0, [seen, while_open = std::move(while_open)] {
    --awaited;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    Record(*box, *seen);
    if (while_open) while_open();
    box->buttons().front()->click();
  });
  return seen;
}

bool AnswerAwaited() { return awaited > 0; }

BoxAnswerer::BoxAnswerer() {
  ++awaited;
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { AnswerOpenBox(); });
  timer_.start();
}

// The delegated constructor has started the timer, but ticks need the event loop, so key_ is set
// before the first one.
BoxAnswerer::BoxAnswerer(Qt::Key key) : BoxAnswerer() { key_ = key; }

BoxAnswerer::~BoxAnswerer() { --awaited; }

void BoxAnswerer::AnswerOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr) return;
  if (!key_) {
    if (box->buttons().isEmpty()) return;
    seen_.emplace_back();
    Record(*box, seen_.back());
    box->buttons().front()->click();
    return;
  }
  // A window manager activates a new box; the offscreen platform may need
  // to be asked.
  if (!box->isActiveWindow()) {
    box->activateWindow();
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  // The key would miss the box now; wait for another tick.
  if (focus == nullptr || focus->window() != box) return;
  seen_.emplace_back();
  // Recorded before the key, which may close the box.
  Record(*box, seen_.back());
  QTest::keyClick(focus, *key_);
}

}  // namespace test_support
