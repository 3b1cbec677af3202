// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TStaticText: a fixed caption over QLabel that sizes itself to its text and
// font, as the window's labels do; in a layout, one that wraps its lines
// takes the width it is given and the height its lines need.
#pragma once

#include <QLabel>
#include <string_view>

#include "platform/controls/control.h"

namespace platform {

class TStaticText : public TControl<QLabel> {
 public:
  explicit TStaticText(QWidget* parent);
  void SetCaption(std::string_view caption);
  // Places the text at (left, top) and sizes the control to its caption.
  void SetPosition(int left, int top);
  // Breaks the caption's lines at spaces to fit the width.
  void SetWordWrap(bool wrap) { setWordWrap(wrap); }

 protected:
  void changeEvent(QEvent* e) override;
};

}  // namespace platform
