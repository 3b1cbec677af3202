// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm in the browser (Qt for WebAssembly). Qt shows every window there
// full-page, without a title bar, and gives the keyboard to no window when
// one closes. The program's windows keep the size and place the program
// gives them, with Qt's title bar to drag them by and to close them, and a
// closing window hands the keyboard back to the one that had it before, as
// a desktop's window manager does. A window that would reach beyond the
// page is moved onto it.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "platform/controls/form.h"

namespace platform {
namespace {

// The forms in the order they were last active, the latest at the end.
std::vector<QPointer<TForm>>& ActivationOrder() {
  static std::vector<QPointer<TForm>> order;
  return order;
}

void Forget(const TForm* form) {
  auto& order = ActivationOrder();
  order.erase(std::remove_if(order.begin(), order.end(),
                             [form](const QPointer<TForm>& f) { return f.isNull() || f == form; }),
              order.end());
}

}  // namespace

void TForm::setVisible(bool visible) {
  if (visible) {
    // show() asks for full screen first (Qt's "show is full screen" hint).
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    TControl<QWidget>::setVisible(true);
    // The program's places suit a desktop screen; the page may be smaller.
    // Moved as little as it takes to lie on the page, title bar first.
    const QRect page = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int left =
        std::max(page.left(), std::min(frame.left(), page.right() + 1 - frame.width()));
    const int top = std::max(page.top(), std::min(frame.top(), page.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) move(left, top);
    return;
  }
  const bool was_active = isActiveWindow();
  TControl<QWidget>::setVisible(false);
  Forget(this);
  if (!was_active) return;
  auto& order = ActivationOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    TForm* previous = it->data();
    if (previous == nullptr || !previous->isVisible()) continue;
    previous->raise();
    previous->activateWindow();
    return;
  }
}

void TForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    Forget(this);
    ActivationOrder().emplace_back(this);
  }
  TControl<QWidget>::changeEvent(event);
}

}  // namespace platform
