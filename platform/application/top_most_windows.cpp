// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/top_most_windows.h"

#include <QApplication>
#include <QWidget>

namespace platform {

void TopMostWindows::Normalize(const QWidget* spared) {
  // The count rises even when a nested call returns here, so each call needs its own Restore.
  if (level_++ > 0) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Popups and tooltips belong above everything and close by themselves.
    const Qt::WindowType type = window->windowType();
    if (window == spared || type == Qt::Popup || type == Qt::ToolTip ||
        !(window->windowFlags() & Qt::WindowStaysOnTopHint)) {
      continue;
    }
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);  // hides the window
    if (visible) window->show();
    // QPointer turns null if the window is destroyed before Restore, which then skips it.
    lowered_.emplace_back(window);
  }
}

void TopMostWindows::Restore() {
  // After two Normalize calls the first Restore lowers the level from 2 to 1 and returns; the
  // second reaches 0 and goes on.
  if (level_ == 0 || --level_ > 0) return;
  for (const QPointer<QWidget>& window : lowered_) {
    if (window.isNull()) continue;
    // Visibility is read afresh, so a window hidden in the meantime stays hidden.
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible) window->show();
  }
  lowered_.clear();
}

}  // namespace platform
