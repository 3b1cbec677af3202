// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/code_forest.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <utility>

#include "platform/text/win1252.h"

namespace platform {

TCodeForest::TCodeForest(QWidget* parent) : TControl(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);
}

void TCodeForest::SetForest(ForestPicture forest) {
  forest_ = std::move(forest);
  update();
}

void TCodeForest::SetColors(const CodeTreeColors& colors) {
  colors_ = colors;
  update();
}

void TCodeForest::SetAccessibleDescription(std::string_view description) {
  setAccessibleDescription(ToQString(description));
}

void TCodeForest::Paint(QPainter& painter, const QRect& area) const {
  PaintForest(painter, area, font(), palette().color(QPalette::Text),
              palette().color(QPalette::Base), colors_, forest_);
}

void TCodeForest::paintEvent(QPaintEvent*) {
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

void TCodeForest::focusInEvent(QFocusEvent* event) {
  TControl::focusInEvent(event);
  update();
}

void TCodeForest::focusOutEvent(QFocusEvent* event) {
  TControl::focusOutEvent(event);
  update();
}

}  // namespace platform
