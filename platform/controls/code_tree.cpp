// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/code_tree.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <utility>

#include "platform/text/win1252.h"

namespace platform {

TCodeTree::TCodeTree(QWidget* parent) : TControl(parent) {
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

QSize TCodeTree::minimumSizeHint() const { return MinimumCodeTreeSize(picture_, font()); }

QSize TCodeTree::sizeHint() const { return minimumSizeHint(); }

int TCodeTree::heightForWidth(int width) const {
  return MinimumCodeTreeSize(picture_, font(), width).height();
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

}  // namespace platform
