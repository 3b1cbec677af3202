// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/modal_block.h"

#include <QApplication>
#include <QWidget>

namespace platform {

bool BlockedByModalWindow(const QWidget& widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return false;
  const QWidget* window = widget.window();
  // The modal window itself and the windows it opened take input.
  for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
    if (w == modal) return false;
  }
  // Past this point the modal window blocks just the windows on its own parent chain.
  if (modal->windowModality() == Qt::ApplicationModal) return true;
  for (const QWidget* owner = modal->parentWidget(); owner != nullptr;
       owner = owner->parentWidget()) {
    // A parent may be a control, so its window is compared.
    if (owner->window() == window) return true;
  }
  return false;
}

}  // namespace platform
