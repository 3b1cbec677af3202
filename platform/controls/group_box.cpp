// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/group_box.h"

#include <qdrawutil.h>

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "platform/text/win1252.h"

namespace platform {
namespace {

// The caption starts this far from the box's left edge.
constexpr int kCaptionLeft = 8;

}  // namespace

TGroupBox::TGroupBox(QWidget* parent) : TControl(parent) {}

void TGroupBox::SetCaption(std::string_view caption) {
  setTitle(ToQString(caption));
  update();
}

QRect TGroupBox::CaptionRect() const {
  const QFontMetrics metrics(font());
  return QRect(kCaptionLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
}

int TGroupBox::FrameTop() const { return QFontMetrics(font()).height() / 2 - 1; }

void TGroupBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Two lines a pixel apart, dark above and light below, make the etched
  // line; the frame covers the box from the caption's middle down.
  const int top = FrameTop();
  qDrawShadeRect(&painter, 0, top, width(), height() - top, palette(), /*sunken=*/true,
                 /*lineWidth=*/1, /*midLineWidth=*/0);
  if (title().isEmpty()) return;
  // The caption on the box's own colour, which cuts the gap into the line.
  const QRect caption = CaptionRect();
  painter.fillRect(caption, palette().brush(backgroundRole()));
  style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        palette(), isEnabled(), title(), foregroundRole());
}

}  // namespace platform
