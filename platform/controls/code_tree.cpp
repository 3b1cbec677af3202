// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/code_tree.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <utility>

#include "platform/pictures/code_tree_layout.h"
#include "platform/text/win1252.h"

namespace platform {

TCodeTree::TCodeTree(QWidget* parent)
    : TControl(parent), least_letters_(tree_layout::kReadableFont) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setFocusPolicy(Qt::StrongFocus);
}

void TCodeTree::SetTree(CodeTreePicture picture) {
  picture_ = std::move(picture);
  updateGeometry();
  update();
}

void TCodeTree::SetColors(const CodeTreeColors& colors) {
  colors_ = colors;
  update();
}

void TCodeTree::SetAccessibleDescription(std::string_view description) {
  setAccessibleDescription(ToQString(description));
}

void TCodeTree::Paint(QPainter& painter, const QRect& area) const {
  PaintCodeTree(painter, area, font(), palette().color(QPalette::Text),
                palette().color(QPalette::Base), colors_, picture_);
}

void TCodeTree::SetLeastLetters(int pixels) {
  least_letters_ = pixels;
  updateGeometry();
  update();
}

QSize TCodeTree::minimumSizeHint() const {
  return MinimumCodeTreeSize(picture_, font(), 0, least_letters_);
}

QSize TCodeTree::sizeHint() const { return minimumSizeHint(); }

int TCodeTree::heightForWidth(int width) const {
  return MinimumCodeTreeSize(picture_, font(), width, least_letters_).height();
}

void TCodeTree::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter, rect());
  if (hasFocus()) {
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
}

void TCodeTree::focusInEvent(QFocusEvent* event) {
  TControl::focusInEvent(event);
  update();
}

void TCodeTree::focusOutEvent(QFocusEvent* event) {
  TControl::focusOutEvent(event);
  update();
}

void TCodeTree::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnActivate && event->button() == Qt::LeftButton) {
    OnActivate();
    return;
  }
  TControl::mouseDoubleClickEvent(event);
}

void TCodeTree::keyPressEvent(QKeyEvent* event) {
  if (OnActivate && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    OnActivate();
    return;
  }
  TControl::keyPressEvent(event);
}

}  // namespace platform
