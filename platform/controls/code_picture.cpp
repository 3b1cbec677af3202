// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/code_picture.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/text/win1252.h"

namespace platform {

// Gives the code pictures their shared painting and focus handling. A paint event first has the
// derived class draw through Paint, then lays the focus frame on top. Since the frame is not part
// of Paint, a copy made through Paint has none. The control is opaque, so Paint must fill its
// whole area.
TCodePicture::TCodePicture(QWidget* parent) : TControl(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);
}

void TCodePicture::SetColors(const CodeTreeColors& colors) {
  colors_ = colors;
  update();
}

void TCodePicture::SetAccessibleDescription(std::string_view description) {
  setAccessibleDescription(ToQString(description));
}

void TCodePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter, rect());
  if (hasFocus()) {
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Set after initFrom, which writes the widget's full rectangle here; a 200 by 150 control gets
    // a 198 by 148 frame starting at (1, 1).
    frame.rect = rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
}

// The focus frame comes and goes with the focus.
void TCodePicture::focusInEvent(QFocusEvent* event) {
  TControl::focusInEvent(event);
  update();
}

void TCodePicture::focusOutEvent(QFocusEvent* event) {
  TControl::focusOutEvent(event);
  update();
}

}  // namespace platform
