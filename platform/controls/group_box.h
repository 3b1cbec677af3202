// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TGroupBox: a frame with a caption, over QGroupBox, that holds other
// controls at fixed positions. It draws the classic look of the window's
// platform instead of the style's: an etched frame line whose top runs
// through the middle of the caption, the caption sitting in a gap of that
// line at the left. Nothing of it takes room from the controls inside.
#pragma once

#include <QGroupBox>
#include <QRect>
#include <string_view>

#include "platform/controls/control.h"

namespace platform {

class TGroupBox : public TControl<QGroupBox> {
 public:
  explicit TGroupBox(QWidget* parent);
  void SetCaption(std::string_view caption);

  // Where the caption's text is drawn, in the box's coordinates.
  QRect CaptionRect() const;
  // The row of the frame's top line: the caption's middle.
  int FrameTop() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
