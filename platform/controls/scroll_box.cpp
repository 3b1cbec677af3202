// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/scroll_box.h"

#include <QApplication>
#include <QLayout>

namespace platform {
namespace {

constexpr int kMargin = 4;  // between a control brought into view and the box's edge

}  // namespace

TScrollBox::TScrollBox(QWidget* parent) : TControl(parent) {
  setFrameShape(QFrame::NoFrame);
  // The controls inside take the focus, never the box.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  auto* content = new QWidget;
  content->setAutoFillBackground(false);
  setWidget(content);
  viewport()->setAutoFillBackground(false);
  // Tab into the box from outside, a mnemonic or a click on a half-hidden
  // control: whatever brings the focus, the control comes into view.
  // The whole control, not only a text box's cursor as ensureWidgetVisible
  // would; its top left corner wins where it is larger than the box.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == nullptr || !widget()->isAncestorOf(now)) return;
    const QRect area(now->mapTo(widget(), QPoint(0, 0)), now->size());
    ensureVisible(area.right(), area.bottom(), kMargin, kMargin);
    ensureVisible(area.left(), area.top(), kMargin, kMargin);
  });
}

void TScrollBox::Refit() {
  if (QLayout* layout = widget()->layout()) layout->activate();
  // Sizes the content anew from its layout's smallest size and the room.
  setWidgetResizable(true);
}

}  // namespace platform
